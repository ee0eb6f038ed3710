#include "paycheck/ui/pay_proj_input_frame.h"

#include "core/format.h"
#include "core/number_text.h"
#include "core/ui/menu_check_items.h"
#include "engine/accounts/savings_act.h"
#include "engine/pension/dc_account.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "paycheck/pay_projection_assign.h"
#include "paycheck/pay_projection_base.h"
#include "paycheck/ui/editor_popup_keys.h"
#include "paycheck/ui/pay_proj_acts_editor.h"
#include "paycheck/ui/pay_proj_quick_change_frame.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarn::paycheck::ui {

using IT = TPaycheckIllustrationType;
using RA = TPaycheckRetireAct;
using RDM = plans::TRetireActDepMethod;
using IncM = plans::TSavingsActDepIncMethod;
using LimM = plans::TSavingsActIncLimiitMethod;

namespace {

QString payProjPercentText(double v) { return core::TrimmedPercent(v, 4); }

} // namespace

TframePayProjInput::TframePayProjInput(QWidget* aOwner, TdmPayCalc& aDMPayCalc) : TframePayProjBase(aOwner, aDMPayCalc)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    FScroll = new QScrollArea(this);
    FScroll->setWidgetResizable(true);
    FScroll->setFrameShape(QFrame::NoFrame);
    FScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(FScroll);
    auto* body = new QWidget(FScroll);
    FScroll->setWidget(body);
    auto* lay = new QVBoxLayout(body);
    lay->setContentsMargins(4, 4, 4, 4);

    auto group = [&](const QString& aCaption) {
        auto* g = new QGroupBox(aCaption, body);
        lay->addWidget(g);
        return g;
    };
    // Scenario.
    {
        auto* g = group(QStringLiteral("Scenario"));
        auto* f = new QFormLayout(g);
        icbScenario = new QComboBox(g);
        f->addRow(icbScenario);
        connect(icbScenario, &QComboBox::activated, this, [this] { scenarioChosen(); });
    }
    // Personal.
    {
        auto* g = group(QStringLiteral("Personal"));
        FPersonalForm = new QFormLayout(g);
        lblDOB = new QLabel(g);
        FPersonalForm->addRow(QStringLiteral("DOB"), lblDOB);
        spnRetireAge = new QSpinBox(g);
        spnRetireAge->setRange(40, 85);
        FPersonalForm->addRow(QStringLiteral("Retirement Age"), spnRetireAge);
        icbRetireMonth = new QComboBox(g);
        for (int m = 1; m <= 12; ++m)
            icbRetireMonth->addItem(QLocale::c().monthName(m), m);
        FPersonalForm->addRow(QStringLiteral("Retirement Month"), icbRetireMonth);
        icbLifeExpectMethod = new QComboBox(g);
        icbLifeExpectMethod->addItem(QStringLiteral("IRS Tables"), 0);
        icbLifeExpectMethod->addItem(QStringLiteral("IRS Tables plus Years"), 1);
        icbLifeExpectMethod->addItem(QStringLiteral("Specified Age"), 2);
        icbLifeExpectMethod->addItem(QStringLiteral("Percentile"), 3);
        FPersonalForm->addRow(QStringLiteral("Life Expectancy"), icbLifeExpectMethod);
        curLifeExpectAddYears = new QDoubleSpinBox(g);
        curLifeExpectAddYears->setRange(-20, 30);
        // The life-expectancy inputs to the hundredth, as the person's row keeps them (Quick Gap
        // enters the same columns): shown and written back without rounding.
        curLifeExpectAddYears->setDecimals(2);
        curLifeExpectAddYears->setSuffix(QStringLiteral(" years"));
        FPersonalForm->addRow(QString(), curLifeExpectAddYears);
        curLifeExpectAge = new QDoubleSpinBox(g);
        curLifeExpectAge->setRange(60, 120);
        curLifeExpectAge->setDecimals(2);
        FPersonalForm->addRow(QString(), curLifeExpectAge);
        curLifeExpectPercentile = new QDoubleSpinBox(g);
        curLifeExpectPercentile->setRange(10, 99);
        curLifeExpectPercentile->setDecimals(2);
        curLifeExpectPercentile->setSuffix(QStringLiteral("%"));
        FPersonalForm->addRow(QString(), curLifeExpectPercentile);
        watch(spnRetireAge);
        for (QDoubleSpinBox* e : {curLifeExpectAddYears, curLifeExpectAge, curLifeExpectPercentile})
            watch(e);
        connect(icbRetireMonth, &QComboBox::activated, this, [this] {
            if (!IsLoading())
                NotifyDataChanged(false);
        });
        connect(icbLifeExpectMethod, &QComboBox::activated, this, [this] {
            if (IsLoading())
                return;
            UpdateControls();
            NotifyDataChanged(false);
        });
    }
    // Pay.
    {
        auto* g = group(QStringLiteral("Paycheck Income "));
        FIncomeForm = new QFormLayout(g);
        curIncome = makeMoney(g, 999999.99, 2);
        FIncomeForm->addRow(QStringLiteral("Gross Income per Paycheck"), curIncome);
        lblIncome = new QLabel(g);
        FIncomeForm->addRow(QStringLiteral("Income"), lblIncome);
        curAnnualRaise = makePercent(g, 10, 4);
        FIncomeForm->addRow(QStringLiteral("Annual Raise"), curAnnualRaise);
        lblNetTHP = new QLabel(g);
        FIncomeForm->addRow(QStringLiteral("Net Take-Home Pay"), lblNetTHP);
        watch(curIncome);
        watch(curAnnualRaise);
    }
    // Accounts.
    {
        auto* g = group(QStringLiteral("Retirement Accounts"));
        auto* v = new QVBoxLayout(g);
        auto* f = new QFormLayout;
        curAccumROR = makePercent(g, 12, 4);
        f->addRow(QStringLiteral("Accumulation Rate of Return"), curAccumROR);
        watch(curAccumROR);
        v->addLayout(f);
        buildAccount(RA::praTSAPreTax, v);
        buildAccount(RA::praTSARoth, v);
        FFour57Group = new QGroupBox(g);
        auto* four57 = new QVBoxLayout(FFour57Group);
        four57->setContentsMargins(0, 0, 0, 0);
        v->addWidget(FFour57Group);
        buildAccount(RA::pra457PreTax, four57);
        buildAccount(RA::pra457Roth, four57);
        FFour57Group->setFlat(true);
        auto* other = new QHBoxLayout;
        other->addWidget(new QLabel(QStringLiteral("Balances from Other Accounts"), g));
        lblOtherBalances = new QLabel(g);
        lblOtherBalances->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        other->addWidget(lblOtherBalances, 1);
        btnActBalances = new QToolButton(g);
        btnActBalances->setText(QStringLiteral("..."));
        btnActBalances->setToolTip(QStringLiteral("Other Retirement Income Accounts"));
        other->addWidget(btnActBalances);
        v->addLayout(other);
        connect(btnActBalances, &QToolButton::clicked, this, [this] { ShowOtherAccounts(); });
    }
    // Retirement.
    {
        auto* g = group(QStringLiteral("Retirement"));
        auto* f = new QFormLayout(g);
        curPayoutROR = makePercent(g, 12, 4);
        f->addRow(QStringLiteral("Rate of Return"), curPayoutROR);
        curCOLA = makePercent(g, 12, 2);
        f->addRow(QStringLiteral("Cost of Living Adjustments"), curCOLA);
        watch(curPayoutROR);
        watch(curCOLA);
    }
    lay->addStretch();

    dxpumContribConfig = new QMenu(this);
    dxpumMaxContribConfig = new QMenu(QStringLiteral("Maximum Contribution Option"), this);
    core::KeepMenuOpenOnCheckItems(dxpumContribConfig);
    core::KeepMenuOpenOnCheckItems(dxpumMaxContribConfig);
    tmrCheckWidthChanged = new QTimer(this);
    tmrCheckWidthChanged->setInterval(10);
    connect(tmrCheckWidthChanged, &QTimer::timeout, this, [this] {
        const int w = GetRequiredWidth();
        if (std::abs(w - FLastWidth) >= 6) {
            FLastWidth = w;
            if (OnWidthRequiredChanged)
                OnWidthRequiredChanged(this);
        }
        tmrCheckWidthChanged->stop();
    });
}

TframePayProjInput::~TframePayProjInput() = default;

// ---- Editors ----------------------------------------------------------------------------

QDoubleSpinBox* TframePayProjInput::makeMoney(QWidget* aParent, double aMax, int aDecimals)
{
    auto* e = new QDoubleSpinBox(aParent);
    e->setRange(0, aMax);
    e->setDecimals(aDecimals);
    e->setPrefix(QStringLiteral("$"));
    e->setGroupSeparatorShown(true);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QDoubleSpinBox* TframePayProjInput::makePercent(QWidget* aParent, double aMax, int aDecimals)
{
    auto* e = new QDoubleSpinBox(aParent);
    e->setRange(0, aMax);
    e->setDecimals(aDecimals);
    e->setSuffix(QStringLiteral("%"));
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// Leaving an editor whose value changed is an edit.
void TframePayProjInput::watch(QDoubleSpinBox* aEditor)
{
    connect(aEditor, &QDoubleSpinBox::editingFinished, this, [this, aEditor] {
        if (IsLoading())
            return;
        if (aEditor->property("payProjLast").toDouble() == aEditor->value())
            return;
        aEditor->setProperty("payProjLast", aEditor->value());
        NotifyDataChanged(true);
    });
}

void TframePayProjInput::watch(QSpinBox* aEditor)
{
    connect(aEditor, &QSpinBox::editingFinished, this, [this, aEditor] {
        if (IsLoading())
            return;
        if (aEditor->property("payProjLast").toInt() == aEditor->value())
            return;
        aEditor->setProperty("payProjLast", aEditor->value());
        NotifyDataChanged(true);
    });
}

void TframePayProjInput::setValue(QDoubleSpinBox* aEditor, double aValue)
{
    aEditor->setValue(aValue);
    aEditor->setProperty("payProjLast", aEditor->value());
}

void TframePayProjInput::setValue(QSpinBox* aEditor, int aValue)
{
    aEditor->setValue(aValue);
    aEditor->setProperty("payProjLast", aEditor->value());
}

void TframePayProjInput::buildAccount(TPaycheckRetireAct aAct, QVBoxLayout* aInto)
{
    TPayProjAccountEditors& a = Account(aAct);
    a.Act = aAct;
    a.Group = new QGroupBox(aInto->parentWidget());
    aInto->addWidget(a.Group);
    a.Form = new QFormLayout(a.Group);
    QWidget* g = a.Group;
    a.Balance = makeMoney(g, 999999999, 0);
    a.Form->addRow(QStringLiteral("Balance"), a.Balance);
    auto* deposit = new QWidget(g);
    auto* dl = new QHBoxLayout(deposit);
    dl->setContentsMargins(0, 0, 0, 0);
    a.ContribDollar = makeMoney(deposit, 999999.99, 2);
    a.ContribPercent = makePercent(deposit, 100, 4);
    a.ContribLabel = new QLabel(deposit);
    a.ContribLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    a.MenuButton = new QToolButton(deposit);
    a.MenuButton->setArrowType(Qt::DownArrow);
    a.MenuButton->setToolTip(QStringLiteral("Contribution options"));
    dl->addWidget(a.ContribDollar, 1);
    dl->addWidget(a.ContribPercent, 1);
    dl->addWidget(a.ContribLabel, 1);
    dl->addWidget(a.MenuButton);
    const bool plan = aAct == RA::praTSAPreTax || aAct == RA::pra457PreTax;
    if (plan) {
        a.MaxOption = new QToolButton(deposit);
        a.MaxOption->setText(QStringLiteral("Max"));
        a.MaxOption->setToolTip(QStringLiteral("Maximum Contribution Option"));
        dl->addWidget(a.MaxOption);
        connect(a.MaxOption, &QToolButton::clicked, this, [this, aAct, &a] { ShowMaxContribMenu(aAct == RA::pra457PreTax, a.MaxOption); });
    }
    a.Form->addRow(QStringLiteral("Deposit"), deposit);
    if (plan) {
        a.ERContrib = new QLabel(g);
        a.ERContrib->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        a.Form->addRow(QStringLiteral("Employer Contrib."), a.ERContrib);
    }
    a.ChangeYears = new QDoubleSpinBox(g);
    a.ChangeYears->setRange(0, 99);
    a.ChangeYears->setDecimals(1);
    a.ChangeYears->setButtonSymbols(QAbstractSpinBox::NoButtons);
    a.Form->addRow(QStringLiteral("# of Years Before Changing Contrib"), a.ChangeYears);
    a.FutureDollar = makeMoney(g, 999999.99, 2);
    a.Form->addRow(QStringLiteral("Future Contrib"), a.FutureDollar);
    a.FuturePercent = makePercent(g, 100, 4);
    a.Form->addRow(QStringLiteral("Future Contrib"), a.FuturePercent);
    a.FutureMax = new QLabel(QStringLiteral("Maximum"), g);
    a.Form->addRow(QStringLiteral("Contrib Method"), a.FutureMax);
    a.IncDollar = makeMoney(g, 999999.99, 2);
    a.Form->addRow(QStringLiteral("Annual Increase per Paycheck"), a.IncDollar);
    a.IncPercent = makePercent(g, 10, 4);
    a.Form->addRow(QStringLiteral("Annual Increase in Percent"), a.IncPercent);
    a.IncPercentage = makePercent(g, 25, 4);
    a.Form->addRow(QStringLiteral("Annual Percentage Increase"), a.IncPercentage);
    a.IncYears = new QSpinBox(g);
    a.IncYears->setRange(1, 99);
    a.Form->addRow(QStringLiteral("# of Years"), a.IncYears);
    a.MaxIncDollar = makeMoney(g, 999999.99, 2);
    a.Form->addRow(QStringLiteral("Max. Increase"), a.MaxIncDollar);
    a.MaxIncPercent = makePercent(g, 100, 4);
    a.Form->addRow(QStringLiteral("Max. Increase"), a.MaxIncPercent);
    a.MaxContribDollar = makeMoney(g, 999999.99, 2);
    a.Form->addRow(QStringLiteral("Max. Contribution"), a.MaxContribDollar);
    a.MaxContribPercent = makePercent(g, 100, 4);
    a.Form->addRow(QStringLiteral("Max. Contribution"), a.MaxContribPercent);
    for (QDoubleSpinBox* e : {a.Balance, a.ContribDollar, a.ContribPercent, a.ChangeYears, a.FutureDollar, a.FuturePercent, a.IncDollar,
                              a.IncPercent, a.IncPercentage, a.MaxIncDollar, a.MaxIncPercent, a.MaxContribDollar, a.MaxContribPercent})
        watch(e);
    watch(a.IncYears);
    connect(a.MenuButton, &QToolButton::clicked, this, [this, aAct, &a] { ShowContribMenu(true, aAct, a.MenuButton); });
    OpenOnDownOrEnter(this, {a.ContribDollar, a.ContribPercent, a.FutureDollar, a.FuturePercent},
                      [this, aAct, &a](QWidget* w) { ShowContribMenu(w == a.FutureDollar || w == a.FuturePercent, aAct, w); });
}

void TframePayProjInput::setRowShown(QWidget* aEditor, bool aShown)
{
    for (TPayProjAccountEditors& a : FAccounts)
        if (a.Form && a.Form->indexOf(aEditor) >= 0) {
            a.Form->setRowVisible(aEditor, aShown);
            return;
        }
    for (QFormLayout* f : {FPersonalForm, FIncomeForm})
        if (f->indexOf(aEditor) >= 0) {
            f->setRowVisible(aEditor, aShown);
            return;
        }
    aEditor->setVisible(aShown);
}

bool TframePayProjInput::IsRowShown(QWidget* aEditor) const
{
    return !aEditor->isHidden() && aEditor->parentWidget() && !aEditor->parentWidget()->isHidden();
}

// ---- Tests and methods of the accounts ---------------------------------------------------

bool TframePayProjInput::accountPresent(TPaycheckRetireAct aAct)
{
    switch (aAct) {
    case RA::praTSAPreTax: return true;
    case RA::praTSARoth: return GetActiveHasTSARoth();
    case RA::pra457PreTax: return GetActiveHas457();
    case RA::pra457Roth: return GetActiveHas457Roth();
    }
    return false;
}

plans::TRetireActDepMethod TframePayProjInput::currentMethod(TPaycheckRetireAct aAct)
{
    TPaycheck& p = GetActivePaycheck();
    auto map = [](TEEContribMethod m) { return m == TEEContribMethod::ecmDollar ? RDM::radmDollar : RDM::radmPercentOfPay; };
    switch (aAct) {
    case RA::praTSAPreTax: return p.AlwaysMaxTSA ? RDM::radmMaximum : map(p.TSAContribMethod());
    case RA::praTSARoth: return p.AlwaysMaxTSA ? RDM::radmMaximum : map(p.RothTSAContribMethod());
    case RA::pra457PreTax: return map(p.Four57ContribMethod());
    case RA::pra457Roth: return map(p.Roth457ContribMethod());
    }
    return RDM::radmPercentOfPay;
}

bool TframePayProjInput::planAllowsElective(TPaycheckRetireAct aAct)
{
    const TEmployer* e = GetActiveEmployer();
    if (!e)
        return false;
    return aAct == RA::praTSAPreTax || aAct == RA::praTSARoth ? e->TSA().AllowEEElectiveContrib() : e->Four57().AllowEEElectiveContrib();
}

bool TframePayProjInput::editableScenario() const { return static_cast<int>(ActiveScenario()) > 1; }

// ---- Filling and reading the editors -----------------------------------------------------

void TframePayProjInput::EndLoading()
{
    FLoading = FLoading > 0 ? FLoading - 1 : 0;
    if (FLoading == 0 && FDataLoaded) {
        ConfigCtrls();
        UpdateControls();
    }
}

void TframePayProjInput::AssignToEditors()
{
    StartLoading();
    {
        engine::TRetirePerson& R = FdmPayCalcs.RetireCalcs().Client();
        TPaycheck& p = GetActivePaycheck();
        lblDOB->setText(p.DOB().isZero() ? QString() : p.DOB().toQDate().toString(QStringLiteral("M/d/yyyy")));
        setValue(spnRetireAge, R.RetireAgeInt() > 0 ? R.RetireAgeInt() : 65);
        icbRetireMonth->setCurrentIndex(std::clamp(R.RetireMonth(), 1, 12) - 1);
        icbLifeExpectMethod->setCurrentIndex(static_cast<int>(R.RetireLifeExpectMethod()));
        setValue(curLifeExpectAge, R.RetireLifeExpectAgeData());
        setValue(curLifeExpectAddYears, R.RetireLifeExpectAddYears());
        setValue(curLifeExpectPercentile, R.RetireLifeExpectProb() > 0 ? R.RetireLifeExpectProb() : 50);
        setValue(curAnnualRaise, R.Raises());
        engine::TDCAccount* tsa = R.DCAct();
        setValue(curAccumROR, tsa ? tsa->AccumROR() : 0);
        setValue(Account(RA::praTSAPreTax).Balance, tsa ? tsa->ActBalance().toDouble() : 0);
        setValue(Account(RA::praTSARoth).Balance, tsa && tsa->AllowRothAct() ? tsa->RothAct().ActBalance().toDouble() : 0);
        engine::TDCAccount* four57 = R.PlanAccountCount() == 1 ? payproj::Get457Account(R) : nullptr;
        setValue(Account(RA::pra457PreTax).Balance, four57 ? four57->ActBalance().toDouble() : 0);
        setValue(Account(RA::pra457Roth).Balance, four57 && four57->AllowRothAct() ? four57->RothAct().ActBalance().toDouble() : 0);
        setValue(curPayoutROR, tsa ? tsa->Payout().PayoutROR() : 0);
        setValue(curCOLA, R.PreRetireCOLA());
        ActiveScenarioChanged();
        if (FQuickChangeToolbar)
            FQuickChangeToolbar->LoadData();
        FDataLoaded = true;
    }
    EndLoading();
    UpdateLabels();
    ConfigCtrls();
}

void TframePayProjInput::LoadScenarioData()
{
    TPaycheck& p = GetActivePaycheck();
    setValue(curIncome, p.Income().toDouble());
    lblIncome->setText(core::Format(QStringLiteral("%m"), {p.Income()}));
    struct Values {
        Money dollar;
        double percent;
    };
    const std::array<Values, 4> v{{{p.TSADollarCalc(), p.TSAPercentCalc()},
                                   {p.RothTSADollarCalc(), p.RothTSAPercentCalc()},
                                   {p.Four57DollarCalc(), p.Four57PercentCalc()},
                                   {p.Roth457DollarCalc(), p.Roth457PercentCalc()}}};
    for (int i = 0; i < 4; ++i) {
        TPayProjAccountEditors& a = FAccounts[static_cast<std::size_t>(i)];
        setValue(a.ContribDollar, v[static_cast<std::size_t>(i)].dollar.toDouble());
        setValue(a.ContribPercent, v[static_cast<std::size_t>(i)].percent);
        const RDM m = currentMethod(a.Act);
        a.ContribLabel->setText(m == RDM::radmDollar ? core::Format(QStringLiteral("%m"), {v[static_cast<std::size_t>(i)].dollar})
                                                     : payProjPercentText(v[static_cast<std::size_t>(i)].percent));
        const TPayActContribChange& c = p.ContribChanges().GetChanges(a.Act);
        setValue(a.ChangeYears, c.ChangeContribYears());
        setValue(a.FutureDollar, c.FutureContribDollar());
        setValue(a.FuturePercent, c.FutureContribPercent());
        setValue(a.IncDollar, c.IncDollar());
        setValue(a.IncPercent, c.IncPercent());
        setValue(a.IncPercentage, c.IncPercentage());
        setValue(a.IncYears, std::max(c.IncLimitYears(), 1));
        setValue(a.MaxIncDollar, c.IncLimitMaxIncDollar().toDouble());
        setValue(a.MaxIncPercent, c.IncLimitMaxIncPercent());
        setValue(a.MaxContribDollar, c.MaxContribDollar().toDouble());
        setValue(a.MaxContribPercent, c.MaxContribPercent());
    }
}

void TframePayProjInput::AssignFromEditors()
{
    engine::TRetireCalcs& calcs = FdmPayCalcs.RetireCalcs();
    engine::TRetirePerson& R = calcs.Client();
    TPaycheck& p = GetActivePaycheck();
    const TEmployer* E = p.Employer();
    R.SetDOB(p.DOB());
    R.SetDOE(p.DOE());
    R.SetRetireAgeInt(spnRetireAge->text().trimmed().isEmpty() ? 65 : spnRetireAge->value());
    R.SetRetireMonth(icbRetireMonth->currentIndex() + 1);
    calcs.Settings().SetHandleExcessIncome(engine::TRetireHandleExcessIncome::rheiIgnore);
    const int method = std::max(icbLifeExpectMethod->currentIndex(), 0);
    R.SetRetireLifeExpectMethod(static_cast<engine::TLifeExpectMethod>(method));
    if (method == 1)
        R.SetRetireLifeExpectAddYears(curLifeExpectAddYears->value());
    if (method == 2)
        R.SetRetireLifeExpectAgeData(curLifeExpectAge->value());
    if (method == 3)
        R.SetRetireLifeExpectProb(curLifeExpectPercentile->value());
    R.SetPayPerYear(p.ActualPayPerYear());
    const bool editable = editableScenario();
    if (editable)
        p.SetIncome(Money::fromDouble(curIncome->value()));
    R.SetRaises(curAnnualRaise->value());
    if (E)
        R.SetRaiseCheckNo(E->RaiseCheckNo());
    if (editable && E) {
        auto contrib = [&](RA aAct, auto setPercent, auto setDollar) {
            TPayProjAccountEditors& a = Account(aAct);
            if (currentMethod(aAct) == RDM::radmPercentOfPay)
                setPercent(a.ContribPercent->value());
            else if (currentMethod(aAct) == RDM::radmDollar)
                setDollar(Money::fromDouble(a.ContribDollar->value()));
        };
        if (E->TSA().AllowEEElectiveContrib())
            contrib(
                RA::praTSAPreTax, [&p](double v) { p.SetTSAPercent(v); }, [&p](Money v) { p.SetTSADollar(v); });
        if (GetActiveHasTSARoth())
            contrib(
                RA::praTSARoth, [&p](double v) { p.SetRothTSAPercent(v); }, [&p](Money v) { p.SetRothTSADollar(v); });
        if (GetActiveHas457()) {
            if (E->Four57().AllowEEElectiveContrib())
                contrib(
                    RA::pra457PreTax, [&p](double v) { p.SetFour57Percent(v); }, [&p](Money v) { p.SetFour57Dollar(v); });
            if (GetActiveHas457Roth())
                contrib(
                    RA::pra457Roth, [&p](double v) { p.SetRoth457Percent(v); }, [&p](Money v) { p.SetRoth457Dollar(v); });
        }
        for (TPayProjAccountEditors& a : FAccounts) {
            if (!accountPresent(a.Act))
                continue;
            TPayActContribChange& c = p.ContribChanges().GetChanges(a.Act);
            c.SetChangeContribYears(a.ChangeYears->value());
            c.SetFutureContribDollar(a.FutureDollar->value());
            c.SetFutureContribPercent(a.FuturePercent->value());
            c.SetIncDollar(a.IncDollar->value());
            c.SetIncPercent(a.IncPercent->value());
            c.SetIncPercentage(a.IncPercentage->value());
            c.SetIncLimitYears(a.IncYears->value());
            c.SetIncLimitMaxIncDollar(Money::fromDouble(a.MaxIncDollar->value()));
            c.SetIncLimitMaxIncPercent(a.MaxIncPercent->value());
            c.SetMaxContribDollar(Money::fromDouble(a.MaxContribDollar->value()));
            c.SetMaxContribPercent(a.MaxContribPercent->value());
        }
    }
    payproj::AssignPaycheckToClient(ActiveScenario(), false, p, R);
    auto setAccount = [this](engine::TDCAccount* aAccount, RA aPreTax, RA aRoth, bool aHasRoth) {
        if (!aAccount)
            return;
        aAccount->SetActBalance(Money::fromDouble(Account(aPreTax).Balance->value()));
        aAccount->Payout().SetPayoutMethod(engine::TRetirePayoutMethod::rpmAmortizeWithInflation);
        aAccount->SetAccumROR(curAccumROR->value());
        aAccount->Payout().SetPayoutROR(curPayoutROR->value());
        aAccount->SetAllowRothAct(aHasRoth);
        engine::TDCRothAccount& roth = aAccount->RothAct();
        if (aHasRoth) {
            roth.SetActBalance(Money::fromDouble(Account(aRoth).Balance->value()));
            roth.SetPayoutMethod(engine::TRetirePayoutMethod::rpmAmortizeWithInflation);
            roth.SetAccumROR(curAccumROR->value());
            roth.SetPayoutROR(curPayoutROR->value());
        } else {
            roth.SetActBalance(Money());
            roth.SetElectivePercent(0);
        }
        if (TPayProjAccountEditors& a = Account(aPreTax); a.MaxOption)
            a.MaxOption->setVisible(aAccount->RequiresPreTaxPercentOfMax());
    };
    setAccount(R.DCAct(), RA::praTSAPreTax, RA::praTSARoth, GetActiveHasTSARoth());
    if (GetActiveHas457())
        setAccount(payproj::Get457Account(R), RA::pra457PreTax, RA::pra457Roth, GetActiveHas457Roth());
    else if (Account(RA::pra457PreTax).MaxOption)
        Account(RA::pra457PreTax).MaxOption->setVisible(false);
    calcs.Settings().SetPreRetireCOLA(curCOLA->value());
    calcs.Settings().SetRetireCOLA(curCOLA->value());
    if (FQuickChangeToolbar) {
        FQuickChangeToolbar->SetAccumROR(curAccumROR->value());
        FQuickChangeToolbar->SetPayoutROR(curPayoutROR->value());
    }
    for (engine::TSavingsAct* s : calcs.SavingsActs())
        AssignSavingsActDefaults(*s);
    calcs.RetireValues().Invalidate();
}

void TframePayProjInput::AssignSavingsActDefaults(engine::TSavingsAct& aAct)
{
    aAct.SetPreRetireROR(curAccumROR->value());
    aAct.SetPayoutMethod(engine::TRetirePayoutMethod::rpmAmortizeWithInflation);
    aAct.SetPayoutROR(curPayoutROR->value());
}

// ---- Changes ----------------------------------------------------------------------------

void TframePayProjInput::NotifyDataChanged(bool aReloadToolbar)
{
    if (!IsLoading() && OnDataChanged)
        OnDataChanged(this);
    UpdateControls();
    if (aReloadToolbar && FQuickChangeToolbar)
        FQuickChangeToolbar->LoadData();
    restartWidthCheck();
    UpdateLabels();
}

void TframePayProjInput::UpdateLabels()
{
    TPaycheck& p = GetActivePaycheck();
    const TEmployer* E = p.Employer();
    if (QLabel* l = Account(RA::praTSAPreTax).ERContrib) {
        const bool shown = E && E->TSA().HasERContrib();
        setRowShown(l, shown);
        if (shown)
            l->setText(core::Format(QStringLiteral("%.0m"), {p.EmployerTSACalc()}));
    }
    if (QLabel* l = Account(RA::pra457PreTax).ERContrib) {
        const bool shown = E && GetActiveHas457() && E->Four57().HasERContrib();
        setRowShown(l, shown);
        if (shown)
            l->setText(core::Format(QStringLiteral("%.0m"), {p.Employer457Calc()}));
    }
    lblNetTHP->setText(core::Format(QStringLiteral("%.0m"), {p.THP()}));
}

void TframePayProjInput::ConfigCtrls()
{
    if (IsLoading())
        return;
    const TEmployer* E = GetActiveEmployer();
    const bool editable = editableScenario();
    setRowShown(curIncome, editable && E && E->TSA().AllowEEElectiveContrib());
    setRowShown(lblIncome, !(editable && E && E->TSA().AllowEEElectiveContrib()));
    for (TPayProjAccountEditors& a : FAccounts) {
        const RDM m = currentMethod(a.Act);
        const bool edits = editable && planAllowsElective(a.Act);
        a.ContribDollar->setVisible(edits && m == RDM::radmDollar);
        a.ContribPercent->setVisible(edits && m == RDM::radmPercentOfPay);
        a.ContribLabel->setVisible(!a.ContribDollar->isVisibleTo(a.Group) && !a.ContribPercent->isVisibleTo(a.Group));
        a.MenuButton->setVisible(edits);
        const bool tsa = a.Act == RA::praTSAPreTax || a.Act == RA::praTSARoth;
        a.Group->setTitle(tsa ? (a.Act == RA::praTSARoth ? GetActiveTSARothName() : GetActiveTSAName())
                              : (a.Act == RA::pra457Roth ? GetActive457RothName() : GetActive457Name()));
    }
    Account(RA::praTSARoth).Group->setVisible(GetActiveHasTSARoth());
    FFour57Group->setVisible(GetActiveHas457());
    Account(RA::pra457Roth).Group->setVisible(GetActiveHas457Roth());
    UpdateLabels();
    restartWidthCheck();
}

void TframePayProjInput::UpdateControls()
{
    for (QAbstractSpinBox* e : findChildren<QAbstractSpinBox*>())
        e->interpretText();
    const int method = icbLifeExpectMethod->currentIndex();
    setRowShown(curLifeExpectAddYears, method == 1);
    setRowShown(curLifeExpectAge, method == 2);
    setRowShown(curLifeExpectPercentile, method == 3);
    TPaycheck& p = GetActivePaycheck();
    const bool editable = editableScenario();
    for (TPayProjAccountEditors& a : FAccounts) {
        const TPayActContribChange& c = p.ContribChanges().GetChanges(a.Act);
        const bool future = editable && planAllowsElective(a.Act) && c.ChangeContrib();
        QWidget* focused = QApplication::focusWidget();
        const bool hadFocus = focused == a.FutureDollar || focused == a.FuturePercent || focused == a.MenuButton;
        setRowShown(a.ChangeYears, future);
        const RDM m = future ? c.FutureContribMethod() : currentMethod(a.Act);
        setRowShown(a.FuturePercent, future && m == RDM::radmPercentOfPay);
        setRowShown(a.FutureDollar, future && m == RDM::radmDollar);
        setRowShown(a.FutureMax, future && m == RDM::radmMaximum);
        if (hadFocus && future) {
            QWidget* next = m == RDM::radmPercentOfPay ? static_cast<QWidget*>(a.FuturePercent)
                            : m == RDM::radmDollar     ? static_cast<QWidget*>(a.FutureDollar)
                                                       : static_cast<QWidget*>(a.MenuButton);
            QTimer::singleShot(0, next, [next] { next->setFocus(); });
        }
        const IncM inc = c.IncContribMethod();
        const bool incShown = editable && planAllowsElective(a.Act) &&
                              (inc == IncM::sadimIncContribValue || inc == IncM::sadimIncContribPercent) && m != RDM::radmMaximum;
        setRowShown(a.IncDollar, incShown && inc == IncM::sadimIncContribValue && m == RDM::radmDollar);
        setRowShown(a.IncPercent, incShown && inc == IncM::sadimIncContribValue && m == RDM::radmPercentOfPay);
        setRowShown(a.IncPercentage, incShown && inc == IncM::sadimIncContribPercent);
        setRowShown(a.IncYears, incShown && c.IncLimitMethod() == LimM::saditYears);
        setRowShown(a.MaxIncDollar, incShown && c.IncLimitMethod() == LimM::saditMaxIncrease && m == RDM::radmDollar);
        setRowShown(a.MaxIncPercent, incShown && c.IncLimitMethod() == LimM::saditMaxIncrease && m == RDM::radmPercentOfPay);
        setRowShown(a.MaxContribDollar, incShown && c.HasMaxContrib() && m == RDM::radmDollar);
        setRowShown(a.MaxContribPercent, incShown && c.HasMaxContrib() && m == RDM::radmPercentOfPay);
    }
    restartWidthCheck();
}

void TframePayProjInput::UpdateCalcs()
{
    Money total;
    for (engine::TSavingsAct* a : FdmPayCalcs.RetireCalcs().SavingsActs())
        total += a->Balance();
    lblOtherBalances->setText(core::Format(QStringLiteral("%.0m"), {total}));
}

void TframePayProjInput::EmployerFileChanged()
{
    ConfigCtrls();
    UpdateControls();
    restartWidthCheck();
}

// ---- Scenario ---------------------------------------------------------------------------

void TframePayProjInput::InitActiveScenario()
{
    UpdateScenarioList();
    icbScenario->setCurrentIndex(icbScenario->findData(static_cast<int>(ActiveScenario())));
}

void TframePayProjInput::ActiveScenarioChanged()
{
    const int want = static_cast<int>(ActiveScenario());
    if (icbScenario->currentIndex() < 0 || icbScenario->currentData().toInt() != want)
        icbScenario->setCurrentIndex(icbScenario->findData(want));
    ConfigCtrls();
    LoadScenarioData();
    if (!IsLoading()) {
        if (OnActiveScenarioChanged)
            OnActiveScenarioChanged(this);
        const QScopedValueRollback<bool> switching(FSwitchingScenario, true);
        NotifyDataChanged(true);
    }
    if (FQuickChangeToolbar) {
        FQuickChangeToolbar->SetPaycheck(&GetActivePaycheck());
        FQuickChangeToolbar->SetActiveScenario(ActiveScenario());
    }
}

void TframePayProjInput::SetAllow1040Scenarios(bool aValue)
{
    if (FAllow1040ScenarioAssigned && aValue == FAllow1040Scenarios)
        return;
    FAllow1040ScenarioAssigned = true;
    FAllow1040Scenarios = aValue;
    UpdateScenarioList();
}

void TframePayProjInput::UpdateScenarioList()
{
    const int want = FAllow1040Scenarios ? 6 : 4;
    if (icbScenario->count() == want)
        return;
    StartLoading();
    icbScenario->clear();
    for (int i = 0; i < want; ++i)
        icbScenario->addItem(IllustrationName(static_cast<IT>(i)), i);
    icbScenario->setCurrentIndex(icbScenario->findData(static_cast<int>(ActiveScenario())));
    EndLoading();
    // A 1040 scenario no longer offered falls back to the Current paycheck.
    if (icbScenario->currentIndex() < 0) {
        icbScenario->setCurrentIndex(0);
        if (FDataLoaded)
            SetActiveScenario(IT::pitCurrent);
    }
}

void TframePayProjInput::scenarioChosen()
{
    if (!FDataLoaded || IsLoading())
        return;
    const int v = icbScenario->currentIndex() < 0 ? 0 : icbScenario->currentData().toInt();
    if (v != static_cast<int>(ActiveScenario()))
        SetActiveScenario(static_cast<IT>(v));
}

void TframePayProjInput::SetQuickChangeToolbar(TframePayProjQuickChange* aToolbar)
{
    FQuickChangeToolbar = aToolbar;
    if (aToolbar)
        aToolbar->OnDataChanged = [this](QObject*) { quickChangeChanged(); };
}

void TframePayProjInput::quickChangeChanged()
{
    TframePayProjQuickChange* t = FQuickChangeToolbar;
    if (!t)
        return;
    StartLoading();
    if (t->ContribVisible()) {
        TPayProjAccountEditors& a = Account(RA::praTSAPreTax);
        if (t->ContribMethod() == TEEContribMethod::ecmPercent)
            setValue(a.ContribPercent, t->ContribValue());
        else
            setValue(a.ContribDollar, t->ContribValue());
    }
    setValue(curAccumROR, t->AccumROR());
    setValue(curPayoutROR, t->PayoutROR());
    EndLoading();
    AssignFromEditors();
    NotifyDataChanged(false);
}

// ---- Menus ------------------------------------------------------------------------------

void TframePayProjInput::ShowContribMenu(bool aFuture, TPaycheckRetireAct aAct, QWidget* aBelow)
{
    FContribTime = aFuture;
    FActType = aAct;
    fillContribMenu();
    if (aBelow)
        dxpumContribConfig->popup(aBelow->mapToGlobal(QPoint(0, aBelow->height())));
}

void TframePayProjInput::fillContribMenu()
{
    QMenu* m = dxpumContribConfig;
    m->clear();
    TPayActContribChange& c = GetActivePaycheck().ContribChanges().GetChanges(FActType);
    auto item = [this, m](const QString& aText, bool aChecked, bool aEnabled, int aCode) {
        QAction* a = m->addAction(aText);
        a->setCheckable(true);
        a->setChecked(aChecked);
        a->setEnabled(aEnabled);
        connect(a, &QAction::triggered, this, [this, aCode] { contribMenuClicked(aCode); });
        return a;
    };
    if (!FContribTime) {
        m->addSection(QStringLiteral("Change Contribution"));
        item(QStringLiteral("&Change Future Contributions"), c.ChangeContrib(), true, 10);
    } else {
        m->addSection(QStringLiteral("Contribution Method"));
        item(QStringLiteral("&Percent of Income"), c.FutureContribMethod() == RDM::radmPercentOfPay, true, 0);
        item(QStringLiteral("&Dollars per Paycheck"), c.FutureContribMethod() == RDM::radmDollar, true, 1);
        item(QStringLiteral("&Maximum Contribution"), c.FutureContribMethod() == RDM::radmMaximum, true, 2);
    }
    const bool incEnabled = FContribTime ? c.FutureContribMethod() != RDM::radmMaximum : !c.ChangeContrib();
    m->addSection(QStringLiteral("Contribution Increase Method"));
    item(QStringLiteral("&No Increase"), c.IncContribMethod() == IncM::sadimNone, incEnabled, 20);
    item(QStringLiteral("Increase Contribution by &Value"), c.IncContribMethod() == IncM::sadimIncContribValue, incEnabled, 21);
    item(QStringLiteral("&Increase Contribution by Percentage"), c.IncContribMethod() == IncM::sadimIncContribPercent, incEnabled, 22);
    const bool limitEnabled = incEnabled && c.IncContribMethod() != IncM::sadimNone;
    m->addSection(QStringLiteral("Limit Increase"));
    item(QStringLiteral("Number of &Years"), c.IncLimitMethod() == LimM::saditYears, limitEnabled, 30);
    item(QStringLiteral("Ma&ximum Increase"), c.IncLimitMethod() == LimM::saditMaxIncrease, limitEnabled, 31);
    item(QStringLiteral("&Has Maximum Contribution"), c.HasMaxContrib(), limitEnabled, 40);
}

void TframePayProjInput::contribMenuClicked(int aItem)
{
    TPayActContribChange& c = GetActivePaycheck().ContribChanges().GetChanges(FActType);
    bool rebuild = true;
    if (aItem <= 2)
        c.SetFutureContribMethod(aItem == 0 ? RDM::radmPercentOfPay : aItem == 1 ? RDM::radmDollar : RDM::radmMaximum);
    else if (aItem == 10)
        c.SetChangeContrib(!c.ChangeContrib());
    else if (aItem >= 20 && aItem <= 22)
        c.SetIncContribMethod(static_cast<IncM>(aItem - 20));
    else if (aItem == 30 || aItem == 31) {
        c.SetIncLimitMethod(aItem == 30 ? LimM::saditYears : LimM::saditMaxIncrease);
        rebuild = false;
    } else if (aItem == 40) {
        c.SetHasMaxContrib(!c.HasMaxContrib());
        rebuild = false;
    }
    // The menu stays open on its items and shows what the click changed; it is rebuilt once the
    // clicked item has finished triggering.
    if (dxpumContribConfig->isVisible())
        QTimer::singleShot(0, dxpumContribConfig, [this] { fillContribMenu(); });
    else if (rebuild)
        fillContribMenu();
    NotifyDataChanged(false);
}

void TframePayProjInput::ShowMaxContribMenu(bool a457, QWidget* aBelow)
{
    FQuickMaxConfig457 = a457;
    fillMaxContribMenu();
    if (aBelow)
        dxpumMaxContribConfig->popup(aBelow->mapToGlobal(QPoint(0, aBelow->height())));
}

void TframePayProjInput::fillMaxContribMenu()
{
    QMenu* m = dxpumMaxContribConfig;
    m->clear();
    TPaycheck& p = GetActivePaycheck();
    const TPaycheckQuickMaxIncContrb option = FQuickMaxConfig457 ? p.Max457IncOption() : p.MaxTSAIncOption();
    const TPaycheckQuickMaxPropIncOption prop = FQuickMaxConfig457 ? p.Max457IncPropOption() : p.MaxTSAIncPropOption();
    auto store = [this](TPaycheckQuickMaxIncContrb aOption, TPaycheckQuickMaxPropIncOption aProp) {
        TPaycheck& pc = GetActivePaycheck();
        if (FQuickMaxConfig457) {
            pc.SetMax457IncOption(aOption);
            pc.SetMax457IncPropOption(aProp);
        } else {
            pc.SetMaxTSAIncOption(aOption);
            pc.SetMaxTSAIncPropOption(aProp);
        }
        if (dxpumMaxContribConfig->isVisible())
            QTimer::singleShot(0, dxpumMaxContribConfig, [this] { fillMaxContribMenu(); });
        else
            fillMaxContribMenu();
        NotifyDataChanged(true);
    };
    m->addSection(QStringLiteral("Maximum Contribution Option"));
    const std::pair<const char*, TPaycheckQuickMaxIncContrb> options[] = {
        {"&Pre-Tax Only", TPaycheckQuickMaxIncContrb::pqmiccPreTax},
        {"&Split Increase", TPaycheckQuickMaxIncContrb::pqmiccEvenInc},
        {"&Roth Only", TPaycheckQuickMaxIncContrb::pqmiccRothOnly},
        {"&Proportional", TPaycheckQuickMaxIncContrb::pqmiccProportional}};
    for (const auto& [text, value] : options) {
        QAction* a = m->addAction(QString::fromUtf8(text));
        a->setCheckable(true);
        a->setChecked(option == value);
        connect(a, &QAction::triggered, this, [store, value = value, prop] { store(value, prop); });
    }
    m->addSection(QStringLiteral("Proportional without Current Contributions"));
    const std::pair<const char*, TPaycheckQuickMaxPropIncOption> props[] = {{"Pre-&Tax Only", TPaycheckQuickMaxPropIncOption::pqmpicPreTax},
                                                                            {"Split &Increase", TPaycheckQuickMaxPropIncOption::pqmpicBoth},
                                                                            {"Roth &Only", TPaycheckQuickMaxPropIncOption::pqmpicRoth}};
    for (const auto& [text, value] : props) {
        QAction* a = m->addAction(QString::fromUtf8(text));
        a->setCheckable(true);
        a->setChecked(prop == value);
        a->setEnabled(option == TPaycheckQuickMaxIncContrb::pqmiccProportional);
        connect(a, &QAction::triggered, this, [store, value = value, option] { store(option, value); });
    }
}

// ---- Other accounts ---------------------------------------------------------------------

void TframePayProjInput::ShowOtherAccounts()
{
    if (!FfrmPayProjActs) {
        FfrmPayProjActs = new TfrmPayProjActs(this);
        FfrmPayProjActs->SetPayCalcs(&FdmPayCalcs);
        FfrmPayProjActs->OnAssignSavingsActDefaults = [this](QObject*, engine::TSavingsAct& a) { AssignSavingsActDefaults(a); };
        FfrmPayProjActs->OnDataChanged = [this](QObject*) { FOtherActsDataChanged = true; };
        FfrmPayProjActs->OnDeactivate = [this](QObject*) {
            if (FfrmPayProjActs->isVisible())
                FfrmPayProjActs->close();
            if (FOtherActsDataChanged) {
                FOtherActsDataChanged = false;
                UpdateCalcs();
                NotifyDataChanged(false);
            }
        };
    }
    QStringList names{GetActiveTSAName()};
    if (GetActiveHasTSARoth())
        names << GetActiveTSARothName();
    if (GetActiveHas457())
        names << GetActive457Name();
    if (GetActiveHas457Roth())
        names << GetActive457RothName();
    FfrmPayProjActs->SetCurrentActNames(names);
    FfrmPayProjActs->ActivePerson = ActivePerson;
    FfrmPayProjActs->AccumROR = curAccumROR->value();
    FOtherActsDataChanged = false;
    QPoint at = btnActBalances->mapToGlobal(QPoint(0, btnActBalances->height()));
    // The editor keeps its own size: the layout's would squeeze its three columns into 280 px.
    const QRect screen = btnActBalances->screen() ? btnActBalances->screen()->availableGeometry() : QRect(0, 0, 1920, 1080);
    if (at.x() + btnActBalances->width() + FfrmPayProjActs->width() > screen.right())
        at.rx() -= FfrmPayProjActs->width() - btnActBalances->width();
    if (at.y() + FfrmPayProjActs->height() > screen.bottom())
        at.ry() -= btnActBalances->height() + FfrmPayProjActs->height();
    FfrmPayProjActs->move(at);
    FfrmPayProjActs->show();
    FfrmPayProjActs->activateWindow();
}

void TframePayProjInput::SaveOtherAccounts()
{
    if (FfrmPayProjActs && FfrmPayProjActs->isVisible())
        FfrmPayProjActs->SaveRows();
}

void TframePayProjInput::CloseOtherAccounts()
{
    if (FfrmPayProjActs && FfrmPayProjActs->isVisible())
        FfrmPayProjActs->CloseEditor();
}

// ---- Width ------------------------------------------------------------------------------

int TframePayProjInput::GetRequiredWidth() const
{
    const QWidget* body = FScroll->widget();
    int w = body ? body->sizeHint().width() : 0;
    if (FScroll->verticalScrollBar()->isVisible())
        w += FScroll->verticalScrollBar()->width();
    return w;
}

void TframePayProjInput::restartWidthCheck() { tmrCheckWidthChanged->start(); }

void TframePayProjInput::resizeEvent(QResizeEvent* aEvent)
{
    TframePayProjBase::resizeEvent(aEvent);
    restartWidthCheck();
}

void TframePayProjInput::Activate() { icbScenario->setFocus(); }

} // namespace qarn::paycheck::ui
