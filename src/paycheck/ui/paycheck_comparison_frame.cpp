// One person's paychecks side by side.
#include "paycheck/ui/paycheck_comparison_frame.h"

#include "core/format.h"
#include "core/number_text.h"
#include "core/states.h"
#include "core/ui/menu_alignment.h"
#include "core/ui/modal_background.h"
#include "paycheck/paycheck_print.h"
#include "paycheck/ui/editor_popup_keys.h"
#include "paycheck/ui/paycheck_dialogs.h"
#include "tax/table_year.h"
#include "tax/tax_calc_class.h"

#include <QAbstractSpinBox>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace qarn::paycheck::ui {

using IT = TPaycheckIllustrationType;
using C = TPaycheckCalcColumn;
using settings::TPaycheckTaxDisplayMethod;

namespace {
QString money(Money v) { return core::Format(QStringLiteral("%m"), {v}); }
QString pct(double v) { return core::TrimmedPercent(v, 4); }
int ci(C c) { return static_cast<int>(c); }
constexpr int kCaptionCol = 0;
int gridCol(int aClm) { return aClm == 0 ? 1 : (aClm == 1 ? 2 : 4); }
enum Group { gAddIncome = 1, gSummer = 2, gSec125 = 3, g457 = 4, gPension = 5, gState = 6, gLocal = 7, gAfterTax = 8 };
} // namespace

QColor LimitColour(TPaycheck& aPaycheck, bool a457)
{
    if (a457 ? aPaycheck.Four57ExceedsMACWithCatchups() : aPaycheck.TSAExceedsMACWithCatchups())
        return QColor(0xFF, 0x90, 0x90);
    if (a457 ? aPaycheck.Four57ExceedsBasicMAC() : aPaycheck.TSAExceedsBasicMAC())
        return QColor(0xF6, 0xF6, 0x64);
    return {};
}

TframePayCalcs::TframePayCalcs(QWidget* aOwner, TdmPayCalc& aPayCalc, TPaycheckIllFor aPayIllFor)
    : TframePayBaseDataFrame(aOwner, aPayCalc), FPayIllFor(aPayIllFor), FTaxDisplay(FPaySetup.TaxDisplayMethod)
{
    BeginUpdate();
    FGrid = new QGridLayout(this);
    FGrid->setHorizontalSpacing(8);
    FGrid->setVerticalSpacing(2);
    FGrid->setColumnMinimumWidth(3, 22);
    FGrid->setColumnMinimumWidth(5, 22);
    FGrid->setColumnStretch(6, 1); // the columns keep their width, the rest is blank
    buildColumnHeads();
    buildRows();
    // The itemised deductions of a proposed column open from the button beside its editor.
    for (const char* key : {"Sec125", "AfterTax"}) {
        TRow* r = &*std::find_if(FRows.begin(), FRows.end(), [key](const TRow& aRow) { return aRow.Key == QLatin1String(key); });
        int gridRow, col, rs, cs;
        FGrid->getItemPosition(FGrid->indexOf(r->Caption), &gridRow, &col, &rs, &cs);
        for (int c = 1; c < 3; ++c) {
            auto* b = new QToolButton(this);
            b->setText(QStringLiteral("..."));
            b->setToolTip(QStringLiteral("Itemize"));
            b->setProperty("column", c);
            b->setProperty("itemsOf", QString::fromLatin1(key));
            FGrid->addWidget(b, gridRow, c == 1 ? 3 : 5);
            r->ItemsButtons[static_cast<size_t>(c)] = b;
            QWidget* editor = r->Editors[static_cast<size_t>(c)];
            const bool sec125 = QLatin1String(key) == QLatin1String("Sec125");
            OpenOnCtrlEnter(this, {editor}, [b](QWidget*) { b->click(); });
            connect(b, &QToolButton::clicked, this, [this, editor, c, sec125] {
                FPayCalcColumn = static_cast<C>(c);
                TPaycheck& p = columnPaycheck(FPayCalcColumn);
                auto setTotal = [editor](Money total) {
                    auto* e = static_cast<QDoubleSpinBox*>(editor);
                    e->setValue(total.toDouble());
                };
                if (sec125) {
                    ShowSec125Items(editor, p, setTotal);
                } else {
                    QWidget* sec125Editor = Row(QStringLiteral("Sec125"))->Editors[static_cast<size_t>(c)];
                    ShowAfterTaxItems(editor, p, setTotal, [this, sec125Editor, &p] {
                        static_cast<QDoubleSpinBox*>(sec125Editor)->setValue(p.Sec125().toDouble());
                    });
                }
            });
        }
    }
    // The focused editor names the active column.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (QWidget* w = now; w && w != this; w = w->parentWidget())
            if (w->property("column").isValid() && isAncestorOf(w)) {
                FFocusedEditor = w;
                if (OnUpdateActionStates)
                    OnUpdateActionStates(this);
                return;
            }
    });
    FColumnShown[1] = FPayIllFor == TPaycheckIllFor::pif1040 || FPaySetup.InitialCheckCount > 1;
    FColumnShown[2] = FPayIllFor == TPaycheckIllFor::pifPaycheck && FPaySetup.InitialCheckCount > 2;
    EndUpdate();
}

// An editor of a withholding menu that still has the focus reports it left when the menu goes, and
// its handler would read the paychecks of a frame being destroyed.
TframePayCalcs::~TframePayCalcs()
{
    for (QToolButton* b : FWithholdButton)
        if (b && b->menu())
            for (QDoubleSpinBox* e : b->menu()->findChildren<QDoubleSpinBox*>())
                disconnect(e, nullptr, this, nullptr);
}

bool TframePayCalcs::hidden(int aGroup) const
{
    const TEmployer* er = const_cast<TframePayCalcs*>(this)->GetActiveEmployer();
    return !er || er->HiddenFields().IsFieldHidden(aGroup);
}

TPaycheck& TframePayCalcs::columnPaycheck(C aClm) { return GetPaycheck(columnScenario(aClm)); }

TPaycheckIllustrationType TframePayCalcs::columnScenario(C aClm) const
{
    if (aClm == C::pcsProposed1)
        return Prop1Scenario();
    if (aClm == C::pcsProposed2)
        return Prop2Scenario();
    return IT::pitCurrent;
}

TClientSpouse TframePayCalcs::GetActivePerson() const
{
    if (FPayIllFor != TPaycheckIllFor::pif1040)
        return TframePayBaseDataFrame::GetActivePerson();
    return FHasSpousePaycheck && FPersonButtons[1] && FPersonButtons[1]->isChecked() ? TClientSpouse::csSpouse : TClientSpouse::csClient;
}

void TframePayCalcs::ActivePersonChanged(TClientSpouse aValue)
{
    TframePayBaseDataFrame::ActivePersonChanged(aValue);
    if (!FPersonButtons[0])
        return;
    FPersonButtons[aValue == TClientSpouse::csSpouse ? 1 : 0]->setChecked(true);
}

void TframePayCalcs::SetHasSpousePaycheck(bool aValue)
{
    if (aValue == FHasSpousePaycheck)
        return;
    FHasSpousePaycheck = aValue;
    updatePersonHeader();
}

void TframePayCalcs::SetAllControlsDisabled(bool aValue)
{
    FAllControlsDisabled = aValue;
    for (int i = 0; i < FGrid->count(); ++i)
        if (QWidget* w = FGrid->itemAt(i)->widget(); w && w != FPersonHeader)
            w->setEnabled(!aValue);
    updatePersonHeader();
    updateHeaderButtons();
}

void TframePayCalcs::updatePersonHeader()
{
    const bool mode1040 = FPayIllFor == TPaycheckIllFor::pif1040;
    FPersonHeader->setVisible(mode1040 && FHasSpousePaycheck);
    FPersonHeader->setEnabled(mode1040 && !FAllControlsDisabled);
    FActiveReset->setVisible(mode1040);
}

// ---- Building ---------------------------------------------------------------------------

void TframePayCalcs::buildColumnHeads()
{
    auto tool = [this](const QString& text, const QString& hint) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(hint);
        return b;
    };
    FResetButton = tool(QStringLiteral("Reset"), QStringLiteral("Removes any changes made to the the proposed paychecks."));
    FAdd[0] = tool(QStringLiteral("Add"), QStringLiteral("Adds an additional paycheck to compare against the current paycheck."));
    FAdd[1] = tool(QStringLiteral("Add"), QStringLiteral("Adds an additional paycheck to compare against the other paychecks."));
    FRemove[0] = tool(QStringLiteral("Remove"), QStringLiteral("Removes the paycheck from the display."));
    FRemove[1] = tool(QStringLiteral("Remove"), QStringLiteral("Removes the paycheck from the display."));
    auto* currentHead = new QWidget(this);
    auto* ch = new QHBoxLayout(currentHead);
    ch->setContentsMargins(0, 0, 0, 0);
    ch->addWidget(FResetButton);
    ch->addWidget(FAdd[0]);
    ch->addStretch();
    auto* p1Head = new QWidget(this);
    auto* p1 = new QHBoxLayout(p1Head);
    p1->setContentsMargins(0, 0, 0, 0);
    p1->addWidget(FRemove[0]);
    p1->addWidget(FAdd[1]);
    p1->addStretch();
    // The 1040 mode: whose paychecks show, and a Reset of the proposed column.
    FActiveReset = tool(QString(), QStringLiteral("Reset values in active paycheck"));
    FActiveReset->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    p1->insertWidget(0, FActiveReset);
    FPersonHeader = new QWidget(this);
    auto* person = new QHBoxLayout(FPersonHeader);
    person->setContentsMargins(0, 0, 0, 0);
    for (int tag = 0; tag < 2; ++tag) {
        auto* b = tool(tag == 0 ? QStringLiteral("Client") : QStringLiteral("Spouse"), QString());
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setChecked(tag == 0);
        person->addWidget(b);
        FPersonButtons[tag] = b;
        connect(b, &QToolButton::clicked, this,
                [this, tag] { SetActivePerson(tag == 1 ? TClientSpouse::csSpouse : TClientSpouse::csClient); });
    }
    person->addStretch();
    FGrid->addWidget(FPersonHeader, 0, kCaptionCol);
    connect(FActiveReset, &QToolButton::clicked, this, [this] { Reset(); });
    updatePersonHeader();
    FGrid->addWidget(currentHead, 0, gridCol(0));
    FGrid->addWidget(p1Head, 0, gridCol(1));
    FGrid->addWidget(FRemove[1], 0, gridCol(2), Qt::AlignLeft);
    connect(FResetButton, &QToolButton::clicked, this, [this] { Reset(); });
    // The proposals shown are kept with the client: adding or removing one is a change of this
    // visit, which closing the window asks about.
    for (int k = 0; k < 2; ++k) {
        const C column = k == 0 ? C::pcsProposed1 : C::pcsProposed2;
        connect(FAdd[k], &QToolButton::clicked, this, [this, column] {
            SetColumnVisible(column, true);
            TframePayBaseDataFrame::DoDataChanged();
        });
        connect(FRemove[k], &QToolButton::clicked, this, [this, column] {
            SetColumnVisible(column, false);
            TframePayBaseDataFrame::DoDataChanged();
        });
    }

    auto* scen = new QLabel(QStringLiteral("Scenario"), this);
    QFont bold = scen->font();
    bold.setBold(true);
    scen->setFont(bold);
    FGrid->addWidget(scen, 1, kCaptionCol);
    auto* cur = new QLabel(QStringLiteral("Current"), this);
    cur->setFont(bold);
    cur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FGrid->addWidget(cur, 1, gridCol(0));
    FProp1Scenario = new QComboBox(this);
    const QList<IT> types = FPayIllFor == TPaycheckIllFor::pif1040
                                ? QList<IT>{IT::pitMaximum, IT::pitProposed1, IT::pitProposed2, IT::pitWholeYear, IT::pitPartialYear}
                                : QList<IT>{IT::pitMaximum, IT::pitProposed1, IT::pitProposed2};
    for (IT t : types)
        FProp1Scenario->addItem(IllustrationName(t), static_cast<int>(t));
    FProp1Scenario->setMinimumWidth(120);
    FProp1Scenario->setMaximumWidth(120);
    FGrid->addWidget(FProp1Scenario, 1, gridCol(1));
    FProp2Scenario = new QComboBox(this);
    FProp2Scenario->setMinimumWidth(120);
    FProp2ScenarioLabel = new QLabel(this);
    FProp2ScenarioLabel->setFont(bold);
    FProp2ScenarioLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FGrid->addWidget(FProp2Scenario, 1, gridCol(2));
    FGrid->addWidget(FProp2ScenarioLabel, 1, gridCol(2));
    connect(FProp1Scenario, &QComboBox::activated, this, [this] {
        if (Loading())
            return;
        UpdateVisiblePrompts();
        rebuildProp2List();
        fillColumn(C::pcsProposed1, true);
        updateHeaderButtons();
        if (OnUpdateActionStates)
            OnUpdateActionStates(this);
        if (OnScenarioChanged)
            OnScenarioChanged(this);
        if (FPayIllFor == TPaycheckIllFor::pifPaycheck)
            TframePayBaseDataFrame::DoDataChanged(); // the proposals shown are kept with the client
    });
    connect(FProp2Scenario, &QComboBox::activated, this, [this] {
        if (Loading())
            return;
        fillColumn(C::pcsProposed2, true);
        updateHeaderButtons();
        if (OnUpdateActionStates)
            OnUpdateActionStates(this);
        if (OnScenarioChanged)
            OnScenarioChanged(this);
        if (FPayIllFor == TPaycheckIllFor::pifPaycheck)
            TframePayBaseDataFrame::DoDataChanged();
    });

    // The strips beside the proposed columns.
    FQuickMaxButton = tool(QStringLiteral("Max"), QStringLiteral("Quick Max options"));
    FQuickMaxButton->setFocusPolicy(Qt::NoFocus);
    FQuickMaxMenu = new QMenu(this);
    FQuickMaxMenu->addSection(QStringLiteral("Maximum Contribution Option"));
    FQuickMaxInc = new QActionGroup(this);
    int v = 0;
    for (const char* c : {"&Pre-Tax Only", "&Split Increase", "&Roth Only", "&Proportional"}) {
        QAction* a = FQuickMaxMenu->addAction(QString::fromLatin1(c));
        a->setCheckable(true);
        a->setData(v++);
        FQuickMaxInc->addAction(a);
    }
    FQuickMaxMenu->addSection(QStringLiteral("Proportional without Current Contributions"));
    FQuickMaxProp = new QActionGroup(this);
    v = 0;
    for (const char* c : {"Pre-&Tax Only", "Split &Increase", "Roth &Only"}) {
        QAction* a = FQuickMaxMenu->addAction(QString::fromLatin1(c));
        a->setCheckable(true);
        a->setData(v++);
        FQuickMaxProp->addAction(a);
    }
    auto applyQuickMax = [this] {
        TPaycheck& qm = GetPaycheck(IT::pitMaximum);
        if (QAction* a = FQuickMaxInc->checkedAction())
            qm.SetMaxTSAIncOption(static_cast<TPaycheckQuickMaxIncContrb>(a->data().toInt()));
        if (QAction* a = FQuickMaxProp->checkedAction())
            qm.SetMaxTSAIncPropOption(static_cast<TPaycheckQuickMaxPropIncOption>(a->data().toInt()));
        FQuickMaxProp->setEnabled(qm.MaxTSAIncOption() == TPaycheckQuickMaxIncContrb::pqmiccProportional);
        FPayCalcColumn = C::pcsProposed1;
        DoDataChanged();
    };
    connect(FQuickMaxInc, &QActionGroup::triggered, this, applyQuickMax);
    connect(FQuickMaxProp, &QActionGroup::triggered, this, applyQuickMax);
    FQuickMaxButton->setMenu(FQuickMaxMenu);
    FQuickMaxButton->setPopupMode(QToolButton::InstantPopup);
    FGrid->addWidget(FQuickMaxButton, 1, 3);
    for (int k = 0; k < 2; ++k) {
        const C clm = k == 0 ? C::pcsProposed1 : C::pcsProposed2;
        FWithholdButton[k] = tool(QStringLiteral("W/H"), QStringLiteral("Adjust Federal Withholding Tax"));
        FWithholdButton[k]->setMenu(withholdingMenu(clm));
        FWithholdButton[k]->setPopupMode(QToolButton::InstantPopup);
    }
    FSettingsButton = tool(QStringLiteral("..."), QStringLiteral("Change in Income"));
    auto* settingsMenu = new QMenu(this);
    FSettingsButton->setMenu(settingsMenu);
    core::AlignMenuRightUnder(FSettingsButton, settingsMenu);
    FSettingsButton->setPopupMode(QToolButton::InstantPopup);
    connect(settingsMenu, &QMenu::aboutToShow, this, [this, settingsMenu] {
        settingsMenu->clear();
        TEmployer* er = GetActiveEmployer();
        const bool show457 = er && er->Show457();
        auto* accounts = new QActionGroup(settingsMenu);
        if (show457) {
            settingsMenu->addSection(QStringLiteral("Change in Income Account"));
            for (int k = 0; k < 2; ++k) {
                QAction* a = settingsMenu->addAction((k == 0 ? er->TSA().FundName() : er->Four57().FundName()) +
                                                     QStringLiteral(" Account"));
                a->setCheckable(true);
                a->setChecked(FChangeIn457 == (k == 1));
                accounts->addAction(a);
                connect(a, &QAction::triggered, this, [this, k] { FChangeIn457 = k == 1; });
            }
        }
        settingsMenu->addSection(QStringLiteral("Change in Income Deposit"));
        const bool rothShown = er && (FChangeIn457 && show457 ? er->Show457Roth() : er->ShowTSARoth());
        auto* deposits = new QActionGroup(settingsMenu);
        for (int k = 0; k < 2; ++k) {
            QAction* a = settingsMenu->addAction(k == 0 ? QStringLiteral("Pre-Tax Account") : QStringLiteral("Roth Account"));
            a->setCheckable(true);
            a->setChecked(FChangeInRoth == (k == 1));
            a->setEnabled(rothShown);
            deposits->addAction(a);
            connect(a, &QAction::triggered, this, [this, k] { FChangeInRoth = k == 1; });
        }
    });
    FGrid->addWidget(FSettingsButton, 1, 5);
}

TframePayCalcs::TRow& TframePayCalcs::addRow(const QString& aKey, const QString& aCaption, std::function<QString(TPaycheck&)> aText,
                                             std::function<bool()> aShown, int aBand)
{
    const int gridRow = FGrid->rowCount();
    TRow r;
    r.Key = aKey;
    r.Caption = new QLabel(aCaption, this);
    r.Caption->setIndent(10);
    FGrid->addWidget(r.Caption, gridRow, kCaptionCol);
    for (int c = 0; c < 3; ++c) {
        r.Labels[static_cast<size_t>(c)] = new QLabel(this);
        r.Labels[static_cast<size_t>(c)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FGrid->addWidget(r.Labels[static_cast<size_t>(c)], gridRow, gridCol(c));
    }
    r.Text = std::move(aText);
    r.Shown = std::move(aShown);
    r.Band = aBand;
    r.Editable = false;
    FRows.push_back(std::move(r));
    return FRows.back();
}

TframePayCalcs::TRow& TframePayCalcs::addEditRow(const QString& aKey, const QString& aCaption, std::function<QString(TPaycheck&)> aText,
                                                 std::function<double(TPaycheck&)> aGet, std::function<void(TPaycheck&, double)> aSet,
                                                 std::function<bool()> aShown, int aBand, double aMin, double aMax, int aDecimals)
{
    TRow& r = addRow(aKey, aCaption, std::move(aText), std::move(aShown), aBand);
    r.Get = std::move(aGet);
    r.Set = std::move(aSet);
    r.Editable = true;
    const int gridRow = FGrid->rowCount() - 1;
    for (int c = 1; c < 3; ++c) {
        auto* e = new QDoubleSpinBox(this);
        e->setRange(aMin, aMax);
        e->setDecimals(aDecimals);
        e->setGroupSeparatorShown(true);
        e->setButtonSymbols(QAbstractSpinBox::NoButtons);
        e->setAlignment(Qt::AlignRight);
        e->setMinimumWidth(75);
        e->setMaximumWidth(120);
        e->setProperty("column", c);
        e->setKeyboardTracking(false);
        FGrid->addWidget(e, gridRow, gridCol(c));
        r.Editors[static_cast<size_t>(c)] = e;
        connect(e, &QDoubleSpinBox::editingFinished, this, [this, e] { CommitEditor(e); });
    }
    return r;
}

TframePayCalcs::TRow& TframePayCalcs::addHeader(const QString& aKey, std::function<QString()> aCaption, std::function<bool()> aShown,
                                                int aBand)
{
    TRow& r = addRow(
        aKey, aCaption(), [aCaption](TPaycheck&) { return aCaption(); }, std::move(aShown), aBand);
    r.Header = true;
    r.Caption->setIndent(0);
    QFont f = r.Caption->font();
    f.setBold(true);
    r.Caption->setFont(f);
    r.Text = {};
    r.Get = [aCaption](TPaycheck&) { return 0.0; };
    r.Caption->setProperty("dynamicCaption", true);
    return r;
}

void TframePayCalcs::buildRows()
{
    auto always = [] { return true; };
    auto er = [this] { return GetActiveEmployer(); };
    auto details = [this] { return FTaxDisplay == TPaycheckTaxDisplayMethod::ptdmDetails; };
    auto post2019 = [this] { return !GetPaycheck(IT::pitCurrent).FedUsePre2020W4(); };
    auto fundName = [er](bool a457) {
        TEmployer* e = er();
        return e ? (a457 ? e->Four57().FundName() : e->TSA().FundName()) : QStringLiteral("401(k)");
    };
    auto setMoney = [](void (TPaycheck::*setter)(Money), Money (TPaycheck::*getter)() const) {
        return [setter, getter](TPaycheck& p, double v) {
            if ((p.*getter)() != EditorMoney(v))
                (p.*setter)(EditorMoney(v));
        };
    };
    auto getMoney = [](Money (TPaycheck::*getter)() const) { return [getter](TPaycheck& p) { return (p.*getter)().toDouble(); }; };

    addHeader(
        QStringLiteral("Incomes"), [this] { return hidden(gAddIncome) ? QStringLiteral("Income") : QStringLiteral("Incomes"); }, always, 0);
    addEditRow(
        QStringLiteral("Income"), QStringLiteral("Gross Income per Paycheck"), [](TPaycheck& p) { return money(p.Income()); },
        getMoney(&TPaycheck::Income), setMoney(&TPaycheck::SetIncome, &TPaycheck::Income), always, 0, 0, 999999.99, 2);
    addEditRow(
        QStringLiteral("AddIncome"), QStringLiteral("Additional Income"), [](TPaycheck& p) { return money(p.AddIncome()); },
        getMoney(&TPaycheck::AddIncome), setMoney(&TPaycheck::SetAddIncome, &TPaycheck::AddIncome), [this] { return !hidden(gAddIncome); },
        0, 0, 999999.99, 2);
    addRow(
        QStringLiteral("SummerPay"), QStringLiteral("Summer Pay"), [](TPaycheck& p) { return money(p.SummerPayCalc()); },
        [this] { return !hidden(gSummer); }, 1);
    addEditRow(
        QStringLiteral("Sec125"), QStringLiteral("Section 125"), [](TPaycheck& p) { return money(p.Sec125()); },
        getMoney(&TPaycheck::Sec125), setMoney(&TPaycheck::SetSec125, &TPaycheck::Sec125), [this] { return !hidden(gSec125); }, 2, 0,
        999999.99, 2);
    addHeader(
        QStringLiteral("RetireHeader"),
        [er] {
            TEmployer* e = er();
            return e && e->RetirePlansArePreTax() ? QStringLiteral("Pre-Tax Contributions") : QStringLiteral("Retirement Contributions");
        },
        always, 3);
    // Contribution rows: line 1 in the plan's own entry method (editable), line 2 the other form.
    struct Plan {
        QString key;
        bool a457, roth;
        std::function<bool()> shown;
    };
    const Plan plans[] = {
        {QStringLiteral("TSA"), false, false, always},
        {QStringLiteral("457"), true, false, [this] { return !hidden(g457); }},
    };
    auto methodOf = [](TPaycheck& p, bool a457, bool roth) {
        if (roth)
            return a457 ? p.Roth457ContribMethod() : p.RothTSAContribMethod();
        return a457 ? p.Four57ContribMethod() : p.TSAContribMethod();
    };
    auto dollarsOf = [](TPaycheck& p, bool a457, bool roth) {
        if (roth)
            return a457 ? p.Roth457DollarCalc() : p.RothTSADollarCalc();
        return a457 ? p.Four57DollarCalc() : p.TSADollarCalc();
    };
    auto percentOf = [](TPaycheck& p, bool a457, bool roth) {
        if (roth)
            return a457 ? p.Roth457PercentCalc() : p.RothTSAPercentCalc();
        return a457 ? p.Four57PercentCalc() : p.TSAPercentCalc();
    };
    auto planRows = [&](const QString& key, bool a457, bool roth, std::function<bool()> shown, int band) {
        auto caption = [fundName, a457, roth] {
            return fundName(a457) + (roth ? QStringLiteral(" Roth:") : QStringLiteral("  Contribution"));
        };
        TRow& l1 = addEditRow(
            key + QStringLiteral("1"), caption(),
            [=](TPaycheck& p) {
                return methodOf(p, a457, roth) == TEEContribMethod::ecmPercent ? pct(percentOf(p, a457, roth))
                                                                               : money(dollarsOf(p, a457, roth));
            },
            [=](TPaycheck& p) {
                const bool percent = methodOf(p, a457, roth) == TEEContribMethod::ecmPercent;
                if (roth)
                    return percent ? (a457 ? p.Roth457Percent() : p.RothTSAPercent())
                                   : (a457 ? p.Roth457Dollar() : p.RothTSADollar()).toDouble();
                return percent ? (a457 ? p.Four57Percent() : p.TSAPercent()) : (a457 ? p.Four57Dollar() : p.TSADollar()).toDouble();
            },
            [=](TPaycheck& p, double v) {
                const bool percent = methodOf(p, a457, roth) == TEEContribMethod::ecmPercent;
                if (percent) {
                    const double was = roth ? (a457 ? p.Roth457Percent() : p.RothTSAPercent())
                                            : (a457 ? p.Four57Percent() : p.TSAPercent());
                    if (std::abs(was - v) <= 0.00001)
                        return;
                    if (roth)
                        a457 ? p.SetRoth457Percent(v) : p.SetRothTSAPercent(v);
                    else
                        a457 ? p.SetFour57Percent(v) : p.SetTSAPercent(v);
                } else {
                    const Money was = roth ? (a457 ? p.Roth457Dollar() : p.RothTSADollar()) : (a457 ? p.Four57Dollar() : p.TSADollar());
                    if (was == EditorMoney(v))
                        return;
                    if (roth)
                        a457 ? p.SetRoth457Dollar(EditorMoney(v)) : p.SetRothTSADollar(EditorMoney(v));
                    else
                        a457 ? p.SetFour57Dollar(EditorMoney(v)) : p.SetTSADollar(EditorMoney(v));
                }
            },
            shown, band, 0, 999999, 4);
        l1.Percent = true; // reconfigured per method when filled
        l1.Caption->setProperty("plan", a457 ? 1 : 0);
        l1.Caption->setProperty("roth", roth);
        addRow(
            key + QStringLiteral("2"), QString(),
            [=](TPaycheck& p) {
                return methodOf(p, a457, roth) == TEEContribMethod::ecmPercent ? money(dollarsOf(p, a457, roth))
                                                                               : pct(percentOf(p, a457, roth));
            },
            shown, band);
    };
    for (const Plan& p : plans) {
        planRows(p.key, p.a457, false, p.shown, 3);
        const bool a457 = p.a457;
        addRow(
            p.key + QStringLiteral("ER"), QStringLiteral("Employer Contribution"),
            [a457](TPaycheck& q) { return money(a457 ? q.Employer457Calc() : q.EmployerTSACalc()); },
            [this, er, a457, shown = p.shown] { return shown() && er() && (a457 ? er()->Four57() : er()->TSA()).HasERContrib(); }, 3);
    }
    addRow(
        QStringLiteral("Pension"), QStringLiteral("Pension"), [](TPaycheck& p) { return money(p.PensionDollarCalc()); },
        [this] { return !hidden(gPension); }, 3);
    addRow(
        QStringLiteral("NetTaxable"), QStringLiteral("Net Taxable"), [](TPaycheck& p) { return money(p.NetTaxableCalc()); }, always, 4);
    addHeader(
        QStringLiteral("TaxHeader"), [] { return QStringLiteral("Withholding Taxes"); }, always, 5);
    {
        TRow& mj = addRow(
            QStringLiteral("FedMultiJobs"), QStringLiteral("Federal: Multiple Jobs or Spouse Works"),
            [](TPaycheck& p) { return p.FedMultipleJobs() ? QStringLiteral("Yes") : QStringLiteral("No"); },
            [details, post2019] { return details() && post2019(); }, 5);
        mj.Combo = true;
        mj.Editable = true;
        mj.Get = [](TPaycheck& p) { return p.FedMultipleJobs() ? 1.0 : 0.0; };
        mj.Set = [](TPaycheck& p, double v) { p.SetFedMultipleJobs(v > 0.5); };
        TRow& st = addRow(
            QStringLiteral("FedStatus"), QStringLiteral("Federal Status"), [](TPaycheck& p) { return p.FedStatusAllowText(); }, details, 5);
        st.Combo = true;
        st.Editable = true;
        TRow& al = addEditRow(
            QStringLiteral("FedAllow"), QStringLiteral("Federal Allowances"), [](TPaycheck& p) { return QString::number(p.FedAllow()); },
            [](TPaycheck& p) { return double(p.FedAllow()); },
            [](TPaycheck& p, double v) { p.SetFedAllow(static_cast<int>(std::lround(v))); },
            [details, post2019] { return details() && !post2019(); }, 5, -10, 99, 0);
        al.Spin = true;
    }
    addEditRow(
        QStringLiteral("FedAddDeduct"), QStringLiteral("Additional Federal Deduction"),
        [](TPaycheck& p) { return money(p.FedAddDeduct()); }, getMoney(&TPaycheck::FedAddDeduct),
        setMoney(&TPaycheck::SetFedAddDeduct, &TPaycheck::FedAddDeduct), [details, post2019] { return details() && post2019(); }, 5, 0,
        99999.99, 2);
    addEditRow(
        QStringLiteral("FedAddTax"), QStringLiteral("Additional Federal Tax"), [](TPaycheck& p) { return money(p.FedAddTx()); },
        getMoney(&TPaycheck::FedAddTx), setMoney(&TPaycheck::SetFedAddTx, &TPaycheck::FedAddTx), details, 5, 0, 9999.99, 2);
    addRow(
        QStringLiteral("FedTax"), QStringLiteral("Federal Taxation"), [](TPaycheck& p) { return money(p.FedTaxCalc()); }, details, 5);
    auto stateShown = [this, details] { return details() && !hidden(gState); };
    {
        TRow& st = addRow(
            QStringLiteral("StateStatus"), QStringLiteral("State Status"), [](TPaycheck& p) { return p.StateStatusAllowText(); },
            [this, stateShown] {
                tax::TTaxYear* y = GetStateTaxYear();
                return stateShown() && y && y->ShowStatusPrompt;
            },
            5);
        st.Combo = true;
        st.Editable = true;
        TRow& al = addEditRow(
            QStringLiteral("StateAllow"), QStringLiteral("State Allowances"), [](TPaycheck& p) { return QString::number(p.StateAllow()); },
            [](TPaycheck& p) { return double(p.StateAllow()); },
            [](TPaycheck& p, double v) { p.SetStateAllow(static_cast<int>(std::lround(v))); },
            [this, stateShown] {
                tax::TTaxYear* y = GetStateTaxYear();
                return stateShown() && y && y->ShowAllowPrompt;
            },
            5, -10, 99, 0);
        al.Spin = true;
        TRow& add = addEditRow(
            QStringLiteral("StateAddAllow"), QStringLiteral("State Additional Allowances"),
            [](TPaycheck& p) { return QString::number(p.StateAddAllow()); }, [](TPaycheck& p) { return double(p.StateAddAllow()); },
            [](TPaycheck& p, double v) { p.SetStateAddAllow(static_cast<int>(std::lround(v))); },
            [this, stateShown] {
                tax::TTaxYear* y = GetStateTaxYear();
                return stateShown() && y && y->AddAllow;
            },
            5, -10, 99, 0);
        add.Spin = true;
    }
    addEditRow(
        QStringLiteral("StateAddTax"), QStringLiteral("Additional State Tax"), [](TPaycheck& p) { return money(p.StateAddTx()); },
        getMoney(&TPaycheck::StateAddTx), setMoney(&TPaycheck::SetStateAddTx, &TPaycheck::StateAddTx), stateShown, 5, 0, 9999.99, 2);
    addRow(
        QStringLiteral("StateTax"), QStringLiteral("State Withholding"), [](TPaycheck& p) { return money(p.StateTaxCalc()); }, stateShown,
        5);
    FLocalTaxRowStart = static_cast<int>(FRows.size());
    auto ficaShown = [this, details] { return details() && !GetActiveEmployer()->HiddenFields().HideFICA(); };
    addRow(
        QStringLiteral("FICAMedicare"), QStringLiteral("FICA and Medicare"),
        [](TPaycheck& p) { return money(p.FICACalc() + p.MedicareCalc()); },
        [this, er, ficaShown] { return er() && ficaShown() && FPaySetup.FICAMedicareMethod == settings::TFICAMedicareMethod::fmvOneValue; },
        5);
    addRow(
        QStringLiteral("FICA"), QStringLiteral("FICA"), [](TPaycheck& p) { return money(p.FICACalc()); },
        [this, er, ficaShown] {
            return er() && ficaShown() && FPaySetup.FICAMedicareMethod == settings::TFICAMedicareMethod::fmvShowSeparately;
        },
        5);
    addRow(
        QStringLiteral("Medicare"), QStringLiteral("Medicare"), [](TPaycheck& p) { return money(p.MedicareCalc()); },
        [this, er, details] {
            return er() && details() &&
                   (er()->HiddenFields().HideFICA() || FPaySetup.FICAMedicareMethod == settings::TFICAMedicareMethod::fmvShowSeparately);
        },
        5);
    addRow(
        QStringLiteral("Bracket"), QStringLiteral("Marginal Tax Bracket"),
        [](TPaycheck& p) { return core::Format(QStringLiteral("%.2f%%"), {p.TaxBracketCalc()}); }, details, 5);
    addRow(
        QStringLiteral("TotalTax"), QStringLiteral("Total Taxation"), [](TPaycheck& p) { return money(p.TotalTaxCalc()); }, details, 5);
    auto tsaRoth = [er] { return er() && er()->ShowTSARoth(); };
    auto roth457 = [er] { return er() && er()->Show457Roth(); };
    addHeader(
        QStringLiteral("RothHeader"),
        [tsaRoth, roth457] { return tsaRoth() && roth457() ? QStringLiteral("Roths") : QStringLiteral("Roth"); },
        [tsaRoth, roth457] { return tsaRoth() || roth457(); }, 6);
    planRows(QStringLiteral("TSARoth"), false, true, tsaRoth, 6);
    planRows(QStringLiteral("457Roth"), true, true, roth457, 6);
    addEditRow(
        QStringLiteral("AfterTax"), QStringLiteral("After-Tax Deductions"), [](TPaycheck& p) { return money(p.AfterTaxValue()); },
        getMoney(&TPaycheck::AfterTaxValue), setMoney(&TPaycheck::SetAfterTaxValue, &TPaycheck::AfterTaxValue),
        [this] { return !hidden(gAfterTax); }, 7, 0, 999999.99, 2);
    TRow& net = addEditRow(
        QStringLiteral("NetPay"), QStringLiteral("Net Take-Home Pay"), [](TPaycheck& p) { return money(p.THP()); },
        [](TPaycheck& p) { return p.THP().toDouble(); }, {}, always, 8, -999999.99, 999999.99, 2);
    QFont bold = net.Caption->font();
    bold.setBold(true);
    net.Caption->setFont(bold);
    for (QLabel* l : net.Labels)
        l->setFont(bold);
    TRow& ctp = addEditRow(
        QStringLiteral("ChangeTHP"), QStringLiteral("Change in Take-Home Pay"),
        [this](TPaycheck& p) {
            TPaycheck& cur = GetPaycheck(IT::pitCurrent);
            return &p == &cur ? QStringLiteral("N/A") : money(p.NetPay() - cur.NetPay());
        },
        [this](TPaycheck& p) { return (p.NetPay() - GetPaycheck(IT::pitCurrent).NetPay()).toDouble(); }, {}, always, 8, -999999.99,
        999999.99, 2);
    (void)ctp;
    // Status combos and the multiple-jobs choice replace the spin editors of their rows.
    for (TRow& r : FRows) {
        if (!r.Combo)
            continue;
        const int gridRow = FGrid->indexOf(r.Caption) >= 0 ? [&] {
            int row, col, rs, cs;
            FGrid->getItemPosition(FGrid->indexOf(r.Caption), &row, &col, &rs, &cs);
            return row;
        }()
                                                           : 0;
        for (int c = 1; c < 3; ++c) {
            auto* combo = new QComboBox(this);
            combo->setProperty("column", c);
            combo->setMinimumWidth(50);
            combo->setMaximumWidth(120);
            if (r.Key == QLatin1String("FedMultiJobs"))
                combo->addItems({QStringLiteral("No"), QStringLiteral("Yes")});
            FGrid->addWidget(combo, gridRow, gridCol(c));
            r.Editors[static_cast<size_t>(c)] = combo;
            connect(combo, &QComboBox::activated, this, [this, combo] { CommitEditor(combo); });
        }
    }
    // Take-home pay and its change solve backwards when left.
    for (const char* key : {"NetPay", "ChangeTHP"}) {
        TRow& r = const_cast<TRow&>(*Row(QString::fromLatin1(key)));
        const bool change = QLatin1String(key) == QLatin1String("ChangeTHP");
        for (int c = 1; c < 3; ++c) {
            auto* e = static_cast<QDoubleSpinBox*>(r.Editors[static_cast<size_t>(c)]);
            disconnect(e, &QDoubleSpinBox::editingFinished, this, nullptr);
            connect(e, &QDoubleSpinBox::editingFinished, this, [this, e, c, change] {
                if (Loading() || std::abs(e->value() - e->property("loaded").toDouble()) < 0.005)
                    return;
                netPayExit(static_cast<C>(c), change);
            });
        }
    }
    // The withholding toggle and each column's total in the header line.
    TRow& taxHeader = const_cast<TRow&>(*Row(QStringLiteral("TaxHeader")));
    FTaxToggle = new QToolButton(this);
    FTaxToggle->setText(QStringLiteral("-"));
    FTaxToggle->setToolTip(QStringLiteral("Show the withholding taxes in detail or as one total"));
    int taxRow, col, rs, cs;
    FGrid->getItemPosition(FGrid->indexOf(taxHeader.Caption), &taxRow, &col, &rs, &cs);
    FGrid->addWidget(FTaxToggle, taxRow, kCaptionCol, Qt::AlignRight);
    connect(FTaxToggle, &QToolButton::clicked, this, [this] {
        SetTaxDisplayMethod(FTaxDisplay == TPaycheckTaxDisplayMethod::ptdmDetails ? TPaycheckTaxDisplayMethod::ptdmTotal
                                                                                  : TPaycheckTaxDisplayMethod::ptdmDetails);
    });
    for (int c = 0; c < 3; ++c)
        FTaxTotals[static_cast<size_t>(c)] = taxHeader.Labels[static_cast<size_t>(c)];
    FGrid->addWidget(FWithholdButton[0], taxRow, 3);
    FGrid->addWidget(FWithholdButton[1], taxRow, 5);
}

void TframePayCalcs::buildLocalTaxRows()
{
    // Drop the rows of the previous employer's local taxes.
    auto isLocal = [](const TRow& r) { return r.Key.startsWith(QLatin1String("Local:")); };
    for (TRow& r : FRows)
        if (isLocal(r)) {
            delete r.Caption;
            for (QLabel* l : r.Labels)
                delete l;
        }
    FRows.erase(std::remove_if(FRows.begin(), FRows.end(), isLocal), FRows.end());
    TEmployer* er = GetActiveEmployer();
    if (!er)
        return;
    const int insertAt = FLocalTaxRowStart;
    std::vector<TRow> rows;
    for (int i = 0; i < er->LocalTaxes().Count(); ++i) {
        const clients::TEmployerLocalTax* lt = er->LocalTaxes().Items(i);
        if (lt->IncludeInStateTax())
            continue;
        const int gridRow = FGrid->rowCount();
        TRow r;
        r.Key = QStringLiteral("Local:") + lt->TaxName();
        r.Caption = new QLabel(lt->TaxName(), this);
        r.Caption->setIndent(20);
        FGrid->addWidget(r.Caption, gridRow, kCaptionCol);
        for (int c = 0; c < 3; ++c) {
            r.Labels[static_cast<size_t>(c)] = new QLabel(QStringLiteral("N/A"), this);
            r.Labels[static_cast<size_t>(c)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            FGrid->addWidget(r.Labels[static_cast<size_t>(c)], gridRow, gridCol(c));
        }
        const QString name = lt->TaxName();
        r.Text = [name](TPaycheck& p) {
            const TPaycheckLocalTax* t = p.LocalTaxes().GetByName(name);
            return t ? money(t->Tax()) : QStringLiteral("N/A");
        };
        r.Shown = [this] {
            TEmployer* e = GetActiveEmployer();
            return e && FTaxDisplay == TPaycheckTaxDisplayMethod::ptdmDetails && !e->HiddenFields().HideLocalTaxes() &&
                   e->LocalTaxes().HasLocalTaxCalcs();
        };
        r.Band = 5;
        r.Editable = false;
        rows.push_back(std::move(r));
    }
    // Local taxes sit with the other withholding rows: move the new widgets up in the grid by
    // re-adding the rows below them.
    FRows.insert(FRows.begin() + insertAt, std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    std::map<int, int> newRowOf;
    int gridRow = 2;
    for (TRow& r : FRows) {
        int row, col, rs, cs;
        FGrid->getItemPosition(FGrid->indexOf(r.Caption), &row, &col, &rs, &cs);
        newRowOf[row] = gridRow++;
    }
    struct Placed {
        QWidget* w;
        int row, col;
        Qt::Alignment align;
    };
    std::vector<Placed> placed;
    for (int i = FGrid->count() - 1; i >= 0; --i) {
        QLayoutItem* item = FGrid->itemAt(i);
        QWidget* w = item ? item->widget() : nullptr;
        if (!w)
            continue;
        int row, col, rs, cs;
        FGrid->getItemPosition(i, &row, &col, &rs, &cs);
        auto to = newRowOf.find(row);
        if (to == newRowOf.end())
            continue;
        placed.push_back({w, to->second, col, item->alignment()});
        FGrid->removeWidget(w);
    }
    for (const Placed& p : placed)
        FGrid->addWidget(p.w, p.row, p.col, p.align);
}

// ---- Filling ----------------------------------------------------------------------------

const TframePayCalcs::TRow* TframePayCalcs::Row(const QString& aKey) const
{
    for (const TRow& r : FRows)
        if (r.Key == aKey)
            return &r;
    return nullptr;
}

void TframePayCalcs::fillColumn(C aClm, bool aEditors)
{
    if (!GetActiveEmployer() && aClm != C::pcsCurrent)
        return;
    BeginUpdate();
    TPaycheck& p = columnPaycheck(aClm);
    const int c = ci(aClm);
    const bool editable = aClm == C::pcsProposed2 || (aClm == C::pcsProposed1 && prop1Editable());
    for (TRow& r : FRows) {
        if (r.Header || !r.Text)
            continue;
        r.Labels[static_cast<size_t>(c)]->setText(r.Text(p));
        QWidget* ed = r.Editors[static_cast<size_t>(c)];
        if (!ed || !editable || !aEditors)
            continue;
        if (auto* combo = qobject_cast<QComboBox*>(ed)) {
            if (r.Key == QLatin1String("FedStatus"))
                combo->setCurrentText(StatusNameOf(FedTaxYearOf(p), p.FedStatus()));
            else if (r.Key == QLatin1String("StateStatus"))
                combo->setCurrentText(StatusNameOf(StateTaxYearOf(p), p.StateStatus()));
            else
                combo->setCurrentIndex(r.Get(p) > 0.5 ? 1 : 0);
            continue;
        }
        auto* spin = static_cast<QDoubleSpinBox*>(ed);
        if (r.Percent) {
            TEEContribMethod m;
            const bool a457 = r.Caption->property("plan").toInt() == 1;
            const bool roth = r.Caption->property("roth").toBool();
            if (roth)
                m = a457 ? p.Roth457ContribMethod() : p.RothTSAContribMethod();
            else
                m = a457 ? p.Four57ContribMethod() : p.TSAContribMethod();
            const bool percent = m == TEEContribMethod::ecmPercent;
            spin->setDecimals(percent ? 4 : 2);
            spin->setMaximum(percent ? 90 : 999999);
            spin->setSuffix(percent ? QStringLiteral("%") : QString());
            spin->setPrefix(percent ? QString() : QStringLiteral("$"));
        } else if (!r.Spin && r.Key != QLatin1String("ChangeTHP")) {
            spin->setPrefix(QStringLiteral("$"));
        }
        spin->setValue(r.Get(p));
        spin->setProperty("loaded", spin->value());
    }
    // Take-home pay and its change always show in the editors of an editable column.
    if (aClm != C::pcsCurrent) {
        for (const char* key : {"NetPay", "ChangeTHP"}) {
            const TRow* r = Row(QString::fromLatin1(key));
            auto* e = static_cast<QDoubleSpinBox*>(r->Editors[static_cast<size_t>(c)]);
            e->setValue(r->Get(p));
            e->setProperty("loaded", e->value());
        }
        // Quick Max says so where the law decided its split of the catch-up.
        const QString note = p.AlwaysMaxTSA ? p.QuickMaxNote() : QString();
        for (TRow& r : FRows)
            if (r.Key.startsWith(QLatin1String("TSA")) && r.Labels[static_cast<size_t>(c)])
                r.Labels[static_cast<size_t>(c)]->setToolTip(note);
        if (p.AlwaysMaxTSA)
            FQuickMaxButton->setToolTip(note.isEmpty() ? QStringLiteral("Quick Max options")
                                                       : QStringLiteral("Quick Max options\n") + note);
        // Limit colours on the contribution editors.
        for (const char* key : {"TSA1", "4571"}) {
            const TRow* r = Row(QString::fromLatin1(key));
            const QColor colour = LimitColour(p, key[0] == '4');
            for (QWidget* w : {r->Editors[static_cast<size_t>(c)], static_cast<QWidget*>(r->Labels[static_cast<size_t>(c)])}) {
                w->setAutoFillBackground(colour.isValid());
                QPalette pal = w->parentWidget() ? w->parentWidget()->palette() : QPalette();
                if (colour.isValid()) {
                    pal.setColor(QPalette::Base, colour);
                    pal.setColor(QPalette::Window, colour);
                }
                w->setPalette(pal);
                w->setProperty("limitColour", colour.isValid() ? colour.name() : QString());
            }
        }
    }
    const Money total = p.TotalTaxCalc();
    FTaxTotals[static_cast<size_t>(c)]->setText(FTaxDisplay == TPaycheckTaxDisplayMethod::ptdmTotal ? money(total) : QString());
    if (aClm == C::pcsProposed1 && !prop1Editable()) {
        TPaycheck& qm = GetPaycheck(IT::pitMaximum);
        for (QAction* a : FQuickMaxInc->actions())
            a->setChecked(a->data().toInt() == static_cast<int>(qm.MaxTSAIncOption()));
        for (QAction* a : FQuickMaxProp->actions())
            a->setChecked(a->data().toInt() == static_cast<int>(qm.MaxTSAIncPropOption()));
        FQuickMaxProp->setEnabled(qm.MaxTSAIncOption() == TPaycheckQuickMaxIncContrb::pqmiccProportional);
    }
    EndUpdate();
    if (aClm == C::pcsProposed1 && OnUpdateActionStates)
        OnUpdateActionStates(this);
}

void TframePayCalcs::AssignToEditors()
{
    setUpdatesEnabled(false);
    fillColumn(C::pcsCurrent, false);
    fillColumn(C::pcsProposed1, true);
    fillColumn(C::pcsProposed2, true);
    updateHeaderButtons();
    setUpdatesEnabled(true);
}

void TframePayCalcs::AssignToEditors2(C aClm) { fillColumn(aClm, true); }

void TframePayCalcs::ReloadEditors()
{
    fillColumn(C::pcsProposed1, true);
    fillColumn(C::pcsProposed2, true);
}

void TframePayCalcs::UpdateCalcs()
{
    fillColumn(C::pcsCurrent, false);
    fillColumn(C::pcsProposed1, false);
    fillColumn(C::pcsProposed2, false);
}

void TframePayCalcs::updateStatusLists()
{
    TPaycheck& cur = GetPaycheck(IT::pitCurrent);
    tax::TTaxYear* fed = GetFedTaxYear();
    const int fedID = fed ? fed->TaxYearID() : 0;
    if (fedID != FLastFedTaxYearID || cur.FedUsePre2020W4() != FLastFedUsePre2020W4) {
        const bool filter = fedID > 809 && cur.FedUsePre2020W4();
        for (int c = 1; c < 3; ++c)
            UpdateComboStatusList(static_cast<QComboBox*>(Row(QStringLiteral("FedStatus"))->Editors[static_cast<size_t>(c)]), fed, false,
                                  [filter](QStringList& l) {
                                      if (!filter)
                                          return;
                                      for (int i = l.size() - 1; i >= 0; --i)
                                          if (l[i].startsWith(QLatin1Char('H'))) {
                                              l.removeAt(i);
                                              break;
                                          }
                                  });
        FLastFedTaxYearID = fedID;
        FLastFedUsePre2020W4 = cur.FedUsePre2020W4();
    }
    tax::TTaxYear* st = GetStateTaxYear();
    const int stID = st ? st->TaxYearID() : 0;
    if (st && st->ShowStatusPrompt && stID != FLastStateTaxYearID) {
        for (int c = 1; c < 3; ++c)
            UpdateComboStatusList(static_cast<QComboBox*>(Row(QStringLiteral("StateStatus"))->Editors[static_cast<size_t>(c)]), st, false);
        FLastStateTaxYearID = stID;
    }
}

void TframePayCalcs::UpdateVisiblePrompts()
{
    if (Loading())
        return;
    BeginUpdate();
    TEmployer* er = GetActiveEmployer();
    updateStatusLists();
    const bool p1Edit = prop1Editable();
    tax::TTaxYear* st = GetStateTaxYear();
    TPaycheck& cur = GetPaycheck(IT::pitCurrent);
    for (TRow& r : FRows) {
        const bool shown = r.Shown ? r.Shown() : true;
        r.Caption->setVisible(shown);
        if (r.Header && r.Caption->property("dynamicCaption").toBool()) {
            // Header captions follow the employer.
            if (r.Key == QLatin1String("Incomes"))
                r.Caption->setText(hidden(gAddIncome) ? QStringLiteral("Income") : QStringLiteral("Incomes"));
            if (r.Key == QLatin1String("RetireHeader"))
                r.Caption->setText(er && er->RetirePlansArePreTax() ? QStringLiteral("Pre-Tax Contributions")
                                                                    : QStringLiteral("Retirement Contributions"));
            if (r.Key == QLatin1String("RothHeader"))
                r.Caption->setText(er && er->ShowTSARoth() && er->Show457Roth() ? QStringLiteral("Roths") : QStringLiteral("Roth"));
        }
        for (int c = 0; c < 3; ++c) {
            const bool colShown = FColumnShown[static_cast<size_t>(c)] || c == 0;
            QWidget* ed = r.Editors[static_cast<size_t>(c)];
            bool useEditor = ed && (c == 2 || (c == 1 && p1Edit));
            // A plan that forbids elective deferrals shows its first line as a label.
            if (useEditor && r.Percent && er) {
                const bool a457 = r.Caption->property("plan").toInt() == 1;
                if (!(a457 ? er->Four57() : er->TSA()).AllowEEElectiveContrib())
                    useEditor = false;
            }
            if (ed)
                ed->setVisible(shown && colShown && useEditor);
            if (QToolButton* items = r.ItemsButtons[static_cast<size_t>(c)])
                items->setVisible(shown && colShown && useEditor);
            r.Labels[static_cast<size_t>(c)]->setVisible(shown && colShown && !useEditor &&
                                                         (!r.Header || r.Key == QLatin1String("TaxHeader")));
        }
    }
    // Captions that follow the employer and the tax years.
    auto setCaption = [this](const char* key, const QString& text) {
        if (const TRow* r = Row(QString::fromLatin1(key)))
            r->Caption->setText(text);
    };
    const QString tsa = er ? er->TSA().FundName() : QStringLiteral("401(k)");
    const QString f457 = er ? er->Four57().FundName() : QStringLiteral("457");
    setCaption("TSA1", tsa + QStringLiteral("  Contribution"));
    setCaption("4571", f457 + QStringLiteral("  Contribution"));
    setCaption("TSARoth1", tsa + QStringLiteral(" Roth:"));
    setCaption("457Roth1", f457 + QStringLiteral(" Roth:"));
    if (er)
        setCaption("Pension", er->UsedPensionPrompt());
    setCaption("FedStatus", cur.FedUsePre2020W4() ? QStringLiteral("Federal Status/Allowances") : QStringLiteral("Federal Status"));
    setCaption("StateStatus",
               st && !st->StatusAllowPrompt().isEmpty() ? st->StatusAllowPrompt() : QStringLiteral("State Status/Allowances"));
    setCaption("StateAddAllow",
               st && !st->AddAllowPrompt().isEmpty() ? st->AddAllowPrompt() : QStringLiteral("State Additional Allowances"));
    tax::TTaxTable* table = tax::TaxTables().GetTaxTableByID(cur.UsedStateTaxTableID());
    QString stateTax = table ? core::StateNameByID(table->StateID) + QStringLiteral(" Withholding") : QStringLiteral("State Withholding");
    // A state still on an earlier year's table says so beside its tax.
    if (const QString older = tax::OlderTableNote(st); !older.isEmpty())
        stateTax += QStringLiteral(" (%1)").arg(older);
    setCaption("StateTax", stateTax);
    // So does the federal tax once the calendar has passed the federal tables.
    const QString fedOlder = tax::OlderTableNote(FedTaxYearOf(cur));
    setCaption("FedTax", fedOlder.isEmpty() ? QStringLiteral("Federal Taxation") : QStringLiteral("Federal Taxation (%1)").arg(fedOlder));
    // The federal and state taxes can stand out.
    for (const char* key : {"FedTax", "StateTax"}) {
        const bool highlight = key[0] == 'F' ? FPaySetup.HighlightFederalTaxes : FPaySetup.HighlightStateTaxes;
        const TRow* r = Row(QString::fromLatin1(key));
        QFont f = r->Caption->font();
        f.setBold(highlight);
        r->Caption->setFont(f);
    }
    FTaxToggle->setText(FTaxDisplay == TPaycheckTaxDisplayMethod::ptdmDetails ? QStringLiteral("-") : QStringLiteral("+"));
    // Columns, scenario lists and the strips.
    FProp1Scenario->setVisible(FColumnShown[1]);
    const bool p2Single = FProp2Scenario->count() <= 1;
    FProp2Scenario->setVisible(FColumnShown[2] && !p2Single);
    FProp2ScenarioLabel->setVisible(FColumnShown[2] && p2Single);
    FQuickMaxButton->setVisible(er && FColumnShown[1] && !p1Edit && er->ShowTSARoth());
    FSettingsButton->setVisible(FColumnShown[2] || FColumnShown[1]);
    for (int k = 0; k < 2; ++k)
        FWithholdButton[k]->setVisible(FColumnShown[static_cast<size_t>(k + 1)] && FTaxDisplay == TPaycheckTaxDisplayMethod::ptdmDetails &&
                                       !cur.FedUsePre2020W4());
    EndUpdate();
    updateHeaderButtons();
    UpdateBanding();
}

void TframePayCalcs::UpdateBanding()
{
    bool current = FPaySetup.BandEditors, other = false;
    for (int band = 0; band <= 8; ++band) {
        QList<QWidget*> ws;
        for (const TRow& r : FRows)
            if (r.Band == band) {
                ws << r.Caption;
                for (QLabel* l : r.Labels)
                    ws << l;
            }
        BandGroups(ws, current, other);
    }
}

void TframePayCalcs::EmployerFileChanged()
{
    buildLocalTaxRows();
    FLastFedTaxYearID = FLastStateTaxYearID = -1;
    if (FProp2Scenario->count() == 0)
        rebuildProp2List();
    UpdateVisiblePrompts();
    AssignToEditors();
}

// ---- Columns and scenarios --------------------------------------------------------------

TPaycheckIllustrationType TframePayCalcs::Prop1Scenario() const
{
    if (FProp1Scenario->currentIndex() < 0)
        return FPaySetup.InitialCalc == settings::TProposed1Options::pp1Proposed1 ? IT::pitProposed1 : IT::pitMaximum;
    return static_cast<IT>(FProp1Scenario->currentData().toInt());
}

void TframePayCalcs::SetProp1Scenario(TPaycheckIllustrationType aValue)
{
    BeginUpdate();
    FProp1Scenario->setCurrentIndex(FProp1Scenario->findData(static_cast<int>(aValue)));
    EndUpdate();
    if (FPayIllFor == TPaycheckIllFor::pifPaycheck)
        rebuildProp2List();
    updateHeaderButtons();
}

TPaycheckIllustrationType TframePayCalcs::Prop2Scenario() const
{
    return FProp2Scenario->currentIndex() < 0 ? IT::pitCurrent : static_cast<IT>(FProp2Scenario->currentData().toInt());
}

void TframePayCalcs::SetProp2Scenario(TPaycheckIllustrationType aValue)
{
    const int at = FProp2Scenario->findData(static_cast<int>(aValue));
    if (at < 0 || at == FProp2Scenario->currentIndex())
        return;
    BeginUpdate();
    FProp2Scenario->setCurrentIndex(at);
    FProp2ScenarioLabel->setText(FProp2Scenario->currentText());
    EndUpdate();
    if (GetActiveEmployer())
        fillColumn(C::pcsProposed2, true);
    updateHeaderButtons();
}

void TframePayCalcs::rebuildProp2List()
{
    const IT was = Prop2Scenario();
    BeginUpdate();
    FProp2Scenario->clear();
    for (int i = 0; i < FProp1Scenario->count(); ++i) {
        const IT t = static_cast<IT>(FProp1Scenario->itemData(i).toInt());
        if (t == Prop1Scenario() || t == IT::pitMaximum)
            continue;
        FProp2Scenario->addItem(IllustrationName(t), static_cast<int>(t));
    }
    const int at = FProp2Scenario->findData(static_cast<int>(was));
    FProp2Scenario->setCurrentIndex(at >= 0 ? at : 0);
    FProp2ScenarioLabel->setText(FProp2Scenario->currentText());
    EndUpdate();
    if (at < 0 && GetActiveEmployer())
        fillColumn(C::pcsProposed2, true);
}

TPaycheckIllustrationType TframePayCalcs::ActiveScenario() const
{
    if (FFocusedEditor) {
        const int c = FFocusedEditor->property("column").toInt();
        if (c > 0)
            return columnScenario(static_cast<C>(c));
    }
    if (FColumnShown[2])
        return Prop2Scenario();
    if (FColumnShown[1])
        return Prop1Scenario();
    return IT::pitCurrent;
}

int TframePayCalcs::VisiblePaycheckCount() const { return FColumnShown[2] ? 3 : (FColumnShown[1] ? 2 : 1); }

bool TframePayCalcs::ColumnVisible(C aClm) const { return aClm == C::pcsCurrent || FColumnShown[static_cast<size_t>(ci(aClm))]; }

void TframePayCalcs::SetColumnVisible(C aClm, bool aVisible)
{
    if (aClm == C::pcsCurrent || ColumnVisible(aClm) == aVisible)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FColumnShown[static_cast<size_t>(ci(aClm))] = aVisible;
    UpdateVisiblePrompts();
    if (aVisible)
        fillColumn(aClm, true);
    QApplication::restoreOverrideCursor();
    if (OnScenarioChanged)
        OnScenarioChanged(this);
}

void TframePayCalcs::SetTaxDisplayMethod(TPaycheckTaxDisplayMethod aValue)
{
    if (FTaxDisplay == aValue)
        return;
    FTaxDisplay = aValue;
    FPaySetup.TaxDisplayMethod = aValue;
    UpdateVisiblePrompts();
    UpdateCalcs();
}

void TframePayCalcs::updateHeaderButtons()
{
    const bool pif = FPayIllFor == TPaycheckIllFor::pifPaycheck;
    FResetButton->setVisible(pif && (FColumnShown[2] || (FColumnShown[1] && prop1Editable())));
    FActiveReset->setEnabled(!pif && !FAllControlsDisabled && prop1Editable());
    FAdd[0]->setVisible(pif && !FColumnShown[1]);
    FRemove[0]->setVisible(pif && FColumnShown[1] && !FColumnShown[2]);
    FAdd[1]->setVisible(pif && FColumnShown[1] && !FColumnShown[2]);
    FRemove[1]->setVisible(pif && FColumnShown[2]);
    FAdd[0]->setShortcut(FAdd[0]->isVisible() ? QKeySequence(Qt::CTRL | Qt::Key_Right) : QKeySequence());
    FAdd[1]->setShortcut(!FAdd[0]->isVisible() && FAdd[1]->isVisible() ? QKeySequence(Qt::CTRL | Qt::Key_Right) : QKeySequence());
    FRemove[0]->setShortcut(FRemove[0]->isVisible() ? QKeySequence(Qt::CTRL | Qt::Key_Left) : QKeySequence());
    FRemove[1]->setShortcut(!FRemove[0]->isVisible() && FRemove[1]->isVisible() ? QKeySequence(Qt::CTRL | Qt::Key_Left) : QKeySequence());
}

int TframePayCalcs::RequiredWidth() const { return sizeHint().width(); }

// ---- Editing ----------------------------------------------------------------------------

void TframePayCalcs::CommitEditor(QWidget* aEditor)
{
    if (Loading())
        return;
    FFocusedEditor = nullptr;
    bool modified = true;
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(aEditor))
        modified = std::abs(spin->value() - spin->property("loaded").toDouble()) > 0.00001;
    if (modified) {
        FPayCalcColumn = static_cast<C>(aEditor->property("column").toInt());
        DoDataChanged();
    }
    if (OnUpdateActionStates)
        OnUpdateActionStates(this);
}

void TframePayCalcs::propDataChanged(C aClm)
{
    if (aClm == C::pcsProposed1 && !prop1Editable()) {
        fillColumn(aClm, false);
        return;
    }
    TPaycheck& p = columnPaycheck(aClm);
    const int c = ci(aClm);
    for (TRow& r : FRows) {
        QWidget* ed = r.Editors[static_cast<size_t>(c)];
        if (!ed || !r.Set || !ed->isVisibleTo(this)) {
            if (!(ed && (r.Key == QLatin1String("FedStatus") || r.Key == QLatin1String("StateStatus")) && ed->isVisibleTo(this)))
                continue;
        }
        if (r.Key == QLatin1String("FedStatus")) {
            p.SetFedStatus(static_cast<QComboBox*>(ed)->currentText());
        } else if (r.Key == QLatin1String("StateStatus")) {
            p.SetStateStatus(static_cast<QComboBox*>(ed)->currentText());
        } else if (auto* combo = qobject_cast<QComboBox*>(ed)) {
            r.Set(p, combo->currentIndex());
        } else {
            r.Set(p, static_cast<QDoubleSpinBox*>(ed)->value());
        }
    }
    fillColumn(aClm, true);
}

void TframePayCalcs::DoDataChanged()
{
    if (FPayCalcColumn == C::pcsProposed1)
        propDataChanged(C::pcsProposed1);
    else if (FPayCalcColumn == C::pcsProposed2)
        propDataChanged(C::pcsProposed2);
    TframePayBaseDataFrame::DoDataChanged();
}

TPaycheckChangeInPayLine TframePayCalcs::ChangeInPayLine() const
{
    TEmployer* er = const_cast<TframePayCalcs*>(this)->GetActiveEmployer();
    const bool use457 = FChangeIn457 && er && er->Show457();
    if (use457)
        return FChangeInRoth && er->Show457Roth() ? TPaycheckChangeInPayLine::pcipl457Roth : TPaycheckChangeInPayLine::pcipl457PreTax;
    return FChangeInRoth && er && er->ShowTSARoth() ? TPaycheckChangeInPayLine::pciplTSARoth : TPaycheckChangeInPayLine::pciplTSAPreTax;
}

void TframePayCalcs::SetChangeInIncome(bool a457Account, bool aRoth)
{
    FChangeIn457 = a457Account;
    FChangeInRoth = aRoth;
}

void TframePayCalcs::netPayExit(C aClm, bool aChange)
{
    FFocusedEditor = nullptr;
    TPaycheck& p = columnPaycheck(aClm);
    const auto* e = static_cast<QDoubleSpinBox*>(
        (aChange ? Row(QStringLiteral("ChangeTHP")) : Row(QStringLiteral("NetPay")))->Editors[static_cast<size_t>(ci(aClm))]);
    p.ChangeInPayLine = ChangeInPayLine();
    if (aChange) {
        const Money target = std::max(Money(), EditorMoney(e->value()) + GetPaycheck(IT::pitCurrent).NetPay());
        p.SetNetPay(target);
        using VM = TQualifiedPlanValueMethod;
        switch (p.ChangeInPayLine) {
        case TPaycheckChangeInPayLine::pciplTSARoth: p.RothTSAValueMethod = VM::qpvmChangeInPay; break;
        case TPaycheckChangeInPayLine::pcipl457PreTax: p.Four57ValueMethod = VM::qpvmChangeInPay; break;
        case TPaycheckChangeInPayLine::pcipl457Roth: p.Roth457ValueMethod = VM::qpvmChangeInPay; break;
        default: p.TSAValueMethod = VM::qpvmChangeInPay; break;
        }
        fillColumn(aClm, true);
        TframePayBaseDataFrame::DoDataChanged();
    } else {
        p.SetNetPay(EditorMoney(e->value()));
        fillColumn(aClm, true);
        FPayCalcColumn = C::pcsCurrent;
        DoDataChanged();
    }
    if (OnUpdateActionStates)
        OnUpdateActionStates(this);
}

QMenu* TframePayCalcs::withholdingMenu(C aClm)
{
    auto* menu = new QMenu(this);
    menu->addSection(QStringLiteral("Adjust Federal Withholding Tax"));
    auto* box = new QWidget(menu);
    auto* form = new QFormLayout(box);
    auto* change = new QDoubleSpinBox(box);
    change->setRange(-9999, 9999);
    change->setPrefix(QStringLiteral("$"));
    auto* target = new QDoubleSpinBox(box);
    target->setRange(0, 9999);
    target->setPrefix(QStringLiteral("$"));
    form->addRow(QStringLiteral("&Change Federal Withholding (+/-)"), change);
    form->addRow(QStringLiteral("&Federal Withholding"), target);
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(box);
    menu->addAction(action);
    menu->addSection(QStringLiteral("Adjustment Line"));
    auto* lines = new QActionGroup(menu);
    QAction* preTax = menu->addAction(QStringLiteral("&Pre-Tax"));
    QAction* roth = menu->addAction(QStringLiteral("&Roth"));
    QAction* thp = menu->addAction(QStringLiteral("&Take Home Pay"));
    for (QAction* a : {preTax, roth, thp}) {
        a->setCheckable(true);
        lines->addAction(a);
    }
    menu->addSection(QStringLiteral("Federal W-4 Option"));
    QAction* multi = menu->addAction(QStringLiteral("&Multiple Jobs/Spouse Works"));
    multi->setCheckable(true);
    connect(menu, &QMenu::aboutToShow, this, [=, this] {
        BeginUpdate();
        FPayCalcColumn = aClm;
        TPaycheck& p = columnPaycheck(aClm);
        change->setValue(0);
        target->setValue(p.FedTaxCalc().toDouble());
        TEmployer* er = GetActiveEmployer();
        const QString fund = er ? er->TSA().FundName() : QStringLiteral("401(k)");
        preTax->setText(fund + QStringLiteral(" &Pre-Tax"));
        roth->setText(fund + QStringLiteral(" &Roth"));
        roth->setVisible(er && er->ShowTSARoth());
        preTax->setChecked(true);
        if (roth->isVisible() && FPaySetup.FedWithholdChage == settings::TPayFedWithholdChange::pfwcRoth)
            roth->setChecked(true);
        else if (FPaySetup.FedWithholdChage == settings::TPayFedWithholdChange::pfwcTHP)
            thp->setChecked(true);
        multi->setChecked(p.FedMultipleJobs());
        EndUpdate();
    });
    connect(lines, &QActionGroup::triggered, this, [=, this] {
        FPaySetup.FedWithholdChage = roth->isChecked()  ? settings::TPayFedWithholdChange::pfwcRoth
                                     : thp->isChecked() ? settings::TPayFedWithholdChange::pfwcTHP
                                                        : settings::TPayFedWithholdChange::pfwcPreTax;
    });
    // The editor reports the edit again when the closing menu takes its focus: the edit is applied
    // once, and the editors then show the result, so that a later report finds nothing to do.
    auto applying = std::make_shared<bool>(false);
    auto apply = [=, this](bool fromChange) {
        if (Loading() || *applying)
            return;
        TPaycheck& p = columnPaycheck(aClm);
        const Money current = p.FedTaxCalc();
        const Money goal = fromChange ? current + EditorMoney(change->value()) : EditorMoney(target->value());
        if (fromChange && change->value() == 0)
            return;
        if (!fromChange && std::abs((goal - current).toDouble()) <= 0.01)
            return;
        *applying = true;
        menu->close();
        AdjustFedWithholding(aClm, goal - current, multi->isChecked());
        BeginUpdate();
        change->setValue(0);
        target->setValue(columnPaycheck(aClm).FedTaxCalc().toDouble());
        EndUpdate();
        *applying = false;
    };
    connect(change, &QDoubleSpinBox::editingFinished, this, [apply] { apply(true); });
    connect(target, &QDoubleSpinBox::editingFinished, this, [apply] { apply(false); });
    return menu;
}

void TframePayCalcs::AdjustFedWithholding(C aColumn, Money aChange, bool aMultipleJobs)
{
    if (aChange == Money() || aColumn == C::pcsCurrent)
        return;
    TPaycheck& p = columnPaycheck(aColumn);
    TEmployer* er = GetActiveEmployer();
    settings::TPayFedWithholdChange how = FPaySetup.FedWithholdChage;
    if (how == settings::TPayFedWithholdChange::pfwcRoth && !(er && er->ShowTSARoth()))
        how = settings::TPayFedWithholdChange::pfwcPreTax;
    p.CalcFedWithholding(p.FedTaxCalc() + aChange, aMultipleJobs, how);
    FPayCalcColumn = aColumn;
    fillColumn(aColumn, true);
    TframePayBaseDataFrame::DoDataChanged();
}

void TframePayCalcs::ChangeAllowances(C aColumn, int aChange, bool aKeepSameTHP)
{
    TPaycheck& p = columnPaycheck(aColumn);
    if ((aChange < 0 && p.FedAllow() < 1) || (aChange > 0 && p.FedTaxCalc() <= Money()))
        return;
    const int allow = std::clamp(p.FedAllow() + aChange, 0, 99);
    if (allow == p.FedAllow())
        return;
    const Money before = p.NetPay();
    p.SetFedAllow(allow);
    if (aKeepSameTHP) {
        p.ChangeInPayLine = ChangeInPayLine();
        p.SetNetPay(before);
    }
    fillColumn(aColumn, true);
    TframePayBaseDataFrame::DoDataChanged();
}

bool TframePayCalcs::AllowContribSolver() const
{
    const IT active = ActiveScenario();
    if (active == IT::pitCurrent)
        return false;
    auto solvable = [](IT t) { return t >= IT::pitProposed1 && t <= IT::pitPartialYear; };
    return (VisiblePaycheckCount() >= 2 && solvable(Prop1Scenario())) || (VisiblePaycheckCount() >= 3 && solvable(Prop2Scenario()));
}

void TframePayCalcs::ContribSolver()
{
    if (!AllowContribSolver())
        return;
    auto solvable = [](IT t) { return t >= IT::pitProposed1 && t <= IT::pitPartialYear; };
    IT target = ActiveScenario();
    if (!solvable(target) && ColumnVisible(C::pcsProposed2))
        target = target == Prop1Scenario() ? Prop2Scenario() : Prop1Scenario();
    if (!solvable(target))
        return;
    TfrmPaycheckContribSolver dialog(window());
    if (VisiblePaycheckCount() >= 2 && solvable(Prop1Scenario()))
        dialog.PaychecksAllowed << Prop1Scenario();
    if (VisiblePaycheckCount() >= 3 && solvable(Prop2Scenario()))
        dialog.PaychecksAllowed << Prop2Scenario();
    dialog.ActivePaycheckInit = target;
    TEmployer* er = GetActiveEmployer();
    dialog.FundName = er ? er->TSA().FundName() : QStringLiteral("TSA");
    dialog.PayPerYear = GetPaycheck(target).ActualPayPerYear();
    dialog.InitDialog();
    if (core::ShowModalWithBackground(&dialog) != QDialog::Accepted)
        return;
    const IT chosen = dialog.ActivePaycheck();
    C clm;
    if (ColumnVisible(C::pcsProposed1) && chosen == Prop1Scenario())
        clm = C::pcsProposed1;
    else if (ColumnVisible(C::pcsProposed2) && chosen == Prop2Scenario())
        clm = C::pcsProposed2;
    else
        return;
    TPaycheck& p = GetPaycheck(chosen);
    switch (dialog.SolveItAction()) {
    case TPaycheckSolveItAction::siaPercentOfGross: p.SetTSAPercent(dialog.TSAPercent()); break;
    case TPaycheckSolveItAction::siaSpecificDollar: p.SetTSADollar(EditorMoney(dialog.TSADollar())); break;
    case TPaycheckSolveItAction::siaQuickMAC:
        p.SetTSADollar(
            p.GetMACDollars(clients::TERRetirePlanType::eptTSA, EditorMoney(dialog.YTDTSA()), true, true, dialog.RemainingChecks()));
        break;
    }
    if (p.NetPay() < Money()) {
        p.ChangeInPayLine = ChangeInPayLine();
        p.SetNetPay(Money());
    }
    fillColumn(clm, true);
    // The hosts are told, so the charts and the window's changed flag follow the solve.
    TframePayBaseDataFrame::DoDataChanged();
}

void TframePayCalcs::Reset()
{
    TPaycheck& cur = GetPaycheck(IT::pitCurrent);
    for (C clm : {C::pcsProposed1, C::pcsProposed2})
        if (ColumnVisible(clm))
            columnPaycheck(clm).Assign(cur);
    ReloadEditors();
    FPayCalcColumn = C::pcsCurrent;
    DoDataChanged();
}

bool TframePayCalcs::GetCanMoveToSec125()
{
    TEmployer* er = GetActiveEmployer();
    if (!er || er->HiddenFields().HideSec125())
        return false;
    TPaycheck& p = columnPaycheck(FPayCalcColumn);
    return std::abs((p.Sec125() - p.Sec125Items().GetTotalValue()).toDouble()) <= 0.01;
}

} // namespace qarn::paycheck::ui
