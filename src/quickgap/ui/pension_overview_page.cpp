#include "quickgap/ui/pension_overview_page.h"

#include "clients/client_data_store.h"
#include "core/clock.h"
#include "core/command_line.h"
#include "core/format.h"
#include "core/mem_ini.h"
#include "core/number_text.h"
#include "core/reporter.h"
#include "core/ui/auto_hide_panel.h"
#include "core/ui/ui_queue.h"
#include "db/field_setters.h"
#include "engine/accounts/social_security_act.h"
#include "engine/pension/db_account.h"
#include "engine/pension/db_account_options.h"
#include "engine/pension/db_cash_account.h"
#include "engine/pension/db_iss_crediting.h"
#include "engine/pension/db_retire_eligibility.h"
#include "engine/pension/dc_account.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "engine/retire_act_mgr.h"
#include "plans/db_crediting.h"
#include "plans/db_plan_options.h"
#include "plans/pension_plan.h"
#include "quickgap/db_option_data.h"
#include "quickgap/fed_pen_data.h"
#include "quickgap/gap_page_captions.h"
#include "quickgap/gap_report_data.h"
#include "quickgap/savings_solutions.h"
#include "quickgap/ui/fas_method_dialog.h"
#include "quickgap/ui/overview_value_grid.h"
#include "scripting/custom_pension_calc.h"
#include "scripting/global_script_vars.h"
#include "scripting/prompt_custom_values.h"
#include "scripting/variant_values.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"
#include "socialsecurity/ss_scenario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qarn::quickgap {

namespace {

using core::Money;

QString overviewMoney(Money v) { return core::Format(QStringLiteral("%.0m"), {v}); }
QString overviewDate(core::DateTime d) { return core::FormatDateTime(core::ProgramFormatSettings().shortDateFormat, d); }
QString overviewYears(double aYears) { return core::GetYearsDescription(aYears, true, false, true); }

// The funding search runs between a need adjusted by -90% and +200%; outside that range it only
// reports which end was passed. Without a need there is nothing to fund (a need of nothing is
// "funded" at any adjustment), so no percent is shown.
QString overviewFundedText(double aFunded, bool aHasNeed)
{
    if (!aHasNeed)
        return QStringLiteral("N/A");
    if (aFunded == -1.0)
        return QStringLiteral("Under 10%");
    if (aFunded < 0)
        return QStringLiteral("Over 300%");
    return core::Format(QStringLiteral("%.1f%%"), {aFunded});
}

QGroupBox* overviewGroup(QWidget* aParent, QVBoxLayout* aLayout, const QString& aName, const QString& aCaption)
{
    auto* g = new QGroupBox(aCaption, aParent);
    g->setObjectName(aName);
    // As tall as what it holds: the room the page has to spare stays below the groups, never as
    // empty bands around a table.
    g->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    new QVBoxLayout(g);
    aLayout->addWidget(g);
    return g;
}

QString termOf(engine::TDBAccount& aAct, plans::TDBPlanTerminology aTerm, const char* aDefault)
{
    const QString t = aAct.DBPlan() ? aAct.DBPlan()->Terms().Term(aTerm) : QString();
    return t.isEmpty() ? QString::fromLatin1(aDefault) : t;
}

// "Estimated %s Balance at Retirement", " Account" added to a name that does not end in it.
QString overviewCashCaption(const QString& aName)
{
    const QString name = aName.trimmed();
    return QStringLiteral("Estimated %1 Balance at Retirement")
        .arg(name.endsWith(QStringLiteral("Account")) ? name : name + QStringLiteral(" Account"));
}

using OI = TDBOptionData::Item;

const char* const kOverviewDetailsSection = "TfrmPensionOverview";

} // namespace

TfrmPensionOverview::TfrmPensionOverview(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData, bool aAdvanced,
                                         TdmDBCalcs* aDBCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aRetireCalcs, aPenData, aAdvanced, aDBCalcs)
{
    setObjectName(QStringLiteral("TfrmPensionOverview"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    btnConfig_ = new QToolButton(this);
    btnConfig_->setObjectName(QStringLiteral("btnConfig"));
    btnConfig_->setCheckable(true);
    btnConfig_->hide();
    bar->addWidget(btnConfig_);
    outer->addLayout(bar);
    auto* row = new QHBoxLayout;
    outer->addLayout(row, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("dpnlMain"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    row->addWidget(scroll, 1);
    dpnlConfig_ = new QScrollArea(this);
    dpnlConfig_->setObjectName(QStringLiteral("dpnlConfig"));
    row->addWidget(dpnlConfig_);
    dpnlConfig_->hide();
    // An auto-hide panel: it slides back once the adviser works elsewhere.
    connect(btnConfig_, &QToolButton::toggled, dpnlConfig_, &QWidget::setVisible);
    core::ui::AutoHideWithButton(dpnlConfig_, btnConfig_);
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("lctrlData"));
    scroll->setWidget(content);
    auto* lay = new QVBoxLayout(content);

    lgActMsgs_ = overviewGroup(content, lay, QStringLiteral("lgActMsgs"), QStringLiteral("Warnings and Errors for Accounts"));
    grdActMsgs_ = new QTableWidget(0, 3, lgActMsgs_);
    grdActMsgs_->setHorizontalHeaderLabels({QString(), QStringLiteral("Account"), QStringLiteral("Message")});
    grdActMsgs_->verticalHeader()->hide();
    grdActMsgs_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdActMsgs_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    grdActMsgs_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    grdActMsgs_->setColumnWidth(0, 70);
    lgActMsgs_->layout()->addWidget(grdActMsgs_);

    lgRetireValues_ = overviewGroup(content, lay, QStringLiteral("lgRetireValues"), QStringLiteral("Values for %s"));
    grdHeader_ = new TOverviewValueGrid(lgRetireValues_, QStringLiteral("grdHeader"),
                                        {QString(), QStringLiteral("Today"), QStringLiteral("At Retirement")}, 2);
    lgRetireValues_->layout()->addWidget(grdHeader_);
    // In debug mode the plan's name and id, for telling plans of one name apart.
    lblDebugPlan_ = new QLabel(lgRetireValues_);
    lblDebugPlan_->setObjectName(QStringLiteral("lblDebugPlan"));
    lblDebugPlan_->hide();
    lgRetireValues_->layout()->addWidget(lblDebugPlan_);

    lgSocialSecurityAct_ = overviewGroup(content, lay, QStringLiteral("lgSocialSecurityAct"), QStringLiteral("Social Security"));
    grdSocialSecurity_ = new TOverviewValueGrid(lgSocialSecurityAct_, QStringLiteral("grdSocialSecurity"), {}, 1);
    lgSocialSecurityAct_->layout()->addWidget(grdSocialSecurity_);
    lblSSDetails_ = new QLabel(lgSocialSecurityAct_);
    lblSSDetails_->setObjectName(QStringLiteral("lblSSDetails"));
    lblSSDetails_->setWordWrap(true);
    lblSSDetails_->setTextFormat(Qt::RichText);
    lgSocialSecurityAct_->layout()->addWidget(lblSSDetails_);

    lgDCAct_ = overviewGroup(content, lay, QStringLiteral("lgDCAct"), QStringLiteral("Retirement Account"));
    grdDCAct_ = new TOverviewValueGrid(lgDCAct_, QStringLiteral("grdDCAct"), {QString(), QStringLiteral("Pre-Tax"), QStringLiteral("Roth")},
                                       2);
    lgDCAct_->layout()->addWidget(grdDCAct_);
    lgAddSavings_ = overviewGroup(content, lay, QStringLiteral("lgAddSavings"), QStringLiteral("Additional Savings"));
    grdAddSavings_ = new TOverviewValueGrid(lgAddSavings_, QStringLiteral("grdAddSavings"), {}, 1);
    lgAddSavings_->layout()->addWidget(grdAddSavings_);
    lblAddSavingsMsg_ = new QLabel(lgAddSavings_);
    lblAddSavingsMsg_->setWordWrap(true);
    lgAddSavings_->layout()->addWidget(lblAddSavingsMsg_);

    lgDBAct_ = overviewGroup(content, lay, QStringLiteral("lgDBAct"), QStringLiteral("Annual Calculation"));
    grdDBCalc_ = new TOverviewValueGrid(lgDBAct_, QStringLiteral("grdDBCalc"), {}, 1);
    lgDBAct_->layout()->addWidget(grdDBCalc_);
    auto* fasRow = new QHBoxLayout;
    btnFASMethod_ = new QPushButton(QStringLiteral("FAS Calculation Method..."), lgDBAct_);
    btnFASMethod_->setObjectName(QStringLiteral("btnFASMethod"));
    connect(btnFASMethod_, &QPushButton::clicked, this, [this] { OpenFASMethod(btnFASMethod_); });
    fasRow->addWidget(btnFASMethod_);
    fasRow->addStretch();
    static_cast<QVBoxLayout*>(lgDBAct_->layout())->addLayout(fasRow);
    auto* options = new QLabel(QStringLiteral("Survivor Benefit Options"), lgDBAct_);
    QFont bold = options->font();
    bold.setBold(true);
    options->setFont(bold);
    lgDBAct_->layout()->addWidget(options);
    grdOptions_ = new QTableWidget(0, kOverviewOptionColumnCount, lgDBAct_);
    grdOptions_->setObjectName(QStringLiteral("grdOptions"));
    grdOptions_->verticalHeader()->hide();
    grdOptions_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    grdOptions_->setSelectionMode(QAbstractItemView::NoSelection);
    grdOptions_->setWordWrap(false);
    grdOptions_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdOptions_->horizontalHeader()->setSectionResizeMode(OI::diName, QHeaderView::Interactive);
    grdOptions_->horizontalHeader()->setSectionsMovable(false);
    grdOptions_->setColumnWidth(OI::diName, 240);
    grdOptions_->setColumnWidth(OI::diSelected, 26);
    connect(grdOptions_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == OI::diSelected)
            SelectOptionRow(row);
    });
    connect(grdOptions_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { optionCellChanged(item); });
    lgDBAct_->layout()->addWidget(grdOptions_);
    lblDBAddSavingsMsg_ = new QLabel(lgDBAct_);
    lblDBAddSavingsMsg_->setWordWrap(true);
    lblDBAddSavingsMsg_->hide();
    lgDBAct_->layout()->addWidget(lblDBAddSavingsMsg_);

    lgPlanNotes_ = overviewGroup(content, lay, QStringLiteral("lgPlanNotes"), QStringLiteral("Calculation Notes"));
    lblPlanNotes_ = new QLabel(lgPlanNotes_);
    lblPlanNotes_->setWordWrap(true);
    lgPlanNotes_->layout()->addWidget(lblPlanNotes_);
    chkDebugNotes_ = new QCheckBox(QStringLiteral("Include Debug Notes"), lgPlanNotes_);
    chkDebugNotes_->setObjectName(QStringLiteral("chkDebugNotes"));
    chkDebugNotes_->setVisible(core::IsDebugMode());
    connect(chkDebugNotes_, &QCheckBox::toggled, this, [this] { UpdatePlanNotes(FRetireCalcs.Person(WorkingWith())); });
    lgPlanNotes_->layout()->addWidget(chkDebugNotes_);
    lgDebugCalcVariabiles_ = overviewGroup(content, lay, QStringLiteral("lgDebugCalcVariabiles"), QStringLiteral("Calculation Values"));
    grdDebugValues_ = new QTreeWidget(lgDebugCalcVariabiles_);
    grdDebugValues_->setObjectName(QStringLiteral("grdDebugValues"));
    grdDebugValues_->setColumnCount(2);
    grdDebugValues_->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
    grdDebugValues_->setMinimumHeight(160);
    lgDebugCalcVariabiles_->layout()->addWidget(grdDebugValues_);
    lgDebugCalcVariabiles_->hide();
    lay->addStretch();
    lgActMsgs_->hide();

    FGridSettings.Load(settings::Config()->INIFile(), GetSettingsSection());
    FDetailsDisplayOption = settings::Config()->INIFile().ReadInteger(QString::fromLatin1(kOverviewDetailsSection),
                                                                      QStringLiteral("DBDetailsDisplayOption"), 0) == 1
                                ? 1
                                : 0;
    createConfigPanels();
    applyGridColumns();
}

TfrmPensionOverview::~TfrmPensionOverview()
{
    core::MemIni& ini = settings::Config()->INIFile();
    ini.WriteInteger(QString::fromLatin1(kOverviewDetailsSection), QStringLiteral("DBDetailsDisplayOption"),
                     rbVertical_->isChecked() ? 1 : 0);
    FGridSettings.Save(ini, GetSettingsSection());
}

void TfrmPensionOverview::createConfigPanels()
{
    ++FLoading;
    settings::TPensionConfig& config = settings::Config()->Get<settings::TPensionConfig>();
    auto* host = new QWidget(dpnlConfig_);
    auto* hostLay = new QVBoxLayout(host);
    static_cast<QScrollArea*>(dpnlConfig_)->setWidget(host);
    static_cast<QScrollArea*>(dpnlConfig_)->setWidgetResizable(true);
    auto general = [&](QWidget* aPanel, QVBoxLayout* aLay, int aIndex) {
        auto* g = new QGroupBox(QStringLiteral("General"), aPanel);
        auto* form = new QFormLayout(g);
        cbLifeExpect_[aIndex] = new QComboBox(g);
        cbLifeExpect_[aIndex]->addItems({QStringLiteral("Age at Life Expectancy"), QStringLiteral("Number of Years")});
        cbLifeExpect_[aIndex]->setCurrentIndex(config.LifeExpectDisplayOption == plans::TLifeExpectDisplayOption::ledoNumYears ? 1 : 0);
        form->addRow(QStringLiteral("Life Expectancy Display Value"), cbLifeExpect_[aIndex]);
        cbFreq_[aIndex] = new QComboBox(g);
        cbFreq_[aIndex]->addItems({QStringLiteral("Monthly"), QStringLiteral("Per Paycheck")});
        cbFreq_[aIndex]->setCurrentIndex(config.AddSavingsFreq == plans::TAddSavingsFreq::asfMonthly ? 0 : 1);
        form->addRow(QStringLiteral("Additional Savings Frequency"), cbFreq_[aIndex]);
        for (QComboBox* combo : {cbLifeExpect_[aIndex], cbFreq_[aIndex]})
            connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { frequencyOrLifeChanged(combo); });
        aLay->addWidget(g);
    };

    dpnlGridConfig_ = new QGroupBox(QStringLiteral("Config"), host);
    dpnlGridConfig_->setObjectName(QStringLiteral("dpnlGridConfig1"));
    auto* otherLay = new QVBoxLayout(dpnlGridConfig_);
    general(dpnlGridConfig_, otherLay, 0);
    otherLay->addStretch(1);
    hostLay->addWidget(dpnlGridConfig_);

    dpnlDBGridConfig_ = new QGroupBox(QStringLiteral("Defined Benefit Config"), host);
    dpnlDBGridConfig_->setObjectName(QStringLiteral("dpnlDBGridConfig1"));
    auto* dbLay = new QVBoxLayout(dpnlDBGridConfig_);
    general(dpnlDBGridConfig_, dbLay, 1);

    lgColumns_ = new QGroupBox(QStringLiteral("Visible Columns in Survivor Benefit Options Grid "), dpnlDBGridConfig_);
    auto* cols = new QVBoxLayout(lgColumns_);
    rbFullName_ = new QRadioButton(QStringLiteral("Option Full Name"), lgColumns_);
    rbShortName_ = new QRadioButton(QStringLiteral("Option Short Name"), lgColumns_);
    cols->addWidget(rbFullName_);
    cols->addWidget(rbShortName_);
    auto box = [&](QGroupBox* aGroup, QVBoxLayout* aLay, const QString& aGroupName, const QString& aCaption) {
        auto* c = new QCheckBox(aCaption, aGroup);
        aLay->addWidget(c);
        FColumnBoxes.emplace_back(aGroupName.isEmpty() ? aCaption : aGroupName + QStringLiteral(": ") + aCaption, c);
        connect(c, &QCheckBox::toggled, this, [this] { viewOptionsChanged(); });
        return c;
    };
    auto group = [&](const QString& aCaption) {
        auto* g = new QGroupBox(aCaption, lgColumns_);
        auto* l = new QVBoxLayout(g);
        cols->addWidget(g);
        return std::pair{g, l};
    };
    auto [gSavings, lSavings] = group(QStringLiteral("Savings Needed"));
    chkSavingsToday_ = box(gSavings, lSavings, QString(), QStringLiteral("Additional Savings Needed Starting Today"));
    chkSavingsInMonths_ = box(gSavings, lSavings, QString(), QStringLiteral("Additional Savings Needed Starting in X Months"));
    cbPosition_ = new QComboBox(gSavings);
    cbPosition_->addItems({QStringLiteral("Left of Values"), QStringLiteral("Right of Values")});
    auto* posRow = new QFormLayout;
    posRow->addRow(QStringLiteral("Position for Additional Savings"), cbPosition_);
    lSavings->addLayout(posRow);
    connect(cbPosition_, &QComboBox::currentIndexChanged, this, [this] { viewOptionsChanged(); });
    auto [gBoth, lBoth] = group(QStringLiteral("Both Alive"));
    box(gBoth, lBoth, QStringLiteral("Both Alive"), QStringLiteral("Monthly Income"));
    chkBothPercent_ = box(gBoth, lBoth, QStringLiteral("Both Alive"), QStringLiteral("Percent of Primary Option Value"));
    box(gBoth, lBoth, QStringLiteral("Both Alive"), QStringLiteral("Initial Monthly Cost"));
    box(gBoth, lBoth, QStringLiteral("Both Alive"), QStringLiteral("Estimated Lifetime Cost"));
    auto [gClient, lClient] = group(QStringLiteral("Client as Survivor"));
    box(gClient, lClient, QStringLiteral("Client as Survivor"), QStringLiteral("Income"));
    box(gClient, lClient, QStringLiteral("Client as Survivor"), QStringLiteral("Percent of Option"));
    auto [gSpouse, lSpouse] = group(QStringLiteral("Spouse as Survivor"));
    box(gSpouse, lSpouse, QStringLiteral("Spouse as Survivor"), QStringLiteral("Income"));
    box(gSpouse, lSpouse, QStringLiteral("Spouse as Survivor"), QStringLiteral("Percent of Option"));
    connect(rbShortName_, &QRadioButton::toggled, this, [this] { viewOptionsChanged(); });
    dbLay->addWidget(lgColumns_);

    // Only kept: the page lays its calculation out one way.
    auto* details = new QGroupBox(QStringLiteral("DB Details Display Option"), dpnlDBGridConfig_);
    auto* detailsLay = new QVBoxLayout(details);
    detailsLay->addWidget(new QLabel(QStringLiteral("Display Options for the Primary Option Calculation and Retirement Age"), details));
    rbTabs_ = new QRadioButton(QStringLiteral("Tabs"), details);
    rbVertical_ = new QRadioButton(QStringLiteral("Vertical"), details);
    detailsLay->addWidget(rbTabs_);
    detailsLay->addWidget(rbVertical_);
    (FDetailsDisplayOption == 1 ? rbVertical_ : rbTabs_)->setChecked(true);
    details->hide();
    dbLay->addWidget(details);

    auto* sizing = new QGroupBox(QStringLiteral("Options for Survivor Benefit Options Grid"), dpnlDBGridConfig_);
    auto* sizingLay = new QVBoxLayout(sizing);
    chkShowAll_ = new QCheckBox(QStringLiteral("Size Grid to Display All Options"), sizing);
    chkCustomize_ = new QCheckBox(QStringLiteral("Allow Customization of Values"), sizing);
    auto* autoSize = new QPushButton(QStringLiteral("Auto-Size Columns"), sizing);
    auto* reset = new QPushButton(QStringLiteral("Reset Customization"), sizing);
    chkFullWidth_ = new QCheckBox(QStringLiteral("Show Grid Full Width"), sizing);
    chkHSizing_ = new QCheckBox(QStringLiteral("Allow Grid Horizontal Sizing"), sizing);
    for (QWidget* w : std::initializer_list<QWidget*>{chkShowAll_, chkCustomize_, autoSize, reset, chkFullWidth_, chkHSizing_})
        sizingLay->addWidget(w);
    chkShowAll_->setChecked(config.DBOptionsVertSizeToShowAll);
    chkFullWidth_->setChecked(config.DBOptionGridFullSize);
    chkHSizing_->setChecked(config.DBOptionGridAllowHSizing);
    connect(chkShowAll_, &QCheckBox::toggled, this, [this](bool on) {
        settings::Config()->Get<settings::TPensionConfig>().DBOptionsVertSizeToShowAll = on;
        sizeOptionGrid();
    });
    connect(chkFullWidth_, &QCheckBox::toggled, this, [this](bool on) {
        settings::Config()->Get<settings::TPensionConfig>().DBOptionGridFullSize = on;
        configureGridEditing();
        sizeOptionGrid();
    });
    connect(chkHSizing_, &QCheckBox::toggled, this, [this](bool on) {
        settings::Config()->Get<settings::TPensionConfig>().DBOptionGridAllowHSizing = on;
        sizeOptionGrid();
    });
    connect(chkCustomize_, &QCheckBox::toggled, this, [this] {
        configureGridEditing();
        applyGridColumns();
        RefreshOptionGrid();
    });
    connect(autoSize, &QPushButton::clicked, this, [this] { grdOptions_->resizeColumnsToContents(); });
    connect(reset, &QPushButton::clicked, this, [this] { ResetCustomization(); });
    dbLay->addWidget(sizing);
    dbLay->addStretch(1);
    hostLay->addWidget(dpnlDBGridConfig_);

    // The choices as the settings left them.
    const TOverviewColumnChoices c = FGridSettings.Choices();
    (c.ShortName ? rbShortName_ : rbFullName_)->setChecked(true);
    chkSavingsToday_->setChecked(c.SavingsToday);
    chkSavingsInMonths_->setChecked(c.SavingsInMonths);
    const bool boxes[] = {c.BothIncome,   c.BothPercent,   c.InitialCost,  c.LifetimeCost,
                          c.ClientIncome, c.ClientPercent, c.SpouseIncome, c.SpousePercent};
    for (std::size_t i = 0; i < std::size(boxes); ++i)
        FColumnBoxes[i + 2].second->setChecked(boxes[i]);
    cbPosition_->setCurrentIndex(FGridSettings.AddSavingsPosition);
    dpnlGridConfig_->hide();
    dpnlDBGridConfig_->hide();
    --FLoading;
}

QCheckBox* TfrmPensionOverview::ViewOption(const QString& aCaption) const
{
    for (const auto& [caption, box] : FColumnBoxes)
        if (caption == aCaption)
            return box;
    if (aCaption == chkShowAll_->text())
        return chkShowAll_;
    if (aCaption == chkCustomize_->text())
        return chkCustomize_;
    if (aCaption == chkFullWidth_->text())
        return chkFullWidth_;
    if (aCaption == chkHSizing_->text())
        return chkHSizing_;
    return nullptr;
}

void TfrmPensionOverview::switchConfigPanel(unsigned char aPlanType)
{
    if (aPlanType == FPanelPlanType)
        return;
    FPanelPlanType = aPlanType;
    const bool db = aPlanType == 1;
    dpnlDBGridConfig_->setVisible(db);
    dpnlGridConfig_->setVisible(!db);
    btnConfig_->setText(db ? QStringLiteral("Defined Benefit Config") : QStringLiteral("Config"));
    btnConfig_->show();
}

void TfrmPensionOverview::frequencyOrLifeChanged(QComboBox* aFrom)
{
    if (FLoading > 0)
        return;
    // The panel the combo belongs to decides; both panels then show the same.
    const int i = aFrom == cbLifeExpect_[1] || aFrom == cbFreq_[1] ? 1 : 0;
    settings::TPensionConfig& config = settings::Config()->Get<settings::TPensionConfig>();
    const plans::TAddSavingsFreq freq = cbFreq_[i]->currentIndex() == 1 ? plans::TAddSavingsFreq::asfPrePaycheck
                                                                        : plans::TAddSavingsFreq::asfMonthly;
    const bool freqChanged = freq != config.AddSavingsFreq;
    config.LifeExpectDisplayOption = cbLifeExpect_[i]->currentIndex() == 1 ? plans::TLifeExpectDisplayOption::ledoNumYears
                                                                           : plans::TLifeExpectDisplayOption::ledoLifeExpectAge;
    config.AddSavingsFreq = freq;
    ++FLoading;
    for (int k = 0; k < 2; ++k) {
        cbLifeExpect_[k]->setCurrentIndex(cbLifeExpect_[i]->currentIndex());
        cbFreq_[k]->setCurrentIndex(cbFreq_[i]->currentIndex());
    }
    --FLoading;
    if (freqChanged)
        DoCalcValueChanged(TPensionCalcValuesAction::pcvaNone, {}, QString());
    else
        UpdateDisplay(false);
}

void TfrmPensionOverview::viewOptionsChanged()
{
    if (FLoading > 0)
        return;
    applyGridColumns();
    RefreshOptionGrid();
}

bool TfrmPensionOverview::planShowsPercentOfPrimary() const
{
    engine::TDBAccount* act = GetPersonDBAct();
    return act && act->DBPlan() && act->DBPlan()->Options().CalcsUsePercentOfPrimary;
}

void TfrmPensionOverview::applyGridColumns()
{
    TOverviewColumnChoices c;
    c.ShortName = rbShortName_->isChecked();
    c.SavingsToday = chkSavingsToday_->isChecked();
    c.SavingsInMonths = chkSavingsInMonths_->isChecked();
    bool* flags[] = {&c.BothIncome,   &c.BothPercent,   &c.InitialCost,  &c.LifetimeCost,
                     &c.ClientIncome, &c.ClientPercent, &c.SpouseIncome, &c.SpousePercent};
    for (std::size_t i = 0; i < std::size(flags); ++i)
        *flags[i] = FColumnBoxes[i + 2].second->isChecked();
    const bool customize = chkCustomize_->isChecked();
    const std::array<bool, kOverviewOptionColumnCount> shown = ApplyGridColumns(c, planShowsPercentOfPrimary(), customize);
    // The settings keep the adviser's choices, not what customizing forces on.
    const std::array<bool, kOverviewOptionColumnCount> chosen = ApplyGridColumns(c, true, false);
    for (int i = 0; i < kOverviewOptionColumnCount; ++i) {
        FGridSettings.Visible[static_cast<std::size_t>(i)] = chosen[static_cast<std::size_t>(i)];
        grdOptions_->setColumnHidden(i, !shown[static_cast<std::size_t>(i)]);
    }
    FGridSettings.AddSavingsPosition = cbPosition_->currentIndex() == 1 ? 1 : 0;
    // The savings band left of the values or at the end.
    QHeaderView* h = grdOptions_->horizontalHeader();
    std::vector<int> order;
    for (int i = 0; i < kOverviewOptionColumnCount; ++i)
        if (OverviewOptionColumns()[static_cast<std::size_t>(i)].Band != 1)
            order.push_back(i);
    const auto at = FGridSettings.AddSavingsPosition == 1 ? order.end() : order.begin() + OI::diSavingsToday;
    order.insert(at, {OI::diSavingsToday, OI::diSavingsPreTax, OI::diSavingsAfterTax, OI::diSavingsInMonths, OI::diSavingsInMonthsPreTax,
                      OI::diSavingsInMonthsAfterTax});
    // Placing each column in turn leaves the ones before it where they are.
    for (int t = 0; t < kOverviewOptionColumnCount; ++t)
        if (h->visualIndex(order[static_cast<std::size_t>(t)]) != t)
            h->moveSection(h->visualIndex(order[static_cast<std::size_t>(t)]), t);
    for (int i = 0; i < kOverviewOptionColumnCount; ++i)
        FGridSettings.ColIdx[static_cast<std::size_t>(i)] = h->visualIndex(i);
    cbPosition_->setEnabled(c.SavingsToday || c.SavingsInMonths);
    chkBothPercent_->setEnabled(planShowsPercentOfPrimary());
    lgColumns_->setEnabled(!customize);
}

void TfrmPensionOverview::configureGridEditing() { chkHSizing_->setEnabled(!chkFullWidth_->isChecked()); }

void TfrmPensionOverview::sizeOptionGrid()
{
    const int rows = grdOptions_->rowCount();
    const int rowHeight = rows > 0 ? grdOptions_->rowHeight(0) : grdOptions_->verticalHeader()->defaultSectionSize();
    const int header = grdOptions_->horizontalHeader()->sizeHint().height() + grdOptions_->horizontalScrollBar()->sizeHint().height();
    grdOptions_->setFixedHeight(OverviewGridHeight(header, rowHeight, rows, chkShowAll_->isChecked()));
    const settings::TPensionConfig& config = settings::Config()->Get<settings::TPensionConfig>();
    if (chkFullWidth_->isChecked()) {
        grdOptions_->setMinimumWidth(0);
        grdOptions_->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        const double dpi = grdOptions_->logicalDpiX() > 0 ? grdOptions_->logicalDpiX() : 96.0;
        const bool sized = chkHSizing_->isChecked() && config.DBOptionGridHSizing > 0;
        const int stored = static_cast<int>(std::lround((sized ? config.DBOptionGridHSizing : 540) * dpi / 96.0));
        // Without a width of the adviser's the grid is as wide as its columns need where the page
        // has the room: at the fixed width the value columns past it were cut ("$5,621.2").
        grdOptions_->setMaximumWidth(sized ? stored : std::max(stored, optionColumnsWidth()));
    }
}

int TfrmPensionOverview::optionColumnsWidth() const
{
    const QHeaderView* h = grdOptions_->horizontalHeader();
    int width = 2 * grdOptions_->frameWidth();
    for (int c = 0; c < h->count(); ++c) {
        if (h->isSectionHidden(c))
            continue;
        // A column sized to its contents is measured now: the header sizes it only when laid out.
        const int cells = static_cast<const QAbstractItemView*>(grdOptions_)->sizeHintForColumn(c);
        width += h->sectionResizeMode(c) == QHeaderView::ResizeToContents ? std::max(cells, h->sectionSizeHint(c)) : h->sectionSize(c);
    }
    if (grdOptions_->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && grdOptions_->verticalScrollBar()->isVisible())
        width += grdOptions_->verticalScrollBar()->sizeHint().width();
    return width;
}

TOverviewCellContext TfrmPensionOverview::cellContext(int aRow) const
{
    TOverviewCellContext c;
    engine::TDBAccount* act = GetPersonDBAct();
    if (!act || !FDBOptionsData || FDBOptionsData->DBAct() != act || aRow < 0 || aRow >= FDBOptionsData->RecordCount())
        return c;
    c.DBPlanOfPerson = true;
    const TDBAccountGridOption& row = FDBOptionsData->Row(aRow);
    engine::TDBActBaseOption* o = row.IsPrimary ? act->PrimaryOption() : act->Options().ByID(row.ID);
    c.OptionFound = o != nullptr;
    c.IsPrimary = row.IsPrimary;
    auto* plan = o ? dynamic_cast<plans::TDBPlanOption*>(o->PlanOption()) : nullptr;
    c.PercentOfPrimaryAsNumber = plan && plan->PercentOfOptionDisplay == 0;
    c.SpouseCustomPercent = row.SpouseCustomPercent;
    c.SpouseCustomDollar = row.SpouseCustomDollar;
    return c;
}

bool TfrmPensionOverview::OptionCellEditable(int aRow, int aItem) const
{
    return IsOverviewCellEditable(cellContext(aRow), chkCustomize_->isChecked(), aItem);
}

bool TfrmPensionOverview::OptionColumnShown(int aItem) const { return !grdOptions_->isColumnHidden(aItem); }

bool TfrmPensionOverview::EditOptionCell(int aRow, int aItem, const QString& aText)
{
    QTableWidgetItem* item = grdOptions_->item(aRow, aItem);
    if (!item || !(item->flags() & Qt::ItemIsEditable))
        return false;
    item->setText(aText);
    return true;
}

void TfrmPensionOverview::optionCellChanged(QTableWidgetItem* aItem)
{
    if (FLoading > 0 || !FDBOptionsData || !aItem)
        return;
    const int row = aItem->row();
    const int column = aItem->column();
    if (!OptionCellEditable(row, column))
        return;
    // The grid is still committing the cell: what the value leads to (a refused value's message,
    // the options' own warnings, a refill of the grid) comes once the commit has run.
    core::QueueCall(this, [this, row, column, text = aItem->text()] { applyOptionCell(row, column, text); });
}

void TfrmPensionOverview::applyOptionCell(int row, int column, const QString& aText)
{
    if (!FDBOptionsData)
        return;
    core::Variant value;
    if (column == OI::diBothIncome || column == OI::diClientIncome || column == OI::diSpouseIncome) {
        QString digits = aText;
        digits.remove(QLatin1Char('$')).remove(QLatin1Char(',')).remove(QLatin1Char(' '));
        const bool negative = digits.startsWith(QLatin1Char('(')) && digits.endsWith(QLatin1Char(')'));
        if (negative)
            digits = digits.mid(1, digits.size() - 2);
        bool ok = false;
        const double v = digits.toDouble(&ok);
        if (!ok || v < 0 || v > 9999999) {
            core::reportError(QStringLiteral("Invalid Value"),
                              QStringLiteral("\"%1\" is not a dollar amount from 0 to 9,999,999.").arg(aText));
            QTimer::singleShot(0, this, [this] { RefreshOptionGrid(); });
            return;
        }
        value = core::Variant(Money::fromDouble(negative ? -v : v));
    } else if (column == OI::diBothPercent) {
        QString digits = aText;
        digits.remove(QLatin1Char('%')).remove(QLatin1Char(','));
        bool ok = false;
        const double v = digits.trimmed().toDouble(&ok);
        if (!ok || v < 0 || v > 200) {
            core::reportError(QStringLiteral("Invalid Value"), QStringLiteral("\"%1\" is not a percent from 0 to 200.").arg(aText));
            QTimer::singleShot(0, this, [this] { RefreshOptionGrid(); });
            return;
        }
        value = core::Variant(v);
    } else {
        value = core::Variant(aText);
    }
    try {
        FDBOptionsData->SetValue(row, column, value);
    } catch (const core::EQARNError& e) {
        core::reportError(QStringLiteral("Unable to Set Value"), e.message());
        QTimer::singleShot(0, this, [this] { RefreshOptionGrid(); });
    }
}

void TfrmPensionOverview::ResetCustomization()
{
    engine::TDBAccount* act = GetPersonDBAct();
    if (!act)
        return;
    ++FLoading;
    for (int i = 0; i < act->Options().Count(); ++i)
        act->Options().Items(i)->ClearCustomization();
    if (act->PrimaryOption())
        act->PrimaryOption()->ClearCustomization();
    --FLoading;
    DoCalcValueChanged(TPensionCalcValuesAction::pcvaNone, {}, QString());
    RefreshOptionGrid();
}

TfrmDBCalcBaseFrameClass TfrmPensionOverview::ClassInfo()
{
    static const TDBCalcPageClassInfo info = [] {
        TDBCalcPageClassInfo c;
        c.ClassName = QStringLiteral("TfrmPensionOverview");
        c.PageOrder = 5;
        c.Descrip = QStringLiteral("Provides an overview of the various values at retirement.");
        c.PageName = QStringLiteral("Overview");
        c.Required = true;
        c.ImageBase = QStringLiteral("OVERVIEW");
        c.PageType = TGapPageType::gptOverview;
        c.CalcReportPageName = QStringLiteral("Gap_Overview");
        c.Create = [](QWidget* owner, TdmDBCalcs* dbCalcs, engine::TRetireCalcs& calcs, TdmFedPenData& data,
                      bool advanced) -> TfrmDBCalcBaseFrame* { return new TfrmPensionOverview(owner, calcs, data, advanced, dbCalcs); };
        return c;
    }();
    return &info;
}

bool TfrmPensionOverview::IsDBPlan() const { return FRetireCalcs.Person(WorkingWith()).PensionActType() == 1; }

engine::TDBAccount* TfrmPensionOverview::GetPersonDBAct() const
{
    return IsDBPlan() ? FRetireCalcs.Person(WorkingWith()).DBAct() : nullptr;
}

QString TfrmPensionOverview::HeaderValue(const QString& aCaption, int aColumn) const { return grdHeader_->Value(aCaption, aColumn); }

void TfrmPensionOverview::UpdateDisplay(bool aState)
{
    if (aState)
        return;
    ++updates_;
    ++FLoading;
    // Every value below comes from a fresh calculation.
    FRetireCalcs.Invalidate();
    engine::TRetirePerson& person = FRetireCalcs.Person(WorkingWith());
    const unsigned char planType = person.PensionActType();
    lgRetireValues_->setTitle(QStringLiteral("Values for %1").arg(GetPersonFirstName(WorkingWith())));
    UpdateHeader(person);
    engine::TPensionAccount* debugPlan = core::IsDebugMode() && planType != 0 ? person.Pension() : nullptr;
    lblDebugPlan_->setVisible(debugPlan && debugPlan->Plan());
    if (debugPlan && debugPlan->Plan())
        lblDebugPlan_->setText(QStringLiteral("%1  [%2]").arg(debugPlan->Plan()->PlanName).arg(debugPlan->PlanID()));
    UpdateSocialSecurity(person);
    engine::TDCAccount* dc = planType == 2 ? person.DCAct() : nullptr;
    engine::TDBAccount* db = planType == 1 ? person.DBAct() : nullptr;
    const bool showDC = planType == 0 || planType == 2;
    lgDCAct_->setVisible(showDC && dc);
    lgAddSavings_->setVisible(showDC && dc);
    lgDBAct_->setVisible(db != nullptr);
    if (showDC)
        UpdateDCAct(WorkingWith(), dc);
    else if (db)
        UpdateDBAct(*db);
    switchConfigPanel(planType);
    UpdateActMsgs();
    UpdatePlanNotes(person);
    --FLoading;
    SetDirty(false);
    fundingShown_ = false;
    const int update = updates_;
    QTimer::singleShot(0, this, [this, update] { showFunding(update); });
}

void TfrmPensionOverview::UpdateHeader(engine::TRetirePerson& aPerson)
{
    grdHeader_->Clear();
    grdHeader_->AddRow(QStringLiteral("Date"), {overviewDate(core::Clock::today()), overviewDate(aPerson.RetireDate())});
    grdHeader_->AddRow(QStringLiteral("Age"), {overviewYears(aPerson.CurrentAge()), overviewYears(aPerson.RetireAgeDbl())});
    UpdateLifeExpectancy(aPerson);
    engine::TPensionAccount* plan = aPerson.PensionActType() != 0 ? aPerson.Pension() : nullptr;
    auto* db = dynamic_cast<engine::TDBAccount*>(plan);
    if (db && db->ShowCreditingAndQualifingYOS()) {
        const core::DateTime today = core::Clock::today();
        grdHeader_->AddRow(QStringLiteral("Qualifying YOS"),
                           {overviewYears(db->QualifyingYOSThrough(today)), overviewYears(db->QualifyingYOS())});
        grdHeader_->AddRow(QStringLiteral("Crediting YOS"),
                           {overviewYears(db->CreditingYOSThrough(today)), overviewYears(db->CreditingYOS())});
    } else if (plan && plan->ShowYOS()) {
        grdHeader_->AddRow(QStringLiteral("Years of Service (YOS)"),
                           {overviewYears(aPerson.CurrentYOS()), overviewYears(aPerson.RetireYOS())});
    }
    const TClientSpouse other = WorkingWith() == TClientSpouse::csClient ? TClientSpouse::csSpouse : TClientSpouse::csClient;
    // A single client's partner, known by the birth date, has the age rows too: the survivor
    // options are worked out for that partner.
    if (FRetireCalcs.HasSpouse() || aPerson.SpousesDOBValid())
        grdHeader_->AddRow(GetPersonFirstName(other), {overviewYears(aPerson.SpousesAge()), overviewYears(aPerson.RetireSpouseAge())});
    grdHeader_->AddRow(QStringLiteral("Years Until Retirement"), {QString(), overviewYears(aPerson.YearsUntilRetire())});
    grdHeader_->AddRow(QStringLiteral("Percent of Income Funded"), {QString(), QStringLiteral("Calculating...")});
    grdHeader_->FitHeight();
    const int months = FdmPenData.MonthsToWait();
    if (FdmDBCalcs)
        FdmDBCalcs->SetMonthsToWait(months);
}

void TfrmPensionOverview::UpdateLifeExpectancy(engine::TRetirePerson& aPerson)
{
    const bool inYears = settings::Config()->Get<settings::TPensionConfig>().LifeExpectDisplayOption ==
                         plans::TLifeExpectDisplayOption::ledoNumYears;
    const QString caption = inYears ? QStringLiteral("Life Expectancy (Years)") : QStringLiteral("Life Expectancy (Age)");
    if (inYears)
        grdHeader_->AddRow(caption, {overviewYears(aPerson.CurrentLifeExpect()), overviewYears(aPerson.RetireLifeExpectYears())});
    else
        grdHeader_->AddRow(
            caption, {overviewYears(aPerson.CurrentAge() + aPerson.CurrentLifeExpect()), overviewYears(aPerson.RetireLifeExpectAgeCalc())});
    // A partner outside the illustration has an age but no life expectancy worked out.
    if (!FRetireCalcs.HasSpouse())
        return;
    const TClientSpouse other = WorkingWith() == TClientSpouse::csClient ? TClientSpouse::csSpouse : TClientSpouse::csClient;
    const QString spouseCaption = GetPersonFirstName(other) + QStringLiteral(" ") + caption;
    if (inYears)
        grdHeader_->AddRow(spouseCaption,
                           {overviewYears(aPerson.SpousesLifeExpect()), overviewYears(aPerson.RetireSpouseLifeExpectYears())});
    else
        grdHeader_->AddRow(spouseCaption, {overviewYears(aPerson.SpousesAge() + aPerson.SpousesLifeExpect()),
                                           overviewYears(aPerson.RetireSpouseLifeExpectAgeCalc())});
}

void TfrmPensionOverview::UpdateSocialSecurity(engine::TRetirePerson& aPerson)
{
    engine::TSocialSecurityAct& ss = aPerson.SocialSecurity();
    grdSocialSecurity_->Clear();
    lblSSDetails_->hide();
    const bool models = ss.StartMethod() == socialsecurity::TSocialSecurityStartMethod::sssmScenario;
    lgSocialSecurityAct_->setVisible(ss.Active());
    if (!ss.Active()) {
        // The claiming models could not give a benefit: say why in place of the values.
        if (models && ss.Errors().Count() > 0) {
            lgSocialSecurityAct_->show();
            grdSocialSecurity_->hide();
            lblSSDetails_->setText(QStringLiteral("<b>Errors in Corvane Social Security Models</b>: ") +
                                   ss.Errors().Text().toHtmlEscaped());
            lblSSDetails_->show();
        }
        return;
    }
    grdSocialSecurity_->show();
    if (models && WorkingWith() == TClientSpouse::csClient && ss.Scenario()) {
        lblSSDetails_->setText(QStringLiteral("<b>Corvane Social Security Details:</b>: ") +
                               ss.Scenario()->GetDescription(socialsecurity::TSSDescriptionType::ssdtCSSeparate).toHtmlEscaped());
        lblSSDetails_->show();
    }
    if (ss.StartDate().serial() <= 0) {
        for (const char* caption : {"Start Age", "Start Date", "Initial Monthly Value"})
            grdSocialSecurity_->AddRow(QString::fromLatin1(caption), {QStringLiteral("N/A")});
    } else {
        grdSocialSecurity_->AddRow(QStringLiteral("Start Age"), {overviewYears(ss.SSStartAge())});
        grdSocialSecurity_->AddRow(QStringLiteral("Start Date"), {overviewDate(ss.StartDate())});
        grdSocialSecurity_->AddRow(QStringLiteral("Initial Monthly Value"), {overviewMoney(ss.InitialValue())});
        if (const QString leftOut = ss.EstimateNotes(); !leftOut.isEmpty()) {
            lblSSDetails_->setText(leftOut.toHtmlEscaped());
            lblSSDetails_->show();
        }
    }
    grdSocialSecurity_->FitHeight();
}

void TfrmPensionOverview::UpdateDCAct(TClientSpouse aCS, engine::TDCAccount* aDCAct)
{
    grdDCAct_->Clear();
    grdAddSavings_->Clear();
    if (!aDCAct)
        return;
    engine::TRetireSavingValues& v = FRetireCalcs.RetireValues();
    const bool roth = aDCAct->RothAct().Active();
    grdDCAct_->setColumnHidden(2, !roth);
    const engine::TRetireAverageValuesTimePeriod& avg = v.Averages();
    auto payout = [&](engine::TRetireAccountType aType) {
        return overviewMoney(avg.IncomeByAccountType(aCS, aType, {}, {engine::TRetireAccountRequestType::rartTransfer},
                                                     plans::TRetireIncomeTaxType::rittPreTax, false));
    };
    auto lastBalance = [](engine::TActRetireMonths& aMonths) {
        return aMonths.Last() ? overviewMoney(aMonths.Last()->Balance()) : QStringLiteral("N/A");
    };
    QStringList balance{overviewMoney(aDCAct->RetireActBalance())}, monthly{payout(engine::TRetireAccountType::ratPension)},
        atLife{lastBalance(aDCAct->MonthlyValues())};
    if (roth) {
        balance << overviewMoney(aDCAct->RothAct().RetireBalance());
        monthly << payout(engine::TRetireAccountType::ratRolloverTSP);
        atLife << lastBalance(aDCAct->RothAct().MonthlyValues());
    }
    grdDCAct_->AddRow(QStringLiteral("Retirement Account Balance"), balance);
    grdDCAct_->AddRow(QStringLiteral("Average Retirement Monthly Payout"), monthly);
    grdDCAct_->AddRow(QStringLiteral("Balance at Life Expectancy"), atLife);
    grdDCAct_->FitHeight();

    const int months = FdmPenData.MonthsToWait();
    grdAddSavings_->AddRow(GetAddSavingsCaption(aCS), {MonthlySavingsText(v, aCS, 0)});
    grdAddSavings_->AddRow(GetAddSavingsStartCaption(aCS, true, months), {MonthlySavingsText(v, aCS, months / 12.0)});
    grdAddSavings_->AddRow(QStringLiteral("Lump Sum Now:"),
                           {overviewMoney(v.GetLumpSumSavingsNeeded(engine::TRetireTaxSavingsMethod::rtsmNoTaxes, false, 0))});
    grdAddSavings_->AddRow(QStringLiteral("Lump Sum at Retirement:"),
                           {overviewMoney(v.GetLumpSumSavingsNeeded(engine::TRetireTaxSavingsMethod::rtsmNoTaxes, true, 0))});
    grdAddSavings_->FitHeight();
    const bool differ = RetireDatesDiffer(FRetireCalcs);
    lblAddSavingsMsg_->setVisible(differ);
    if (differ)
        lblAddSavingsMsg_->setText(
            engine::TRetireAddSavingsMsg::AddSavingsMsg(FRetireCalcs.HasSpouse(), differ, aCS, FRetireCalcs.Person(aCS).PayPerYear(),
                                                        settings::Config()->Get<settings::TPensionConfig>().AddSavingsFreq));
}

void TfrmPensionOverview::UpdateDBAct(engine::TDBAccount& aAct)
{
    aAct.ensure();
    grdDBCalc_->Clear();
    const QString fasTerm = termOf(aAct, plans::TDBPlanTerminology::dbptFAS, "Final Average Salary");
    const QString creditTerm = termOf(aAct, plans::TDBPlanTerminology::dbptPercentCrediting, "Percent Crediting");
    lgDBAct_->setTitle(
        QStringLiteral("%1 Annual Calculation").arg(termOf(aAct, plans::TDBPlanTerminology::dbptPrimaryOption, "Primary Option")));
    plans::TDBCrediting* crediting = aAct.ActiveCreditingMethod();
    const plans::TDBPlanCreditingMethod kind = crediting ? crediting->CreditingMethod : plans::TDBPlanCreditingMethod::dbcmNone;
    const bool manual = aAct.FASMethod() == plans::TDBFASMethod::fasmManual;
    const QString fasValue = overviewMoney(manual ? aAct.FASManual() : aAct.FAS());
    // The manual salary is typed in its row.
    auto addFAS = [&](const QString& aCaption) {
        const int row = grdDBCalc_->AddRow(aCaption, {fasValue});
        if (manual)
            putManualFASEditor(row, aAct.FASManual());
    };
    // The integration block is a table: each tier's salary, crediting, years of service and value.
    const bool integrated = kind == plans::TDBPlanCreditingMethod::dbcmISS;
    if (integrated)
        grdDBCalc_->SetColumns({QString(), fasTerm, creditTerm, QStringLiteral("Years of Service"), QStringLiteral("Value")}, 4);
    else
        grdDBCalc_->SetColumns({}, 1);
    if (integrated) {
        engine::TDBActISSCrediting& ssil = aAct.SSIL();
        grdDBCalc_->AddRow(QStringLiteral("Social Security Integration Level"), {overviewMoney(ssil.SSIL())});
        addFAS(QStringLiteral("%1 (%2 Years)").arg(fasTerm).arg(crediting ? crediting->FASYears() : 0));
        // With annual crediting the tiers show their percents beside the years of service.
        const bool annual = aAct.UseAnnualCrediting();
        grdDBCalc_->setColumnHidden(3, !annual);
        const QString yos = annual ? core::TrimmedValue(ssil.YOS(), 4) : QString();
        auto tier = [&](const QString& aCaption, Money aIncome, double aPercent, double aFactor, Money aValue) {
            const QString pct = annual ? core::TrimmedPercent(aPercent, 4) : core::Format(QStringLiteral("%.4f%%"), {aFactor});
            grdDBCalc_->AddRow(aCaption, {overviewMoney(aIncome), pct, yos, overviewMoney(aValue)});
        };
        tier(SSILFirstTierCaption(crediting->SSIL.FirstTierMethod,
                                  aAct.DBPlan() ? aAct.DBPlan()->Terms().TermAbbr(plans::TDBPlanTerminology::dbptFAS) : QString()),
             ssil.BelowIncome(), ssil.BelowPercent, ssil.CreditingFactorBelow, ssil.BelowValue());
        tier(QStringLiteral("Above SSIL"), ssil.AboveIncome(), ssil.AbovePercent, ssil.CreditingFactorAbove, ssil.AboveValue());
        grdDBCalc_->AddResultRow(QStringLiteral("Total Annual Value"), overviewMoney(aAct.PrePenaltyValue()));
    } else if (kind != plans::TDBPlanCreditingMethod::dbcmNone) {
        addFAS(fasTerm);
        if (aAct.UseAnnualCrediting() && !aAct.MaxPercentCreditingUsed()) {
            // The benefit multiplies by the account's crediting years, added crediting years included.
            const QString total = QStringLiteral("Total Crediting: ") + core::TrimmedPercent(aAct.CreditingValue(), 4);
            const int pct = grdDBCalc_->AddRow(creditTerm, {core::TrimmedPercent(aAct.AnnualCrediting(), 4)});
            const int yos = grdDBCalc_->AddRow(QStringLiteral("Years of Service"), {core::TrimmedValue(aAct.CreditingYOS(), 4)});
            for (int row : {pct, yos})
                grdDBCalc_->item(row, 1)->setToolTip(total);
        } else {
            grdDBCalc_->AddRow(creditTerm, {core::TrimmedPercent(aAct.CreditingValue(), 4)});
        }
        grdDBCalc_->AddRow(QStringLiteral("Annual Value"), {overviewMoney(aAct.PrePenaltyValue())});
    } else if (crediting && crediting->ShowFAS) {
        addFAS(fasTerm);
    }
    bool adjusted = false;
    engine::TDBEarlyRetire& early = aAct.EarlyRetire();
    if (early.IsEarly() && early.PenaltyValue() > Money()) {
        grdDBCalc_->AddResultRow(QStringLiteral("Penalty of %1 for Retiring %2 Months Early")
                                     .arg(core::TrimmedPercent(early.PenaltyPercent(), 4))
                                     .arg(early.MonthsEarly()),
                                 overviewMoney(early.PenaltyValue()));
        adjusted = true;
    }
    // A reduction of the benefit a plan's calculation applies (a lump sum taken at retirement).
    if (const engine::TDBReduceAccount& reduction = aAct.ReductionPrompt(); reduction.Visible()) {
        grdDBCalc_->AddResultRow(reduction.Text, overviewMoney(reduction.Value));
        adjusted = true;
    }
    engine::TDBActBaseOption* primary = aAct.PrimaryOption();
    if (primary && primary->HasDivorceReduction()) {
        grdDBCalc_->AddResultRow(QStringLiteral("Divorce Reduction"),
                                 overviewMoney(core::MoneyRoundCurrency(primary->MonthlyDivorceReduct() * 12.0L)));
        adjusted = true;
    }
    if (primary && (adjusted || core::CurrencyDiffers(primary->AnnualValue(), aAct.PrePenaltyValue())))
        grdDBCalc_->AddResultRow(QStringLiteral("Calculated Annual Value for ") + primary->Name(), overviewMoney(primary->AnnualValue()));
    for (int i = 0; i < aAct.CashActs().Count(); ++i) {
        engine::TDBCashAccount& cash = aAct.CashActs().Items(i);
        if (cash.Active() && cash.HasRetireBalance())
            grdDBCalc_->AddResultRow(overviewCashCaption(cash.Name()), overviewMoney(cash.RetireBalance()));
    }
    grdDBCalc_->FitHeight();
    btnFASMethod_->setText(fasTerm + QStringLiteral(" Calculation Method..."));

    if (!FDBOptionsData) {
        FDBOptionsData = std::make_unique<TDBOptionData>(FRetireCalcs);
        FDBOptionsData->OnEditedData = [this](TDBOptionData&) {
            // The rows are rebuilt after the edit's own events are done.
            QTimer::singleShot(0, this, [this] { RefreshOptionGrid(); });
            MarkDataChanged();
        };
    }
    FDBOptionsData->SetDBAct(&aAct);
    FDBOptionsData->SetMonthsToWait(FdmPenData.MonthsToWait());
    applyGridColumns();
    configureGridEditing();
    RefreshOptionGrid();
}

bool TfrmPensionOverview::optionDataCurrent() const
{
    // The rows were made for an account a plan change may have freed since: they are used only
    // while that account is still the person's.
    return FDBOptionsData && FDBOptionsData->DBAct() && FDBOptionsData->DBAct() == GetPersonDBAct();
}

void TfrmPensionOverview::RefreshOptionGrid()
{
    if (!optionDataCurrent())
        return;
    FDBOptionsData->UpdateData();
    const TClientSpouse cs = WorkingWith();
    engine::TRetirePerson& person = FRetireCalcs.Person(cs);
    const settings::TPensionConfig& config = settings::Config()->Get<settings::TPensionConfig>();
    const bool perPaycheck = config.AddSavingsFreq != plans::TAddSavingsFreq::asfMonthly && person.PayPerYear() != 12;
    const int months = FDBOptionsData->MonthsToWait();
    const QString inMonths = GetAddSavingsStartCaption(cs, false, months).trimmed();
    chkSavingsToday_->setText(GetAddSavingsCaption(cs));
    chkSavingsInMonths_->setText(GetAddSavingsStartCaption(cs, true, months));
    QStringList headers;
    for (int i = 0; i < kOverviewOptionColumnCount; ++i) {
        const TOverviewOptionColumn& c = OverviewOptionColumns()[static_cast<std::size_t>(i)];
        QString caption = QString::fromLatin1(c.Caption);
        if (i == OI::diSavingsInMonths)
            caption = inMonths;
        else if (i == OI::diSavingsInMonthsPreTax)
            caption = QStringLiteral("Pre-Tax ") + inMonths;
        else if (i == OI::diSavingsInMonthsAfterTax)
            caption = QStringLiteral("After-Tax ") + inMonths;
        QString band = OverviewOptionBandCaption(c.Band);
        if (c.Band == 1 && perPaycheck)
            band = QStringLiteral("Savings per Paycheck Needed");
        headers << (band.isEmpty() ? caption : band + QLatin1Char('\n') + caption);
    }
    grdOptions_->setHorizontalHeaderLabels(headers);
    const bool differ = RetireDatesDiffer(FRetireCalcs);
    lblDBAddSavingsMsg_->setVisible(differ && (chkSavingsToday_->isChecked() || chkSavingsInMonths_->isChecked()));
    if (lblDBAddSavingsMsg_->isVisibleTo(lgDBAct_))
        lblDBAddSavingsMsg_->setText(
            engine::TRetireAddSavingsMsg::AddSavingsMsg(FRetireCalcs.HasSpouse(), differ, cs, person.PayPerYear(), config.AddSavingsFreq));

    ++FLoading;
    const int rows = FDBOptionsData->RecordCount();
    grdOptions_->setRowCount(rows);
    const bool customize = chkCustomize_->isChecked();
    engine::TDBAccount* act = FDBOptionsData->DBAct();
    const bool anyCustomized = act->Options().Customized();
    for (int r = 0; r < rows; ++r) {
        const TDBAccountGridOption& o = FDBOptionsData->Row(r);
        const TOverviewCellContext cell = cellContext(r);
        engine::TDBActBaseOption* option = o.IsPrimary ? act->PrimaryOption() : act->Options().ByID(o.ID);
        const int customized = option ? option->CustomizedValues() : 0;
        for (int c = 0; c < kOverviewOptionColumnCount; ++c) {
            auto* item = new QTableWidgetItem(optionCellText(r, c));
            const bool left = c == OI::diName || c == OI::diShortName;
            item->setTextAlignment((left ? Qt::AlignLeft : c == OI::diSelected ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
            if ((c == OI::diName || c == OI::diShortName) && !o.Description.isEmpty())
                item->setToolTip(o.Description);
            const bool editable = IsOverviewCellEditable(cell, customize, c);
            item->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::ItemIsEnabled);
            // Values the adviser changed are bold; cells that take an entry are shaded.
            // The account's bits: 1 percent of primary, 2 both-alive income, 4/8 member, 16/32 spouse.
            const int bit = c == OI::diBothIncome      ? 2
                            : c == OI::diBothPercent   ? 1
                            : c == OI::diClientIncome  ? 4
                            : c == OI::diClientPercent ? 8
                            : c == OI::diSpouseIncome  ? 16
                            : c == OI::diSpousePercent ? 32
                                                       : 0;
            const bool bold = anyCustomized && (o.IsPrimary ? (act->CustomizedPrimaryOption() && IsOverviewCellEditable(cell, true, c))
                                                            : (bit != 0 && (customized & bit) != 0));
            if (bold) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            if (editable)
                item->setBackground(QColor(0xFF, 0xFF, 0xE8));
            grdOptions_->setItem(r, c, item);
        }
    }
    --FLoading;
    grdOptions_->resizeRowsToContents();
    sizeOptionGrid();
}

QString TfrmPensionOverview::optionCellText(int aRow, int aItem) const
{
    const TDBAccountGridOption& o = FDBOptionsData->Row(aRow);
    auto dollars = [](double v) { return core::FormatFloat(QStringLiteral("$,0;($,0)"), v); };
    auto money = [](Money v) { return core::FormatFloat(QStringLiteral("$,0.00;($,0.00)"), v.toDouble()); };
    switch (aItem) {
    case OI::diID: return QString::number(o.ID);
    case OI::diSelected: return o.Selected ? QStringLiteral("\u2714") : QString();
    case OI::diName: return o.Name;
    case OI::diShortName: return o.ShortName;
    case OI::diSavingsToday: return o.SavingsTodayNA ? QStringLiteral("N/A") : dollars(o.SavingsToday);
    case OI::diSavingsPreTax: return dollars(o.SavingsPreTax);
    case OI::diSavingsAfterTax: return dollars(o.SavingsAfterTax);
    case OI::diSavingsInMonths: return o.SavingsInMonthsNA ? QStringLiteral("N/A") : dollars(o.SavingsInMonths);
    case OI::diSavingsInMonthsPreTax: return dollars(o.SavingsInMonthsPreTax);
    case OI::diSavingsInMonthsAfterTax: return dollars(o.SavingsInMonthsAfterTax);
    case OI::diBothIncome: return money(o.BothIncome);
    case OI::diBothPercent: {
        if (o.IsPrimary)
            return QStringLiteral("N/A");
        engine::TDBAccount* act = FDBOptionsData->DBAct();
        engine::TDBActBaseOption* option = act ? act->Options().ByID(o.ID) : nullptr;
        auto* plan = option ? dynamic_cast<plans::TDBPlanOption*>(option->PlanOption()) : nullptr;
        if (plan && plan->PercentOfOptionDisplay != 0)
            return plan->PercentOfOptionDisplay == 1 ? QStringLiteral("N/A") : plan->PercentOfOptionText();
        const int decimals = act && act->DBPlan() ? act->DBPlan()->Options().NumDecOptionGrid : 0;
        QString t = core::FormatFloat(decimals > 0 ? QStringLiteral(",0.") + QString(decimals, QLatin1Char('0')) : QStringLiteral(",0"),
                                      o.BothPercent);
        return t.endsWith(QLatin1Char('%')) ? t : t + QLatin1Char('%');
    }
    case OI::diInitialCost: return o.IsPrimary ? QStringLiteral("N/A") : dollars(o.InitialCost);
    case OI::diLifetimeCost: return o.IsPrimary ? QStringLiteral("N/A") : dollars(o.LifetimeCost);
    case OI::diClientIncome: return money(o.ClientIncome);
    case OI::diClientPercent: return OverviewPercentDisplayText(o.ClientPercentStr());
    case OI::diSpouseIncome: return money(o.SpouseIncome);
    case OI::diSpousePercent: return OverviewPercentDisplayText(o.SpousePercentStr());
    default: return QString();
    }
}

void TfrmPensionOverview::SelectOptionRow(int aRow)
{
    if (!optionDataCurrent() || aRow < 0 || aRow >= FDBOptionsData->RecordCount() || FDBOptionsData->Row(aRow).Selected)
        return;
    FDBOptionsData->SetValue(aRow, TDBOptionData::diSelected, core::Variant(true));
}

void TfrmPensionOverview::MarkDataChanged()
{
    FDataChanged = true;
    DoCalcValueChanged(TPensionCalcValuesAction::pcvaAssignFromEditors, {}, QString());
}

TfrmDBFASMethod* TfrmPensionOverview::OpenFASMethod(QWidget* aBelow)
{
    if (!GetPersonDBAct())
        return nullptr;
    // The account of this person and plan, asked for whenever the window needs it: a plan chosen
    // while the window is open frees the account it was opened on.
    const TClientSpouse cs = WorkingWith();
    const int planID = FRetireCalcs.Person(cs).PlanID();
    auto* dialog = new TfrmDBFASMethod(this, [this, cs, planID]() -> engine::TDBAccount* {
        engine::TRetirePerson& person = FRetireCalcs.Person(cs);
        return person.PlanID() == planID && person.PensionActType() == 1 ? person.DBAct() : nullptr;
    });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this, [this, dialog, cs] { FASDialogClosed(*dialog, cs); });
    if (aBelow) {
        QPoint at = aBelow->mapToGlobal(QPoint(0, aBelow->height()));
        if (QScreen* screen = aBelow->screen()) {
            const QRect desk = screen->availableGeometry();
            const QSize size = dialog->sizeHint();
            at.setX(std::clamp(at.x(), desk.left(), std::max(desk.left(), desk.right() - size.width())));
            at.setY(std::clamp(at.y(), desk.top(), std::max(desk.top(), desk.bottom() - size.height())));
        }
        dialog->move(at);
    }
    // A tool window is shown without the focus; this one must have it at once, since Escape and a
    // click outside close it.
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

void TfrmPensionOverview::putManualFASEditor(int aRow, Money aValue)
{
    auto* edit = new QDoubleSpinBox(grdDBCalc_);
    edit->setObjectName(QStringLiteral("curManualFAS"));
    edit->setRange(0, 9999999);
    edit->setDecimals(0);
    edit->setPrefix(QStringLiteral("$"));
    edit->setGroupSeparatorShown(true);
    edit->setAlignment(Qt::AlignRight);
    edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edit->setValue(aValue.toDouble());
    // Applied once the editor's own events are done: the recalculation rebuilds the rows.
    connect(edit, &QDoubleSpinBox::editingFinished, this,
            [this, edit] { QTimer::singleShot(0, this, [this, typed = edit->value()] { applyManualFAS(typed); }); });
    grdDBCalc_->setCellWidget(aRow, 1, edit);
}

void TfrmPensionOverview::applyManualFAS(double aValue)
{
    engine::TDBAccount* act = GetPersonDBAct();
    if (!act || act->FASMethod() != plans::TDBFASMethod::fasmManual)
        return;
    const Money typed = Money::fromDouble(aValue);
    if (typed == act->FASManual())
        return;
    act->SetFASManual(typed);
    const TClientSpouse cs = WorkingWith();
    if (FdmPenData.Master().PersonID(cs) > 0)
        db::SetFieldFloat(FdmPenData.Master().GetCSDataset(cs), QStringLiteral("DBFASValue"), typed.toDouble());
    MarkDataChanged();
}

void TfrmPensionOverview::FASDialogClosed(TfrmDBFASMethod& aDialog, TClientSpouse aCS)
{
    engine::TDBAccount* act = aDialog.DBAct();
    if (!aDialog.DataChanged() || !act)
        return;
    if (FdmPenData.Master().PersonID(aCS) > 0) {
        db::TDBDataset& row = FdmPenData.Master().GetCSDataset(aCS);
        db::SetFieldInteger(row, QStringLiteral("DBFASMethod"), static_cast<int>(act->FASMethod()));
        if (act->FASMethod() == plans::TDBFASMethod::fasmManual)
            db::SetFieldFloat(row, QStringLiteral("DBFASValue"), act->FASManual().toDouble());
    }
    MarkDataChanged();
}

void TfrmPensionOverview::UpdateActMsgs()
{
    engine::TRetireActMsgs msgs;
    FRetireCalcs.GetMessages(msgs);
    lgActMsgs_->setVisible(msgs.Count() > 0);
    grdActMsgs_->setRowCount(msgs.Count());
    static const char* const kinds[] = {"Info", "Warning", "Error"};
    for (int i = 0; i < msgs.Count(); ++i) {
        const engine::TRetireActMsg& m = msgs.Items(i);
        grdActMsgs_->setItem(i, 0, new QTableWidgetItem(QString::fromLatin1(kinds[static_cast<int>(m.MsgType)])));
        grdActMsgs_->setItem(i, 1, new QTableWidgetItem(m.ActName));
        grdActMsgs_->setItem(i, 2, new QTableWidgetItem(m.Msg));
    }
    const int rowHeight = grdActMsgs_->verticalHeader()->defaultSectionSize();
    grdActMsgs_->setFixedHeight(grdActMsgs_->horizontalHeader()->sizeHint().height() + rowHeight * std::clamp(msgs.Count(), 3, 8) + 4);
}

void TfrmPensionOverview::UpdatePlanNotes(engine::TRetirePerson& aPerson)
{
    engine::TPensionAccount* plan = aPerson.PensionActType() != 0 ? aPerson.Pension() : nullptr;
    QStringList lines;
    if (plan) {
        engine::TRetireActNotations& notes = plan->Notations();
        QStringList shown;
        // Negative ids are the plan's debug notes, shown only in debug mode when asked for.
        const bool debugNotes = core::IsDebugMode() && chkDebugNotes_->isChecked();
        for (int i = 0; i < notes.Count(); ++i)
            if (notes.ID(i) >= 0)
                shown << notes.Text(i);
            else if (debugNotes)
                shown << QStringLiteral("[Debug %1] %2").arg(-notes.ID(i)).arg(notes.Text(i));
        if (shown.size() == 1)
            lines = shown;
        else
            for (int i = 0; i < shown.size(); ++i)
                lines << QStringLiteral("(%1) %2").arg(i + 1).arg(shown[i]);
    }
    lgPlanNotes_->setVisible(!lines.isEmpty() || (core::IsDebugMode() && plan));
    lblPlanNotes_->setText(lines.join(QLatin1Char('\n')));
    UpdateDebugValues(plan);
}

void TfrmPensionOverview::UpdateDebugValues(engine::TPensionAccount* aPlan)
{
    grdDebugValues_->clear();
    if (!core::IsDebugMode() || !aPlan || !aPlan->Plan()) {
        lgDebugCalcVariabiles_->hide();
        return;
    }
    auto level = [this](const char* aCaption, const QString& aNameCaption, const std::vector<std::pair<QString, QString>>& aRows) {
        if (aRows.empty())
            return;
        auto* top = new QTreeWidgetItem(grdDebugValues_, {QString::fromLatin1(aCaption)});
        top->addChild(new QTreeWidgetItem({aNameCaption, QStringLiteral("Value")}));
        for (const auto& [name, value] : aRows)
            top->addChild(new QTreeWidgetItem({name, value}));
        top->setExpanded(true);
    };
    plans::TPensionPlan& plan = *aPlan->Plan();
    std::vector<std::pair<QString, QString>> variables, prompts, globals;
    for (int i = 0; i < plan.Variables().Count(); ++i)
        variables.emplace_back(plan.Variables().Items(i)->Name, plan.Variables().Items(i)->Value.toString());
    const scripting::TCustomPromptDatas& values = aPlan->Custom().Prompts;
    for (int i = 0; i < values.Count(); ++i)
        prompts.emplace_back(values.Items(i)->Name, values.Items(i)->DisplayValue());
    const scripting::TGlobalScriptVars& gv = plan.CustomPensionCalcs().GlobalVars();
    for (int i = 0; i < gv.Count(); ++i)
        globals.emplace_back(gv.Items(i).Name, gv.Items(i).Value.toString());
    level("Variables", QStringLiteral("Variable Name"), variables);
    level("Prompts", QStringLiteral("Prompt Name"), prompts);
    level("Global Vars", QStringLiteral("Name"), globals);
    lgDebugCalcVariabiles_->setVisible(grdDebugValues_->topLevelItemCount() > 0);
}

void TfrmPensionOverview::PreparePrint()
{
    // The options grid's savings columns as the report prints them: as the page shows them.
    settings::TPensionConfig& config = settings::Config()->Get<settings::TPensionConfig>();
    config.DBGridShowAddSavings = chkSavingsToday_->isChecked();
    config.DBGridShowAddSavingsInMonths = chkSavingsInMonths_->isChecked();
    config.DBGridAddSavingsPosition = cbPosition_->currentIndex() == 1 ? settings::TDBGridAddSavingsPosition::aspAfterValues
                                                                       : settings::TDBGridAddSavingsPosition::aspBeforeValues;
}

void TfrmPensionOverview::showFunding(int aUpdate)
{
    // A later edit has refilled the page and queued its own search.
    if (aUpdate != updates_ || fundingShown_)
        return;
    engine::TRetireSavingValues& values = FRetireCalcs.RetireValues();
    const bool hasNeed = values.Averages().TotalNeed() > Money();
    const QString text = overviewFundedText(hasNeed ? values.GetPercentOfIncomeFunded(1) : 0.0, hasNeed);
    for (int r = 0; r < grdHeader_->rowCount(); ++r)
        if (grdHeader_->item(r, 0) && grdHeader_->item(r, 0)->text() == QStringLiteral("Percent of Income Funded"))
            grdHeader_->item(r, 2)->setText(text);
    fundingShown_ = true;
}

} // namespace qarn::quickgap
