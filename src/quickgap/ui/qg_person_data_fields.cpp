#include "quickgap/ui/qg_person_data_fields.h"

#include "clients/client_data_store.h"
#include "clients/ui/plan_pick_combo.h"
#include "core/clock.h"
#include "core/format.h"
#include "core/reporter.h"
#include "db/db_dataset.h"
#include "engine/projection/retire_person.h"
#include "engine/pension/dc_account.h"
#include "quickgap/qg_ss_value.h"
#include "plans/dc_er_contrib.h"
#include "plans/pension_plan.h"
#include "plans/pension_plan_data.h"
#include "core/ui/modal_background.h"
#include "quickgap/ui/calc_years_dialog.h"
#include "quickgap/ui/qg_editors.h"
#include "quickgap/ui/qg_er_contrib_panel.h"
#include "quickgap/ui/qg_method_dialogs.h"
#include "settings/config_registry.h"
#include "settings/default_setup.h"
#include "settings/pension_config.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarn::quickgap {

namespace {

using plans::TPensionPlanType;
using M = TRetireActDepMethod;

const QStringList kMonths = {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
                             "November", "December"};

// Editors are named after their base name plus the person's suffix.
QString suffixed(const QString& aBase, TClientSpouse aCS)
{
    return aBase + (aCS == TClientSpouse::csClient ? QStringLiteral("_C") : QStringLiteral("S"));
}

QWidget* withButton(QWidget* aEditor, QToolButton* aButton)
{
    auto* w = new QWidget(aEditor->parentWidget());
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    h->addWidget(aEditor, 1);
    h->addWidget(aButton);
    return w;
}

QToolButton* menuButton(QWidget* aParent, const QString& aName, QMenu* aMenu)
{
    auto* b = new QToolButton(aParent);
    b->setObjectName(aName);
    b->setText(QStringLiteral("..."));
    b->setPopupMode(QToolButton::InstantPopup);
    b->setMenu(aMenu);
    b->setAutoRaise(true);
    return b;
}

} // namespace

TQGPersonDataFields::TQGPersonDataFields(QWidget* aFrame, clients::TdmMaster& aMaster, engine::TRetirePerson& aPerson, QWidget* aParentTab)
    : QObject(aFrame), FMaster(aMaster), FPerson(aPerson), FCS(aPerson.ClientSpouse()), FFrame(aFrame), FParentTab(aParentTab)
{
    FHasSpouse = FCS == TClientSpouse::csSpouse;
    createMenus();
    createEditors();
    FLockCount = 0;
}

TQGPersonDataFields::~TQGPersonDataFields() = default;

QFormLayout* TQGPersonDataFields::addGroup(QFormLayout* aParent, const QString& aName, const QString& aTitle, QGroupBox** aBox)
{
    auto* box = new QGroupBox(aTitle, FParentTab);
    box->setObjectName(suffixed(aName, FCS));
    auto* form = new QFormLayout(box);
    form->setLabelAlignment(Qt::AlignLeft);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    aParent->addRow(box);
    if (aBox)
        *aBox = box;
    return form;
}

void TQGPersonDataFields::addRow(QFormLayout* aForm, const QString& aCaption, QWidget* aEditor)
{
    aForm->addRow(aCaption, aEditor);
    FRows.emplace_back(aEditor, aForm);
}

void TQGPersonDataFields::createMenus()
{
    // The contribution settings of one deferral account: method, future change, increase.
    auto contribMenu = [this](bool aRoth) {
        auto* menu = new QMenu(FFrame);
        menu->setObjectName(suffixed(aRoth ? QStringLiteral("dxpmRothContrib") : QStringLiteral("dxpmPreTaxContrib"), FCS));
        menu->addSection(QStringLiteral("Contribution Method"));
        auto* methods = new QActionGroup(menu);
        const std::pair<const char*, M> items[] = {{"&Percent of Income", M::radmPercentOfPay}, {"&Dollars per Paycheck", M::radmDollar},
                                                   {"&Maximum Contribution", M::radmMaximum}};
        for (const auto& [text, m] : items) {
            QAction* a = menu->addAction(QString::fromUtf8(text));
            a->setCheckable(true);
            a->setData(static_cast<int>(m));
            methods->addAction(a);
            connect(a, &QAction::triggered, this, [this, aRoth, m = m] {
                (aRoth ? FInputs.Roth : FInputs.PreTax).ContribMethod = m;
                pushToEditors();
                doDataChanged(false);
            });
        }
        menu->addSection(QStringLiteral("Change Contribution"));
        QAction* change = menu->addAction(QStringLiteral("&Change Future Contributions"));
        change->setCheckable(true);
        change->setObjectName(QStringLiteral("dxblbChangeFutureContrib"));
        connect(change, &QAction::triggered, this, [this, aRoth](bool on) {
            (aRoth ? FInputs.Roth : FInputs.PreTax).ChangeFutureContrib = on;
            pushToEditors();
            doDataChanged(false);
        });
        menu->addSection(QStringLiteral("Contribution Increase Method"));
        auto* incs = new QActionGroup(menu);
        using I = TSavingsActDepIncMethod;
        const std::pair<const char*, I> incItems[] = {{"&No Increase", I::sadimNone}, {"Increase Contribution by &Value", I::sadimIncContribValue},
                                                      {"&Increase Contribution by Percentage", I::sadimIncContribPercent}};
        for (const auto& [text, m] : incItems) {
            QAction* a = menu->addAction(QString::fromUtf8(text));
            a->setCheckable(true);
            a->setData(static_cast<int>(m));
            incs->addAction(a);
            connect(a, &QAction::triggered, this, [this, aRoth, m = m] {
                (aRoth ? FInputs.Roth : FInputs.PreTax).IncMethod = m;
                doDataChanged(false);
            });
        }
        return menu;
    };
    FPreTaxMenu = contribMenu(false);
    FRothMenu = contribMenu(true);
    connect(FPreTaxMenu, &QMenu::aboutToShow, this, [this] { updateMenus(); });
    connect(FRothMenu, &QMenu::aboutToShow, this, [this] { updateMenus(); });

    FPlanConfigMenu = new QMenu(FFrame);
    FPlanConfigMenu->addSection(QStringLiteral("DB Plan Config"));
    auto toggle = [this](const char* aText, bool TQGPersonInputs::*aField) {
        QAction* a = FPlanConfigMenu->addAction(QString::fromLatin1(aText));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, aField](bool on) {
            FInputs.*aField = on;
            doDataChanged(false);
        });
        return a;
    };
    toggle("Show Additional Funds", &TQGPersonInputs::DBShowAddFunds);
    toggle("Show Additional Crediting YOS", &TQGPersonInputs::DBShowAddYOS);
    toggle("Show Additional Qualifying YOS", &TQGPersonInputs::DBShowAddYOSQualifying);
    FPlanConfigMenu->addSection(QStringLiteral("Cash Distribution Config"));
    toggle("Show Start Payout Method", &TQGPersonInputs::DCShowPayoutStartMethod);
    connect(FPlanConfigMenu, &QMenu::aboutToShow, this, [this] { updateMenus(); });

    FYOSMenu = new QMenu(FFrame);
    FYOSMenu->addSection(QStringLiteral("Years-of-Service Calc Method"));
    auto* yos = new QActionGroup(FYOSMenu);
    for (auto [text, m] : {std::pair{"&Date of Employment", TRetireYOSMethod::rymDOE},
                           std::pair{"&Years-of-Service Through Date", TRetireYOSMethod::rymDateYOS}}) {
        QAction* a = FYOSMenu->addAction(QString::fromLatin1(text));
        a->setCheckable(true);
        a->setData(static_cast<int>(m));
        yos->addAction(a);
        connect(a, &QAction::triggered, this, [this, m = m] {
            if (!PlanFacts().AcceptsDateYOS)
                return;
            FInputs.YOSMethod = m;
            pushToEditors();
            // A new method shows other rows; the person's prompts follow.
            doDataChanged(FPerson.PlanID() > 0 && m != FPerson.YOSMethod());
        });
    }
    FYOSMenu->addSeparator();
    QAction* history = FYOSMenu->addAction(QStringLiteral("&Plan History..."));
    history->setObjectName(QStringLiteral("dxblbPlanHistory"));
    connect(history, &QAction::triggered, this, [this] { EditPlanHistory(); });
    connect(FYOSMenu, &QMenu::aboutToShow, this, [this] { updateMenus(); });
}

void TQGPersonDataFields::createEditors()
{
    QWidget* p = FParentTab;
    auto name = [this](const char* aBase) { return suffixed(QString::fromLatin1(aBase), FCS); };
    auto* root = new QFormLayout(p);
    root->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);

    spnPaychecksPerYear = MakeSpinEdit(p, name("spnPaychecksPerYear"), 1, 52, 45);
    addRow(root, QStringLiteral("# Paychecks Per Year"), spnPaychecksPerYear);
    curPaycheckIncome = MakeNumberEdit(p, name("curPaycheckIncome"), 0, 0, 999999.99, QStringLiteral("$"), {}, 80);
    addRow(root, QStringLiteral("Gross Income per Paycheck"), curPaycheckIncome);
    curAvgRaise = MakeNumberEdit(p, name("curAvgRaise"), 2, 0, 9.9999, {}, QStringLiteral("%"), 60);
    addRow(root, QStringLiteral("Expected Average Raises"), curAvgRaise);
    spnRaiseCheckNo = MakeSpinEdit(p, name("spnRaiseCheckNo"), 1, 52, 45);
    addRow(root, QStringLiteral("Check # Raise Occurs On"), spnRaiseCheckNo);
    dteDOB = new TQGDateEdit(p, name("dteDOB"), false, MinBirthDate(), MaxBirthDate());
    addRow(root, QStringLiteral("Date of Birth"), dteDOB);

    QFormLayout* retire = addGroup(root, QStringLiteral("lgRetirement"), QStringLiteral("Retirement"));
    spnRetireAge = MakeSpinEdit(p, name("spnRetireAge"), 40, 85, 45);
    addRow(retire, QStringLiteral("Retirement Age"), spnRetireAge);
    icbRetireMonth = MakeListEdit(p, name("icbRetireMonth"), kMonths, 1);
    addRow(retire, QStringLiteral("Retirement Month"), icbRetireMonth);

    QFormLayout* life = addGroup(root, QStringLiteral("lgLifeExpect"), QStringLiteral("Life Expectancy"));
    icbLifeExpectMethod = MakeListEdit(p, name("icbLifeExpectMethod"),
                                       {"IRS Tables", "IRS Tables plus Years", "Specified Age", "Percentile"});
    addRow(life, QStringLiteral("Life Expectancy Method"), icbLifeExpectMethod);
    curLifeExpectAddYears = MakeNumberEdit(p, name("curLifeExpectAddYears"), 2, -20, 30, {}, {}, 50);
    addRow(life, QStringLiteral("Additional Years"), curLifeExpectAddYears);
    curLifeExpectAge = MakeNumberEdit(p, name("curLifeExpectAge"), 2, 60, 120, {}, {}, 50);
    addRow(life, QStringLiteral("Age"), curLifeExpectAge);
    curLifeExpectProb = MakeNumberEdit(p, name("curLifeExpectProb"), 2, 10, 99, {}, QStringLiteral("%"), 60);
    addRow(life, QStringLiteral("Probability"), curLifeExpectProb);

    QFormLayout* ss = addGroup(root, QStringLiteral("lgSocialSecurity"), QStringLiteral("Social Security"), &lgSocialSecurity);
    icbSocialSecurityMethod = MakeListEdit(p, name("icbSocialSecurityMethod"), {});
    addRow(ss, QStringLiteral("Start Method"), icbSocialSecurityMethod);
    curSocialSecurityStartAge = MakeNumberEdit(p, name("curSocialSecurityStartAge"), 2, 62, 70, {}, {}, 50);
    addRow(ss, QStringLiteral("Start Age"), curSocialSecurityStartAge);
    FfrmSSValueMethod = new TfrmQGSSCalcMethod(FFrame);
    FfrmSSValueMethod->setObjectName(name("FfrmSSValueMethod"));
    pueSocialSecurityValueMethod = new QToolButton(p);
    pueSocialSecurityValueMethod->setObjectName(name("pueSocialSecurityValueMethod"));
    pueSocialSecurityValueMethod->setMinimumWidth(140);
    pueSocialSecurityValueMethod->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addRow(ss, QStringLiteral("Value Method"), pueSocialSecurityValueMethod);
    curSSFRAValuePresent = MakeNumberEdit(p, name("curSSFRAValuePresent"), 0, 0, 9999, QStringLiteral("$"), {}, 60);
    addRow(ss, QStringLiteral("Monthly Value in Today's Dollars"), curSSFRAValuePresent);
    curSSFRAValueFRA = MakeNumberEdit(p, name("curSSFRAValueFRA"), 0, 0, 9999, QStringLiteral("$"), {}, 60);
    addRow(ss, QStringLiteral("Monthly Value at FRA"), curSSFRAValueFRA);
    curSSSpecificValue = MakeNumberEdit(p, name("curSSSpecificValue"), 0, 0, 9999, QStringLiteral("$"), {}, 60);
    addRow(ss, QStringLiteral("Monthly Starting Value"), curSSSpecificValue);

    QFormLayout* plan = addGroup(root, QStringLiteral("lgRetirePlan"), QStringLiteral("Retirement Plan Information"), &lgRetirePlan);
    icbRetirePlan = new clients::TPlanPickCombo(FMaster, clients::TdmMaster::TPlanPickList::PensionPlansNoFed, p);
    icbRetirePlan->setObjectName(name("icbRetirePlan"));
    icbRetirePlan->setMinimumWidth(260);
    btnPlanConfig = menuButton(p, name("btnPlanConfig"), FPlanConfigMenu);
    btnPlanConfig->setToolTip(QStringLiteral("Retirement Plan Configuration"));
    addRow(plan, QStringLiteral("Retirement Plan"), withButton(icbRetirePlan, btnPlanConfig));
    lliPlanWarningNote = new QLabel(p);
    lliPlanWarningNote->setObjectName(name("lliPlanWarningNote"));
    lliPlanWarningNote->setWordWrap(true);
    lliPlanWarningNote->setMaximumWidth(300);
    addRow(plan, QStringLiteral("Note"), lliPlanWarningNote);
    dteDOE = new TQGDateEdit(p, name("dteDOE"), true, core::EncodeDate(1935, 1, 1), core::EncodeDate(2100, 12, 31));
    btnYOSMethod = menuButton(p, name("btnYOSMethod"), nullptr);
    addRow(plan, QStringLiteral("Entered Plan Date"), withButton(dteDOE, btnYOSMethod));
    curYOSThroughDate = MakeNumberEdit(p, name("curYOSThroughDate"), 2, 0, 99.99, {}, {}, 50);
    addRow(plan, QStringLiteral("# of YOS"), curYOSThroughDate);
    dteYOSDate = new TQGDateEdit(p, name("dteYOSDate"), false, core::EncodeDate(1950, 1, 1), core::Clock::today());
    btnYOSDateMethod = menuButton(p, name("btnYOSDateMethod"), nullptr);
    addRow(plan, QStringLiteral("Date YOS Completed"), withButton(dteYOSDate, btnYOSDateMethod));
    for (auto [editor, button] : {std::pair{dteDOE, btnYOSMethod}, std::pair{dteYOSDate, btnYOSDateMethod}}) {
        button->setPopupMode(QToolButton::DelayedPopup);
        button->setToolTip(QStringLiteral("Years of Service (Ctrl+Enter: Plan History, Ctrl+Down: Method)"));
        connect(button, &QToolButton::clicked, this, [this, editor = editor] { YOSButtonClicked(editor); });
        attachYOSEditor(editor);
    }

    QFormLayout* db = addGroup(plan, QStringLiteral("lgDBPlanFields"), QStringLiteral("Defined Benefit fields"), &lgDBPlanFields);
    dteDBSpousesDOB = new TQGDateEdit(p, name("dteDBSpousesDOB"), true, MinBirthDate(), MaxBirthDate());
    addRow(db, QStringLiteral("Spouse's DOB"), dteDBSpousesDOB);
    curDBAddFunds = MakeNumberEdit(p, name("curDBAddFunds"), 0, 0, 999999, QStringLiteral("$"), {}, 80);
    addRow(db, QStringLiteral("Additional Funds"), curDBAddFunds);
    curDBAddYOSCrediting = MakeNumberEdit(p, name("curDBAddYOSCrediting"), 2, 0, 99, {}, {}, 80);
    addRow(db, QStringLiteral("Additional Crediting YOS"), curDBAddYOSCrediting);
    curDBAddYOSQualifying = MakeNumberEdit(p, name("curDBAddYOSQualifying"), 2, 0, 99, {}, {}, 80);
    addRow(db, QStringLiteral("Additional Qualifying YOS"), curDBAddYOSQualifying);

    QFormLayout* dc = addGroup(plan, QStringLiteral("lgDCPlanFields"), QStringLiteral("Defined Contribution Fields, Combined Values"), &lgDCPlanFields);
    curDCPreTaxActBalance = MakeNumberEdit(p, name("curDCPreTaxActBalance"), 0, 0, 999999999, QStringLiteral("$"), {}, 90);
    addRow(dc, QStringLiteral("Pre-Tax Account Balance"), curDCPreTaxActBalance);
    btnDCPreTaxContrib = menuButton(p, name("btnDCPreTaxContrib"), FPreTaxMenu);
    btnDCPreTaxContrib->setToolTip(QStringLiteral("Contribution Method"));
    curDCPreTaxElectivePercent = MakeNumberEdit(p, name("curDCPreTaxElectivePercent"), 4, 0, 90, {}, QStringLiteral("%"), 80);
    curDCPreTaxElectiveDollar = MakeNumberEdit(p, name("curDCPreTaxElectiveDollar"), 2, 0, 999999, QStringLiteral("$"), {}, 80);
    lliDCPreTaxMaxContrib = new QLabel(QStringLiteral("Maximum"), p);
    auto* preTaxRow = new QWidget(p);
    auto* preTaxLay = new QHBoxLayout(preTaxRow);
    preTaxLay->setContentsMargins(0, 0, 0, 0);
    preTaxLay->addWidget(curDCPreTaxElectivePercent);
    preTaxLay->addWidget(curDCPreTaxElectiveDollar);
    preTaxLay->addWidget(lliDCPreTaxMaxContrib);
    preTaxLay->addWidget(btnDCPreTaxContrib);
    addRow(dc, QStringLiteral("Pre-Tax Elective Contribution"), preTaxRow);
    spnDCPreTaxPercentOfMax = MakeSpinEdit(p, name("spnPercentOfMax"), 0, 100, 60);
    spnDCPreTaxPercentOfMax->setSingleStep(10);
    spnDCPreTaxPercentOfMax->setSuffix(QStringLiteral("%"));
    addRow(dc, QStringLiteral("% of Max. to Pre-Tax Act"), spnDCPreTaxPercentOfMax);
    curDCPreTaxYearsBeforeChange = MakeNumberEdit(p, name("curDCPreTaxYearsBeforeChange"), 1, 0, 99, {}, {}, 60);
    addRow(dc, QStringLiteral("# of Years Before Changing Contrib"), curDCPreTaxYearsBeforeChange);
    curDCNewPreTaxElectivePercent = MakeNumberEdit(p, name("curDCNewPreTaxElectivePercent"), 4, 0, 90, {}, QStringLiteral("%"), 80);
    curDCNewPreTaxElectiveDollar = MakeNumberEdit(p, name("curDCNewPreTaxElectiveDollar"), 2, 0, 999999, QStringLiteral("$"), {}, 80);
    lliDCNewPreTaxMaxContrib = new QLabel(QStringLiteral("Maximum"), p);
    auto* newRow = new QWidget(p);
    auto* newLay = new QHBoxLayout(newRow);
    newLay->setContentsMargins(0, 0, 0, 0);
    newLay->addWidget(curDCNewPreTaxElectivePercent);
    newLay->addWidget(curDCNewPreTaxElectiveDollar);
    newLay->addWidget(lliDCNewPreTaxMaxContrib);
    addRow(dc, QStringLiteral("Future Pre-Tax Elective Contribution"), newRow);

    QFormLayout* roth = addGroup(dc, QStringLiteral("lgDCRothAct"), QStringLiteral("Roth Account"), &lgDCRothAct);
    curDCRothActBalance = MakeNumberEdit(p, name("curDCRothActBalance"), 0, 0, 999999999, QStringLiteral("$"), {}, 90);
    addRow(roth, QStringLiteral("Roth Account Balance"), curDCRothActBalance);
    btnDCRothContrib = menuButton(p, name("btnDCRothContrib"), FRothMenu);
    curDCRothElectivePercent = MakeNumberEdit(p, name("curDCRothElectivePercent"), 4, 0, 90, {}, QStringLiteral("%"), 80);
    curDCRothElectiveDollar = MakeNumberEdit(p, name("curDCRothElectiveDollar"), 2, 0, 999999, QStringLiteral("$"), {}, 80);
    lliDCRothMaxContrib = new QLabel(QStringLiteral("Maximum"), p);
    auto* rothRow = new QWidget(p);
    auto* rothLay = new QHBoxLayout(rothRow);
    rothLay->setContentsMargins(0, 0, 0, 0);
    rothLay->addWidget(curDCRothElectivePercent);
    rothLay->addWidget(curDCRothElectiveDollar);
    rothLay->addWidget(lliDCRothMaxContrib);
    rothLay->addWidget(btnDCRothContrib);
    addRow(roth, QStringLiteral("Roth Contribution"), rothRow);
    curDCPreRetireROR = MakeNumberEdit(p, name("curDCPreRetireROR"), 4, 0, 12, {}, QStringLiteral("%"), 80);
    addRow(dc, QStringLiteral("Pre-Retirement Rate of Return"), curDCPreRetireROR);
    FfrmQGERContrib = new TfrmQGERContrib(FFrame);
    FfrmQGERContrib->setObjectName(name("FfrmQGERContrib"));
    pueDCERContrib = new QToolButton(p);
    pueDCERContrib->setObjectName(name("pueDCERContrib"));
    pueDCERContrib->setToolButtonStyle(Qt::ToolButtonTextOnly);
    pueDCERContrib->setMinimumWidth(100);
    pueDCERContrib->setMaximumWidth(300);
    pueDCERContrib->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    addRow(dc, QStringLiteral("Employer's Contribution"), pueDCERContrib);
    curDCPreTaxERContribPercent = MakeNumberEdit(p, name("curERContribPercent"), 4, 0, 90, {}, QStringLiteral("%"), 80);
    addRow(dc, QStringLiteral("Employer's Contribution"), curDCPreTaxERContribPercent);

    QFormLayout* payout = addGroup(plan, QStringLiteral("lgActPayout"), QStringLiteral("Retirement Distributions"), &lgActPayout);
    lliDBRetireBalances = new QLabel(p);
    lliDBRetireBalances->setObjectName(name("lliDBRetireBalances"));
    addRow(payout, QStringLiteral("Estimated Balance at Retirement"), lliDBRetireBalances);
    lcbDBUseForRetireIncome = new QCheckBox(QStringLiteral("Use for Retirement Income"), p);
    lcbDBUseForRetireIncome->setObjectName(name("lcbDBUseForRetireIncome"));
    addRow(payout, QString(), lcbDBUseForRetireIncome);
    icbActPayoutMethod = MakeListEdit(p, name("icbActPayoutMethod"), {});
    addRow(payout, QStringLiteral("Payout Method"), icbActPayoutMethod);
    curActPayoutROR = MakeNumberEdit(p, name("curActPayoutROR"), 4, 0, 12, {}, QStringLiteral("%"), 80);
    addRow(payout, QStringLiteral("Rate of Return"), curActPayoutROR);
    icbAnnuityReduceMethod = MakeListEdit(p, name("icbAnnuityReduceMethod"), {"No Reduction", "First Death", "Owner's Death"});
    addRow(payout, QStringLiteral("Annuity Reduction Method"), icbAnnuityReduceMethod);
    curAnnuityReduceValue = MakeNumberEdit(p, name("curAnnuityReduceValue"), 2, 0, 100, {}, QStringLiteral("%"), 60);
    addRow(payout, QStringLiteral("Reduction on First Death"), curAnnuityReduceValue);
    curActPayoutPercent = MakeNumberEdit(p, name("curActPayoutPercent"), 2, 0, 100, {}, QStringLiteral("%"), 60);
    addRow(payout, QStringLiteral("Annual Percent to Distribute"), curActPayoutPercent);
    curActPreTaxPayoutDollar = MakeNumberEdit(p, name("curActPreTaxPayoutDollar"), 0, 0, 999999, QStringLiteral("$"), {}, 60);
    addRow(payout, QStringLiteral("Monthly Distribution Value"), curActPreTaxPayoutDollar);
    icbActPayoutStartMethod = MakeListEdit(p, name("icbActPayoutStartMethod"),
                                           {"At Retirement", "Start Date", "Owner's Age", "# Years After Retirement", QStringLiteral("59\u00BD")});
    addRow(payout, QStringLiteral("Distributions Start Method"), icbActPayoutStartMethod);
    curActPayoutStartValue = MakeNumberEdit(p, name("curActPayoutStartValue"), 2, 0, 99, {}, {}, 60);
    addRow(payout, QStringLiteral("Start Value"), curActPayoutStartValue);
    dteActPayoutStartDate = new TQGDateEdit(p, name("dteActPayoutStartDate"), false, core::Clock::today(), core::EncodeDate(2150, 12, 31));
    addRow(payout, QStringLiteral("Start Date"), dteActPayoutStartDate);

    settings::TPensionConfig& cfg = settings::Config()->Get<settings::TPensionConfig>();
    for (const auto& [text, ordinal] : plans::LoadPayoutMethodItems(cfg.GetAvailablePayoutMethods({TRetirePayoutMethod::rpmTSPAnnuity})))
        icbActPayoutMethod->addItem(text, ordinal);
    updateSSMethods();

    // Leaving a changed editor reports the change; lists and checks report at once.
    for (QAbstractSpinBox* e : FParentTab->findChildren<QAbstractSpinBox*>())
        connect(e, &QAbstractSpinBox::editingFinished, this, [this] { editorExit(); });
    for (QComboBox* c : {icbRetireMonth, icbLifeExpectMethod, icbAnnuityReduceMethod, icbActPayoutMethod, icbActPayoutStartMethod})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { editValueChanged(false); });
    connect(icbSocialSecurityMethod, &QComboBox::currentIndexChanged, this, [this] { editValueChanged(true); });
    connect(lcbDBUseForRetireIncome, &QCheckBox::toggled, this, [this] { editValueChanged(false); });
    connect(icbRetirePlan, &clients::TPlanPickCombo::PlanChanged, this, [this] {
        if (FLockCount > 0)
            return;
        pullFromEditors();
        retirePlanChanged(false);
    });
    connect(pueSocialSecurityValueMethod, &QToolButton::clicked, this, [this] {
        FfrmSSValueMethod->SetHasSpouse(FHasSpouse);
        FfrmSSValueMethod->Popup(pueSocialSecurityValueMethod);
    });
    connect(pueDCERContrib, &QToolButton::clicked, this, [this] { popupERContrib(); });
    FfrmQGERContrib->OnChanged = [this] {
        if (FLockCount > 0)
            return;
        const TQGERContribValues v = FfrmQGERContrib->Values();
        FInputs.ERMatchPercent = v.MatchPercent;
        FInputs.ERPercentMatchMax = v.MaxMatchPercent;
        FInputs.ERPercent = v.PercentContrib;
        pushToEditors();
        doDataChanged(false);
    };
    FfrmSSValueMethod->OnDataChanged = [this] {
        FInputs.SSOptions = FfrmSSValueMethod->Values();
        pueSocialSecurityValueMethod->setText(SSValueMethodText(FInputs.SSOptions.ValueMethod));
        doDataChanged(false);
    };
}

void TQGPersonDataFields::updateSSMethods()
{
    // Claiming models come from the Social Security window's stored scenarios; none are offered
    // here yet, so the list holds the four calculated methods.
    ++FLockCount;
    const int keep = ListValue(icbSocialSecurityMethod, 0);
    if (icbSocialSecurityMethod->count() != 4) {
        icbSocialSecurityMethod->clear();
        int v = 0;
        for (const char* t : {"Do Not Calculate", "Retirement or 62 (Latter of)", "Age No Penalty Occurs", "Specified Age"})
            icbSocialSecurityMethod->addItem(QString::fromLatin1(t), v++);
    }
    SetListValue(icbSocialSecurityMethod, keep);
    --FLockCount;
}

void TQGPersonDataFields::attachYOSEditor(TQGDateEdit* aEditor)
{
    aEditor->installEventFilter(this);
    aEditor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(aEditor, &QWidget::customContextMenuRequested, this,
            [this, aEditor](const QPoint& aAt) { FYOSMenu->popup(aEditor->mapToGlobal(aAt)); });
}

bool TQGPersonDataFields::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    if (aEvent->type() == QEvent::KeyPress && (aWatched == dteDOE || aWatched == dteYOSDate)) {
        const auto* key = static_cast<QKeyEvent*>(aEvent);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods == Qt::ControlModifier && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            EditPlanHistory();
            return true;
        }
        if (mods == Qt::ControlModifier && key->key() == Qt::Key_Down) {
            popupYOSMenu(static_cast<QWidget*>(aWatched));
            return true;
        }
    }
    return QObject::eventFilter(aWatched, aEvent);
}

void TQGPersonDataFields::popupYOSMenu(QWidget* aEditor)
{
    FYOSMenu->popup(aEditor->mapToGlobal(QPoint(0, aEditor->height())));
}

void TQGPersonDataFields::YOSButtonClicked(QWidget* aEditor)
{
    if (PlanFacts().AcceptsDateYOS)
        popupYOSMenu(aEditor);
    else
        EditPlanHistory();
}

void TQGPersonDataFields::EditPlanHistory()
{
    if (!FDataLoaded)
        return;
    const bool dateYOSAvailable = PlanFacts().AcceptsDateYOS;
    const TRetireYOSMethod chosen = dateYOSAvailable ? FInputs.YOSMethod : TRetireYOSMethod::rymDOE;
    TfrmCalcYears dialog(FFrame);
    dialog.SetCalcValue(TYOSCalcValue::ycvEmployHistory);
    // A method the plan cannot take is not offered.
    dialog.SetAllowEditMethod(dateYOSAvailable);
    dialog.SetYOSMethod(chosen);
    dialog.SetDOE(dteDOE->Value());
    dialog.SetYOSYears(curYOSThroughDate->value());
    dialog.SetYOSDate(dteYOSDate->Value());
    dialog.UpdateDOEMinMax(core::IncMonth(DOB(), 180), core::EncodeDate(2050, 12, 31));
    dialog.FEndDate = FPerson.RetireDate();
    dialog.FPlanHistory.Assign(FPerson.PlanHistory());
    if (core::ShowModalWithBackground(&dialog) == QDialog::Accepted) {
        const bool methodChanged = dialog.YOSMethod() != chosen;
        ++FLockCount;
        FDataLoaded = false;
        engine::TEmploymentHistory& history = FPerson.PlanHistory();
        history.AssignTiers(dialog.FPlanHistory);
        if (!history.HasHistory() && history.Count() > 0)
            history.Clear();
        FPerson.Invalidate();
        pullFromEditors();
        FInputs.YOSMethod = dialog.YOSMethod();
        FInputs.DOE = dialog.DOE();
        FInputs.YOSThroughDate = dialog.YOSYears();
        FInputs.YOSDate = dialog.YOSDate();
        pushToEditors();
        FDataLoaded = true;
        --FLockCount;
        checkDOERange();
        pullFromEditors();
        doDataChanged(methodChanged);
    }
    UpdateControls();
}

void TQGPersonDataFields::updateMenus()
{
    auto sync = [](QMenu* aMenu, const TQGDeferral& d) {
        for (QAction* a : aMenu->actions()) {
            if (a->objectName() == QStringLiteral("dxblbChangeFutureContrib"))
                a->setChecked(d.ChangeFutureContrib);
            else if (a->isCheckable() && a->actionGroup()) {
                const bool isMethod = a->actionGroup()->actions().size() == 3 && a->text().contains(QStringLiteral("Contribution")) == false;
                const int v = a->data().toInt();
                a->setChecked(isMethod ? v == static_cast<int>(d.ContribMethod) : v == static_cast<int>(d.IncMethod));
            }
        }
    };
    sync(FPreTaxMenu, FInputs.PreTax);
    sync(FRothMenu, FInputs.Roth);
    const QList<QAction*> cfg = FPlanConfigMenu->actions();
    const TQGPlanFacts f = PlanFacts();
    for (QAction* a : cfg) {
        if (a->text() == QStringLiteral("Show Additional Funds")) {
            a->setChecked(FInputs.DBShowAddFunds);
            a->setVisible(f.OffersAddFunds);
        } else if (a->text() == QStringLiteral("Show Additional Crediting YOS")) {
            a->setChecked(FInputs.DBShowAddYOS);
            a->setVisible(f.OffersAddCrediting);
        } else if (a->text() == QStringLiteral("Show Additional Qualifying YOS")) {
            a->setChecked(FInputs.DBShowAddYOSQualifying);
            a->setVisible(f.OffersAddQualifying);
        } else if (a->text() == QStringLiteral("Show Start Payout Method")) {
            a->setChecked(FInputs.DCShowPayoutStartMethod);
        }
    }
    // Without the through-date method the method items are disabled and the date of employment
    // is the method.
    for (QAction* a : FYOSMenu->actions())
        if (a->isCheckable()) {
            a->setChecked(a->data().toInt() == static_cast<int>(f.AcceptsDateYOS ? FInputs.YOSMethod : TRetireYOSMethod::rymDOE));
            a->setEnabled(f.AcceptsDateYOS);
        } else if (a->isSeparator() && !a->text().isEmpty()) {
            a->setEnabled(f.AcceptsDateYOS);
        }
}

void TQGPersonDataFields::pushToEditors()
{
    ++FLockCount;
    const TQGPersonInputs& p = FInputs;
    spnPaychecksPerYear->setValue(p.PaychecksPerYear);
    curPaycheckIncome->setValue(p.PaycheckIncome);
    curAvgRaise->setValue(p.AvgRaise);
    spnRaiseCheckNo->setValue(p.RaiseCheckNo);
    dteDOB->SetValue(p.DOB.isZero() ? MinBirthDate() : p.DOB);
    spnRetireAge->setValue(p.RetireAge);
    SetListValue(icbRetireMonth, p.RetireMonth);
    SetListValue(icbLifeExpectMethod, static_cast<int>(p.LifeExpectMethod));
    curLifeExpectAddYears->setValue(p.LifeExpectAddYears);
    curLifeExpectAge->setValue(p.LifeExpectAge);
    curLifeExpectProb->setValue(p.LifeExpectProb);
    SetListValue(icbSocialSecurityMethod, static_cast<int>(p.SSStartMethod));
    curSocialSecurityStartAge->setValue(p.SSStartAge);
    FfrmSSValueMethod->SetValues(p.SSOptions);
    pueSocialSecurityValueMethod->setText(SSValueMethodText(p.SSOptions.ValueMethod));
    curSSFRAValuePresent->setValue(p.SSFRAValuePresent);
    curSSFRAValueFRA->setValue(p.SSFRAValueFRA);
    curSSSpecificValue->setValue(p.SSSpecificValue);
    if (icbRetirePlan->PlanID() != p.PlanID)
        icbRetirePlan->SetPlanID(p.PlanID > 0 ? p.PlanID : -1);
    keepPlanOffered();
    dteDOE->SetValue(p.DOE);
    curYOSThroughDate->setValue(p.YOSThroughDate);
    dteYOSDate->SetValue(p.YOSDate.isZero() ? core::Clock::today() : p.YOSDate);
    dteDBSpousesDOB->SetValue(p.SpouseDOB);
    curDBAddFunds->setValue(p.DBAddFunds);
    curDBAddYOSCrediting->setValue(p.DBAddYOSCrediting);
    curDBAddYOSQualifying->setValue(p.DBAddYOSQualifying);
    curDCPreTaxActBalance->setValue(p.PreTax.Balance);
    curDCPreTaxElectivePercent->setValue(p.PreTax.ElectivePercent);
    curDCPreTaxElectiveDollar->setValue(p.PreTax.ElectiveDollar);
    spnDCPreTaxPercentOfMax->setValue(static_cast<int>(p.DCMaxContribPercentPerTax));
    curDCPreTaxYearsBeforeChange->setValue(p.PreTax.YearsBeforeChange);
    curDCNewPreTaxElectivePercent->setValue(p.PreTax.NewElectivePercent);
    curDCNewPreTaxElectiveDollar->setValue(p.PreTax.NewElectiveDollar);
    curDCRothActBalance->setValue(p.Roth.Balance);
    curDCRothElectivePercent->setValue(p.Roth.ElectivePercent);
    curDCRothElectiveDollar->setValue(p.Roth.ElectiveDollar);
    curDCPreRetireROR->setValue(p.DCRate);
    curDCPreTaxERContribPercent->setValue(p.ERPercent);
    FfrmQGERContrib->SetValues({p.ERMatchPercent, p.ERPercentMatchMax, p.ERPercent});
    pueDCERContrib->setText(FfrmQGERContrib->SummaryText());
    lcbDBUseForRetireIncome->setChecked(p.DBCashActAsIncome);
    SetListValue(icbActPayoutMethod, static_cast<int>(p.PayoutMethod));
    curActPayoutROR->setValue(p.PayoutROR);
    SetListValue(icbAnnuityReduceMethod, static_cast<int>(p.AnnuityReduceMethod));
    curAnnuityReduceValue->setValue(p.AnnuityReduceValue);
    curActPayoutPercent->setValue(p.PayoutPercent);
    curActPreTaxPayoutDollar->setValue(p.PreTaxPayoutDollar);
    SetListValue(icbActPayoutStartMethod, static_cast<int>(p.DistStartMethod));
    curActPayoutStartValue->setValue(p.DistStartValue);
    dteActPayoutStartDate->SetValue(p.DistStartDate.isZero() ? core::Clock::today() : p.DistStartDate);
    --FLockCount;
}

void TQGPersonDataFields::pullFromEditors()
{
    TQGPersonInputs& p = FInputs;
    p.PaychecksPerYear = spnPaychecksPerYear->value();
    p.PaycheckIncome = curPaycheckIncome->value();
    p.AvgRaise = curAvgRaise->value();
    p.RaiseCheckNo = spnRaiseCheckNo->value();
    p.DOB = dteDOB->Value();
    p.RetireAge = spnRetireAge->value();
    p.RetireMonth = ListValue(icbRetireMonth, 1);
    p.LifeExpectMethod = static_cast<TLifeExpectMethod>(ListValue(icbLifeExpectMethod));
    p.LifeExpectAddYears = curLifeExpectAddYears->value();
    p.LifeExpectAge = curLifeExpectAge->value();
    p.LifeExpectProb = curLifeExpectProb->value();
    p.SSStartMethod = static_cast<TSocialSecurityStartMethod>(ListValue(icbSocialSecurityMethod));
    p.SSStartAge = curSocialSecurityStartAge->value();
    p.SSOptions = FfrmSSValueMethod->Values();
    p.SSFRAValuePresent = curSSFRAValuePresent->value();
    p.SSFRAValueFRA = curSSFRAValueFRA->value();
    p.SSSpecificValue = curSSSpecificValue->value();
    p.PlanID = std::max(0, icbRetirePlan->PlanID());
    p.DOE = dteDOE->Value();
    p.YOSThroughDate = curYOSThroughDate->value();
    p.YOSDate = dteYOSDate->Value();
    p.SpouseDOB = dteDBSpousesDOB->Value();
    p.DBAddFunds = curDBAddFunds->value();
    p.DBAddYOSCrediting = curDBAddYOSCrediting->value();
    p.DBAddYOSQualifying = curDBAddYOSQualifying->value();
    p.PreTax.Balance = curDCPreTaxActBalance->value();
    p.PreTax.ElectivePercent = curDCPreTaxElectivePercent->value();
    p.PreTax.ElectiveDollar = curDCPreTaxElectiveDollar->value();
    p.DCMaxContribPercentPerTax = spnDCPreTaxPercentOfMax->value();
    p.PreTax.YearsBeforeChange = curDCPreTaxYearsBeforeChange->value();
    p.PreTax.NewElectivePercent = curDCNewPreTaxElectivePercent->value();
    p.PreTax.NewElectiveDollar = curDCNewPreTaxElectiveDollar->value();
    p.Roth.Balance = curDCRothActBalance->value();
    p.Roth.ElectivePercent = curDCRothElectivePercent->value();
    p.Roth.ElectiveDollar = curDCRothElectiveDollar->value();
    p.DCRate = curDCPreRetireROR->value();
    p.ERPercent = curDCPreTaxERContribPercent->value();
    p.DBCashActAsIncome = lcbDBUseForRetireIncome->isChecked();
    p.PayoutMethod = static_cast<TRetirePayoutMethod>(ListValue(icbActPayoutMethod, static_cast<int>(p.PayoutMethod)));
    p.PayoutROR = curActPayoutROR->value();
    p.AnnuityReduceMethod = static_cast<TAnnuitySurvivorReduceMethod>(ListValue(icbAnnuityReduceMethod));
    p.AnnuityReduceValue = curAnnuityReduceValue->value();
    p.PayoutPercent = curActPayoutPercent->value();
    p.PreTaxPayoutDollar = curActPreTaxPayoutDollar->value();
    p.DistStartMethod = static_cast<TSavingsDistStartMethods>(ListValue(icbActPayoutStartMethod));
    p.DistStartValue = curActPayoutStartValue->value();
    p.DistStartDate = dteActPayoutStartDate->Value();
}

void TQGPersonDataFields::LoadData()
{
    ++FLockCount;
    FPersonDS = &FMaster.GetCSDataset(FCS);
    FPersonID = FMaster.PersonID(FCS);
    const int oldPlan = FInputs.PlanID;
    LoadPersonInputs(*FPersonDS, FInputs, true, FCS == TClientSpouse::csClient && !FHasSpouse);
    // The plan decides which stored years-of-service method applies.
    FPerson.SetPlanID(FInputs.PlanID > 0 ? FInputs.PlanID : 0);
    if (!PlanFacts().AcceptsDateYOS)
        FInputs.YOSMethod = TRetireYOSMethod::rymDOE;
    if (FInputs.DOB.isZero())
        FInputs.DOB = ClampBirthDate(core::EncodeDate(1970, 1, 1));
    // Nothing entered yet: the plan's own employer contribution stands.
    if (FInputs.ERMatchPercent == 0 && FInputs.ERPercentMatchMax == 0 && FInputs.ERPercent == 0)
        seedERContrib();
    if (FInputs.PaychecksPerYear < 1)
        FInputs.PaychecksPerYear = 12;
    if (FInputs.RetireAge < 40)
        FInputs.RetireAge = 65;
    if (FInputs.RetireMonth < 1 || FInputs.RetireMonth > 12)
        FInputs.RetireMonth = 1;
    if (icbActPayoutMethod->findData(static_cast<int>(FInputs.PayoutMethod)) < 0) {
        settings::TPensionConfig& cfg = settings::Config()->Get<settings::TPensionConfig>();
        FInputs.PayoutMethod = settings::Config()->Get<settings::TDefaultSetup>().GapPayoutMethod(
            plans::TRetirePayoutMethodSet::All() - cfg.GetAvailablePayoutMethods({TRetirePayoutMethod::rpmTSPAnnuity}));
    }
    pushToEditors();
    const QString msg = CheckDOERange(FInputs, PlanFacts(), FCS == TClientSpouse::csClient ? QStringLiteral("Client") : QStringLiteral("Spouse"));
    if (!msg.isEmpty()) {
        pushToEditors();
        core::reportError(QStringLiteral("Employment Date Range Error"), msg);
    }
    Q_UNUSED(oldPlan);
    FDataLoaded = true;
    --FLockCount;
}

TQGSaveContext TQGPersonDataFields::saveContext() const
{
    TQGSaveContext c;
    c.HasSpouse = FHasSpouse;
    c.RothShown = FView.RothGroup;
    c.PayoutStartApplies = FView.PayoutStartMethod;
    c.AcceptsDateYOS = PlanFacts().AcceptsDateYOS;
    return c;
}

void TQGPersonDataFields::SaveData()
{
    if (!FDataLoaded || !FPersonDS)
        return;
    SavePersonInputs(*FPersonDS, FInputs, saveContext());
}

void TQGPersonDataFields::AssignFromEditors(const TQGAssignContext& aContext)
{
    TQGAssignContext ctx = aContext;
    ctx.ShowDBAddFunds = FView.DBAddFunds;
    ctx.ShowDBAddYOSCrediting = FView.DBAddYOSCrediting;
    ctx.ShowDBAddYOSQualifying = FView.DBAddYOSQualifying;
    ctx.HasSpouse = FHasSpouse;
    ctx.IsClient = FCS == TClientSpouse::csClient;
    const int raise = FInputs.RaiseCheckNo;
    AssignInputsToPerson(FInputs, FPerson, ctx);
    // The copy may lower the raise check number or pick the plan's account; the view follows.
    ctx.PayoutStartApplies = PayoutStartApplies(FInputs, PlanFacts(), FSettings, true);
    if (ctx.PayoutStartApplies != aContext.PayoutStartApplies)
        AssignInputsToPerson(FInputs, FPerson, ctx);
    if (raise != FInputs.RaiseCheckNo) {
        ++FLockCount;
        spnRaiseCheckNo->setValue(FInputs.RaiseCheckNo);
        --FLockCount;
    }
}

void TQGPersonDataFields::AssignToEditors(bool aAssignAll, TRetireSavingsSolutionSet aDataTypes, const QString& aActUniqueName)
{
    AssignPersonToInputs(FPerson, FInputs, aAssignAll, aDataTypes, aActUniqueName);
    pushToEditors();
    UpdateControls();
}

bool TQGPersonDataFields::GetDataErrors(QStringList* aMsgs)
{
    const QString err = DOEDataError(FInputs, PlanFacts(), FCS, Caption(QStringLiteral("dteDOE")));
    if (err.isEmpty())
        return false;
    if (aMsgs)
        aMsgs->append(err);
    return true;
}

void TQGPersonDataFields::editorExit()
{
    if (FLockCount > 0)
        return;
    const TQGPersonInputs before = FInputs;
    pullFromEditors();
    if (FInputs == before)
        return;
    const bool dobChanged = before.DOB != FInputs.DOB;
    const bool spouseDOBChanged = before.SpouseDOB != FInputs.SpouseDOB;
    if (dobChanged || before.RetireAge != FInputs.RetireAge || before.RetireMonth != FInputs.RetireMonth)
        checkDOERange();
    if (dobChanged && OnDOBChanged)
        OnDOBChanged(this, 0);
    if (spouseDOBChanged && OnDOBChanged)
        OnDOBChanged(this, 1);
    doDataChanged(false);
}

void TQGPersonDataFields::editValueChanged(bool aUpdateCSPrompts)
{
    if (FLockCount > 0)
        return;
    pullFromEditors();
    doDataChanged(aUpdateCSPrompts);
}

void TQGPersonDataFields::checkDOERange()
{
    const QString msg = CheckDOERange(FInputs, PlanFacts(), FCS == TClientSpouse::csClient ? QStringLiteral("Client") : QStringLiteral("Spouse"));
    if (msg.isEmpty())
        return;
    ++FLockCount;
    dteDOE->SetValue(FInputs.DOE);
    --FLockCount;
    core::reportError(QStringLiteral("Employment Date Range Error"), msg);
}

void TQGPersonDataFields::doDataChanged(bool aUpdateCSPrompts)
{
    ++FLockCount;
    if (OnDataChanged)
        OnDataChanged(this, aUpdateCSPrompts);
    --FLockCount;
    UpdateControls();
}

void TQGPersonDataFields::retirePlanChanged(bool aForce)
{
    const int chosen = FInputs.PlanID;
    if (chosen == FPerson.PlanID() && !aForce)
        return;
    if (aForce && chosen == FPerson.PlanID())
        FPerson.SetPlanID(-1);
    FPerson.SetPlanID(chosen);
    if (FLockCount > 0)
        return;
    seedERContrib();
    pushToEditors();
    if (OnRetirePlanChanged)
        OnRetirePlanChanged(this);
    doDataChanged(false);
}

void TQGPersonDataFields::keepPlanOffered()
{
    // A plan hidden from the lists stays the person's choice until another is chosen.
    if (FInputs.PlanID <= 0 || icbRetirePlan->PlanID() == FInputs.PlanID)
        return;
    ++FLockCount;
    QComboBox* c = icbRetirePlan->Combo();
    if (c->findData(FInputs.PlanID) < 0)
        c->addItem(plans::GetPensionPlanName(FInputs.PlanID), FInputs.PlanID);
    icbRetirePlan->SetPlanID(FInputs.PlanID);
    --FLockCount;
}

void TQGPersonDataFields::seedERContrib()
{
    const TQGPlanFacts f = PlanFacts();
    if (!f.ShowERContribPercent)
        return;
    FInputs.ERMatchPercent = f.ERMatchPercent;
    FInputs.ERPercentMatchMax = f.ERMaxMatchPercent;
    FInputs.ERPercent = f.ERPercent;
}

void TQGPersonDataFields::popupERContrib()
{
    const TQGPlanFacts f = PlanFacts();
    FfrmQGERContrib->SetShowMatch(f.ERMatchEditable);
    FfrmQGERContrib->SetShowPercent(f.ERPercentEditable);
    FfrmQGERContrib->Popup(pueDCERContrib);
}

void TQGPersonDataFields::RefillPlans()
{
    ++FLockCount;
    icbRetirePlan->Refill();
    keepPlanOffered();
    --FLockCount;
}

bool TQGPersonDataFields::SelectNextRetirePlan()
{
    QComboBox* c = icbRetirePlan->Combo();
    if (c->currentIndex() >= c->count() - 1)
        return false;
    c->setCurrentIndex(c->currentIndex() + 1);
    return true;
}

bool TQGPersonDataFields::SelectPriorRetirePlan()
{
    QComboBox* c = icbRetirePlan->Combo();
    if (c->currentIndex() <= 0)
        return false;
    c->setCurrentIndex(c->currentIndex() - 1);
    return true;
}

bool TQGPersonDataFields::CanSSValueBeUpdated() const { return FDataLoaded && quickgap::CanSSValueBeUpdated(FInputs); }

void TQGPersonDataFields::UpdateSSValues()
{
    pullFromEditors();
    UpdateSSValue(FInputs);
    pushToEditors();
    doDataChanged(false);
}

void TQGPersonDataFields::ClearOldSSValue()
{
    quickgap::ClearOldSSValue(FInputs);
    doDataChanged(false);
}

void TQGPersonDataFields::SetAllowSocialSecurity(bool aValue)
{
    if (aValue == FAllowSocialSecurity)
        return;
    FAllowSocialSecurity = aValue;
    UpdateControls();
}

void TQGPersonDataFields::SetViewSettings(bool aAlwaysShowAddFundsYOS, bool aAlwaysShowCashPayoutStart)
{
    FSettings.AlwaysShowAddFundsYOS = aAlwaysShowAddFundsYOS;
    FSettings.AlwaysShowCashPayoutStart = aAlwaysShowCashPayoutStart;
}

DateTime TQGPersonDataFields::DOB()
{
    const DateTime d = ClampBirthDate(dteDOB->Value());
    if (d != dteDOB->Value()) {
        ++FLockCount;
        dteDOB->SetValue(d);
        --FLockCount;
    }
    FInputs.DOB = d;
    return d;
}

void TQGPersonDataFields::SetDOB(DateTime aValue)
{
    FInputs.DOB = ClampBirthDate(aValue);
    ++FLockCount;
    dteDOB->SetValue(FInputs.DOB);
    --FLockCount;
}

void TQGPersonDataFields::SetSpousesDOB(DateTime aValue)
{
    FInputs.SpouseDOB = aValue;
    ++FLockCount;
    dteDBSpousesDOB->SetValue(aValue);
    --FLockCount;
}

QWidget* TQGPersonDataFields::Editor(const QString& aBaseName) const
{
    const QString want = suffixed(aBaseName == QStringLiteral("spnDCPreTaxPercentOfMax") ? QStringLiteral("spnPercentOfMax") : aBaseName, FCS);
    for (QWidget* w : FParentTab->findChildren<QWidget*>())
        if (w->objectName() == want)
            return w;
    return nullptr;
}

namespace {
// The row widget of an editor: the editor itself or the composite it sits in.
QWidget* rowWidget(QWidget* aEditor, const std::vector<std::pair<QWidget*, QFormLayout*>>& aRows, QFormLayout** aForm)
{
    for (QWidget* w = aEditor; w; w = w->parentWidget())
        for (const auto& [row, form] : aRows)
            if (row == w) {
                *aForm = form;
                return row;
            }
    return nullptr;
}
} // namespace

QString TQGPersonDataFields::Caption(const QString& aBaseName) const
{
    QFormLayout* form = nullptr;
    QWidget* row = rowWidget(Editor(aBaseName), FRows, &form);
    if (!row)
        return {};
    auto* label = qobject_cast<QLabel*>(form->labelForField(row));
    return label ? label->text() : QString();
}

bool TQGPersonDataFields::RowShown(const QString& aBaseName) const
{
    QFormLayout* form = nullptr;
    QWidget* e = Editor(aBaseName);
    QWidget* row = rowWidget(e, FRows, &form);
    if (!row || row->isHidden() || !e || e->isHidden())
        return false;
    for (QWidget* w = row->parentWidget(); w && w != FParentTab; w = w->parentWidget())
        if (w->isHidden())
            return false;
    return true;
}

void TQGPersonDataFields::setRow(QWidget* aEditor, bool aVisible)
{
    QFormLayout* form = nullptr;
    if (QWidget* row = rowWidget(aEditor, FRows, &form)) {
        if (row != aEditor)
            aEditor->setVisible(aVisible);
        else
            form->setRowVisible(row, aVisible);
    }
}

void TQGPersonDataFields::setCaption(QWidget* aEditor, const QString& aCaption)
{
    QFormLayout* form = nullptr;
    if (QWidget* row = rowWidget(aEditor, FRows, &form))
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(row)))
            if (label->text().compare(aCaption, Qt::CaseInsensitive) != 0)
                label->setText(aCaption);
}

void TQGPersonDataFields::UpdateControls()
{
    if (FLockCount > 0 || !FDataLoaded)
        return;
    FSettings.HasSpouse = FHasSpouse;
    FSettings.AllowSocialSecurity = FAllowSocialSecurity;
    FView = PersonViewFor(FInputs, PlanFacts(), FSettings);
    const TQGPersonView& v = FView;
    setCaption(curPaycheckIncome, v.PaycheckIncomeCaption);
    setRow(curLifeExpectAddYears, v.LifeExpectAddYears);
    setRow(curLifeExpectAge, v.LifeExpectAge);
    setRow(curLifeExpectProb, v.LifeExpectProb);
    lgSocialSecurity->setVisible(v.SocialSecurity);
    setRow(pueSocialSecurityValueMethod, v.SSValueGroup);
    setRow(curSocialSecurityStartAge, v.SSStartAge);
    setRow(curSSFRAValuePresent, v.SSFRAValuePresent);
    setRow(curSSFRAValueFRA, v.SSFRAValueFRA);
    setRow(curSSSpecificValue, v.SSSpecificValue);

    setRow(lliPlanWarningNote, v.PlanWarning);
    lliPlanWarningNote->setText(PlanFacts().PlanWarning);
    btnPlanConfig->setVisible(v.PlanConfigButton);
    // The date rows carry their years-of-service button; the whole row comes and goes.
    setRow(dteDOE->parentWidget(), v.DOE);
    setRow(curYOSThroughDate, v.YOSForDate);
    setRow(dteYOSDate->parentWidget(), v.YOSForDate);
    lgDBPlanFields->setVisible(v.DBGroup && (v.DBSpousesDOB || v.DBAddFunds || v.DBAddYOSCrediting || v.DBAddYOSQualifying));
    setRow(dteDBSpousesDOB, v.DBSpousesDOB);
    setRow(curDBAddFunds, v.DBAddFunds);
    setRow(curDBAddYOSCrediting, v.DBAddYOSCrediting);
    setRow(curDBAddYOSQualifying, v.DBAddYOSQualifying);
    setCaption(curDBAddYOSCrediting, v.DBAddYOSCreditingCaption);
    setCaption(curDBAddYOSQualifying, v.DBAddYOSQualifyingCaption);

    lgDCPlanFields->setVisible(v.DCGroup);
    setCaption(curDCPreTaxActBalance, v.PreTaxBalanceCaption);
    setCaption(curDCPreTaxElectivePercent, v.PreTaxElectiveCaption);
    curDCPreTaxElectivePercent->setVisible(v.PreTaxPercent);
    curDCPreTaxElectiveDollar->setVisible(v.PreTaxDollar);
    lliDCPreTaxMaxContrib->setVisible(v.PreTaxMax);
    setRow(btnDCPreTaxContrib->parentWidget(), v.PreTaxPercent || v.PreTaxDollar || v.PreTaxMax);
    setRow(spnDCPreTaxPercentOfMax, v.PercentOfMax);
    setRow(curDCPreTaxYearsBeforeChange, v.PreTaxYearsBeforeChange);
    setCaption(curDCNewPreTaxElectivePercent, v.NewPreTaxElectiveCaption);
    curDCNewPreTaxElectivePercent->setVisible(v.NewPreTaxPercent);
    curDCNewPreTaxElectiveDollar->setVisible(v.NewPreTaxDollar);
    lliDCNewPreTaxMaxContrib->setVisible(v.NewPreTaxMax);
    setRow(curDCNewPreTaxElectivePercent->parentWidget(), v.PreTaxYearsBeforeChange);
    lgDCRothAct->setVisible(v.RothGroup);
    setCaption(curDCRothActBalance, v.RothBalanceCaption);
    setCaption(curDCRothElectivePercent, v.RothElectiveCaption);
    curDCRothElectivePercent->setVisible(v.RothPercent);
    curDCRothElectiveDollar->setVisible(v.RothDollar);
    lliDCRothMaxContrib->setVisible(v.RothMax);
    setRow(curDCPreRetireROR, v.DCPreRetireROR);
    setRow(pueDCERContrib, v.ERContribDropDown);
    if (v.ERContribDropDown) {
        FfrmQGERContrib->SetShowMatch(PlanFacts().ERMatchEditable);
        FfrmQGERContrib->SetShowPercent(PlanFacts().ERPercentEditable);
        // Tiers or dollars of the plan that no entry has replaced yet are described by the plan.
        QString planText;
        if (engine::TDCAccount* dc = FPerson.DCAct(); dc && dc->DCPlan()) {
            const plans::TDCERContrib& er = dc->DCPlan()->ERContrib();
            if (er.HasTiers() || er.HasDollarContrib() || er.MatchMaxDollar != 0)
                planText = dc->DCPlan()->GetERContribDescrip(FInputs.ProfitSharingClass, false);
        }
        FfrmQGERContrib->SetPlanText(planText);
        pueDCERContrib->setText(FfrmQGERContrib->SummaryText());
        pueDCERContrib->setToolTip(FfrmQGERContrib->SummaryText());
    }
    setRow(curDCPreTaxERContribPercent, v.ERContribPercent);

    lgActPayout->setVisible(v.PayoutGroup);
    setRow(lcbDBUseForRetireIncome, v.UseForRetireIncome);
    setRow(icbActPayoutMethod, v.PayoutMethod);
    setRow(curActPayoutROR, v.PayoutROR);
    setCaption(curActPayoutROR, v.PayoutRORCaption);
    curActPayoutROR->setMaximum(v.PayoutRORMax);
    setRow(icbAnnuityReduceMethod, v.AnnuityReduceMethod);
    setRow(curAnnuityReduceValue, v.AnnuityReduceValue);
    setCaption(curAnnuityReduceValue, v.AnnuityReduceValueCaption);
    setRow(curActPayoutPercent, v.PayoutPercent);
    setCaption(curActPayoutPercent, v.PayoutPercentCaption);
    setRow(curActPreTaxPayoutDollar, v.PreTaxPayoutDollar);
    setRow(icbActPayoutStartMethod, v.PayoutStartMethod);
    setRow(curActPayoutStartValue, v.PayoutStartValue);
    setRow(dteActPayoutStartDate, v.PayoutStartDate);
    // The clamped rate is the input from now on.
    FInputs.PayoutROR = curActPayoutROR->value();
}

void TQGPersonDataFields::AfterCalcUpdateControls()
{
    if (!FDataLoaded)
        return;
    const bool dc = FView.DCGroup;
    QString text;
    if (engine::TDCAccount* act = dc ? FPerson.DCAct() : nullptr) {
        text = core::Format(QStringLiteral("%.0m"), {act->RetireActBalance()});
    }
    setRow(lliDBRetireBalances, !text.isEmpty());
    lliDBRetireBalances->setText(text);
}

} // namespace qarn::quickgap
