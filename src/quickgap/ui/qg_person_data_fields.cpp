#include "quickgap/ui/qg_person_data_fields.h"

#include "clients/client_data_store.h"
#include "clients/ui/plan_pick_combo.h"
#include "core/clock.h"
#include "core/command_line.h"
#include "core/diagnostic_log.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/mem_ini.h"
#include "core/reporter.h"
#include "core/ui/edit_validate.h"
#include "core/ui/help_context.h"
#include "core/ui/layout_looks.h"
#include "core/ui/menu_alignment.h"
#include "core/ui/modal_background.h"
#include "core/ui/ui_queue.h"
#include "core/ui/wrapped_label.h"
#include "db/db_dataset.h"
#include "engine/accounts/social_security_act.h"
#include "engine/pension/db_account.h"
#include "engine/pension/db_cash_account.h"
#include "engine/pension/dc_account.h"
#include "engine/pension/pension_account.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "plans/dc_er_contrib.h"
#include "plans/pension_plan.h"
#include "plans/pension_plan_data.h"
#include "platform/script/script_engine.h"
#include "quickgap/qg_ss_value.h"
#include "quickgap/ui/calc_years_dialog.h"
#include "quickgap/ui/qg_editors.h"
#include "quickgap/ui/qg_er_contrib_panel.h"
#include "quickgap/ui/qg_method_dialogs.h"
#include "scripting/prompt_custom_define.h"
#include "scripting/ui/custom_prompt_form.h"
#include "settings/config_registry.h"
#include "settings/default_setup.h"
#include "settings/pension_config.h"
#include "socialsecurity/ss_data_store.h"
#include "socialsecurity/ss_scenarios.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QCompleter>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarn::quickgap {

namespace {

using plans::TPensionPlanType;
using M = TRetireActDepMethod;

const QStringList kMonths = {"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};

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
    core::AlignMenuRightUnder(b, aMenu);
    b->setAutoRaise(true);
    return b;
}

// Items marked to stay open toggle without closing the menu, so that several can be set in one go.
constexpr const char* kStaysOpenProperty = "qgStaysOpen";

class QGStayOpenMenu : public QMenu {
public:
    using QMenu::QMenu;

protected:
    void mouseReleaseEvent(QMouseEvent* aEvent) override
    {
        QAction* a = actionAt(aEvent->position().toPoint());
        if (a && a->isEnabled() && a->property(kStaysOpenProperty).toBool()) {
            a->trigger();
            return;
        }
        QMenu::mouseReleaseEvent(aEvent);
    }
};

const QString kCustomPromptSection = QStringLiteral("CustomPromptData_");
const QString kQuestionSection = QStringLiteral("PensionQuestions_");
// Every question's answers form their own exclusive group, numbered across all persons.
int sQuestionGroupIndex = 10000;

} // namespace

TQGPersonDataFields::TQGPersonDataFields(QWidget* aFrame, clients::TdmMaster& aMaster, engine::TRetireCalcs& aRetireCalcs,
                                         engine::TRetirePerson& aPerson, QWidget* aParentTab)
    : QObject(aFrame), FMaster(aMaster), FRetireCalcs(aRetireCalcs), FPerson(aPerson), FCS(aPerson.ClientSpouse()), FFrame(aFrame),
      FParentTab(aParentTab)
{
    FHasSpouse = FCS == TClientSpouse::csSpouse;
    if (FCS == TClientSpouse::csClient)
        FSSScenarios = std::make_unique<socialsecurity::TSSScenarios>();
    createMenus();
    createEditors();
    FfrmCustomPrompts = new scripting::TfrmCustomGUIPrompts(this, lgCustomPrompts);
    FfrmCustomPrompts->setObjectName(suffixed(QStringLiteral("frmCustomPrompts"), FCS));
    // A plan's form script reads the person it belongs to.
    FfrmCustomPrompts->AddScriptObject(QStringLiteral("Person"), [this](script::TatPascalScripter& aEngine, const QString& aName) {
        script::TatClass* cls = aEngine.ClassOfType(std::type_index(typeid(FPerson)));
        if (!cls)
            cls = aEngine.ClassOfType(std::type_index(typeid(engine::TRetirePersonBase)));
        if (cls)
            aEngine.AddObjectValue(aName, aEngine.ObjectValueOf(dynamic_cast<void*>(&FPerson), cls));
    });
    FfrmCustomPrompts->OnDataChanged = [this](scripting::TfrmCustomPromptBaseForm*) {
        if (FLockCount == 0)
            customPromptsChanged();
    };
    FfrmCustomPrompts->OnSetControlVisible = [this](scripting::TfrmCustomPromptBaseForm*, QWidget* aControl, bool aVisible) {
        FfrmCustomPrompts->SetRowVisible(aControl, aVisible);
    };
    FfrmCustomPrompts->OnDataBeingModifed = [this](scripting::TfrmCustomPromptBaseForm*) {
        if (CustomPromptsShown())
            FfrmCustomPrompts->RunScript();
    };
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
    // One contribution settings menu serves the four contributions; it is prepared for the one
    // it opens on.
    FContribMenu = new QGStayOpenMenu(FFrame);
    FContribMenu->setObjectName(suffixed(QStringLiteral("dxpmContribSettings"), FCS));
    using Item = TQGContribMenuItem;
    auto item = [this](Item aItem, const char* aName, const char* aText, QActionGroup* aGroup, bool aStaysOpen) {
        QAction* a = FContribMenu->addAction(QString::fromUtf8(aText));
        a->setObjectName(suffixed(QString::fromLatin1(aName), FCS));
        a->setCheckable(true);
        a->setProperty(kStaysOpenProperty, aStaysOpen);
        if (aGroup)
            aGroup->addAction(a);
        FContribItems[static_cast<std::size_t>(aItem)] = a;
        connect(a, &QAction::triggered, this, [this, aItem](bool aChecked) { contribMenuClick(aItem, aChecked); });
    };
    FContribSections[0] = FContribMenu->addSection(QStringLiteral("Contribution Method"));
    auto* methods = new QActionGroup(FContribMenu);
    item(Item::cmiPercentOfIncome, "dxblbPercentOfIncome", "&Percent of Income", methods, false);
    item(Item::cmiDollarValue, "dxblbDollarValue", "&Dollars per Paycheck", methods, false);
    item(Item::cmiMaxContrib, "dxblbMaxContrib", "&Maximum Contribution", methods, false);
    FContribSections[1] = FContribMenu->addSection(QStringLiteral("Change Contribution"));
    item(Item::cmiChangeFutureContrib, "dxblbChangeFutureContrib", "&Change Future Contributions", nullptr, true);
    FContribSections[2] = FContribMenu->addSection(QStringLiteral("Contribution Increase Method"));
    auto* incs = new QActionGroup(FContribMenu);
    item(Item::cmiIncNone, "dxblbDCIncContribNone", "&No Increase", incs, true);
    item(Item::cmiIncValue, "dxblbDCIncContribValue", "Increase Contribution by &Value", incs, true);
    item(Item::cmiIncPercent, "dxblbDCIncContribPercent", "&Increase Contribution by Percentage", incs, true);
    FContribSections[3] = FContribMenu->addSection(QStringLiteral("Limit Increase"));
    auto* limits = new QActionGroup(FContribMenu);
    item(Item::cmiTermNumYears, "dxblbDCIncTermNumYears", "Number of &Years", limits, true);
    item(Item::cmiTermMaxValue, "dxblbDCIncTermMaxValue", "Ma&ximum Increase", limits, true);
    FContribMenu->addSeparator();
    item(Item::cmiHasMaxContrib, "dxblbDCContribHasMaxContrib", "&Has Maximum Contribution", nullptr, true);

    FPlanConfigMenu = new QGStayOpenMenu(FFrame);
    FPlanConfigMenu->setObjectName(suffixed(QStringLiteral("dxpmRetirePlanConfig"), FCS));
    FPlanConfigMenu->addSection(QStringLiteral("DB Plan Config"))->setObjectName(QStringLiteral("sepDBPlanConfig"));
    auto toggle = [this](const char* aName, const char* aText, bool TQGPersonInputs::*aField) {
        QAction* a = FPlanConfigMenu->addAction(QString::fromLatin1(aText));
        a->setObjectName(QString::fromLatin1(aName));
        a->setCheckable(true);
        a->setProperty(kStaysOpenProperty, true);
        connect(a, &QAction::triggered, this, [this, aField](bool on) {
            FInputs.*aField = on;
            // The toggles show or hide rows; the person's prompts follow.
            doDataChanged(true);
        });
        return a;
    };
    toggle("dxblbDBShowAddFunds", "Show Additional Funds", &TQGPersonInputs::DBShowAddFunds);
    toggle("dxblbDBShowAddYOSCrediting", "Show Additional Crediting YOS", &TQGPersonInputs::DBShowAddYOS);
    toggle("dxblbDBShowAddYOSQualifying", "Show Additional Qualifying YOS", &TQGPersonInputs::DBShowAddYOSQualifying);
    FPlanConfigMenu->addSection(QStringLiteral("Cash Distribution Config"))->setObjectName(QStringLiteral("sepCashDistConfig"));
    toggle("dxblbShowActStartPayout", "Show Start Payout Method", &TQGPersonInputs::DCShowPayoutStartMethod);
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
    // The paycheck or month of the raise is set in a drop-down under the raise editor; the
    // hidden spin keeps its value for the inputs.
    btnRaiseCheckNo = new QToolButton(p);
    btnRaiseCheckNo->setObjectName(name("btnRaiseCheckNo"));
    btnRaiseCheckNo->setText(QStringLiteral("..."));
    btnRaiseCheckNo->setToolTip(QStringLiteral("Raise Information|The paycheck, or the month, on which the yearly raise takes effect"));
    addRow(root, QStringLiteral("Expected Average Raises"), withButton(curAvgRaise, btnRaiseCheckNo));
    spnRaiseCheckNo = MakeSpinEdit(p, name("spnRaiseCheckNo"), 1, 52, 45);
    spnRaiseCheckNo->hide();
    FfrmRaiseCheckNo = new TfrmQGRaiseCheckNo(FFrame);
    FfrmRaiseCheckNo->setObjectName(name("frmRaiseCheckNo"));
    FfrmRaiseCheckNo->OnClose = [this] {
        if (FfrmRaiseCheckNo->RaiseCheckNo() == spnRaiseCheckNo->value())
            return;
        spnRaiseCheckNo->setValue(FfrmRaiseCheckNo->RaiseCheckNo());
        editorExit();
    };
    connect(btnRaiseCheckNo, &QToolButton::clicked, this, [this] { ShowRaiseCheckNo(); });
    curAvgRaise->installEventFilter(this);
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
    icbSocialSecurityModels = MakeListEdit(p, name("icbSocialSecurityModels"), {});
    icbSocialSecurityModels->setMinimumWidth(200);
    icbSocialSecurityModels->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    addRow(ss, QStringLiteral("Scenario"), icbSocialSecurityModels);

    QFormLayout* plan = addGroup(root, QStringLiteral("lgRetirePlan"), QStringLiteral("Retirement Plan Information"), &lgRetirePlan);
    icbRetirePlan = new clients::TPlanPickCombo(FMaster, clients::TdmMaster::TPlanPickList::PensionPlansNoFed, p);
    icbRetirePlan->setObjectName(name("icbRetirePlan"));
    icbRetirePlan->setMinimumWidth(260);
    // Wide enough for the long names of the sample plans ("Sample Ohio Public Employees Plan
    // (Traditional)"); the form keeps its fields at their size hint.
    icbRetirePlan->Combo()->setMinimumContentsLength(44);
    if (core::IsDebugMode())
        ShowPlanGrid(*icbRetirePlan->Combo());
    btnPlanConfig = menuButton(p, name("btnPlanConfig"), FPlanConfigMenu);
    btnPlanConfig->setToolTip(QStringLiteral("Retirement Plan Configuration"));
    // The plan's caption stands above it, so that the drop-down has the group's whole width for
    // long plan names.
    auto* planCaption = new QLabel(QStringLiteral("Retirement Plan"), p);
    planCaption->setBuddy(icbRetirePlan->Combo());
    plan->addRow(planCaption);
    QWidget* planRow = withButton(icbRetirePlan, btnPlanConfig);
    plan->addRow(planRow);
    FRows.emplace_back(planRow, plan);
    // The note and its help link share one row.
    auto* planWarning = new QWidget(p);
    planWarning->setObjectName(name("pnlPlanWarning"));
    auto* planWarningLay = new QVBoxLayout(planWarning);
    planWarningLay->setContentsMargins(0, 0, 0, 0);
    lliPlanWarningNote = new core::ui::TFixedWidthWrappedLabel(300, planWarning);
    lliPlanWarningNote->setObjectName(name("lliPlanWarningNote"));
    planWarningLay->addWidget(lliPlanWarningNote);
    // The plan's warning points to the help topic that explains dates of employment.
    flbPlanWarningLink = new QLabel(QStringLiteral("<a href=\"#help\">Click here</a> for more information."), planWarning);
    flbPlanWarningLink->setObjectName(name("flbPlanWarningLink"));
    flbPlanWarningLink->setTextFormat(Qt::RichText);
    flbPlanWarningLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(flbPlanWarningLink, &QLabel::linkActivated, this, [] { core::ShowHelpTopic(kPlanWarningHelpTopic); });
    planWarningLay->addWidget(flbPlanWarningLink);
    addRow(plan, QStringLiteral("Note"), planWarning);
    dteDOE = new TQGDateEdit(p, name("dteDOE"), true, core::EncodeDate(1935, 1, 1), core::EncodeDate(2100, 12, 31));
    btnYOSMethod = menuButton(p, name("btnYOSMethod"), nullptr);
    addRow(plan, QStringLiteral("Entered Plan Date"), withButton(dteDOE, btnYOSMethod));
    core::ConfigDateEditCheck(dteDOE, QStringLiteral("Entered Plan Date"));
    QFormLayout* yos = addGroup(plan, QStringLiteral("lgYOSForDate"), QStringLiteral("Years-of-Service (YOS) for Date"), &lgYOSForDate);
    curYOSThroughDate = MakeNumberEdit(p, name("curYOSThroughDate"), 2, 0, 99.99, {}, {}, 50);
    addRow(yos, QStringLiteral("# of YOS"), curYOSThroughDate);
    dteYOSDate = new TQGDateEdit(p, name("dteYOSDate"), false, core::EncodeDate(1950, 1, 1), core::Clock::today());
    btnYOSDateMethod = menuButton(p, name("btnYOSDateMethod"), nullptr);
    addRow(yos, QStringLiteral("Date YOS Completed"), withButton(dteYOSDate, btnYOSDateMethod));
    // The plan's warning on the date of employment stands under the dates, as its own row.
    lliDOEPlanWarning = new core::ui::TFixedWidthWrappedLabel(200, p);
    lliDOEPlanWarning->setObjectName(name("lliDOEPlanWarning"));
    plan->addRow(lliDOEPlanWarning);
    FRows.emplace_back(lliDOEPlanWarning, plan);
    plan->setRowVisible(lliDOEPlanWarning, false);
    for (auto [editor, button] : {std::pair{dteDOE, btnYOSMethod}, std::pair{dteYOSDate, btnYOSDateMethod}}) {
        button->setPopupMode(QToolButton::DelayedPopup);
        button->setArrowType(Qt::DownArrow);
        button->setToolTip(QStringLiteral("Years of Service (Ctrl+Enter: Plan History, Ctrl+Down: Method)"));
        connect(button, &QToolButton::clicked, this, [this, editor = editor] { YOSButtonClicked(editor); });
        attachYOSEditor(editor);
    }

    lgCustomPrompts = new QGroupBox(QStringLiteral("Custom Fields"), p);
    lgCustomPrompts->setObjectName(name("lgCustomPrompts"));
    plan->addRow(lgCustomPrompts);

    QFormLayout* db = addGroup(plan, QStringLiteral("lgDBPlanFields"), QStringLiteral("Defined Benefit fields"), &lgDBPlanFields);
    dteDBSpousesDOB = new TQGDateEdit(p, name("dteDBSpousesDOB"), true, MinBirthDate(), MaxBirthDate());
    addRow(db, QStringLiteral("Spouse's DOB"), dteDBSpousesDOB);
    curDBAddFunds = MakeNumberEdit(p, name("curDBAddFunds"), 0, 0, 999999, QStringLiteral("$"), {}, 80);
    addRow(db, QStringLiteral("Additional Funds"), curDBAddFunds);
    curDBAddYOSCrediting = MakeNumberEdit(p, name("curDBAddYOSCrediting"), 2, 0, 99, {}, {}, 80);
    addRow(db, QStringLiteral("Additional Crediting YOS"), curDBAddYOSCrediting);
    curDBAddYOSQualifying = MakeNumberEdit(p, name("curDBAddYOSQualifying"), 2, 0, 99, {}, {}, 80);
    addRow(db, QStringLiteral("Additional Qualifying YOS"), curDBAddYOSQualifying);

    QFormLayout* dc = addGroup(plan, QStringLiteral("lgDCPlanFields"), QStringLiteral("Defined Contribution Fields, Combined Values"),
                               &lgDCPlanFields);
    using T = TDCContribTime;
    using A = TDCActType;
    // The increase rows of one deferral; aPrefix is "PreTax" or "Roth".
    auto increaseRows = [&](QFormLayout* aForm, const QString& aPrefix, TIncreaseEditors& aInc) {
        auto n = [&](const char* aRest) { return suffixed(QStringLiteral("curDC") + aPrefix + QString::fromLatin1(aRest), FCS); };
        aInc.Percentage = MakeNumberEdit(p, n("ContribIncPercentage"), 4, 0, 25, {}, QStringLiteral("%"), 80);
        addRow(aForm, QStringLiteral("Annual Percentage Increase"), aInc.Percentage);
        aInc.Dollar = MakeNumberEdit(p, n("ContribIncDollar"), 2, 0, 999999, QStringLiteral("$"), {}, 80);
        addRow(aForm, QStringLiteral("Annual Increase per Paycheck"), aInc.Dollar);
        aInc.Percent = MakeNumberEdit(p, n("ContribIncPercent"), 4, 0, 10, {}, QStringLiteral("%"), 80);
        addRow(aForm, QStringLiteral("Annual Increase in Percent"), aInc.Percent);
        aInc.Years = MakeSpinEdit(p, suffixed(QStringLiteral("spnDC") + aPrefix + QStringLiteral("ContribIncYears"), FCS), 1, 99, 45);
        addRow(aForm, QStringLiteral("# of Years"), aInc.Years);
        aInc.MaxIncPercent = MakeNumberEdit(p, n("ContribIncMaxIncPercent"), 2, 0, 90, {}, QStringLiteral("%"), 70);
        addRow(aForm, QStringLiteral("Max. Increase"), aInc.MaxIncPercent);
        aInc.MaxIncDollar = MakeNumberEdit(p, n("ContribIncMaxIncDollar"), 0, 0, 999999, QStringLiteral("$"), {}, 70);
        addRow(aForm, QStringLiteral("Max. Increase"), aInc.MaxIncDollar);
        aInc.MaxPercent = MakeNumberEdit(p, n("ContribIncMaxPercent"), 2, 0, 90, {}, QStringLiteral("%"), 70);
        addRow(aForm, QStringLiteral("Max. Contribution"), aInc.MaxPercent);
        aInc.MaxDollar = MakeNumberEdit(p, n("ContribIncMaxDollar"), 0, 0, 999999, QStringLiteral("$"), {}, 70);
        addRow(aForm, QStringLiteral("Max. Contribution"), aInc.MaxDollar);
    };

    QFormLayout* pre = addGroup(dc, QStringLiteral("lgDCPreTax"), QStringLiteral("Pre-Tax Account"), &lgDCPreTax);
    curDCPreTaxActBalance = MakeNumberEdit(p, name("curDCPreTaxActBalance"), 0, 0, 999999999, QStringLiteral("$"), {}, 90);
    addRow(pre, QStringLiteral("Pre-Tax Account Balance"), curDCPreTaxActBalance);
    lliDCEEMandaotryContrib = new QLabel(p);
    lliDCEEMandaotryContrib->setObjectName(name("lliDCEEMandaotryContrib"));
    lliDCEEMandaotryContrib->setWordWrap(true);
    addRow(pre, QString(), lliDCEEMandaotryContrib);
    addRow(pre, QStringLiteral("Pre-Tax Elective Contribution"),
           contribRow(T::dcctToday, A::dcatPreTax, "curDCPreTaxElectivePercent", "curDCPreTaxElectiveDollar", "lliDCPreTaxMaxContrib",
                      "btnDCPreTaxMaxContrib", curDCPreTaxElectivePercent, curDCPreTaxElectiveDollar, lliDCPreTaxMaxContrib));
    spnDCPreTaxPercentOfMax = MakeSpinEdit(p, name("spnPercentOfMax"), 0, 100, 60);
    spnDCPreTaxPercentOfMax->setSingleStep(10);
    spnDCPreTaxPercentOfMax->setSuffix(QStringLiteral("%"));
    addRow(pre, QStringLiteral("% of Max. to Pre-Tax Act"), spnDCPreTaxPercentOfMax);
    curDCPreTaxYearsBeforeChange = MakeNumberEdit(p, name("curDCPreTaxYearsBeforeChange"), 1, 0, 99, {}, {}, 60);
    addRow(pre, QStringLiteral("# of Years Before Changing Contrib"), curDCPreTaxYearsBeforeChange);
    addRow(pre, QStringLiteral("Future Pre-Tax Elective Contribution"),
           contribRow(T::dcctFuture, A::dcatPreTax, "curDCNewPreTaxElectivePercent", "curDCNewPreTaxElectiveDollar",
                      "lliDCNewPreTaxMaxContrib", "btnDCNewPreTaxMaxContrib", curDCNewPreTaxElectivePercent, curDCNewPreTaxElectiveDollar,
                      lliDCNewPreTaxMaxContrib));
    increaseRows(pre, QStringLiteral("PreTax"), FPreTaxInc);

    QFormLayout* roth = addGroup(dc, QStringLiteral("lgDCRothAct"), QStringLiteral("Roth Account"), &lgDCRothAct);
    curDCRothActBalance = MakeNumberEdit(p, name("curDCRothActBalance"), 0, 0, 999999999, QStringLiteral("$"), {}, 90);
    addRow(roth, QStringLiteral("Roth Account Balance"), curDCRothActBalance);
    addRow(roth, QStringLiteral("Roth Contribution"),
           contribRow(T::dcctToday, A::dcatRoth, "curDCRothElectivePercent", "curDCRothElectiveDollar", "lliDCRothMaxContrib",
                      "btnDCRothMaxContrib", curDCRothElectivePercent, curDCRothElectiveDollar, lliDCRothMaxContrib));
    curDCRothYearsBeforeChange = MakeNumberEdit(p, name("curDCRothYearsBeforeChange"), 1, 0, 99, {}, {}, 60);
    addRow(roth, QStringLiteral("# of Years Before Changing Contrib"), curDCRothYearsBeforeChange);
    addRow(roth, QStringLiteral("Future Roth Elective Contrib."),
           contribRow(T::dcctFuture, A::dcatRoth, "curDCNewRothElectivePercent", "curDCNewRothElectiveDollar", "lliDCNewRothMaxContrib",
                      "btnDCNewRothMaxContrib", curDCNewRothElectivePercent, curDCNewRothElectiveDollar, lliDCNewRothMaxContrib));
    increaseRows(roth, QStringLiteral("Roth"), FRothInc);
    curDCPreRetireROR = MakeNumberEdit(p, name("curDCPreRetireROR"), 4, 0, 12, {}, QStringLiteral("%"), 80);
    addRow(dc, QStringLiteral("Pre-Retirement Rate of Return"), curDCPreRetireROR);
    icbDCEEProfitSharingClass = MakeListEdit(p, name("icbDCEEProfitSharingClass"), {});
    icbDCEEProfitSharingClass->setMinimumWidth(110);
    addRow(dc, QStringLiteral("Employee Class"), icbDCEEProfitSharingClass);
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
    // One row per account whose balance at retirement is shown, made after each calculation.
    lgRetireBalances = new QWidget(p);
    lgRetireBalances->setObjectName(name("lgRetireBalances"));
    FRetireBalancesGrid = new QGridLayout(lgRetireBalances);
    FRetireBalancesGrid->setContentsMargins(0, 0, 0, 0);
    liRetireBalancesCaption = new QLabel(QStringLiteral("Estimated Balance at Retirement"), lgRetireBalances);
    liRetireBalancesCaption->setObjectName(name("liRetireBalancesCaption"));
    FRetireBalancesGrid->addWidget(liRetireBalancesCaption, 0, 0, 1, 2);
    // A row with an empty caption: with a row spanning both columns, hiding other rows of the
    // form writes past its row table in Qt 6.4.
    addRow(payout, QString(), lgRetireBalances);
    setRow(lgRetireBalances, false);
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
    // A market-responsive payout's asset allocation and time horizon (each offers only None).
    icbPayoutAssetAlloc = MakeListEdit(p, name("icbPayoutAssetAlloc"), {});
    icbPayoutAssetAlloc->addItem(QString::fromLatin1(plans::TRetirePayoutAssetAllocTexts[0]), 0);
    icbPayoutAssetAlloc->setMinimumWidth(150);
    addRow(payout, QStringLiteral("Asset Allocation"), icbPayoutAssetAlloc);
    icbPayoutTimeHorz = MakeListEdit(p, name("icbPayoutTimeHorz"), {});
    icbPayoutTimeHorz->addItem(QString::fromLatin1(plans::TRetirePayoutTimeHorizonsTexts[0]), 0);
    icbPayoutTimeHorz->setMinimumWidth(80);
    addRow(payout, QStringLiteral("Asset Allocation"), icbPayoutTimeHorz);
    lliMarketResponseNote = new QLabel(p);
    lliMarketResponseNote->setObjectName(name("lliMarketResponseNote"));
    addRow(payout, QString(), lliMarketResponseNote);
    curActPreTaxPayoutDollar = MakeNumberEdit(p, name("curActPreTaxPayoutDollar"), 0, 0, 999999, QStringLiteral("$"), {}, 60);
    addRow(payout, QStringLiteral("Monthly Distribution Value"), curActPreTaxPayoutDollar);
    curActRothPayoutDollar = MakeNumberEdit(p, name("curActRothPayoutDollar"), 0, 0, 999999, QStringLiteral("$"), {}, 60);
    addRow(payout, QStringLiteral("Roth Monthly Distribution Value"), curActRothPayoutDollar);
    icbActPayoutStartMethod = MakeListEdit(
        p, name("icbActPayoutStartMethod"),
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
    for (QComboBox* c : {icbRetireMonth, icbLifeExpectMethod, icbAnnuityReduceMethod, icbActPayoutMethod, icbActPayoutStartMethod,
                         icbSocialSecurityModels, icbDCEEProfitSharingClass})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { editValueChanged(false); });
    // Ctrl+Enter in the plan editor edits the plan or the plan setup.
    icbRetirePlan->Combo()->installEventFilter(this);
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
    // The claiming models are the client's, offered when the analysis holds at least one.
    const bool models = FCS == TClientSpouse::csClient && icbSocialSecurityModels->count() > 1;
    const int wanted = models ? 5 : 4;
    const int before = ListValue(icbSocialSecurityMethod, 0);
    if (icbSocialSecurityMethod->count() != wanted) {
        ++FLockCount;
        icbSocialSecurityMethod->clear();
        int v = 0;
        for (const char* t : {"Do Not Calculate", "Retirement or 62 (Latter of)", "Age No Penalty Occurs", "Specified Age"})
            icbSocialSecurityMethod->addItem(QString::fromLatin1(t), v++);
        if (models)
            icbSocialSecurityMethod->addItem(QStringLiteral("Corvane Social Security Models"),
                                             static_cast<int>(TSocialSecurityStartMethod::sssmScenario));
        --FLockCount;
    }
    const bool wasScenario = before == static_cast<int>(TSocialSecurityStartMethod::sssmScenario);
    ++FLockCount;
    SetListValue(icbSocialSecurityMethod, wasScenario && !models ? static_cast<int>(TSocialSecurityStartMethod::sssmRetireAge) : before);
    if (icbSocialSecurityMethod->currentIndex() < 0)
        icbSocialSecurityMethod->setCurrentIndex(0);
    --FLockCount;
    FSSMethodsAssigned = true;
    if (wasScenario && !models) {
        FInputs.SSStartMethod = TSocialSecurityStartMethod::sssmRetireAge;
        if (FDataLoaded && FLockCount == 0)
            doDataChanged(false);
    }
}

void TQGPersonDataFields::UpdateSocialSecurityModels(bool aInvalidate)
{
    if (FCS != TClientSpouse::csClient || !FSSScenarios)
        return;
    const bool offeredBefore = icbSocialSecurityModels->count() > 1;
    const int chosen = ListValue(icbSocialSecurityModels, FInputs.SSModelID);
    ++FLockCount;
    icbSocialSecurityModels->clear();
    FSSScenarios->Clear();
    icbSocialSecurityModels->addItem(QStringLiteral("None"), -1);
    if (aInvalidate)
        FRetireCalcs.Invalidate();
    if (FdmSSData) {
        // The analysis' persons take the projection's pay, retirement and life expectancy, so that
        // the models describe the household the projection calculates.
        socialsecurity::TSocialSecurityData& d = FdmSSData->Data();
        engine::TRetirePerson& client = FRetireCalcs.Client();
        engine::TRetirePerson& spouse = FRetireCalcs.Spouse();
        // A spouse left out of the illustration has no dates of its own to lend.
        const bool hasSpouse = FRetireCalcs.HasSpouse();
        auto copy = [hasSpouse](socialsecurity::TSSPerson& aTo, engine::TRetirePerson& aFrom, engine::TRetirePerson& aPartner) {
            aTo.RetireAge = aFrom.RetireAgeInt();
            aTo.RetireMonth = aFrom.RetireMonth();
            aTo.Income.Income = aFrom.PayrollIncome();
            aTo.Income.PayPerYear = aFrom.PayPerYear();
            aTo.Income.SetRaises(aFrom.Raises());
            aTo.LifeExpectAge = aFrom.RetireLifeExpectAgeCalc();
            if (hasSpouse)
                aTo.SpouseLifeExpectDate = aPartner.RetireLifeExpectDate();
            aTo.Calculate();
        };
        copy(d.Client(), client, spouse);
        if (hasSpouse)
            copy(d.Spouse(), spouse, client);
        FdmSSData->LoadStoredScenarios(*FSSScenarios);
        for (int i = 0; i < FSSScenarios->Count(); ++i) {
            const socialsecurity::TSSScenario* model = (*FSSScenarios)[i];
            icbSocialSecurityModels->addItem(model->GetDescription(socialsecurity::TSSDescriptionType::ssdtShort), model->ID);
        }
    }
    SetListValue(icbSocialSecurityModels, chosen);
    if (icbSocialSecurityModels->currentIndex() < 0)
        icbSocialSecurityModels->setCurrentIndex(0);
    --FLockCount;
    if (!FSSMethodsAssigned || offeredBefore != (icbSocialSecurityModels->count() > 1))
        updateSSMethods();
    FInputs.SSModelID = ListValue(icbSocialSecurityModels, -1);
    if (!aInvalidate)
        return;
    // The account holds a copy of the chosen model while the start method asks for one.
    engine::TSocialSecurityAct& act = FPerson.SocialSecurity();
    const bool scenario = act.StartMethod() == TSocialSecurityStartMethod::sssmScenario;
    const socialsecurity::TSSScenario* model = ChosenSSModel();
    act.SetScenario(FdmSSData ? &FdmSSData->Data() : nullptr, scenario ? model : nullptr);
}

const socialsecurity::TSSScenario* TQGPersonDataFields::ChosenSSModel() const
{
    if (!FSSScenarios || !FdmSSData)
        return nullptr;
    const int id = ListValue(icbSocialSecurityModels, -1);
    return id > -1 ? FSSScenarios->ByID(id) : nullptr;
}

void TQGPersonDataFields::attachYOSEditor(TQGDateEdit* aEditor)
{
    aEditor->installEventFilter(this);
    aEditor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(aEditor, &QWidget::customContextMenuRequested, this,
            [this, aEditor](const QPoint& aAt) { FYOSMenu->popup(aEditor->mapToGlobal(aAt)); });
}

QWidget* TQGPersonDataFields::contribRow(TDCContribTime aTime, TDCActType aAct, const char* aPercent, const char* aDollar, const char* aMax,
                                         const char* aButton, QDoubleSpinBox*& aPercentEdit, QDoubleSpinBox*& aDollarEdit,
                                         QLabel*& aMaxLabel)
{
    QWidget* p = FParentTab;
    aPercentEdit = MakeNumberEdit(p, suffixed(QString::fromLatin1(aPercent), FCS), 4, 0, 90, {}, QStringLiteral("%"), 80);
    aDollarEdit = MakeNumberEdit(p, suffixed(QString::fromLatin1(aDollar), FCS), 2, 0, 999999, QStringLiteral("$"), {}, 80);
    aMaxLabel = new QLabel(QStringLiteral("Maximum"), p);
    aMaxLabel->setObjectName(suffixed(QString::fromLatin1(aMax), FCS));
    auto* button = new QToolButton(p);
    button->setObjectName(suffixed(QString::fromLatin1(aButton), FCS));
    button->setArrowType(Qt::DownArrow);
    button->setAutoRaise(true);
    button->setFixedSize(20, 20);
    button->setToolTip(QStringLiteral("Contribution Method"));
    connect(button, &QToolButton::clicked, this, [this, aTime, aAct, button] { popupContribMenu(aTime, aAct, button); });
    for (QDoubleSpinBox* e : {aPercentEdit, aDollarEdit}) {
        e->installEventFilter(this);
        FContribEditors.push_back({e, aTime, aAct});
    }
    auto* row = new QWidget(p);
    auto* lay = new QHBoxLayout(row);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    lay->addWidget(aPercentEdit);
    lay->addWidget(aDollarEdit);
    lay->addWidget(aMaxLabel);
    lay->addWidget(button);
    lay->addStretch(1);
    return row;
}

void TQGPersonDataFields::PrepareContribSettingsMenu(TDCContribTime aTime, TDCActType aAct)
{
    FDCContribTime = aTime;
    FDCActType = aAct;
    const TQGContribMenuState st = PrepareContribMenu(FInputs, aTime, aAct);
    using Item = TQGContribMenuItem;
    FContribSections[0]->setText(st.MethodCaption);
    for (int i = 0; i < QGContribMenuItemCount; ++i)
        FContribItems[static_cast<std::size_t>(i)]->setChecked(st.Down[static_cast<std::size_t>(i)]);
    FContribSections[1]->setVisible(st.ChangeSectionVisible);
    ContribMenuAction(Item::cmiChangeFutureContrib)->setVisible(st.ChangeSectionVisible);
    const Item incItems[] = {Item::cmiIncNone, Item::cmiIncValue, Item::cmiIncPercent};
    const Item limitItems[] = {Item::cmiTermNumYears, Item::cmiTermMaxValue, Item::cmiHasMaxContrib};
    FContribSections[2]->setVisible(st.IncSectionVisible);
    FContribSections[3]->setVisible(st.IncSectionVisible);
    for (Item i : incItems)
        ContribMenuAction(i)->setVisible(st.IncSectionVisible);
    for (Item i : limitItems)
        ContribMenuAction(i)->setVisible(st.IncSectionVisible);
    if (!st.IncSectionVisible)
        return;
    FContribSections[2]->setEnabled(st.IncEnabled);
    for (Item i : incItems)
        ContribMenuAction(i)->setEnabled(st.IncEnabled);
    FContribSections[3]->setEnabled(st.LimitEnabled);
    for (Item i : limitItems)
        ContribMenuAction(i)->setEnabled(st.LimitEnabled);
}

void TQGPersonDataFields::popupContribMenu(TDCContribTime aTime, TDCActType aAct, QWidget* aUnder)
{
    if (FLockCount > 0)
        return;
    // What the adviser typed counts before the menu changes the method.
    editorExit();
    PrepareContribSettingsMenu(aTime, aAct);
    FContribMenu->popup(aUnder->mapToGlobal(QPoint(0, aUnder->height())));
}

void TQGPersonDataFields::contribMenuClick(TQGContribMenuItem aItem, bool aChecked)
{
    if (FLockCount > 0)
        return;
    bool prepareAgain = false;
    if (!ContribMenuClick(FInputs, FDCContribTime, FDCActType, aItem, aChecked, prepareAgain))
        return;
    if (prepareAgain)
        PrepareContribSettingsMenu(FDCContribTime, FDCActType);
    pushToEditors();
    doDataChanged(false);
}

void TQGPersonDataFields::planEditorCtrlEnter()
{
    const int planID = std::max(0, icbRetirePlan->PlanID());
    if (plans::TPensionPlan::IsCustomPlan(planID)) {
        if (OnEditCustomRetirePlan)
            OnEditCustomRetirePlan(this, planID);
    } else if (OnEditSetup) {
        OnEditSetup(this, QStringLiteral("Gap Analysis:Retirement Plans"), QString());
    }
}

void TQGPersonDataFields::fillProfitSharingClasses()
{
    // The list follows the plan's classes; a class the plan does not know becomes the lowest rate.
    const TQGPlanFacts f = PlanFacts();
    ++FLockCount;
    QStringList have;
    for (int i = 0; i < icbDCEEProfitSharingClass->count(); ++i)
        have << icbDCEEProfitSharingClass->itemText(i);
    if (have != f.ProfitSharingClasses) {
        icbDCEEProfitSharingClass->clear();
        for (const QString& c : f.ProfitSharingClasses)
            icbDCEEProfitSharingClass->addItem(c, c);
    }
    bool known = false;
    for (const QString& c : f.ProfitSharingClasses)
        known = known || c.compare(FInputs.ProfitSharingClass, Qt::CaseInsensitive) == 0;
    if (!known && !f.ProfitSharingClasses.isEmpty())
        FInputs.ProfitSharingClass = f.LowestRateClass.isEmpty() ? f.ProfitSharingClasses.first() : f.LowestRateClass;
    icbDCEEProfitSharingClass->setCurrentIndex(icbDCEEProfitSharingClass->findText(FInputs.ProfitSharingClass, Qt::MatchFixedString));
    --FLockCount;
}

void ShowPlanGrid(QComboBox& aCombo)
{
    // With /debug the plans drop down as a grid of id and name, found by typing part of either.
    auto* model = qobject_cast<QStandardItemModel*>(aCombo.model());
    if (!model)
        return;
    model->setColumnCount(2);
    model->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("PlanID")});
    auto fillIDs = [&aCombo, model](int aFirst, int aLast) {
        for (int r = aFirst; r <= aLast; ++r)
            model->setItem(r, 1, new QStandardItem(aCombo.itemData(r).toString()));
    };
    fillIDs(0, model->rowCount() - 1);
    // The id goes in once the combo box has stored the new row's data.
    QComboBox* combo = &aCombo;
    QObject::connect(model, &QAbstractItemModel::rowsInserted, combo, [combo, fillIDs](const QModelIndex&, int aFirst, int aLast) {
        QTimer::singleShot(0, combo, [combo, fillIDs, aFirst, aLast] { fillIDs(aFirst, std::min(aLast, combo->count() - 1)); });
    });
    auto* view = new QTableView(&aCombo);
    view->setObjectName(QStringLiteral("grdPlans"));
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    aCombo.setView(view);
    // The view takes the model from the combo box: its columns are arranged afterwards.
    view->horizontalHeader()->moveSection(1, 0);
    view->setColumnWidth(1, 60);
    view->setColumnWidth(0, 300);
    view->setMinimumWidth(380);
    aCombo.setEditable(true);
    aCombo.setInsertPolicy(QComboBox::NoInsert);
    if (QCompleter* c = aCombo.completer()) {
        c->setFilterMode(Qt::MatchContains);
        c->setCompletionMode(QCompleter::PopupCompletion);
    }
}

void TQGPersonDataFields::ShowRaiseCheckNo()
{
    if (spnPaychecksPerYear->text().trimmed().isEmpty())
        spnPaychecksPerYear->setValue(12);
    FfrmRaiseCheckNo->SetPayPerYear(spnPaychecksPerYear->value());
    FfrmRaiseCheckNo->SetRaiseCheckNo(spnRaiseCheckNo->value());
    FfrmRaiseCheckNo->Popup(curAvgRaise);
}

bool TQGPersonDataFields::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    if (aEvent->type() == QEvent::KeyPress && aWatched == curAvgRaise) {
        const int k = static_cast<QKeyEvent*>(aEvent)->key();
        if (k == Qt::Key_Down || k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (k != Qt::Key_Down)
                emit curAvgRaise->editingFinished();
            ShowRaiseCheckNo();
            return true;
        }
    }
    if (aEvent->type() == QEvent::KeyPress && aWatched == icbRetirePlan->Combo()) {
        const auto* key = static_cast<QKeyEvent*>(aEvent);
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            planEditorCtrlEnter();
            return true;
        }
    }
    if (aEvent->type() == QEvent::KeyPress)
        for (const TContribEditor& c : FContribEditors)
            if (c.Editor == aWatched) {
                const int k = static_cast<QKeyEvent*>(aEvent)->key();
                if (k == Qt::Key_Down || k == Qt::Key_Return || k == Qt::Key_Enter) {
                    popupContribMenu(c.Time, c.Act, c.Editor);
                    return true;
                }
            }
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

void TQGPersonDataFields::popupYOSMenu(QWidget* aEditor) { FYOSMenu->popup(aEditor->mapToGlobal(QPoint(0, aEditor->height()))); }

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
    const TQGPlanFacts f = PlanFacts();
    auto action = [this](const char* aName) {
        return FPlanConfigMenu->findChild<QAction*>(QString::fromLatin1(aName), Qt::FindDirectChildrenOnly);
    };
    const bool isDB = f.Type == TPensionPlanType::pptDB;
    const bool isDC = f.Type == TPensionPlanType::pptDC;
    // The detail rows are offered here only while the settings do not always show them.
    const bool dbDetail = isDB && !FSettings.AlwaysShowAddFundsYOS && FSettings.ShowDetailFields;
    QAction* addFunds = action("dxblbDBShowAddFunds");
    QAction* crediting = action("dxblbDBShowAddYOSCrediting");
    QAction* qualifying = action("dxblbDBShowAddYOSQualifying");
    QAction* startPayout = action("dxblbShowActStartPayout");
    crediting->setVisible(dbDetail && f.OffersAddCrediting);
    if (crediting->isVisible())
        crediting->setText(QStringLiteral("Show ") + PersonViewFor(FInputs, f, FSettings).DBAddYOSCreditingCaption);
    qualifying->setVisible(dbDetail && f.OffersAddQualifying);
    if (qualifying->isVisible())
        qualifying->setText(QStringLiteral("Show ") + PersonViewFor(FInputs, f, FSettings).DBAddYOSQualifyingCaption);
    addFunds->setVisible(dbDetail && f.OffersAddFunds);
    const bool cash = !FSettings.AlwaysShowCashPayoutStart && (isDC || (isDB && f.HasCashDist));
    action("sepCashDistConfig")->setVisible(cash);
    startPayout->setVisible(cash);
    action("sepDBPlanConfig")->setVisible(addFunds->isVisible() || crediting->isVisible() || qualifying->isVisible() || cash);
    startPayout->setEnabled(cash && (isDC || FInputs.DBCashActAsIncome));
    addFunds->setChecked(FInputs.DBShowAddFunds);
    crediting->setChecked(FInputs.DBShowAddYOS);
    qualifying->setChecked(FInputs.DBShowAddYOSQualifying);
    startPayout->setChecked(FInputs.DCShowPayoutStartMethod);
    // A question's check item shows the answer the plan works with: the stored one, else the default.
    if (engine::TPensionAccount* act = planAccount())
        for (QAction* item : FRetireCustomMenu) {
            const scripting::TPromptConfigQuestionDef* q = item->menu() ? nullptr
                                                                        : act->Plan()->Custom().Questions.ByID(item->data().toInt());
            if (!q)
                continue;
            const scripting::TCustomQuestionAnswerValue* stored = act->Custom().Answers.ByQuestionID(q->QuestionID);
            const scripting::TPromptConfigQuestionDefAnswer* answer = stored ? nullptr : q->Answers.DefaultAnswer();
            item->setChecked(stored ? stored->Checked() : answer && answer->Checked);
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
    if (icbSocialSecurityModels->findData(p.SSModelID) >= 0)
        SetListValue(icbSocialSecurityModels, p.SSModelID);
    else
        SetListValue(icbSocialSecurityModels, -1);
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
    curDCRothYearsBeforeChange->setValue(p.Roth.YearsBeforeChange);
    curDCNewRothElectivePercent->setValue(p.Roth.NewElectivePercent);
    curDCNewRothElectiveDollar->setValue(p.Roth.NewElectiveDollar);
    for (auto [inc, d] : {std::pair{&FPreTaxInc, &p.PreTax}, std::pair{&FRothInc, &p.Roth}}) {
        inc->Percentage->setValue(d->IncPercentage);
        inc->Dollar->setValue(d->IncDollar);
        inc->Percent->setValue(d->IncPercent);
        inc->Years->setValue(std::max(1, d->IncYears));
        inc->MaxIncPercent->setValue(d->IncMaxIncPercent);
        inc->MaxIncDollar->setValue(d->IncMaxIncDollar);
        inc->MaxPercent->setValue(d->IncMaxPercent);
        inc->MaxDollar->setValue(d->IncMaxDollar);
    }
    curDCPreRetireROR->setValue(p.DCRate);
    fillProfitSharingClasses();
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
    curActRothPayoutDollar->setValue(p.RothPayoutDollar);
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
    if (FCS == TClientSpouse::csClient)
        p.SSModelID = ListValue(icbSocialSecurityModels, -1);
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
    p.Roth.YearsBeforeChange = curDCRothYearsBeforeChange->value();
    p.Roth.NewElectivePercent = curDCNewRothElectivePercent->value();
    p.Roth.NewElectiveDollar = curDCNewRothElectiveDollar->value();
    for (auto [inc, d] : {std::pair{&FPreTaxInc, &p.PreTax}, std::pair{&FRothInc, &p.Roth}}) {
        d->IncPercentage = inc->Percentage->value();
        d->IncDollar = inc->Dollar->value();
        d->IncPercent = inc->Percent->value();
        d->IncYears = inc->Years->value();
        d->IncMaxIncPercent = inc->MaxIncPercent->value();
        d->IncMaxIncDollar = inc->MaxIncDollar->value();
        d->IncMaxPercent = inc->MaxPercent->value();
        d->IncMaxDollar = inc->MaxDollar->value();
    }
    p.DCRate = curDCPreRetireROR->value();
    if (icbDCEEProfitSharingClass->currentIndex() >= 0)
        p.ProfitSharingClass = icbDCEEProfitSharingClass->currentText();
    p.ERPercent = curDCPreTaxERContribPercent->value();
    p.DBCashActAsIncome = lcbDBUseForRetireIncome->isChecked();
    p.PayoutMethod = static_cast<TRetirePayoutMethod>(ListValue(icbActPayoutMethod, static_cast<int>(p.PayoutMethod)));
    p.PayoutROR = curActPayoutROR->value();
    p.AnnuityReduceMethod = static_cast<TAnnuitySurvivorReduceMethod>(ListValue(icbAnnuityReduceMethod));
    p.AnnuityReduceValue = curAnnuityReduceValue->value();
    p.PayoutPercent = curActPayoutPercent->value();
    p.PreTaxPayoutDollar = curActPreTaxPayoutDollar->value();
    p.RothPayoutDollar = curActRothPayoutDollar->value();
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
    // Social Security: the client's claiming models come from the client's analysis.
    if (FCS == TClientSpouse::csClient) {
        FdmSSData = socialsecurity::dmSocialSecData();
        if (FdmSSData) {
            try {
                FdmSSData->LoadClient();
                FdmSSData->Data().CalcPersons();
            } catch (const std::exception& e) {
                core::reportError(QStringLiteral("Social Security"), QString::fromUtf8(e.what()));
            }
        }
        UpdateSocialSecurityModels(true);
    } else {
        updateSSMethods();
    }
    const bool models = FCS == TClientSpouse::csClient && icbSocialSecurityModels->count() > 1;
    if (!models && FInputs.SSStartMethod == TSocialSecurityStartMethod::sssmScenario)
        FInputs.SSStartMethod = TSocialSecurityStartMethod::sssmRetireAge;
    if (icbSocialSecurityModels->findData(FInputs.SSModelID) < 0)
        FInputs.SSModelID = -1;
    // The plan decides which stored years-of-service method applies.
    FPerson.SetPlanID(FInputs.PlanID > 0 ? FInputs.PlanID : 0);
    ConfigCustomRetirePlanPrompts();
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
    // The inputs are what the editors show: what the file does not hold (a payout date or the
    // Roth account's settings, not stored for a plan without them) shows as the editors' own
    // defaults, which are what a field left unchanged gives back; else leaving one would be a change.
    pullFromEditors();
    const QString msg = CheckDOERange(FInputs, PlanFacts(),
                                      FCS == TClientSpouse::csClient ? QStringLiteral("Client") : QStringLiteral("Spouse"));
    if (!msg.isEmpty()) {
        pushToEditors();
        core::reportError(QStringLiteral("Employment Date Range Error"), msg);
    }
    Q_UNUSED(oldPlan);
    if (auto& log = core::DiagnosticLogger::instance(); log.enabled())
        log.send(QStringLiteral("Quick Gap Loaded Custom Data"), FInputs.CustomData);
    LoadCustomData();
    FDataLoaded = true;
    --FLockCount;
}

void TQGPersonDataFields::UnloadData()
{
    FDataLoaded = false;
    FPersonDS = nullptr;
    FPersonID = -1;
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
    if (FPersonDS)
        ReadStoredFAS(*FPersonDS, ctx);
    if (FCS == TClientSpouse::csClient && FdmSSData)
        ctx.SSData = &FdmSSData->Data();
    ctx.SSModel = ChosenSSModel();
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
    updateDOEPlanWarning();
}

void TQGPersonDataFields::updateDOEPlanWarning()
{
    const engine::TPensionAccount* pension = FPerson.Pension();
    const plans::TPensionPlan* plan = pension ? pension->Plan() : nullptr;
    if (!plan || FPerson.YOSMethod() != plans::TRetireYOSMethod::rymDOE) {
        setRow(lliDOEPlanWarning, false);
        return;
    }
    const QString text = plans::GetPensionPlanDOEWarningMsg(plan, FPerson.DOE());
    if (text.compare(lliDOEPlanWarning->text(), Qt::CaseInsensitive) != 0)
        lliDOEPlanWarning->setText(text);
    setRow(lliDOEPlanWarning, !text.isEmpty());
}

void TQGPersonDataFields::AssignToEditors(bool aAssignAll, TRetireSavingsSolutionSet aDataTypes, const QString& aActUniqueName)
{
    AssignPersonToInputs(FPerson, FInputs, aAssignAll, aDataTypes, aActUniqueName);
    pushToEditors();
    UpdateControls();
    updateDOEPlanWarning();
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
    const QString msg = CheckDOERange(FInputs, PlanFacts(),
                                      FCS == TClientSpouse::csClient ? QStringLiteral("Client") : QStringLiteral("Spouse"));
    if (msg.isEmpty())
        return;
    ++FLockCount;
    dteDOE->SetValue(FInputs.DOE);
    --FLockCount;
    // Reached from an editor's focus-out: the message waits until the focus has moved.
    core::QueueCall(this, [msg] { core::reportError(QStringLiteral("Employment Date Range Error"), msg); });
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
    ConfigCustomRetirePlanPrompts();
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
    const QString want = suffixed(aBaseName == QStringLiteral("spnDCPreTaxPercentOfMax") ? QStringLiteral("spnPercentOfMax") : aBaseName,
                                  FCS);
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

void TQGPersonDataFields::setErrorLook(QWidget* aEditor, bool aError)
{
    QFormLayout* form = nullptr;
    if (QWidget* row = rowWidget(aEditor, FRows, &form))
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(row)))
            label->setStyleSheet(aError ? core::dmLayoutLAF().ItemStyleSheet(core::TdmLayoutLAF::Look::SkinError) : QString());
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
    setRow(icbSocialSecurityModels, v.SSModels && FCS == TClientSpouse::csClient);

    engine::TPensionAccount* planAct = planAccount();
    lgCustomPrompts->setVisible(planAct && planAct->Plan()->Custom().HasCustomInput());
    setRow(lliPlanWarningNote->parentWidget(), v.PlanWarning);
    lliPlanWarningNote->setText(PlanFacts().PlanWarning);
    btnPlanConfig->setVisible(v.PlanConfigButton);
    // The date rows carry their years-of-service button; the whole row comes and goes.
    setRow(dteDOE->parentWidget(), v.DOE);
    // The button shows whether it opens the method menu (a plan that takes years through a date)
    // or goes straight to the plan history.
    btnYOSMethod->setArrowType(PlanFacts().AcceptsDateYOS ? Qt::DownArrow : Qt::NoArrow);
    lgYOSForDate->setVisible(v.YOSForDate);
    lgDBPlanFields->setVisible(v.DBGroup && (v.DBSpousesDOB || v.DBAddFunds || v.DBAddYOSCrediting || v.DBAddYOSQualifying));
    setRow(dteDBSpousesDOB, v.DBSpousesDOB);
    setRow(curDBAddFunds, v.DBAddFunds);
    setRow(curDBAddYOSCrediting, v.DBAddYOSCrediting);
    setRow(curDBAddYOSQualifying, v.DBAddYOSQualifying);
    setCaption(curDBAddYOSCrediting, v.DBAddYOSCreditingCaption);
    setCaption(curDBAddYOSQualifying, v.DBAddYOSQualifyingCaption);

    lgDCPlanFields->setVisible(v.DCGroup);
    // The two accounts draw their frames only while one of them plans a change or an increase.
    const bool borders = v.RothGroup && v.PreTaxBalanceCaption == QStringLiteral("Account Balance");
    for (auto [box, title] : {std::pair{lgDCPreTax, "Pre-Tax Account"}, std::pair{lgDCRothAct, "Roth Account"}}) {
        box->setTitle(borders ? QString::fromLatin1(title) : QString());
        box->setStyleSheet(borders ? QString()
                                   : QStringLiteral("QGroupBox#%1 { border: 0; margin-top: 0; padding-top: 0; }").arg(box->objectName()));
    }
    setCaption(curDCPreTaxActBalance, v.PreTaxBalanceCaption);
    lliDCEEMandaotryContrib->setText(v.MandatoryNote);
    setRow(lliDCEEMandaotryContrib, v.DCGroup && !v.MandatoryNote.isEmpty());
    setCaption(curDCPreTaxElectivePercent, v.PreTaxElectiveCaption);
    curDCPreTaxElectivePercent->setVisible(v.PreTaxPercent);
    curDCPreTaxElectiveDollar->setVisible(v.PreTaxDollar);
    lliDCPreTaxMaxContrib->setVisible(v.PreTaxMax);
    setRow(curDCPreTaxElectivePercent->parentWidget(), v.PreTaxPercent || v.PreTaxDollar || v.PreTaxMax);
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
    setRow(curDCRothYearsBeforeChange, v.RothYearsBeforeChange);
    setCaption(curDCNewRothElectivePercent, v.NewRothElectiveCaption);
    curDCNewRothElectivePercent->setVisible(v.NewRothPercent);
    curDCNewRothElectiveDollar->setVisible(v.NewRothDollar);
    lliDCNewRothMaxContrib->setVisible(v.NewRothMax);
    setRow(curDCNewRothElectivePercent->parentWidget(), v.RothYearsBeforeChange);
    for (auto [inc, rows] : {std::pair{&FPreTaxInc, &v.PreTaxInc}, std::pair{&FRothInc, &v.RothInc}}) {
        setRow(inc->Percentage, rows->Group && rows->Percentage);
        setRow(inc->Dollar, rows->Group && rows->Dollar);
        setRow(inc->Percent, rows->Group && rows->Percent);
        setRow(inc->Years, rows->Group && rows->Years);
        setRow(inc->MaxIncPercent, rows->Group && rows->MaxIncPercent);
        setRow(inc->MaxIncDollar, rows->Group && rows->MaxIncDollar);
        setRow(inc->MaxPercent, rows->Group && rows->MaxPercent);
        setRow(inc->MaxDollar, rows->Group && rows->MaxDollar);
        // A limit of 0 stops nothing: the adviser is shown it needs a value.
        for (QDoubleSpinBox* e : {inc->MaxIncPercent, inc->MaxIncDollar, inc->MaxPercent, inc->MaxDollar})
            setErrorLook(e, e->value() == 0);
    }
    setRow(curDCPreRetireROR, v.DCPreRetireROR);
    if (v.DCGroup && v.ProfitSharingClass)
        fillProfitSharingClasses();
    setRow(icbDCEEProfitSharingClass, v.DCGroup && v.ProfitSharingClass);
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
    SetPayoutRateDisplay(curActPayoutROR, v.PayoutRORInDollars);
    curActPayoutROR->setMaximum(v.PayoutRORMax);
    setRow(icbAnnuityReduceMethod, v.AnnuityReduceMethod);
    setRow(curAnnuityReduceValue, v.AnnuityReduceValue);
    setCaption(curAnnuityReduceValue, v.AnnuityReduceValueCaption);
    setRow(curActPayoutPercent, v.PayoutPercent);
    setCaption(curActPayoutPercent, v.PayoutPercentCaption);
    curActPayoutPercent->setMaximum(v.PayoutPercentMax);
    setRow(icbPayoutAssetAlloc, v.PayoutAssetAlloc);
    setRow(icbPayoutTimeHorz, v.PayoutAssetAlloc);
    setRow(lliMarketResponseNote, false);
    setRow(curActPreTaxPayoutDollar, v.PreTaxPayoutDollar);
    setCaption(curActPreTaxPayoutDollar, v.PreTaxPayoutDollarCaption);
    setRow(curActRothPayoutDollar, false);
    setRow(icbActPayoutStartMethod, v.PayoutStartMethod);
    setRow(curActPayoutStartValue, v.PayoutStartValue);
    setRow(dteActPayoutStartDate, v.PayoutStartDate);
    if (v.PayoutStartDate) {
        // Distributions start between today and the end of the fiftieth year after retirement.
        ++FLockCount;
        dteActPayoutStartDate->SetRange(core::Clock::today(), core::EncodeDate(core::YearOf(FPerson.RetireDate()) + 50, 12, 31));
        --FLockCount;
        FInputs.DistStartDate = dteActPayoutStartDate->Value();
    }
    // The clamped rate is the input from now on.
    FInputs.PayoutROR = curActPayoutROR->value();
    if (CustomPromptsShown())
        FfrmCustomPrompts->UpdateControls();
}

void TQGPersonDataFields::AfterCalcUpdateControls()
{
    if (!FDataLoaded)
        return;
    // Models saved in the Social Security window since are offered at once.
    if (FInputs.SSStartMethod == TSocialSecurityStartMethod::sssmScenario)
        UpdateSocialSecurityModels(false);
    UpdateRetireBalances();
    if (CustomPromptsShown())
        FfrmCustomPrompts->AfterCalcUpdateControls();
}

void TQGPersonDataFields::UpdateRetireBalances()
{
    std::vector<engine::TRetireAccount*> accounts;
    bool show = false;
    const bool db = FView.DBGroup;
    if (engine::TDBAccount* act = db ? FPerson.DBAct() : nullptr) {
        for (int i = 0; i < act->CashActs().Count(); ++i) {
            engine::TDBCashAccount& cash = act->CashActs().Items(i);
            if (cash.Active() && cash.Visible())
                accounts.push_back(&cash);
        }
        show = !accounts.empty();
        // The balances show in the payout group also when the plan pays no cash balance out.
        if (show)
            lgActPayout->setVisible(true);
    } else if (engine::TDCAccount* dc = FView.DCGroup ? FPerson.DCAct() : nullptr) {
        accounts.push_back(dc);
        if (dc->DCPlan() && dc->DCPlan()->HasRothAct())
            accounts.push_back(&dc->RothAct());
        show = true;
    }
    setRow(lgRetireBalances, show);
    if (!show)
        return;
    liRetireBalancesCaption->setVisible(db);
    liRetireBalancesCaption->setText(RetireBalancesCaption(static_cast<int>(accounts.size())));
    while (FRetireBalances.size() > accounts.size()) {
        delete FRetireBalances.back().Caption;
        delete FRetireBalances.back().Value;
        FRetireBalances.pop_back();
    }
    while (FRetireBalances.size() < accounts.size()) {
        const int row = static_cast<int>(FRetireBalances.size()) + 1;
        TQGRetireBalanceRow r;
        r.Caption = new QLabel(lgRetireBalances);
        r.Caption->setObjectName(suffixed(QStringLiteral("liBalanceCaption%1").arg(row), FCS));
        r.Caption->setMinimumWidth(static_cast<int>(135 * lgRetireBalances->logicalDpiX() / 96.0));
        // No word wrap: a height-for-width row inside the form layout, whose other rows are hidden
        // with setRowVisible, makes Qt 6.4 write past the layout's buffers.
        r.Value = new QLabel(lgRetireBalances);
        r.Value->setObjectName(suffixed(QStringLiteral("liValue%1").arg(row), FCS));
        r.Value->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        FRetireBalancesGrid->addWidget(r.Caption, row, 0);
        FRetireBalancesGrid->addWidget(r.Value, row, 1);
        FRetireBalances.push_back(r);
    }
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        engine::TRetireAccount* a = accounts[i];
        FRetireBalances[i].Caption->setText(a->ActName(0));
        FRetireBalances[i].Value->setText(core::Format(QStringLiteral("%.0m"), {core::MoneyRoundCurrency(RetireBalanceOf(*a))}));
    }
}

core::Money RetireBalanceOf(engine::TRetireAccount& aAccount)
{
    if (auto* dc = dynamic_cast<engine::TDCAccount*>(&aAccount))
        return dc->RetireActBalance();
    if (auto* cash = dynamic_cast<engine::TCashValueAccount*>(&aAccount))
        return cash->RetireBalance();
    throw core::EQARNError(
        QStringLiteral("Unable to access retirement account balance from account: %1 [%2]").arg(aAccount.Name(), aAccount.ClassName()));
}

QString RetireBalancesCaption(int aCount)
{
    return aCount > 1 ? QStringLiteral("Estimated Balances at Retirement") : QStringLiteral("Estimated Balance at Retirement");
}

// --- the plan's custom prompts and configuration questions ----------------------------------

engine::TPensionAccount* TQGPersonDataFields::planAccount() const
{
    engine::TPensionAccount* act = FPerson.Pension();
    return act && act->Plan() ? act : nullptr;
}

bool TQGPersonDataFields::CustomPromptsShown() const { return !lgCustomPrompts->isHidden(); }

void TQGPersonDataFields::ConfigCustomRetirePlanPrompts()
{
    engine::TPensionAccount* act = planAccount();
    const scripting::TCustomPromptDefMgr* defs = act ? &act->Plan()->Custom() : nullptr;
    // Named first: configuring compiles the plan's prompt script, and its errors name the plan.
    FfrmCustomPrompts->ProductID = act ? act->PlanID() : -1;
    FfrmCustomPrompts->ProductName = act ? act->Plan()->PlanName : QStringLiteral("No Product");
    scripting::ConfigureCustomPrompts(defs, *FfrmCustomPrompts, act ? act->Custom().Prompts : FNoPrompts);
    if (defs && defs->HasCustomInput())
        FfrmCustomPrompts->UpdateCustomPrompts(*defs);
    BuildRetirePlanCustomMenu();
    if (act && act->HasCustomPrompts()) {
        if (FLockCount == 0)
            LoadCustomData();
        if (OnConfigCustomPrompts)
            OnConfigCustomPrompts(FfrmCustomPrompts);
    }
}

void TQGPersonDataFields::LoadCustomData()
{
    engine::TPensionAccount* act = planAccount();
    if (!act || !act->HasCustomPrompts() || !CustomPromptsShown())
        return;
    ++FLockCount;
    FLastPlanID = act->PlanID();
    core::MemIni ini;
    ini.SetText(FInputs.CustomData);
    FfrmCustomPrompts->LoadData(ini, kCustomPromptSection + QString::number(FLastPlanID));
    LoadPensionQuestions();
    FLockCount = std::max(0, FLockCount - 1);
}

void TQGPersonDataFields::customPromptsChanged()
{
    engine::TPensionAccount* act = planAccount();
    if (!act)
        return;
    core::MemIni ini;
    ini.SetText(FInputs.CustomData);
    const QString section = kCustomPromptSection + QString::number(act->PlanID());
    // The panel writes every prompt; a prompt the plan no longer has must not linger.
    ini.EraseSection(section);
    FfrmCustomPrompts->SaveData(ini, section);
    FInputs.CustomData = ini.GetText();
    if (auto& log = core::DiagnosticLogger::instance(); log.enabled())
        log.send(QStringLiteral("Quick Gap Saved Prompt Changed"), FInputs.CustomData);
    act->Changed();
    doDataChanged(false);
}

void TQGPersonDataFields::updateCustomPromptVisibility()
{
    if (engine::TPensionAccount* act = planAccount(); act && act->Plan()->Custom().HasCustomInput())
        FfrmCustomPrompts->UpdateCustomPrompts(act->Plan()->Custom());
}

void TQGPersonDataFields::BuildRetirePlanCustomMenu()
{
    for (QAction* a : FRetireCustomMenu) {
        FPlanConfigMenu->removeAction(a);
        // A sub-menu owns its own item and takes it along.
        if (QMenu* sub = a->menu())
            sub->deleteLater();
        else
            a->deleteLater();
    }
    FRetireCustomMenu.clear();
    engine::TPensionAccount* act = planAccount();
    if (!act)
        return;
    const scripting::TPromptConfigQuestionDefs& questions = act->Plan()->Custom().Questions;
    if (!questions.Active && questions.QARNVisibleCount() == 0)
        return;
    // The questions follow the additional qualifying years item, in their own order.
    QAction* before = nullptr;
    const QList<QAction*> actions = FPlanConfigMenu->actions();
    for (int i = 0; i < actions.size(); ++i)
        if (actions[i]->objectName() == QLatin1String("dxblbDBShowAddYOSQualifying"))
            before = i + 1 < actions.size() ? actions[i + 1] : nullptr;
    for (int i = 0; i < questions.QARNVisibleCount(); ++i) {
        const scripting::TPromptConfigQuestionDef* q = questions.QARNVisibleItem(i);
        if (!q || !q->Visible)
            continue;
        QAction* item = nullptr;
        if (q->QARNMenuType == scripting::TQARNQuestionMenuType::tmtSubmenu) {
            auto* sub = new QGStayOpenMenu(FFrame);
            sub->setTitle(q->QARNMenuCaption);
            sub->setProperty(kStaysOpenProperty, true);
            // Each question's answers exclude one another, never another question's.
            auto* answers = new QActionGroup(sub);
            answers->setExclusive(true);
            answers->setProperty("groupIndex", ++sQuestionGroupIndex);
            for (int k = 0; k < q->Answers.Count(); ++k) {
                const scripting::TPromptConfigQuestionDefAnswer* ans = q->Answers.Items(k);
                QAction* b = sub->addAction(ans->QARNSubMenuCaption);
                b->setCheckable(true);
                b->setData(ans->AnswerID);
                b->setProperty(kStaysOpenProperty, true);
                answers->addAction(b);
                connect(b, &QAction::triggered, this, [this, b] { customAnswerClicked(b); });
            }
            item = sub->menuAction();
            const int id = q->QuestionID;
            connect(sub, &QMenu::aboutToShow, this, [this, sub, id] { customSubmenuShown(sub, id); });
        } else {
            item = new QAction(q->QARNMenuCaption, FPlanConfigMenu);
            item->setCheckable(true);
            item->setProperty(kStaysOpenProperty, true);
            connect(item, &QAction::triggered, this, [this, item](bool aChecked) { customCheckClicked(item, aChecked); });
        }
        item->setData(q->QuestionID);
        item->setObjectName(QStringLiteral("dxbRetireCustom_%1").arg(q->QuestionID));
        FPlanConfigMenu->insertAction(before, item);
        FRetireCustomMenu.push_back(item);
    }
}

void TQGPersonDataFields::customSubmenuShown(QMenu* aMenu, int aQuestionID)
{
    engine::TPensionAccount* act = planAccount();
    const scripting::TPromptConfigQuestionDef* q = act ? act->Plan()->Custom().Questions.ByID(aQuestionID) : nullptr;
    if (!q)
        return;
    const scripting::TCustomQuestionAnswerValue* stored = act->Custom().Answers.ByQuestionID(aQuestionID);
    const int answer = stored && q->Answers.ValidID(stored->AnswerID()) ? stored->AnswerID() : q->Answers.DefaultAnswerID();
    for (QAction* b : aMenu->actions())
        b->setChecked(b->data().toInt() == answer);
}

void TQGPersonDataFields::customAnswerClicked(QAction* aButton)
{
    engine::TPensionAccount* act = planAccount();
    auto* sub = qobject_cast<QMenu*>(aButton->parent());
    const int questionID = sub ? sub->menuAction()->data().toInt() : -1;
    const scripting::TPromptConfigQuestionDef* q = act ? act->Plan()->Custom().Questions.ByID(questionID) : nullptr;
    if (!q)
        return;
    const int answer = aButton->data().toInt();
    scripting::TCustomQuestionAnswerValue* stored = act->Custom().Answers.ByQuestionID(questionID);
    if (!stored && answer == q->Answers.DefaultAnswerID())
        return;
    if (!stored)
        stored = act->Custom().Answers.Add(q);
    stored->SetAnswerID(answer);
    act->ConfigChanged();
    SavePensionQuestions();
    updateCustomPromptVisibility();
    doDataChanged(true);
}

void TQGPersonDataFields::customCheckClicked(QAction* aButton, bool aChecked)
{
    engine::TPensionAccount* act = planAccount();
    const int questionID = aButton->data().toInt();
    const scripting::TPromptConfigQuestionDef* q = act ? act->Plan()->Custom().Questions.ByID(questionID) : nullptr;
    if (!q)
        return;
    scripting::TCustomQuestionAnswerValue* stored = act->Custom().Answers.ByQuestionID(questionID);
    if (!stored)
        stored = act->Custom().Answers.Add(q);
    if (stored->Checked() != aChecked) {
        stored->SetChecked(aChecked);
        act->ConfigChanged();
    }
    // A check item's answer is kept with the person at once, like a sub-menu answer.
    SavePensionQuestions();
    updateCustomPromptVisibility();
    doDataChanged(true);
}

void TQGPersonDataFields::SavePensionQuestions()
{
    engine::TPensionAccount* act = planAccount();
    if (!act)
        return;
    const scripting::TPromptConfigQuestionDefs& defs = act->Plan()->Custom().Questions;
    core::MemIni ini;
    ini.SetText(FInputs.CustomData);
    const QString section = kQuestionSection + QString::number(act->PlanID());
    ini.EraseSection(section);
    for (int i = 0; i < defs.Count(); ++i) {
        const scripting::TPromptConfigQuestionDef* q = defs.ByIndex(i);
        const scripting::TCustomQuestionAnswerValue* stored = act->Custom().Answers.ByQuestionID(q->QuestionID);
        if (stored && stored->AnswerID() != q->Answers.DefaultAnswerID())
            ini.WriteInteger(section, QString::number(q->QuestionID), stored->AnswerID());
    }
    FInputs.CustomData = ini.GetText();
}

void TQGPersonDataFields::LoadPensionQuestions()
{
    engine::TPensionAccount* act = planAccount();
    if (FRetireCustomMenu.empty() || !act)
        return;
    core::MemIni ini;
    ini.SetText(FInputs.CustomData);
    const QString section = kQuestionSection + QString::number(act->PlanID());
    if (!ini.SectionExists(section))
        return;
    const scripting::TPromptConfigQuestionDefs& defs = act->Plan()->Custom().Questions;
    for (int i = 0; i < defs.Count(); ++i) {
        const scripting::TPromptConfigQuestionDef* q = defs.ByIndex(i);
        bool ok = false;
        int answer = ini.ReadString(section, QString::number(q->QuestionID), QString()).trimmed().toInt(&ok);
        if (!ok || answer < 0 || !q->Answers.ValidID(answer))
            answer = -1;
        act->Custom().Answers.Add(q)->SetAnswerID(answer);
    }
    act->ConfigChanged();
    updateCustomPromptVisibility();
}

} // namespace qarn::quickgap
