#include "plans/ui/custom_pension_plans_window.h"

#include "core/clock.h"
#include "core/column_text.h"
#include "core/date_time.h"
#include "core/mem_ini.h"
#include "core/name_compare.h"
#include "core/stop_without_questions.h"
#include "core/string_list.h"
#include "core/ui/column_text_limit.h"
#include "core/ui/fitted_columns.h"
#include "core/ui/help_context.h"
#include "core/ui/menu_alignment.h"
#include "plans/custom_pension_plans.h"
#include "plans/pension_manager.h"
#include "plans/ui/collapsible_group.h"
#include "plans/ui/plan_setup_pages.h"
#include "plans/vocabulary/retire_fund_types.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"
#include "settings/qualified_plans_setup.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace qarn::plans {

namespace {
const QString kMain = QStringLiteral("Main");
const QString kDC = QStringLiteral("DC");
const QString kRoth = QStringLiteral("ERRothContrib");
const QString kClasses = QStringLiteral("DC_ProfitSharing");
const QString kTiers = QStringLiteral("DCERTiers");
const QString kCollapseSection = QStringLiteral("CustomRetirePlan");
const QString kDuplicateClasses = QStringLiteral(
    "For employer profit sharing classes, duplicate and/or empty employee classes will be deleted.");
const QString kUnsaved = QStringLiteral("Data has changed but has not been saved. Do you wish to save the changes?.\n\nSave Changes?");
constexpr int kSimpleIRAFundID = 8;
constexpr int kNoteHelp = 97400;
constexpr int kTrueUpHelp = 97300;
enum Tab { tabLimits, tabEmployer, tabRoth, tabAccount, tabESOP };
constexpr int kTierYOSPercentMatching = static_cast<int>(TEmployerTierMethod::etmYOSPercentMatching);
constexpr int kTierMatching = static_cast<int>(TEmployerTierMethod::etmPercentMatching);

// The tab shown at the next opening in this run.
int& lastTab()
{
    static int tab = tabEmployer;
    return tab;
}

QDoubleSpinBox* number(double max, int decimals = 2, double min = 0)
{
    auto* s = new QDoubleSpinBox;
    s->setRange(min, max);
    s->setDecimals(decimals);
    s->setMaximumWidth(130);
    return s;
}

QDoubleSpinBox* dollars(double max = 999999)
{
    QDoubleSpinBox* s = number(max, 0);
    s->setPrefix(QStringLiteral("$"));
    s->setGroupSeparatorShown(true);
    return s;
}

QComboBox* choices(const QStringList& items)
{
    auto* c = new QComboBox;
    c->addItems(items);
    return c;
}

int ranged(const core::MemIni& ini, const QString& s, const QString& k, int last)
{
    const int v = ini.ReadInteger(s, k, 0);
    return v >= 0 && v <= last ? v : 0;
}

QLabel* note(const QString& text)
{
    auto* l = new QLabel(text);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setItalic(true);
    l->setFont(f);
    return l;
}

// "[URL=]Click here[/URL] for more information." opening a help topic.
QLabel* helpLink(int aContext)
{
    auto* l = new QLabel(QStringLiteral("<a href=\"help\">Click here</a> for more information."));
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    QObject::connect(l, &QLabel::linkActivated, l, [aContext] { core::ShowHelpTopic(aContext); });
    return l;
}

QString cellText(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* item = g->item(r, c);
    return item ? item->text().trimmed() : QString();
}

double cellNumber(const QTableWidget* g, int r, int c)
{
    bool ok = false;
    const double v = cellText(g, r, c).toDouble(&ok);
    return ok ? v : 0;
}

void writeGrid(core::MemIni& ini, const QString& section, const QTableWidget* g, int columns)
{
    ini.WriteInteger(section, QStringLiteral("Count"), g->rowCount());
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList items;
        for (int c = 0; c < columns; ++c)
            items << cellText(g, r, c);
        ini.WriteString(section, QStringLiteral("Item%1").arg(r), items.join(QLatin1Char(',')));
    }
}

// Text columns take the item as it stands, number columns as a number (0 when it is none).
void readGrid(const core::MemIni& ini, const QString& section, QTableWidget* g, int columns, int textColumns)
{
    const int rows = std::clamp(ini.ReadInteger(section, QStringLiteral("Count"), 0), 0, 1000);
    g->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const QStringList items = ini.ReadString(section, QStringLiteral("Item%1").arg(r), QString()).split(QLatin1Char(','));
        for (int c = 0; c < columns; ++c) {
            const QString item = c < items.size() ? items[c].trimmed() : QString();
            bool ok = false;
            const double v = item.toDouble(&ok);
            g->setItem(r, c, new QTableWidgetItem(c < textColumns ? item : QString::number(ok ? v : 0)));
        }
    }
}

QTableWidget* grid(const QStringList& headers)
{
    auto* g = new QTableWidget(0, headers.size());
    g->setHorizontalHeaderLabels(headers);
    core::ui::KeepColumnsFitted(g); // "Percent of Income" is wider than a default column
    g->verticalHeader()->hide();
    g->setMinimumHeight(90);
    g->setMaximumHeight(140);
    return g;
}

core::MemIni* agentIni()
{
    settings::TConfig* config = settings::Config();
    return config ? &config->INIFile() : nullptr;
}

settings::TPensionConfig* pensionConfig()
{
    settings::TConfig* config = settings::Config();
    return config ? config->GetAs<settings::TPensionConfig>(QStringLiteral("PENSION_CONFIG")) : nullptr;
}
} // namespace

QIcon TfrmCustomPensionPlans::PlanIcon()
{
    InitPlanResources();
    QIcon icon;
    for (const char* size : {"16", "32", "128"})
        icon.addFile(QStringLiteral(":/plans/RETIRE_PLAN_") + QLatin1String(size));
    return icon;
}

TfrmCustomPensionPlans::TfrmCustomPensionPlans(TdmCustomPensionPlans& aStore, QWidget* aOwner)
    : core::TQARNBaseForm(aOwner, Qt::Window), FStore(aStore)
{
    setObjectName(QStringLiteral("frmCustomPensionPlans"));
    setWindowTitle(QStringLiteral("Custom Retirement Plan Editor"));
    setWindowIcon(PlanIcon());
    core::SetHelpContext(this, kHelpContext);
    buildControls();
    if (core::MemIni* ini = agentIni()) {
        actAllowCollapse->setChecked(ini->ReadBool(kCollapseSection, QStringLiteral("AllowGroupCollapse"), true));
        actAutoCollapse->setChecked(ini->ReadBool(kCollapseSection, QStringLiteral("AutoCollapseGroups"), true));
    }
    tabs->setCurrentIndex(std::clamp(lastTab(), 0, static_cast<int>(tabAccount)));
    ++FLoading;
    fillFundTypes();
    fillPlanCombo(-1);
    --FLoading;
    loadPlan();
}

TfrmCustomPensionPlans::~TfrmCustomPensionPlans()
{
    if (core::MemIni* ini = agentIni()) {
        ini->WriteBool(kCollapseSection, QStringLiteral("AllowGroupCollapse"), actAllowCollapse->isChecked());
        ini->WriteBool(kCollapseSection, QStringLiteral("AutoCollapseGroups"), actAutoCollapse->isChecked());
    }
    lastTab() = tabs->currentIndex();
}

QWidget* TfrmCustomPensionPlans::SafeHarborButton() const { return btnSafeHarbor; }

void TfrmCustomPensionPlans::buildControls()
{
    auto* root = new QVBoxLayout(this);
    auto* actions = new QHBoxLayout;
    btnNew = new QPushButton(QStringLiteral("&New"));
    btnRename = new QPushButton(QStringLiteral("&Rename"));
    btnDelete = new QPushButton(QStringLiteral("&Delete"));
    btnSave = new QPushButton(QStringLiteral("&Save"));
    btnNew->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    btnRename->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    btnDelete->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    btnSave->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    for (QPushButton* b : {btnNew, btnRename, btnDelete, btnSave})
        actions->addWidget(b);
    actions->addStretch();
    root->addLayout(actions);

    auto* header = new QGridLayout;
    cboPlan = new QComboBox;
    cboPlan->setMinimumContentsLength(30);
    btnConfig = new QToolButton;
    btnConfig->setText(QStringLiteral("C&onfig"));
    btnConfig->setPopupMode(QToolButton::InstantPopup);
    auto* configMenu = new QMenu(btnConfig);
    actAllowCollapse = configMenu->addAction(QStringLiteral("Allow &Collapse"));
    actAutoCollapse = configMenu->addAction(QStringLiteral("Auto-Collapse &Unused Groups"));
    for (QAction* a : {actAllowCollapse, actAutoCollapse}) {
        a->setCheckable(true);
        a->setChecked(true);
        connect(a, &QAction::toggled, this, [this] { ApplyGroupCollapsing(); });
    }
    btnConfig->setMenu(configMenu);
    core::AlignMenuRightUnder(btnConfig, configMenu);
    cboFundType = new QComboBox;
    chkVisible = new QCheckBox(QStringLiteral("Plan is Visible"));
    auto* planLabel = new QLabel(QStringLiteral("Pl&an Name"));
    planLabel->setBuddy(cboPlan);
    header->addWidget(planLabel, 0, 0);
    header->addWidget(cboPlan, 0, 1);
    header->addWidget(btnConfig, 0, 2);
    header->addWidget(new QLabel(QStringLiteral("DC Plan Type")), 1, 0);
    header->addWidget(cboFundType, 1, 1);
    header->addWidget(chkVisible, 1, 2);
    header->setColumnStretch(1, 1);
    root->addLayout(header);

    grpHeader = new QFrame;
    grpHeader->setFrameShape(QFrame::StyledPanel);
    auto* hl = new QVBoxLayout(grpHeader);
    auto* noteCaption = new QLabel(QStringLiteral("Note"));
    QFont bold = noteCaption->font();
    bold.setBold(true);
    noteCaption->setFont(bold);
    lblNote = new QLabel;
    lblNote->setWordWrap(true);
    hl->addWidget(noteCaption);
    hl->addWidget(lblNote);
    hl->addWidget(helpLink(kNoteHelp));
    grpHeader->hide();
    root->addWidget(grpHeader);

    tabs = new QTabWidget;
    const std::pair<QWidget*, int> pages[] = {{buildLimitsTab(), 65800},
                                              {buildEmployerTab(), 65900},
                                              {buildRothTab(), 66000},
                                              {buildAccountTab(), 37500}};
    const QString captions[] = {QStringLiteral("Contribution Limits"), QStringLiteral("Employer Contributions"),
                                QStringLiteral("Roth Account && Employer Matching"), QStringLiteral("Account Configuration")};
    for (int i = 0; i < 4; ++i) {
        core::SetHelpContext(pages[i].first, pages[i].second);
        tabs->addTab(pages[i].first, captions[i]);
    }
    tabs->addTab(new QWidget, QStringLiteral("ESOP"));
    tabs->setTabVisible(tabESOP, false);
    // The pages' room stays theirs while they are hidden (no plan yet): the plan's fields stay at
    // the top and Close at the bottom instead of floating apart.
    auto* pagesArea = new QWidget;
    auto* pagesLayout = new QVBoxLayout(pagesArea);
    pagesLayout->setContentsMargins(0, 0, 0, 0);
    pagesLayout->addWidget(tabs);
    root->addWidget(pagesArea, 1);
    auto* close = new QPushButton(QStringLiteral("&Close"));
    root->addWidget(close, 0, Qt::AlignRight);

    connect(btnNew, &QPushButton::clicked, this, [this] { NewPlan(); });
    connect(btnRename, &QPushButton::clicked, this, [this] { RenamePlan(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { DeletePlan(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { Save(); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(cboPlan, &QComboBox::currentIndexChanged, this, [this] { planSelected(); });
    for (QCheckBox* c : findChildren<QCheckBox*>())
        connect(c, &QCheckBox::toggled, this, [this] { changed(); });
    for (QRadioButton* r : findChildren<QRadioButton*>())
        connect(r, &QRadioButton::toggled, this, [this] { changed(); });
    for (QDoubleSpinBox* s : findChildren<QDoubleSpinBox*>())
        connect(s, &QDoubleSpinBox::valueChanged, this, [this] { changed(); });
    connect(spnLimitYear, &QSpinBox::valueChanged, this, [this] { changed(); });
    connect(grdClasses, &QTableWidget::cellChanged, this, [this](int r, int c) {
        if (!FLoading && c == 1) {
            ++FLoading;
            grdClasses->item(r, c)->setText(QString::number(std::clamp(cellNumber(grdClasses, r, c), 0.0, 100.0)));
            --FLoading;
        }
        changed();
    });
    connect(grdTiers, &QTableWidget::cellChanged, this, [this](int r, int c) { tierCellChanged(r, c); });
    for (QComboBox* c : {cboFundType, cboDepositTiming, cboEditableMethods, cboDollarFreq, cboTierMethod, cboProfitSharing, cboSSIMethod,
                         cboSimpleElection})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { changed(); });
}

QWidget* TfrmCustomPensionPlans::buildLimitsTab()
{
    auto* page = new QWidget;
    auto* lf = new QFormLayout(page);
    chkStandardLimits = new QCheckBox(QStringLiteral("Use Standard Plan Limits"));
    chkIndexLimits = new QCheckBox(QStringLiteral("Contribution Limits are Indexed to Inflation"));
    spnLimitYear = new QSpinBox;
    spnLimitYear->setRange(2008, 2026);
    spnLimitYear->setMaximumWidth(130);
    chkEEAllowed = new QCheckBox(QStringLiteral("Allows Employee Contributions"));
    spnEELimit = dollars();
    spnCatchup = dollars();
    spnHigherCatchupDollar = dollars();
    spnHigherCatchupPercent = number(500, 0, 100);
    spnHigherCatchupPercent->setSuffix(QStringLiteral("%"));
    chkStopAtRMD = new QCheckBox(QStringLiteral("Employee Contributions Stop at RMD Age"));
    lf->addRow(chkStandardLimits);
    lf->addRow(chkIndexLimits);
    lf->addRow(QStringLiteral("Calendar Year for Limits"), spnLimitYear);
    lf->addRow(chkEEAllowed);
    lf->addRow(QStringLiteral("Employee Contribution Limits"), spnEELimit);
    lf->addRow(QStringLiteral("Catch-up Provision for Age 50 && Above "), spnCatchup);
    auto* higher = new QGroupBox(QStringLiteral("Higher Catch-Up Contributions"));
    auto* hf = new QFormLayout(higher);
    hf->addRow(QStringLiteral("Minimum Dollar Value"), spnHigherCatchupDollar);
    hf->addRow(QStringLiteral("Mimimum Percent of Base Catch-Up Value"), spnHigherCatchupPercent);
    lf->addRow(higher);
    lf->addRow(chkStopAtRMD);
    chkERAllowed = new QCheckBox(QStringLiteral("Allows Employer Contributions"));
    lf->addRow(chkERAllowed);
    grpERLimits = new QGroupBox(QStringLiteral("Employer Contribution Limits"));
    auto* ef = new QFormLayout(grpERLimits);
    chkERHasLimit = new QCheckBox(QStringLiteral("Employer Contribution has Annual Limit"));
    chkIndexERLimits = new QCheckBox(QStringLiteral("Index Employer Contribution Limit"));
    spnERLimit = dollars(99999999);
    spnTotalLimit = dollars(99999999);
    ef->addRow(chkERHasLimit);
    ef->addRow(chkIndexERLimits);
    ef->addRow(QStringLiteral("Employer Contribution Limits"), spnERLimit);
    ef->addRow(QStringLiteral("Combined Employee && Employer Contribution Limit"), spnTotalLimit);
    lf->addRow(grpERLimits);
    return page;
}

QWidget* TfrmCustomPensionPlans::buildEmployerTab()
{
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    auto* el = new QVBoxLayout(page);
    scroll->setWidget(page);

    auto* top = new QFormLayout;
    cboDepositTiming = choices(
        {QStringLiteral("With Employee's Contrib."), QStringLiteral("Last Contrib. Quarter"), QStringLiteral("Last Contrib. of Year")});
    top->addRow(QStringLiteral("Timing of Employer's Deposit"), cboDepositTiming);
    el->addLayout(top);

    grpEditable = new QGroupBox;
    auto* gf = new QFormLayout(grpEditable);
    chkEREditable = new QCheckBox(QStringLiteral("Contribution Rate is Editable with the Client Data"));
    cboEditableMethods = choices({QStringLiteral("Percent and Matching"), QStringLiteral("Percent Only"), QStringLiteral("Matching Only")});
    gf->addRow(chkEREditable);
    gf->addRow(QStringLiteral("Editable Methods"), cboEditableMethods);
    el->addWidget(grpEditable);

    grpElection = new QGroupBox(QStringLiteral("Employer Contribution Election"));
    auto* elf = new QVBoxLayout(grpElection);
    cboSimpleElection = choices({QStringLiteral("100% Matching up to 3%"), QStringLiteral("2% of Salary")});
    elf->addWidget(cboSimpleElection);
    el->addWidget(grpElection);

    btnSafeHarbor = new QPushButton(QStringLiteral("&Instant Safe-Harbor Config"));
    auto* presets = new QMenu(btnSafeHarbor);
    const QStringList presetNames = {QStringLiteral("3% of Salary"), QStringLiteral("100% of first 3% plus 50% between 3% and 5%"),
                                     QStringLiteral("100% of first 1% plus 50% between 1% and 6%")};
    presets->addSection(QStringLiteral("Options without Automatic Enrollment"));
    for (int i : {0, 1})
        presets->addAction(presetNames[i], this, [this, i] { ApplySafeHarbor(i); });
    presets->addSection(QStringLiteral("Options with Automatic Enrollment"));
    for (int i : {0, 2})
        presets->addAction(presetNames[i], this, [this, i] { ApplySafeHarbor(i); });
    btnSafeHarbor->setMenu(presets);
    el->addWidget(btnSafeHarbor, 0, Qt::AlignLeft);

    auto addGroup = [&](TLayoutGroup g, const QString& caption) {
        auto* group = new TCollapsibleGroup(caption);
        FLayoutGroups[g] = group;
        el->addWidget(group);
        auto* form = new QFormLayout(group->Contents());
        form->setContentsMargins(12, 0, 0, 0);
        return form;
    };
    QFormLayout* f = addGroup(lgMatching, QStringLiteral("&Percent Matching"));
    spnMatchPercent = number(400);
    spnMatchMax = number(100);
    spnMatchDollar = dollars(9999999);
    f->addRow(QStringLiteral("Percent of Employee's Contribution"), spnMatchPercent);
    f->addRow(QStringLiteral("Maximum Percent of Salary"), spnMatchMax);
    f->addRow(QStringLiteral("Maximum Dollar per Paycheck"), spnMatchDollar);

    f = addGroup(lgPercentOfSalary, QStringLiteral("Percent of S&alary"));
    spnPercent = number(100);
    f->addRow(QStringLiteral("Percent of Salary"), spnPercent);

    f = addGroup(lgProfitSharing, QStringLiteral("Profit S&haring"));
    cboProfitSharing = choices({QStringLiteral("None"), QStringLiteral("Flat Rate"), QStringLiteral("Employee Class")});
    f->addRow(QStringLiteral("Method"), cboProfitSharing);
    wClasses = new QWidget;
    auto* cl = new QVBoxLayout(wClasses);
    cl->setContentsMargins(0, 0, 0, 0);
    grdClasses = grid({QStringLiteral("Employee Class"), QStringLiteral("Profit Sharing")});
    cl->addWidget(grdClasses);
    auto* classButtons = new QHBoxLayout;
    auto* addClass = new QPushButton(QStringLiteral("Add Class"));
    btnRemoveClass = new QPushButton(QStringLiteral("Delete Class"));
    classButtons->addWidget(addClass);
    classButtons->addWidget(btnRemoveClass);
    classButtons->addStretch();
    cl->addLayout(classButtons);
    lblClassNote = note(kDuplicateClasses);
    cl->addWidget(lblClassNote);
    f->addRow(wClasses);
    spnProfitSharing = number(100);
    spnProfitSharingMax = dollars(9999999);
    cboSSIMethod = choices({QStringLiteral("None"), QStringLiteral("Double (up to 5.7%)"), QStringLiteral("Custom")});
    spnSSICustom = number(5.7);
    auto row = [&](const QString& caption, QWidget* field) {
        auto* w = new QWidget;
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(caption);
        label->setWordWrap(true);
        l->addWidget(label, 1);
        l->addWidget(field);
        f->addRow(w);
        return w;
    };
    wFlatRate = row(QStringLiteral("End of Year Profit Sharing (percent of Salary)"), spnProfitSharing);
    wPSMax = row(QStringLiteral("Maximum Profit Sharing"), spnProfitSharingMax);
    wSSIMethod = row(QStringLiteral("Social Security Integration Option"), cboSSIMethod);
    wSSICustom = row(QStringLiteral("Additional Match Above the Social Security Wage Base"), spnSSICustom);

    f = addGroup(lgDollar, QStringLiteral("Do&llar Contribution"));
    cboDollarFreq = choices({QStringLiteral("None"), QStringLiteral("All Paychecks"), QStringLiteral("Last Check of Month"),
                             QStringLiteral("Last Check of Quarter"), QStringLiteral("Last Check for Year")});
    spnDollar = dollars(9999999);
    f->addRow(QStringLiteral("Frequency of Contribution"), cboDollarFreq);
    f->addRow(QStringLiteral("Amount"), spnDollar);

    f = addGroup(lgConditional, QStringLiteral("C&onditional Contribution"));
    spnCondMin = number(100);
    spnCondER = number(100);
    f->addRow(QStringLiteral("Minimum Employee Contribution"), spnCondMin);
    f->addRow(QStringLiteral("Employer Contribution (Percent of Pay)"), spnCondER);

    f = addGroup(lgTiered, QStringLiteral("&Tiered Contributions"));
    cboTierMethod = choices({QStringLiteral("None"), QStringLiteral("Salary (annual)"), QStringLiteral("Age"),
                             QStringLiteral("Years of Service"), QStringLiteral("Tiered Matching"),
                             QStringLiteral("Years of Service Percent Matching")});
    f->addRow(QStringLiteral("Method"), cboTierMethod);
    wTiers = new QWidget;
    auto* tl = new QVBoxLayout(wTiers);
    tl->setContentsMargins(0, 0, 0, 0);
    lblTierBand = new QLabel;
    lblTierBand->setFont(lblNote->font());
    grdTiers = grid({QStringLiteral("Ending"), QStringLiteral("Percent of Income"), QStringLiteral("Maximum Percent of Salary")});
    auto* tierButtons = new QHBoxLayout;
    auto* addTier = new QPushButton(QStringLiteral("Add Tier"));
    auto* removeTier = new QPushButton(QStringLiteral("Delete Tier"));
    tierButtons->addWidget(addTier);
    tierButtons->addWidget(removeTier);
    tierButtons->addStretch();
    lblTierNote = note(QStringLiteral("Final tier is assumed to be through the end of employment."));
    tl->addWidget(lblTierBand);
    tl->addWidget(grdTiers);
    tl->addLayout(tierButtons);
    tl->addWidget(lblTierNote);
    f->addRow(wTiers);

    f = addGroup(lgAggregate, QStringLiteral("A&ggregate Contribution Limits"));
    spnAggregated = number(100);
    auto* aggregateLabel = new QLabel(
        QStringLiteral("Aggregated contribution limit for employer pre-tax and Roth matching (use 0% for none)"));
    aggregateLabel->setWordWrap(true);
    f->addRow(aggregateLabel, spnAggregated);

    chkTrueUp = new QCheckBox(QStringLiteral("Plan Provides an Employer End-of-Year True Up Contribution"));
    el->addWidget(chkTrueUp);
    lblTrueUpCombined = note(QStringLiteral("The calculation for true up contribution does not separate the matching contributions "
                                            "from other employer contributions (except for profit sharing). "));
    lblTrueUpYOS = note(QStringLiteral("True up does not work with YOS tiers."));
    el->addWidget(lblTrueUpCombined);
    el->addWidget(lblTrueUpYOS);
    el->addWidget(helpLink(kTrueUpHelp));
    el->addStretch(1);

    connect(addTier, &QPushButton::clicked, this, [this] {
        ++FLoading;
        const int r = grdTiers->rowCount();
        grdTiers->insertRow(r);
        for (int c = 0; c < 3; ++c)
            grdTiers->setItem(r, c, new QTableWidgetItem(QStringLiteral("0")));
        --FLoading;
        changed();
    });
    connect(removeTier, &QPushButton::clicked, this, [this] {
        if (grdTiers->currentRow() >= 0)
            grdTiers->removeRow(grdTiers->currentRow());
        changed();
    });
    connect(addClass, &QPushButton::clicked, this, [this] {
        ++FLoading;
        const int r = grdClasses->rowCount();
        grdClasses->insertRow(r);
        grdClasses->setItem(r, 0, new QTableWidgetItem(QStringLiteral("Unassigned")));
        grdClasses->setItem(r, 1, new QTableWidgetItem(QStringLiteral("0")));
        --FLoading;
        changed();
    });
    connect(btnRemoveClass, &QPushButton::clicked, this, [this] {
        if (grdClasses->rowCount() > 1 && grdClasses->currentRow() >= 0)
            grdClasses->removeRow(grdClasses->currentRow());
        changed();
    });
    return scroll;
}

QWidget* TfrmCustomPensionPlans::buildRothTab()
{
    auto* page = new QWidget;
    auto* rl = new QVBoxLayout(page);
    chkHasRoth = new QCheckBox(QStringLiteral("Retirement Plan Includes a Roth Account"));
    chkRothIntegrated = new QCheckBox(
        QStringLiteral("Employer Matches Contribution to the Roth Account Integrated with the Pre-Tax Account"));
    // The stored key keeps its first meaning; the caption says what it does today.
    chkRothIntegrated->setText(QStringLiteral("Matching Contributions to the Roth Account are Integrated with the Pre-Tax Account"));
    grpRothMatch = new QGroupBox(QStringLiteral("Roth Percent Matching"));
    auto* rf = new QFormLayout(grpRothMatch);
    spnRothMatch = number(400);
    spnRothMax = number(100);
    spnRothDollar = dollars(9999999);
    rf->addRow(QStringLiteral("Percent of Employee's Contribution"), spnRothMatch);
    rf->addRow(QStringLiteral("Maximum Percent of Salary"), spnRothMax);
    rf->addRow(QStringLiteral("Maximum Dollar per Paycheck"), spnRothDollar);
    rl->addWidget(chkHasRoth);
    rl->addWidget(chkRothIntegrated);
    rl->addWidget(grpRothMatch);
    rl->addStretch(1);
    return page;
}

QWidget* TfrmCustomPensionPlans::buildAccountTab()
{
    auto* page = new QWidget;
    auto* af = new QFormLayout(page);
    spnQualifyingYears = number(9.99);
    radElective = new QRadioButton(QStringLiteral("Contributions are Elective"));
    radMandatory = new QRadioButton(QStringLiteral("Contributions are Mandatory"));
    chkPreTax = new QCheckBox(QStringLiteral("Contributions are Pre-Tax"));
    spnMandatoryPercent = number(90);
    chkPreTaxLoans = new QCheckBox(QStringLiteral("Allows Pre-Tax Loans"));
    chkRothLoans = new QCheckBox(QStringLiteral("Allows Roth Loans"));
    chkPreRetireTx = new QCheckBox(QStringLiteral("Allows Distributions Before Retirement"));
    af->addRow(QStringLiteral("Years of Service Required for Plan Participation"), spnQualifyingYears);
    af->addRow(radElective);
    af->addRow(radMandatory);
    af->addRow(chkPreTax);
    af->addRow(QStringLiteral("Mandatory Employee Contributions as a Percent of Pay"), spnMandatoryPercent);
    af->addRow(chkPreTaxLoans);
    af->addRow(chkRothLoans);
    af->addRow(chkPreRetireTx);
    return page;
}

int TfrmCustomPensionPlans::ask(const QString& caption, const QString& text, int buttons)
{
    if (OnAsk)
        return OnAsk(caption, text, buttons);
    return QMessageBox::question(this, caption, text, QMessageBox::StandardButtons(buttons));
}

void TfrmCustomPensionPlans::fillFundTypes()
{
    ++FLoading;
    cboFundType->clear();
    auto* qualified = settings::Config() ? settings::Config()->GetAs<settings::TQualifiedPlansSetup>(QStringLiteral("QualifedPlans"))
                                         : nullptr;
    for (int i = 0; i < RetireFunds().Count(); ++i) {
        TBaseRetireFundTypeClass f = RetireFunds().Items(i);
        if (f->Custom() || f->FundType() == TDCFundType::dcftCashBalanceER ||
            (qualified && qualified->HiddenPlanIDs().ValueExists(f->ID())))
            continue;
        cboFundType->addItem(f->FundName(), f->ID());
    }
    const settings::TPensionConfig* pension = pensionConfig();
    const int at = cboFundType->findData(pension ? pension->DefaultPlanTypeID : 2);
    cboFundType->setCurrentIndex(at >= 0 ? at : 0);
    --FLoading;
}

void TfrmCustomPensionPlans::fillPlanCombo(int aSelectID)
{
    ++FLoading;
    cboPlan->clear();
    core::StringList plans;
    FStore.GetPlanList(plans, false);
    plans.SetSorted(true);
    for (int i = 0; i < plans.Count(); ++i)
        cboPlan->addItem(plans[i], PlanIdFromObject(plans.Objects(i)));
    const int at = cboPlan->findData(aSelectID);
    cboPlan->setCurrentIndex(at >= 0 ? at : (cboPlan->count() ? 0 : -1));
    --FLoading;
}

void TfrmCustomPensionPlans::LoadPensionPlan(int aPlanID)
{
    const int at = cboPlan->findData(aPlanID);
    if (at >= 0) {
        ++FLoading;
        cboPlan->setCurrentIndex(at);
        --FLoading;
    }
    loadPlan();
}

void TfrmCustomPensionPlans::loadPlan()
{
    FPlanID = cboPlan->currentIndex() >= 0 ? cboPlan->currentData().toInt() : -1;
    QString name, data;
    bool visible = false;
    if (FPlanID > 0)
        FStore.LoadPlan(FPlanID, name, data, visible);
    FDataChanged = LoadSettingsFromText(visible, data);
    if (FDataChanged)
        FModifiedPlan = true;
    updateControls();
    if (!tabs->isTabEnabled(tabs->currentIndex()))
        tabs->setCurrentIndex(tabs->isTabEnabled(tabEmployer) ? tabEmployer : tabLimits);
    ApplyGroupCollapsing();
}

void TfrmCustomPensionPlans::planSelected()
{
    if (FLoading)
        return;
    if (FDataChanged) {
        const int answer = ask(QStringLiteral("Data Not Saved"), kUnsaved, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel) {
            ++FLoading;
            cboPlan->setCurrentIndex(cboPlan->findData(FPlanID));
            --FLoading;
            return;
        }
        if (answer == QMessageBox::Yes)
            FStore.UpdatePlan(FPlanID, chkVisible->isChecked(), SaveSettingsToText());
    }
    loadPlan();
}

void TfrmCustomPensionPlans::changed()
{
    if (FLoading)
        return;
    FDataChanged = true;
    FModifiedPlan = true;
    updateControls();
}

std::array<bool, TfrmCustomPensionPlans::lgCount> TfrmCustomPensionPlans::ActiveMethods() const
{
    const int ps = cboProfitSharing->currentIndex();
    return {spnMatchPercent->value() > 0 || spnMatchMax->value() > 0,
            spnPercent->value() > 0 || chkEREditable->isChecked(),
            (ps == 1 && spnProfitSharing->value() > 0) || ps == 2,
            cboDollarFreq->currentIndex() > 0 && spnDollar->value() > 0,
            spnCondMin->value() > 0 || spnCondER->value() > 0,
            cboTierMethod->currentIndex() > 0,
            spnAggregated->value() > 0};
}

void TfrmCustomPensionPlans::ApplyGroupCollapsing()
{
    const bool allow = actAllowCollapse->isChecked();
    const std::array<bool, lgCount> active = ActiveMethods();
    for (int g = 0; g < lgCount; ++g) {
        FLayoutGroups[g]->SetCollapseAllowed(allow);
        if (!allow)
            FLayoutGroups[g]->SetExpanded(true);
        else if (actAutoCollapse->isChecked())
            FLayoutGroups[g]->SetExpanded(active[g]);
    }
}

void TfrmCustomPensionPlans::updateControls()
{
    if (FLoading)
        return;
    const bool hasPlan = FPlanID > 0;
    btnSave->setEnabled(FDataChanged && hasPlan);
    btnDelete->setEnabled(hasPlan);
    btnRename->setEnabled(hasPlan);
    chkVisible->setEnabled(hasPlan);
    cboFundType->setEnabled(hasPlan);
    tabs->setVisible(hasPlan);
    if (hasPlan)
        updateDCControls();
}

void TfrmCustomPensionPlans::showStandardLimits()
{
    TBaseRetireFundTypeClass fund = RetireFunds().GetByID(cboFundType->currentData().toInt());
    ++FLoading;
    chkIndexLimits->setChecked(true);
    chkIndexERLimits->setChecked(true);
    spnHigherCatchupPercent->setMinimum(0);
    spnLimitYear->setValue(fund ? fund->ContribLimitYear() : core::YearOf(core::Clock::today()));
    chkEEAllowed->setChecked(fund ? fund->AllowEEContrib() : true);
    spnEELimit->setValue(fund ? fund->AnnualEEContribLimit().toDouble() : 0);
    spnCatchup->setValue(fund ? fund->AnnualEECatchup().toDouble() : 0);
    spnHigherCatchupDollar->setValue(fund ? fund->AnnualEEHigherCatchUpMinDollar().toDouble() : 0);
    spnHigherCatchupPercent->setValue(fund ? fund->AnnualEEHigherCatchUpMinPercentOfBase() : 0);
    chkStopAtRMD->setChecked(fund ? fund->ContribsStopAtRMDAge() : false);
    chkERAllowed->setChecked(fund ? fund->AllowERContrib() : true);
    spnTotalLimit->setValue(fund ? std::max(0.0, fund->AnnualTotalContribLimit(0).toDouble()) : 0);
    chkERHasLimit->setChecked(false);
    spnERLimit->setValue(0);
    --FLoading;
}

void TfrmCustomPensionPlans::updateDCControls()
{
    TBaseRetireFundTypeClass fund = RetireFunds().GetByID(cboFundType->currentData().toInt());
    const bool custom = !chkStandardLimits->isChecked();
    if (!custom)
        showStandardLimits();
    else
        spnHigherCatchupPercent->setMinimum(100);
    chkIndexLimits->setEnabled(custom);
    chkEEAllowed->setEnabled(custom);
    spnLimitYear->setEnabled(custom && chkIndexLimits->isChecked());
    const bool eeFields = custom && !(fund && fund->RequiresEOYAge()) && chkEEAllowed->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{spnEELimit, spnCatchup, spnHigherCatchupDollar, spnHigherCatchupPercent, chkStopAtRMD})
        w->setEnabled(eeFields);
    const bool erAllowedByFund = custom && (!fund || fund->AllowERContrib());
    chkERAllowed->setEnabled(erAllowedByFund);
    grpERLimits->setEnabled(erAllowedByFund);
    const bool hasLimit = erAllowedByFund && chkERAllowed->isChecked();
    chkERHasLimit->setEnabled(hasLimit);
    spnTotalLimit->setEnabled(hasLimit && chkEEAllowed->isChecked());
    spnERLimit->setEnabled(hasLimit && chkERHasLimit->isChecked());
    chkIndexERLimits->setEnabled(hasLimit && chkERHasLimit->isChecked() && chkIndexLimits->isChecked());
    if (custom && !chkIndexERLimits->isEnabled() && chkIndexERLimits->isChecked()) {
        ++FLoading;
        chkIndexERLimits->setChecked(false);
        --FLoading;
    }

    const bool simple = fund && fund->ID() == kSimpleIRAFundID;
    // The tab bar moves off a tab it disables by itself; the first tab is where a disabled tab goes.
    const int current = tabs->currentIndex();
    tabs->setTabEnabled(tabAccount, chkEEAllowed->isChecked());
    tabs->setTabEnabled(tabRoth, fund && fund->SupportsRoth());
    tabs->setTabEnabled(tabEmployer, chkERAllowed->isChecked());
    const bool roth = chkHasRoth->isChecked();
    chkRothIntegrated->setEnabled(roth);
    chkRothLoans->setEnabled(roth);
    grpRothMatch->setVisible(roth && !chkRothIntegrated->isChecked());
    spnMandatoryPercent->setEnabled(radMandatory->isChecked());
    updateEmployerControls(simple);
    if (current > 0 && !tabs->isTabEnabled(current))
        tabs->setCurrentIndex(0);
}

void TfrmCustomPensionPlans::updateEmployerControls(bool aSimple)
{
    const int ps = cboProfitSharing->currentIndex();
    wClasses->setVisible(ps == 2);
    wFlatRate->setVisible(ps == 1);
    wPSMax->setVisible(ps > 0);
    wSSIMethod->setVisible(ps > 0);
    wSSICustom->setVisible(ps > 0 && cboSSIMethod->currentIndex() == 2);
    btnRemoveClass->setEnabled(grdClasses->rowCount() > 1);
    lblClassNote->setVisible(ps == 2 && classGridHasBadRows());

    const bool editable = chkEREditable->isChecked();
    cboEditableMethods->setEnabled(editable);
    for (int g = lgMatching; g <= lgTiered; ++g)
        FLayoutGroups[g]->Contents()->setEnabled(!editable);
    spnDollar->setEnabled(cboDollarFreq->currentIndex() > 0);

    grpElection->setVisible(aSimple);
    grpEditable->setVisible(!aSimple);
    btnSafeHarbor->setVisible(!aSimple);
    for (int g = lgMatching; g <= lgTiered; ++g)
        FLayoutGroups[g]->setVisible(!aSimple);
    FLayoutGroups[lgAggregate]->setVisible(!aSimple && tabs->isTabEnabled(tabRoth) && chkHasRoth->isChecked() &&
                                           !chkRothIntegrated->isChecked());

    // Tier grid: captions and editors by method.
    const int method = cboTierMethod->currentIndex();
    wTiers->setVisible(method > 0);
    grdTiers->setColumnHidden(2, method != kTierYOSPercentMatching);
    lblTierNote->setVisible(method == kTierYOSPercentMatching);
    static const char* const bands[] = {"", "Salary Range", "Age", "Years of Service", "Employee Contribution", "Years of Service"};
    lblTierBand->setText(QString::fromLatin1(bands[std::clamp(method, 0, 5)]));
    grdTiers->setHorizontalHeaderItem(
        1, new QTableWidgetItem(method >= kTierMatching ? QStringLiteral("Percent Matching") : QStringLiteral("Percent of Income")));

    const std::array<bool, lgCount> active = ActiveMethods();
    const bool matchingActive = active[lgMatching] || (active[lgTiered] && method == kTierMatching);
    chkTrueUp->setEnabled(aSimple ? cboSimpleElection->currentIndex() == 0 : matchingActive);
    lblTrueUpCombined->setVisible(chkTrueUp->isEnabled() && !aSimple && active[lgTiered] && method == kTierYOSPercentMatching);
    lblTrueUpYOS->setVisible(
        chkTrueUp->isEnabled() && chkTrueUp->isChecked() && !aSimple &&
        (active[lgPercentOfSalary] || active[lgProfitSharing] || active[lgDollar] || active[lgConditional] || active[lgTiered]));
}

bool TfrmCustomPensionPlans::classGridHasBadRows() const
{
    std::set<QString> seen;
    for (int r = 0; r < grdClasses->rowCount(); ++r) {
        const QString name = cellText(grdClasses, r, 0);
        if (name.isEmpty() || !seen.insert(core::NameKey(name)).second)
            return true;
    }
    return false;
}

void TfrmCustomPensionPlans::tierCellChanged(int aRow, int aColumn)
{
    if (FLoading)
        return;
    // Ending: dollars, years 0 to 99 or a percent by method; the percent columns 0 to 100.
    const int method = cboTierMethod->currentIndex();
    const double max = aColumn > 0 ? 100 : method == 1 ? 99999999 : method == kTierMatching ? 100 : 99;
    ++FLoading;
    grdTiers->item(aRow, aColumn)->setText(QString::number(std::clamp(cellNumber(grdTiers, aRow, aColumn), 0.0, max)));
    --FLoading;
    changed();
}

void TfrmCustomPensionPlans::sortTiers()
{
    std::vector<std::array<QString, 3>> rows;
    for (int r = 0; r < grdTiers->rowCount(); ++r)
        rows.push_back({cellText(grdTiers, r, 0), cellText(grdTiers, r, 1), cellText(grdTiers, r, 2)});
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a[0].toDouble() < b[0].toDouble(); });
    ++FLoading;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < 3; ++c)
            grdTiers->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    --FLoading;
}

bool TfrmCustomPensionPlans::LoadSettingsFromText(bool aVisible, const QString& aText)
{
    ++FLoading;
    core::MemIni ini;
    ini.SetText(aText);
    const settings::TPensionConfig* pension = pensionConfig();
    chkVisible->setChecked(aVisible);
    int fund = cboFundType->findData(ini.ReadInteger(kMain, QStringLiteral("DCPlanType"), -1));
    if (fund < 0)
        fund = cboFundType->findData(pension ? pension->DefaultPlanTypeID : 2);
    cboFundType->setCurrentIndex(fund >= 0 ? fund : 0);
    const bool indexDefault = pension ? pension->IndexAnnualLimits : true;
    chkIndexLimits->setChecked(ini.ReadBool(kDC, QStringLiteral("IndexContribLimits"), indexDefault));
    chkIndexERLimits->setChecked(ini.ReadBool(kDC, QStringLiteral("IndexERContribLimits"), indexDefault));
    chkStandardLimits->setChecked(ini.ReadBool(kDC, QStringLiteral("UseStandardLimits"), true));
    if (!chkStandardLimits->isChecked()) {
        spnHigherCatchupPercent->setMinimum(100);
        spnLimitYear->setValue(
            std::clamp(ini.ReadInteger(kDC, QStringLiteral("ContribLimitBaseYear"), core::YearOf(core::Clock::today())), 2008, 2026));
        chkEEAllowed->setChecked(ini.ReadBool(kDC, QStringLiteral("EEContribAllowed"), true));
        spnEELimit->setValue(ini.ReadFloat(kDC, QStringLiteral("EEAnnualLimit"), 0));
        spnCatchup->setValue(ini.ReadFloat(kDC, QStringLiteral("EECatchup"), 0));
        spnHigherCatchupDollar->setValue(ini.ReadFloat(kDC, QStringLiteral("EEHigherCatchUpMinDollar"), 10000));
        spnHigherCatchupPercent->setValue(ini.ReadFloat(kDC, QStringLiteral("EEHigherCatchUpMinPercentOfBase"), 150));
        chkStopAtRMD->setChecked(ini.ReadBool(kDC, QStringLiteral("EEContribsStop70Half"), false));
        chkERAllowed->setChecked(ini.ReadBool(kDC, QStringLiteral("ERContribAllowed"), true));
        chkERHasLimit->setChecked(ini.ReadBool(kDC, QStringLiteral("ERHasDollarLimit"), true));
        spnERLimit->setValue(ini.ReadFloat(kDC, QStringLiteral("ERDollarLimit"), 0));
        spnTotalLimit->setValue(ini.ReadFloat(kDC, QStringLiteral("TotalContribAllowed"), 0));
    }
    cboDepositTiming->setCurrentIndex(ranged(ini, kDC, QStringLiteral("ERDepositTiming"), 2));
    chkEREditable->setChecked(ini.ReadBool(kDC, QStringLiteral("ERContribEditable"), false));
    cboEditableMethods->setCurrentIndex(ranged(ini, kDC, QStringLiteral("EREditableMethods"), 2));
    spnMatchPercent->setValue(ini.ReadFloat(kDC, QStringLiteral("ERMatchPercent"), 0));
    spnMatchMax->setValue(ini.ReadFloat(kDC, QStringLiteral("ERMaxPercent"), 0));
    spnMatchDollar->setValue(ini.ReadFloat(kDC, QStringLiteral("ERMaxDollar"), 0));
    spnPercent->setValue(ini.ReadFloat(kDC, QStringLiteral("ERPercent"), 0));
    cboProfitSharing->setCurrentIndex(ini.ValueExists(kDC, QStringLiteral("ERProfitSharingMethod"))
                                          ? ranged(ini, kDC, QStringLiteral("ERProfitSharingMethod"), 2)
                                          : (ini.ReadFloat(kDC, QStringLiteral("ERProfitSharing"), 0) > 0 ? 1 : 0));
    readGrid(ini, kClasses, grdClasses, 2, 1);
    if (grdClasses->rowCount() == 0) {
        grdClasses->setRowCount(1);
        grdClasses->setItem(0, 0, new QTableWidgetItem(QString()));
        grdClasses->setItem(0, 1, new QTableWidgetItem(QStringLiteral("0")));
    }
    spnProfitSharing->setValue(ini.ReadFloat(kDC, QStringLiteral("ERProfitSharing"), 0));
    spnProfitSharingMax->setValue(ini.ReadFloat(kDC, QStringLiteral("ERProfitSharingMaxDollar"), 0));
    cboSSIMethod->setCurrentIndex(ranged(ini, kDC, QStringLiteral("ERProfitSharingSSIMethod"), 2));
    spnSSICustom->setValue(ini.ReadFloat(kDC, QStringLiteral("ERPRofitSharingSSICustomValue"), 0));
    cboDollarFreq->setCurrentIndex(ranged(ini, kDC, QStringLiteral("ERDollarContribFreq"), 4));
    spnDollar->setValue(ini.ReadFloat(kDC, QStringLiteral("ERDollarContribValue"), 0));
    spnCondMin->setValue(ini.ReadFloat(kDC, QStringLiteral("ERCondEEMin"), 0));
    spnCondER->setValue(ini.ReadFloat(kDC, QStringLiteral("ERCondERContrib"), 0));
    cboSimpleElection->setCurrentIndex(ini.ReadInteger(kDC, QStringLiteral("ERSimpleContributionMethod"), 0) == 1 ? 1 : 0);
    cboTierMethod->setCurrentIndex(ranged(ini, kDC, QStringLiteral("DCTierMethod"), 5));
    readGrid(ini, kTiers, grdTiers, 3, 0);
    spnAggregated->setValue(ini.ReadFloat(kDC, QStringLiteral("ERAggregatedLimit"), 0));
    chkTrueUp->setChecked(ini.ReadBool(kDC, QStringLiteral("ERMatchHasTrueUpContrib"), false));
    chkHasRoth->setChecked(ini.ReadBool(kDC, QStringLiteral("HasRothAccount"), false));
    chkRothIntegrated->setChecked(ini.ReadBool(kRoth, QStringLiteral("UseERMatchingContrib"), false));
    spnRothMatch->setValue(ini.ReadFloat(kRoth, QStringLiteral("ERMatchPercent"), 0));
    spnRothMax->setValue(ini.ReadFloat(kRoth, QStringLiteral("ERMaxPercent"), 0));
    spnRothDollar->setValue(ini.ReadFloat(kRoth, QStringLiteral("ERMaxDollar"), 0));
    spnQualifyingYears->setValue(ini.ReadFloat(kDC, QStringLiteral("EEQualifyingYears"), 0));
    const bool mandatory = ini.ReadBool(kDC, QStringLiteral("EEMandatoryContribs"), false) ||
                           !ini.ReadBool(kDC, QStringLiteral("EEAllowElective"), true);
    (mandatory ? radMandatory : radElective)->setChecked(true);
    chkPreTax->setChecked(ini.ReadBool(kDC, QStringLiteral("EEContribPreTax"), true));
    spnMandatoryPercent->setValue(ini.ReadFloat(kDC, QStringLiteral("EEContribPercent"), 0));
    chkPreTaxLoans->setChecked(ini.ReadBool(kDC, QStringLiteral("AllowsPreTaxLoans"), true));
    chkRothLoans->setChecked(ini.ReadBool(kDC, QStringLiteral("AllowsRothLoans"), true));
    chkPreRetireTx->setChecked(ini.ReadBool(kDC, QStringLiteral("AllowPreRetireTx"), false));

    const std::array<bool, lgCount> active = ActiveMethods();
    static constexpr TERContribType kMethods[] = {TERContribType::ectERMatching,         TERContribType::ectPercentOfSalary,
                                                  TERContribType::ectProfitSharing,      TERContribType::ectDollar,
                                                  TERContribType::ectConditionalContrib, TERContribType::ectTieredMatching};
    EnumSet<TERContribType> methods;
    for (int m = 0; m < 6; ++m)
        if (active[m])
            methods.Include(kMethods[m]);
    QString msg;
    const bool old = TdmCustomPensionPlans::FlagPlanForOldYOSRequirements(ini, methods, msg);
    lblNote->setText(old ? msg + QStringLiteral(" (When changes are saved to this plan this message will go away).") : QString());
    grpHeader->setVisible(old);
    --FLoading;
    return old;
}

QString TfrmCustomPensionPlans::SaveSettingsToText()
{
    ++FLoading;
    sortTiers();
    core::MemIni ini;
    ini.WriteInteger(kMain, QStringLiteral("Version"), 1);
    ini.WriteInteger(kMain, QStringLiteral("PlanType"), FPlanID > 0 ? 2 : 0);
    ini.WriteInteger(kMain, QStringLiteral("DCPlanType"),
                     cboFundType->currentIndex() >= 0 ? cboFundType->currentData().toInt()
                                                      : (RetireFunds().DefaultFundClass() ? RetireFunds().DefaultFundClass()->ID() : 2));
    ini.WriteBool(kDC, QStringLiteral("UseStandardLimits"), chkStandardLimits->isChecked());
    if (!chkStandardLimits->isChecked()) {
        ini.WriteBool(kDC, QStringLiteral("IndexContribLimits"), chkIndexLimits->isChecked());
        ini.WriteBool(kDC, QStringLiteral("IndexERContribLimits"), chkIndexERLimits->isChecked());
        ini.WriteInteger(kDC, QStringLiteral("ContribLimitBaseYear"), spnLimitYear->value());
        ini.WriteBool(kDC, QStringLiteral("EEContribAllowed"), chkEEAllowed->isChecked());
        ini.WriteFloat(kDC, QStringLiteral("EEAnnualLimit"), spnEELimit->value());
        ini.WriteFloat(kDC, QStringLiteral("EECatchup"), spnCatchup->value());
        ini.WriteFloat(kDC, QStringLiteral("EEHigherCatchUpMinDollar"), spnHigherCatchupDollar->value());
        ini.WriteFloat(kDC, QStringLiteral("EEHigherCatchUpMinPercentOfBase"), spnHigherCatchupPercent->value());
        ini.WriteBool(kDC, QStringLiteral("EEContribsStop70Half"), chkStopAtRMD->isChecked());
        ini.WriteBool(kDC, QStringLiteral("ERContribAllowed"), chkERAllowed->isChecked());
        ini.WriteBool(kDC, QStringLiteral("ERHasDollarLimit"), chkERHasLimit->isChecked());
        ini.WriteFloat(kDC, QStringLiteral("ERDollarLimit"), spnERLimit->value());
        ini.WriteFloat(kDC, QStringLiteral("TotalContribAllowed"), spnTotalLimit->value());
    }
    ini.WriteInteger(kDC, QStringLiteral("ERDepositTiming"), cboDepositTiming->currentIndex());
    ini.WriteBool(kDC, QStringLiteral("ERContribEditable"), chkEREditable->isChecked());
    ini.WriteInteger(kDC, QStringLiteral("EREditableMethods"), cboEditableMethods->currentIndex());
    ini.WriteFloat(kDC, QStringLiteral("ERMatchPercent"), spnMatchPercent->value());
    ini.WriteFloat(kDC, QStringLiteral("ERMaxPercent"), spnMatchMax->value());
    ini.WriteFloat(kDC, QStringLiteral("ERMaxDollar"), spnMatchDollar->value());
    ini.WriteFloat(kDC, QStringLiteral("ERPercent"), spnPercent->value());
    ini.WriteInteger(kDC, QStringLiteral("ERProfitSharingMethod"), cboProfitSharing->currentIndex());
    if (cboProfitSharing->currentIndex() == 2) {
        std::vector<QString> names;
        for (int r = 0; r < grdClasses->rowCount(); ++r)
            names.push_back(core::NameKey(cellText(grdClasses, r, 0)));
        for (int r = grdClasses->rowCount() - 1; r >= 0; --r)
            if (names[r].isEmpty() || std::find(names.begin(), names.begin() + r, names[r]) != names.begin() + r)
                grdClasses->removeRow(r);
    }
    writeGrid(ini, kClasses, grdClasses, 2);
    ini.WriteFloat(kDC, QStringLiteral("ERProfitSharing"), spnProfitSharing->value());
    ini.WriteFloat(kDC, QStringLiteral("ERProfitSharingMaxDollar"), spnProfitSharingMax->value());
    ini.WriteInteger(kDC, QStringLiteral("ERProfitSharingSSIMethod"), cboSSIMethod->currentIndex());
    ini.WriteFloat(kDC, QStringLiteral("ERPRofitSharingSSICustomValue"), spnSSICustom->value());
    ini.WriteInteger(kDC, QStringLiteral("ERDollarContribFreq"), cboDollarFreq->currentIndex());
    ini.WriteFloat(kDC, QStringLiteral("ERDollarContribValue"), spnDollar->value());
    ini.WriteFloat(kDC, QStringLiteral("ERCondEEMin"), spnCondMin->value());
    ini.WriteFloat(kDC, QStringLiteral("ERCondERContrib"), spnCondER->value());
    ini.WriteInteger(kDC, QStringLiteral("ERSimpleContributionMethod"), cboSimpleElection->currentIndex());
    ini.WriteInteger(kDC, QStringLiteral("DCTierMethod"), cboTierMethod->currentIndex());
    // The fourth column is a column of the years-of-service matching method only.
    writeGrid(ini, kTiers, grdTiers, cboTierMethod->currentIndex() == kTierYOSPercentMatching ? 3 : 2);
    ini.WriteFloat(kDC, QStringLiteral("ERAggregatedLimit"), spnAggregated->value());
    ini.WriteBool(kDC, QStringLiteral("ERMatchHasTrueUpContrib"), chkTrueUp->isChecked());
    ini.WriteBool(kDC, QStringLiteral("HasRothAccount"), chkHasRoth->isChecked());
    ini.WriteBool(kRoth, QStringLiteral("UseERMatchingContrib"), chkRothIntegrated->isChecked());
    ini.WriteFloat(kRoth, QStringLiteral("ERMatchPercent"), spnRothMatch->value());
    ini.WriteFloat(kRoth, QStringLiteral("ERMaxPercent"), spnRothMax->value());
    ini.WriteFloat(kRoth, QStringLiteral("ERMaxDollar"), spnRothDollar->value());
    ini.WriteFloat(kDC, QStringLiteral("EEQualifyingYears"), spnQualifyingYears->value());
    ini.WriteBool(kDC, QStringLiteral("EEContribPreTax"), chkPreTax->isChecked());
    ini.WriteBool(kDC, QStringLiteral("EEMandatoryContribs"), radMandatory->isChecked());
    ini.WriteBool(kDC, QStringLiteral("EEAllowElective"), radElective->isChecked());
    ini.WriteFloat(kDC, QStringLiteral("EEContribPercent"), spnMandatoryPercent->value());
    ini.WriteBool(kDC, QStringLiteral("AllowsPreTaxLoans"), chkPreTaxLoans->isChecked());
    ini.WriteBool(kDC, QStringLiteral("AllowsRothLoans"), chkRothLoans->isChecked());
    ini.WriteBool(kDC, QStringLiteral("AllowPreRetireTx"), chkPreRetireTx->isChecked());
    --FLoading;
    return ini.GetText();
}

std::unique_ptr<QInputDialog> TfrmCustomPensionPlans::MakeNameDialog(QWidget* aParent, const QString& aValue)
{
    auto dialog = std::make_unique<QInputDialog>(aParent);
    dialog->setWindowTitle(QStringLiteral("New Custom Plan Name"));
    dialog->setLabelText(QStringLiteral("Name:"));
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setTextValue(aValue);
    if (auto* edit = dialog->findChild<QLineEdit*>()) {
        core::ui::LimitToColumn(edit, kCustomPlanNameBytes, QStringLiteral("Name"));
        // The longest name shows whole; the tip under the field then stays left of the buttons.
        const QFontMetrics metrics(edit->font());
        edit->setMinimumWidth(metrics.horizontalAdvance(QString(kCustomPlanNameBytes, QLatin1Char('n'))) + 16);
    }
    return dialog;
}

std::optional<QString> TfrmCustomPensionPlans::askFreeName(const QString& current)
{
    QString value = current;
    for (;;) {
        std::optional<QString> name;
        if (OnAskName) {
            name = OnAskName(QStringLiteral("New Custom Plan Name"), QStringLiteral("Name:"), value);
        } else {
            const std::unique_ptr<QInputDialog> dialog = MakeNameDialog(this, value);
            if (dialog->exec() == QDialog::Accepted)
                name = dialog->textValue();
        }
        if (!name)
            return std::nullopt;
        const QString n = core::FitToColumn(name->trimmed(), kCustomPlanNameBytes);
        if (n.isEmpty())
            return std::nullopt;
        QString caption, text;
        if (FStore.PlanNameExists(n)) {
            caption = QStringLiteral("Custom Plan Already Exists");
            text = QStringLiteral("Name already exists as a custom pension plan name. Please enter a different name.");
        } else if (PensionManager().PlanNameExists(n)) {
            caption = QStringLiteral("Pension Plan Already Exists");
            text = QStringLiteral("Name already exists as a pension plan name. Please enter a different name.");
        } else {
            return n;
        }
        if (ask(caption, text, QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
            return std::nullopt;
        value = n;
    }
}

bool TfrmCustomPensionPlans::NewPlan()
{
    const std::optional<QString> name = askFreeName(QString());
    if (!name)
        return false;
    const int id = FStore.CreatePlan(*name, true, QString());
    FModifiedPlan = true;
    FDataChanged = false;
    fillPlanCombo(id);
    loadPlan();
    const settings::TPensionConfig* pension = pensionConfig();
    if (const int at = cboFundType->findData(pension ? pension->DefaultPlanTypeID : 2); at >= 0)
        cboFundType->setCurrentIndex(at);
    // The new plan is what the editor shows (its Save is greyed): stored with the editor's defaults,
    // not as an empty plan that the client's file would take for none.
    FStore.UpdatePlan(FPlanID, chkVisible->isChecked(), SaveSettingsToText());
    FDataChanged = false;
    updateControls();
    return true;
}

bool TfrmCustomPensionPlans::RenamePlan()
{
    if (FPlanID <= 0)
        return false;
    const std::optional<QString> name = askFreeName(cboPlan->currentText());
    if (!name)
        return false;
    FStore.RenamePlan(FPlanID, *name);
    ++FLoading;
    cboPlan->setItemText(cboPlan->currentIndex(), *name);
    --FLoading;
    FModifiedPlan = true;
    return true;
}

bool TfrmCustomPensionPlans::DeletePlan()
{
    if (FPlanID <= 0)
        return false;
    if (ask(QStringLiteral("Delete Custom Pension Plan"), QStringLiteral("Do you wish to delete the current custom pension plan?"),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    try {
        FStore.DeletePlan(FPlanID);
    } catch (const ECustomPlanInUse& e) {
        ask(QStringLiteral("Delete Custom Pension Plan"), e.message(), QMessageBox::Ok);
        return false;
    }
    FModifiedPlan = true;
    FDataChanged = false;
    fillPlanCombo(-1);
    loadPlan();
    return true;
}

bool TfrmCustomPensionPlans::Save()
{
    if (FPlanID <= 0)
        return false;
    if (cboProfitSharing->currentIndex() == 2 && classGridHasBadRows() &&
        ask(QStringLiteral("Save"), kDuplicateClasses + QStringLiteral("  Save data?"), QMessageBox::Yes | QMessageBox::Cancel) !=
            QMessageBox::Yes)
        return false;
    FStore.UpdatePlan(FPlanID, chkVisible->isChecked(), SaveSettingsToText());
    FDataChanged = false;
    FModifiedPlan = true;
    grpHeader->hide();
    updateControls();
    return true;
}

void TfrmCustomPensionPlans::ApplySafeHarbor(int aPreset)
{
    ++FLoading;
    grdTiers->setRowCount(0);
    spnMatchPercent->setValue(0), spnMatchMax->setValue(0), spnMatchDollar->setValue(0);
    cboProfitSharing->setCurrentIndex(0);
    grdClasses->setRowCount(1);
    grdClasses->setItem(0, 0, new QTableWidgetItem(QString()));
    grdClasses->setItem(0, 1, new QTableWidgetItem(QStringLiteral("0")));
    spnProfitSharing->setValue(0);
    cboDollarFreq->setCurrentIndex(0), spnDollar->setValue(0);
    spnCondMin->setValue(0), spnCondER->setValue(0);
    spnAggregated->setValue(0);
    spnPercent->setValue(aPreset == 0 ? 3 : 0);
    cboTierMethod->setCurrentIndex(aPreset == 0 ? 0 : kTierMatching);
    if (aPreset > 0) {
        const double first = aPreset == 1 ? 3 : 1, second = aPreset == 1 ? 5 : 6;
        grdTiers->setRowCount(2);
        grdTiers->setItem(0, 0, new QTableWidgetItem(QString::number(first)));
        grdTiers->setItem(0, 1, new QTableWidgetItem(QStringLiteral("100")));
        grdTiers->setItem(1, 0, new QTableWidgetItem(QString::number(second)));
        grdTiers->setItem(1, 1, new QTableWidgetItem(QStringLiteral("50")));
    }
    --FLoading;
    changed();
    ApplyGroupCollapsing();
}

void TfrmCustomPensionPlans::showEvent(QShowEvent* event)
{
    core::TQARNBaseForm::showEvent(event);
    if (FSized)
        return;
    FSized = true;
    QSize size(750, 800);
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(s->availableGeometry().size());
    resize(size);
    ApplyGroupCollapsing();
}

void TfrmCustomPensionPlans::closeEvent(QCloseEvent* event)
{
    // The system stops the program: nobody is there to answer, and the plan stays as it was saved
    // last (also when its question was open then: the stop ends it, and the window closes).
    if (FDataChanged && FPlanID > 0 && !core::StopWithoutQuestions()) {
        const int answer = ask(QStringLiteral("Data Not Saved"), kUnsaved, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel && !core::StopWithoutQuestions()) {
            event->ignore();
            return;
        }
        if (answer == QMessageBox::Yes)
            Save();
    }
    core::TQARNBaseForm::closeEvent(event);
}

} // namespace qarn::plans
