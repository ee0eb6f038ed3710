#include "quickgap/ui/known_income_editor_page.h"

#include "core/format.h"
#include "engine/accounts/known_income_act.h"
#include "engine/projection/retire_calcs.h"
#include "engine/storage/other_acts_store.h"
#include "quickgap/ui/qg_editors.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace qarn::quickgap {

namespace {

using engine::TKnownIncomeEnding;
using engine::TKnownIncomeStarting;
using plans::TRetireActOwner;

// The choices of one event list, leaving out the owner's own events for two owners.
template <std::size_t N>
void fillKnownIncomeEvents(QComboBox* aCombo, const char* const (&aTexts)[N], const bool (&aNeedsOwner)[N], bool aOwnerEvents)
{
    const int was = ListValue(aCombo, -1);
    aCombo->clear();
    for (std::size_t i = 0; i < N; ++i)
        if (aOwnerEvents || !aNeedsOwner[i])
            aCombo->addItem(QString::fromLatin1(aTexts[i]), static_cast<int>(i));
    SetListValue(aCombo, was);
}

template <std::size_t N> QStringList knownIncomeTexts(const char* const (&aTexts)[N])
{
    QStringList t;
    for (const char* s : aTexts)
        t << QString::fromLatin1(s);
    return t;
}

constexpr auto kKnownIncome = engine::TRetireClientActType::rcatKnownIncome;

} // namespace

TframeBaseCFEClass TframeRetireKnownCashFlows::ClassInfo()
{
    static const TframeBaseCFEClassInfo info = [] {
        TframeBaseCFEClassInfo c;
        c.ClassName = QStringLiteral("TframeRetireKnownCashFlows");
        c.ClassCaption = QStringLiteral("Known Income");
        c.ClassPageOrder = 200;
        c.LoadAccounts = [](TdmFedPenData& d, engine::TRetireCalcs& rc) {
            rc.KnownIncomeActs().Clear();
            d.OtherActs().LoadKnownIncomeActs(0, rc.KnownIncomeActs(), rc.HasSpouse());
        };
        c.GetEditorActs = [](engine::TRetireCalcs& rc) -> std::unique_ptr<TOtherActsListAccess> {
            return std::make_unique<TOtherActsListOf<engine::TKnownIncomeAct>>(rc.KnownIncomeActs());
        };
        c.Create = [](QWidget* o, engine::TRetireCalcs& rc, TdmFedPenData& d, TAccountEditorMode m) -> TframeBaseCFE* {
            return new TframeRetireKnownCashFlows(o, rc, d, m);
        };
        return c;
    }();
    return &info;
}

TframeRetireKnownCashFlows::TframeRetireKnownCashFlows(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData,
                                                       TAccountEditorMode aMode)
    : TframeBaseCFE(aOwner, aRetireCalcs, aPenData, aMode, ClassInfo())
{
    QWidget* g = EditorsGroup();
    auto* row = new QHBoxLayout;
    auto* ownerBox = new QWidget(g);
    FOwnerForm = MakeForm(ownerBox);
    FOwnerForm->setContentsMargins(0, 8, 0, 0);
    icbActOwner = MakeListEdit(ownerBox, QStringLiteral("icbActOwner"),
                               {QStringLiteral("Client"), QStringLiteral("Spouse"), QStringLiteral("Both")});
    FOwnerForm->addRow(QStringLiteral("Account Owner"), icbActOwner);
    row->addWidget(ownerBox, 0, Qt::AlignTop);

    auto* payment = new QGroupBox(QStringLiteral("Payment Information"), g);
    FPaymentForm = MakeForm(payment);
    icbNumPerYear = MakeListEdit(
        payment, QStringLiteral("icbNumPerYear"),
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("12")}, 0,
        {1, 2, 3, 4, 6, 12});
    FPaymentForm->addRow(QStringLiteral("Number per Year"), icbNumPerYear);
    curPaymentValue = MakeNumberEdit(payment, QStringLiteral("curPaymentValue"), 0, 0, 99999999, QStringLiteral("$"), {}, 100);
    FPaymentForm->addRow(QStringLiteral("Payment Value"), curPaymentValue);
    icbReduceEvent = MakeListEdit(payment, QStringLiteral("icbReduceEvent"), knownIncomeTexts(engine::KnownIncomeReduceCaptions));
    FPaymentForm->addRow(QStringLiteral("Reduction Event"), icbReduceEvent);
    curReducePercent = MakeNumberEdit(payment, QStringLiteral("curReducePercent"), 4, 0, 100, {}, QStringLiteral("%"), 90);
    curReducePercent->setValue(66.6666);
    FPaymentForm->addRow(QStringLiteral("Percent Reduction"), curReducePercent);
    row->addWidget(payment, 0, Qt::AlignTop);

    auto* increase = new QGroupBox(QStringLiteral("Annual Increase in Payment"), g);
    FIncreaseForm = MakeForm(increase);
    curPreRetireCOLA = MakeNumberEdit(increase, QStringLiteral("curPreRetireCOLA"), 4, 0, 12, {}, QStringLiteral("%"), 90);
    FIncreaseForm->addRow(QStringLiteral("Before Retirement"), curPreRetireCOLA);
    curRetireCOLA = MakeNumberEdit(increase, QStringLiteral("curRetireCOLA"), 4, 0, 12, {}, QStringLiteral("%"), 90);
    FIncreaseForm->addRow(QStringLiteral("During Retirement"), curRetireCOLA);
    chkCompoundGrowth = new QCheckBox(QStringLiteral("Compound Increases"), increase);
    chkCompoundGrowth->setObjectName(QStringLiteral("chkCompoundGrowth"));
    chkCompoundGrowth->setChecked(true);
    FIncreaseForm->addRow(chkCompoundGrowth);
    row->addWidget(increase, 0, Qt::AlignTop);
    row->addStretch();
    EditorsLayout()->addLayout(row);

    auto* period = new QGroupBox(QStringLiteral("Payment Period"), g);
    FPeriodForm = MakeForm(period);
    icbIncomeStarts = MakeListEdit(period, QStringLiteral("icbIncomeStarts"), knownIncomeTexts(engine::KnownIncomeStartingCaptions));
    FPeriodForm->addRow(QStringLiteral("Starting Event"), icbIncomeStarts);
    curStartingAge = MakeNumberEdit(period, QStringLiteral("curStartingAge"), 2, 40, 120, {}, {}, 80);
    FPeriodForm->addRow(QStringLiteral("Starting Age"), curStartingAge);
    dteStartDate = new TQGDateEdit(period, QStringLiteral("dteStartDate"), false, core::EncodeDate(1900, 1, 1),
                                   core::EncodeDate(2199, 12, 31));
    FPeriodForm->addRow(QStringLiteral("Starting Date"), dteStartDate);
    icbIncomeEnds = MakeListEdit(period, QStringLiteral("icbIncomeEnds"), knownIncomeTexts(engine::KnownIncomeEndingCaptions));
    FPeriodForm->addRow(QStringLiteral("Ending Event"), icbIncomeEnds);
    curEndingValue = MakeNumberEdit(period, QStringLiteral("curEndingValue"), 2, 0, 99, {}, {}, 80);
    FPeriodForm->addRow(QStringLiteral("# of Years"), curEndingValue);
    dteEndDate = new TQGDateEdit(period, QStringLiteral("dteEndDate"), false, core::EncodeDate(1900, 1, 1), core::EncodeDate(2199, 12, 31));
    FPeriodForm->addRow(QStringLiteral("Ending Date"), dteEndDate);
    icbPreRetireDist = MakeListEdit(period, QStringLiteral("icbPreRetireDist"), knownIncomeTexts(engine::KnownIncomePreRetireCaptions));
    FPeriodForm->addRow(QStringLiteral("Pre-Retirement Distribution Option"), icbPreRetireDist);
    curSavePercent = MakeNumberEdit(period, QStringLiteral("curSavePercent"), 4, 0, 100, {}, QStringLiteral("%"), 90);
    FPeriodForm->addRow(QStringLiteral("Percent of Pre-Retirement Income to Save"), curSavePercent);
    EditorsLayout()->addWidget(period);

    auto* calc = new QGroupBox(QStringLiteral("Calculated Values"), g);
    auto* calcForm = MakeForm(calc);
    lliStartDate = new QLabel(calc);
    lliStartDate->setObjectName(QStringLiteral("lliStartDate"));
    lliEndDate = new QLabel(calc);
    lliEndDate->setObjectName(QStringLiteral("lliEndDate"));
    calcForm->addRow(QStringLiteral("Start Date"), lliStartDate);
    calcForm->addRow(QStringLiteral("End Date"), lliEndDate);
    EditorsLayout()->addWidget(calc);

    tmrUpdateCalcValues = new QTimer(this);
    tmrUpdateCalcValues->setSingleShot(true);
    tmrUpdateCalcValues->setInterval(5);
    connect(tmrUpdateCalcValues, &QTimer::timeout, this, [this] { UpdateCalcValues(); });

    auto changed = [this] {
        if (FLoading == 0)
            DoChanged();
    };
    for (QComboBox* c : {icbActOwner, icbPreRetireDist, icbReduceEvent, icbNumPerYear, icbIncomeStarts})
        connect(c, &QComboBox::currentIndexChanged, this, changed);
    connect(chkCompoundGrowth, &QCheckBox::toggled, this, changed);
    connect(icbIncomeEnds, &QComboBox::currentIndexChanged, this, [this] {
        if (FLoading == 0)
            incomeEndsChanged();
    });
    for (QAbstractSpinBox* e :
         std::initializer_list<QAbstractSpinBox*>{curPaymentValue, curReducePercent, curPreRetireCOLA, curRetireCOLA, curStartingAge,
                                                  dteStartDate, curEndingValue, dteEndDate, curSavePercent})
        connect(e, &QAbstractSpinBox::editingFinished, this, changed);
    SetNoActVisible(true);
}

QString TframeRetireKnownCashFlows::GetHeaderText() const
{
    return QStringLiteral("Enter all existing known income accounts (such as net rental incomes, other unlisted retirement plans, or "
                          "other cash inflows) that will be used during retirement as income.");
}

engine::TKnownIncomeAct* TframeRetireKnownCashFlows::ShownAccount() const
{
    return dynamic_cast<engine::TKnownIncomeAct*>(Accounts().FindByID(FAccountID));
}

TRetireActOwner TframeRetireKnownCashFlows::owner() const
{
    return FRetireCalcs.HasSpouse() ? static_cast<TRetireActOwner>(ListValue(icbActOwner)) : TRetireActOwner::raoClient;
}

int TframeRetireKnownCashFlows::effectiveStarting() const
{
    const int v = std::max(0, ListValue(icbIncomeStarts));
    return owner() == TRetireActOwner::raoBoth && engine::KnownIncomeStartNeedsOwner[v] ? static_cast<int>(TKnownIncomeStarting::kisToday)
                                                                                        : v;
}

int TframeRetireKnownCashFlows::effectiveEnding() const
{
    const int v = std::max(0, ListValue(icbIncomeEnds));
    return owner() == TRetireActOwner::raoBoth && engine::KnownIncomeEndNeedsOwner[v] ? static_cast<int>(TKnownIncomeEnding::kieDate) : v;
}

int TframeRetireKnownCashFlows::effectiveReduce() const
{
    const int v = std::max(0, ListValue(icbReduceEvent));
    return owner() == TRetireActOwner::raoBoth && engine::KnownIncomeReduceNeedsOwner[v] ? 0 : v;
}

void TframeRetireKnownCashFlows::setEndingRange(int aEnding)
{
    if (aEnding == static_cast<int>(TKnownIncomeEnding::kieYears))
        curEndingValue->setRange(0, 99);
    else if (aEnding == static_cast<int>(TKnownIncomeEnding::kieOwnersAge))
        curEndingValue->setRange(40, 110);
}

void TframeRetireKnownCashFlows::LoadAccount(int aAccountID)
{
    assignActToControls(dynamic_cast<engine::TKnownIncomeAct*>(Accounts().FindByID(aAccountID)));
    UpdateControls();
}

void TframeRetireKnownCashFlows::assignActToControls(engine::TKnownIncomeAct* a)
{
    ++FLoading;
    if (a) {
        FAccountID = a->ActID();
        edtActName->setText(a->Name());
        // The event lists follow the owner, so they are built for it before the events are chosen.
        SetListValue(icbActOwner, static_cast<int>(a->Owner()));
        FFirstTimePaymentEvents = true;
        updatePaymentEvents();
        SetListValue(icbNumPerYear, a->PayPerYear());
        curPaymentValue->setValue(a->PayValue().toDouble());
        curPreRetireCOLA->setValue(a->GrowthPreRetire());
        curRetireCOLA->setValue(a->GrowthPostRetire());
        chkCompoundGrowth->setChecked(a->CompoundGrowth());
        SetListValue(icbIncomeStarts, static_cast<int>(a->StartMethod()));
        curStartingAge->setValue(a->StartValue());
        dteStartDate->SetValue(core::DateTime(a->StartValue()));
        SetListValue(icbIncomeEnds, static_cast<int>(a->EndMethod()));
        setEndingRange(static_cast<int>(a->EndMethod()));
        curEndingValue->setValue(a->EndValue());
        dteEndDate->SetValue(core::DateTime(a->EndValue()));
        SetListValue(icbPreRetireDist, a->PreRetireIncome());
        curSavePercent->setValue(a->SavePercent());
        SetListValue(icbReduceEvent, static_cast<int>(a->ReduceEvent()));
        curReducePercent->setValue(a->ReducePercent());
    } else {
        FAccountID = 0;
        edtActName->clear();
        curPaymentValue->setValue(0);
        curPreRetireCOLA->setValue(0);
        curRetireCOLA->setValue(0);
        curEndingValue->setValue(0);
        curSavePercent->setValue(0);
    }
    --FLoading;
}

void TframeRetireKnownCashFlows::assignControlsToAct(engine::TKnownIncomeAct& a)
{
    SetAccountName(a, edtActName->text());
    a.SetOwner(owner());
    a.SetPayPerYear(ListValue(icbNumPerYear, 0));
    a.SetPayValue(core::Money::fromDouble(curPaymentValue->value()));
    a.SetGrowthPreRetire(curPreRetireCOLA->value());
    a.SetGrowthPostRetire(curRetireCOLA->value());
    a.SetCompoundGrowth(chkCompoundGrowth->isChecked());
    const int start = effectiveStarting();
    a.SetStartMethod(static_cast<TKnownIncomeStarting>(start));
    if (start == static_cast<int>(TKnownIncomeStarting::kisAge))
        a.SetStartValue(curStartingAge->value());
    else if (start == static_cast<int>(TKnownIncomeStarting::kisDate))
        a.SetStartValue(dteStartDate->Value().serial());
    const int end = effectiveEnding();
    a.SetEndMethod(static_cast<TKnownIncomeEnding>(end));
    a.SetPreRetireIncome(ListValue(icbPreRetireDist, 0));
    a.SetSavePercent(curSavePercent->value());
    if (end == static_cast<int>(TKnownIncomeEnding::kieYears) || end == static_cast<int>(TKnownIncomeEnding::kieOwnersAge))
        a.SetEndValue(curEndingValue->value());
    else if (end == static_cast<int>(TKnownIncomeEnding::kieDate))
        a.SetEndValue(dteEndDate->Value().serial());
    a.SetReduceEvent(static_cast<engine::TKnownIncomeReduceEvent>(effectiveReduce()));
    a.SetReducePercent(curReducePercent->value());
}

void TframeRetireKnownCashFlows::SaveChanges()
{
    engine::TKnownIncomeAct* act = ShownAccount();
    if (!act)
        return;
    assignControlsToAct(*act);
    FPenData.OtherActsEdits().Changed(kKnownIncome, act->ActID(), FPenData.OtherActs().KnownIncomeRow(*act));
}

void TframeRetireKnownCashFlows::AddAccount()
{
    // The row is written when the client is saved.
    const QString name = GetNewAccountName();
    engine::TKnownIncomeAct& act = FRetireCalcs.KnownIncomeActs().AddAct(FPenData.OtherActs().NewActKey(kKnownIncome));
    act.SetName(name);
    const int id = act.ActID();
    FPenData.OtherActsEdits().Added(kKnownIncome, id, FPenData.OtherActs().KnownIncomeRow(act));
    DoAccountListChanged(id);
    FocusedActNameEditor();
}

void TframeRetireKnownCashFlows::DeleteAccount(int aActID)
{
    FPenData.OtherActsEdits().Deleted(kKnownIncome, aActID);
    FRetireCalcs.KnownIncomeActs().RemoveByID(aActID);
    if (aActID == FAccountID)
        assignActToControls(nullptr);
    DoAccountListChanged(0);
}

void TframeRetireKnownCashFlows::updatePaymentEvents()
{
    const bool one = owner() != TRetireActOwner::raoBoth;
    if (!FFirstTimePaymentEvents && one == FLastAllowOwnerEvents)
        return;
    bool replaced = false;
    ++FLoading;
    const int start = effectiveStarting(), end = effectiveEnding(), reduce = effectiveReduce();
    replaced = start != ListValue(icbIncomeStarts) || end != ListValue(icbIncomeEnds) || reduce != ListValue(icbReduceEvent);
    fillKnownIncomeEvents(icbIncomeStarts, engine::KnownIncomeStartingCaptions, engine::KnownIncomeStartNeedsOwner, one);
    fillKnownIncomeEvents(icbIncomeEnds, engine::KnownIncomeEndingCaptions, engine::KnownIncomeEndNeedsOwner, one);
    fillKnownIncomeEvents(icbReduceEvent, engine::KnownIncomeReduceCaptions, engine::KnownIncomeReduceNeedsOwner, one);
    SetListValue(icbIncomeStarts, start);
    SetListValue(icbIncomeEnds, end);
    SetListValue(icbReduceEvent, reduce);
    --FLoading;
    FFirstTimePaymentEvents = false;
    FLastAllowOwnerEvents = one;
    if (replaced && FLoading == 0)
        DoChanged();
}

void TframeRetireKnownCashFlows::UpdateControls()
{
    if (!FAllowUpdating)
        return;
    engine::TKnownIncomeAct* act = ShownAccount();
    SetNoActVisible(act == nullptr);
    if (!act)
        return;
    const bool both = owner() == TRetireActOwner::raoBoth;
    static_cast<QLabel*>(FIncreaseForm->labelForField(curPreRetireCOLA))
        ->setText(both ? QStringLiteral("Annual COLA") : QStringLiteral("Before Retirement"));
    FIncreaseForm->setRowVisible(curRetireCOLA, !both);
    updatePaymentEvents();
    ++FLoading;
    FOwnerForm->setRowVisible(icbActOwner, FRetireCalcs.HasSpouse());
    const int start = effectiveStarting();
    FPeriodForm->setRowVisible(dteStartDate, start == static_cast<int>(TKnownIncomeStarting::kisDate));
    FPeriodForm->setRowVisible(curStartingAge, start == static_cast<int>(TKnownIncomeStarting::kisAge));
    const int end = effectiveEnding();
    FPeriodForm->setRowVisible(dteEndDate, end == static_cast<int>(TKnownIncomeEnding::kieDate));
    const bool byValue = end == static_cast<int>(TKnownIncomeEnding::kieYears) || end == static_cast<int>(TKnownIncomeEnding::kieOwnersAge);
    FPeriodForm->setRowVisible(curEndingValue, byValue);
    if (byValue) {
        static_cast<QLabel*>(FPeriodForm->labelForField(curEndingValue))
            ->setText(QString::fromLatin1(engine::KnownIncomeEndingCaptions[end]));
        setEndingRange(end);
    }
    curReducePercent->setEnabled(effectiveReduce() != 0);
    FPeriodForm->setRowVisible(curSavePercent, ListValue(icbPreRetireDist) == 1);
    --FLoading;
    tmrUpdateCalcValues->start();
}

void TframeRetireKnownCashFlows::incomeEndsChanged()
{
    engine::TRetirePersonBase* person = nullptr;
    switch (owner()) {
    case TRetireActOwner::raoClient: person = &FRetireCalcs.Client(); break;
    case TRetireActOwner::raoSpouse: person = &FRetireCalcs.Spouse(); break;
    default: break;
    }
    if (person) {
        ++FLoading;
        switch (static_cast<TKnownIncomeEnding>(ListValue(icbIncomeEnds))) {
        case TKnownIncomeEnding::kieYears:
            curEndingValue->setRange(0, 99);
            curEndingValue->setValue(10);
            break;
        case TKnownIncomeEnding::kieDate: dteEndDate->SetValue(person->RetireLifeExpectDate()); break;
        case TKnownIncomeEnding::kieOwnersAge:
            curEndingValue->setRange(40, 110);
            curEndingValue->setValue(person->RetireLifeExpectAgeCalc());
            break;
        default: break;
        }
        --FLoading;
    }
    DoChanged();
}

void TframeRetireKnownCashFlows::UpdateCalcValues()
{
    engine::TKnownIncomeAct* act = ShownAccount();
    if (!act)
        return;
    act->Invalidate();
    lliStartDate->setText(core::FormatDateTime(QStringLiteral("mmmm, yyyy"), act->DistStartDate()));
    lliEndDate->setText(core::FormatDateTime(QStringLiteral("mmmm, yyyy"), act->EndDate()));
    ShowAccountMessages(act);
}

QString TframeRetireKnownCashFlows::Caption(QWidget* aEditor) const
{
    for (QFormLayout* f : {FOwnerForm, FPaymentForm, FIncreaseForm, FPeriodForm})
        if (auto* l = qobject_cast<QLabel*>(f->labelForField(aEditor)))
            return l->text();
    return {};
}

bool TframeRetireKnownCashFlows::RowShown(QWidget* aEditor) const
{
    for (QFormLayout* f : {FOwnerForm, FPaymentForm, FIncreaseForm, FPeriodForm})
        if (f->indexOf(aEditor) >= 0)
            return f->isRowVisible(aEditor);
    return false;
}

QString TframeRetireKnownCashFlows::StartDateText() const { return lliStartDate->text(); }
QString TframeRetireKnownCashFlows::EndDateText() const { return lliEndDate->text(); }

} // namespace qarn::quickgap
