#include "quickgap/ui/pension_monthly_values.h"

#include "core/bug_report_logs.h"
#include "core/column_highlight.h"
#include "core/format.h"
#include "core/mem_ini.h"
#include "core/ui/image_combo_items.h"
#include "core/ui/wait_cursor.h"
#include "engine/needs/retire_need_base.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_time_periods.h"
#include "quickgap/gap_report_data.h"
#include "quickgap/ui/monthly_values_header.h"
#include "settings/config_registry.h"
#include "settings/ui/chart_config.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <initializer_list>
#include <set>
#include <utility>

namespace qarn::quickgap {

using plans::TRetireGridDisplayValues;
using settings::TRetireYearsGridRowHeaderAgeConfig;
using settings::TShowSpecialExpenses;

namespace {

const QString kMonthlyValuesSection = QStringLiteral("TfrmPensionMonthlyValues");

QCheckBox* mvCheck(QWidget* aParent, QLayout* aLayout, const QString& aName, const QString& aCaption)
{
    auto* c = new QCheckBox(aCaption, aParent);
    c->setObjectName(aName);
    aLayout->addWidget(c);
    return c;
}

// A titled box of radio buttons (object name, caption) filling aButtons; aChosen runs when one of
// them becomes checked.
QGroupBox* mvRadioBox(QWidget* aParent, const QString& aTitle, const QString& aName,
                      std::initializer_list<std::pair<const char*, const char*>> aRadios, QRadioButton** aButtons,
                      std::function<void()> aChosen)
{
    auto* box = new QGroupBox(aTitle, aParent);
    box->setObjectName(aName);
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    int i = 0;
    for (const auto& [name, caption] : aRadios) {
        auto* r = new QRadioButton(QString::fromUtf8(caption), box);
        r->setObjectName(QString::fromLatin1(name));
        group->addButton(r);
        layout->addWidget(r);
        aButtons[i++] = r;
    }
    QObject::connect(group, &QButtonGroup::buttonToggled, box, [aChosen](QAbstractButton*, bool on) {
        if (on && aChosen)
            aChosen();
    });
    return box;
}

QColor mvHighlight(core::TColor aColor)
{
    if (aColor == 0 || aColor == core::clHighlightNone)
        return {};
    return settings::ChartColor(aColor);
}

} // namespace

TfrmPensionMonthlyValues::TfrmPensionMonthlyValues(QWidget* aOwner, TdmDBCalcs* admCalcs, engine::TRetireCalcs& aRetireCalcs)
    : core::TQARNBaseForm(aOwner), FSetupPension(settings::Config()->Get<settings::TPensionConfig>()), FRetireCalcs(aRetireCalcs),
      FdmCalcs(admCalcs), FGridColumns(std::make_unique<TRetireGridBaseColumns>())
{
    setObjectName(QStringLiteral("TfrmPensionMonthlyValues"));
    FLoading = 1;
    FGridRetireData = std::make_unique<TMonthlyValueDataSource>(*FGridColumns);
    FdsActTransfers = std::make_unique<TActTransferDS>(*FGridRetireData);
    buildGrid();
    buildOptions();
    // Every run of the projection (a print's too) makes its periods anew: the grid reads the
    // periods of the moment, and none while they wait to be recalculated.
    FGridRetireData->SetColumnSource(
        [this]() -> engine::TRetireValuesTimePeriods* { return FRetireCalcs.RetireValues().Dirty() ? nullptr : &displayedPeriods(); });
    loadSettings();
    const TRetireGridDisplayValues shown = FSetupPension.GridDisplayValues;
    FDisplay[1]->setChecked(true);
    if (shown == TRetireGridDisplayValues::rgdvAnnual)
        FDisplay[0]->setChecked(true);
    else if (shown == TRetireGridDisplayValues::rgdvMonthly)
        FDisplay[2]->setChecked(true);
    FGridRetireData->SetIncludeExcessIncome(lcbIncludeExcessIncome->isChecked());
    FLoading = 0;
}

TfrmPensionMonthlyValues::~TfrmPensionMonthlyValues()
{
    saveSettings();
    // The views go before the models they show.
    delete grdMonthlyValues;
    delete tvTransfers;
    grdMonthlyValues = nullptr;
    tvTransfers = nullptr;
}

void TfrmPensionMonthlyValues::buildGrid()
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    grdMonthlyValues = new QTableView(this);
    grdMonthlyValues->setObjectName(QStringLiteral("grdMonthlyValues"));
    FHeader = new TMonthlyValuesBandHeader(grdMonthlyValues);
    grdMonthlyValues->setHorizontalHeader(FHeader);
    grdMonthlyValues->setModel(FGridRetireData.get());
    FDelegate = new TMonthlyValuesDelegate(*FGridRetireData, grdMonthlyValues);
    grdMonthlyValues->setItemDelegate(FDelegate);
    grdMonthlyValues->verticalHeader()->hide();
    // Rows of one height let the view place 600 rows without measuring them.
    grdMonthlyValues->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdMonthlyValues->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    grdMonthlyValues->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMonthlyValues->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMonthlyValues->setSelectionMode(QAbstractItemView::SingleSelection);
    grdMonthlyValues->setWordWrap(false);
    grdMonthlyValues->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    FHeader->setSectionResizeMode(QHeaderView::Interactive);
    FHeader->setResizeContentsPrecision(60);
    FHeader->setMinimumSectionSize(50);
    v->addWidget(grdMonthlyValues, 1);
    FFooter = new TMonthlyValuesFooterBar(grdMonthlyValues, this);
    FFooter->Text = [this](int aColumn) { return FooterText(aColumn); };
    FFooter->hide();
    v->addWidget(FFooter);

    FTransfers = new QWidget(this);
    FTransfers->setObjectName(QStringLiteral("lvTransfers"));
    auto* t = new QVBoxLayout(FTransfers);
    t->setContentsMargins(0, 4, 0, 0);
    auto* caption = new QLabel(QStringLiteral("Transfers"), FTransfers);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    t->addWidget(caption);
    tvTransfers = new QTableView(FTransfers);
    tvTransfers->setObjectName(QStringLiteral("tvTransfers"));
    tvTransfers->setModel(FdsActTransfers.get());
    tvTransfers->verticalHeader()->hide();
    tvTransfers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvTransfers->horizontalHeader()->setStretchLastSection(false);
    tvTransfers->horizontalHeader()->resizeSection(1, 240);
    tvTransfers->setMaximumHeight(130);
    t->addWidget(tvTransfers);
    FTransfers->hide();
    v->addWidget(FTransfers);
    connect(grdMonthlyValues->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& aCurrent) { FdsActTransfers->SetMasterRow(aCurrent.isValid() ? aCurrent.row() : -1); });
    auto invalidateFooter = [this] { FFooter->update(); };
    connect(FGridRetireData.get(), &QAbstractItemModel::modelReset, this, invalidateFooter);
}

void TfrmPensionMonthlyValues::buildOptions()
{
    FConfig = new QWidget(this);
    FConfig->setObjectName(QStringLiteral("lctrlConfig"));
    FConfig->setFixedWidth(320);
    FConfig->hide();
    auto* v = new QVBoxLayout(FConfig);
    lcbIncludeExcessIncome = mvCheck(FConfig, v, QStringLiteral("lcbIncludeExcessIncome"),
                                     QStringLiteral("Include Income from Accounts\nAbove the Client's Need"));
    connect(lcbIncludeExcessIncome, &QCheckBox::toggled, this, [this](bool on) {
        if (FLoading > 0)
            return;
        storeOptions();
        FGridRetireData->SetIncludeExcessIncome(on);
    });

    v->addWidget(
        mvRadioBox(FConfig, QStringLiteral("Display Values"), QStringLiteral("lgDisplayValues"),
                   {{"lrbAnnualTotals", "Annual Totals"}, {"lrbMonthlyAvgs", "Annual Monthly Averages"}, {"lrbMonthly", "Monthly"}},
                   FDisplay, [this] { displayValuesChanged(); }));

    lgWarning = new QGroupBox(QStringLiteral("Warning"), FConfig);
    lgWarning->setObjectName(QStringLiteral("lgWarning"));
    auto* vw = new QVBoxLayout(lgWarning);
    auto* warning = new QLabel(
        QStringLiteral("Setting \"Display Values\" to \"Monthly\" may significantly increase the time required to generate "
                       "the data for the \"Retirement Years-Grid\" report, and the length (number of pages) for the report."),
        lgWarning);
    warning->setWordWrap(true);
    warning->setStyleSheet(QStringLiteral("color: #b00000;"));
    vw->addWidget(warning);
    lgWarning->hide();
    v->addWidget(lgWarning);

    auto* gColors = new QGroupBox(QStringLiteral("Column Colors"), FConfig);
    gColors->setObjectName(QStringLiteral("lgConfigColumnColors"));
    auto* fc = new QFormLayout(gColors);
    lcbUseColors = new QCheckBox(QStringLiteral("Highlight Columns by Column Type"), gColors);
    lcbUseColors->setObjectName(QStringLiteral("lcbUseColors"));
    fc->addRow(lcbUseColors);
    static const char* const kColorCaptions[5] = {"Row Header", "Need", "Income", "Balance", "Shortfall"};
    for (int i = 0; i < 5; ++i) {
        FColors[i] = new QComboBox(gColors);
        FColors[i]->setObjectName(QStringLiteral("icbColor%1").arg(QString::fromLatin1(kColorCaptions[i]).remove(QLatin1Char(' '))));
        core::FillHighlightColorItems(FColors[i]);
        fc->addRow(QString::fromLatin1(kColorCaptions[i]), FColors[i]);
        if (i == 2) {
            lcbBoldTotalIncome = new QCheckBox(QStringLiteral("Bold Total Income Font"), gColors);
            fc->addRow(lcbBoldTotalIncome);
        }
    }
    lcbBoldShortfall = new QCheckBox(QStringLiteral("Bold Shortfall"), gColors);
    fc->addRow(lcbBoldShortfall);
    lcbUseColorsInPrintedReport = new QCheckBox(QStringLiteral("Use Colors in Printed Report"), gColors);
    fc->addRow(lcbUseColorsInPrintedReport);
    auto styles = [this] {
        if (FLoading == 0)
            applyColumnStyles();
    };
    for (QCheckBox* c : {lcbUseColors, lcbBoldTotalIncome, lcbBoldShortfall, lcbUseColorsInPrintedReport})
        connect(c, &QCheckBox::toggled, this, styles);
    for (QComboBox* c : FColors)
        connect(c, &QComboBox::currentIndexChanged, this, styles);
    v->addWidget(gColors);

    auto* gHeaders = new QGroupBox(QStringLiteral("Row Headers"), FConfig);
    gHeaders->setObjectName(QStringLiteral("lgDateAndAgesClms"));
    auto* vh = new QVBoxLayout(gHeaders);
    lcbShowYear = mvCheck(gHeaders, vh, QStringLiteral("lcbShowYear"), QStringLiteral("Show \"Year\" Column"));
    lcbShowYear->setVisible(core::TQARNBaseForm::DebugMode());
    lcbShowDate = mvCheck(gHeaders, vh, QStringLiteral("lcbShowDate"), QStringLiteral("Show \"Date\" Column"));
    vh->addWidget(mvRadioBox(gHeaders, QStringLiteral("Options for Client's and Spouse's Age"), QStringLiteral("lgAges"),
                             {{"lrbNoAgeClm", "No Age Column"},
                              {"lrbClientAge", "Only Client's Age"},
                              {"lrbAgesOneClm", "Client && Spouse Ages, One Column"},
                              {"lrbAgesTwoClms", "Client && Spouse Ages, Two Columns"}},
                             FAge, [this] { rowHeaderChanged(); }));
    auto* needLabel = new QLabel(QStringLiteral("Income Needed"), gHeaders);
    QFont bold = needLabel->font();
    bold.setBold(true);
    needLabel->setFont(bold);
    vh->addWidget(needLabel);
    lcbShowIncomeInOneColumn = mvCheck(gHeaders, vh, QStringLiteral("lcbShowIncomeInOneColumn"),
                                       QStringLiteral("Show Income Needed in One Column"));
    liSpecialExpenses = new QWidget(gHeaders);
    auto* fs = new QHBoxLayout(liSpecialExpenses);
    fs->setContentsMargins(0, 0, 0, 0);
    icbSpecialExpenses = new QComboBox(liSpecialExpenses);
    icbSpecialExpenses->setObjectName(QStringLiteral("icbSpecialExpenses"));
    for (int i = 0; i < 3; ++i)
        icbSpecialExpenses->addItem(QString::fromLatin1(settings::TShowSpecialExpensesTexts[static_cast<std::size_t>(i)]), i);
    fs->addWidget(new QLabel(QStringLiteral("Special Expenses"), liSpecialExpenses));
    fs->addWidget(icbSpecialExpenses, 1);
    liSpecialExpenses->setVisible(FRetireCalcs.Advanced());
    vh->addWidget(liSpecialExpenses);
    auto rowHeaders = [this] { rowHeaderChanged(); };
    for (QCheckBox* c : {lcbShowYear, lcbShowDate, lcbShowIncomeInOneColumn})
        connect(c, &QCheckBox::toggled, this, rowHeaders);
    connect(icbSpecialExpenses, &QComboBox::currentIndexChanged, this, rowHeaders);
    v->addWidget(gHeaders);

    QGroupBox* gColumns = mvRadioBox(FConfig, QStringLiteral("Account Columns"), QStringLiteral("lgColumns"),
                                     {{"lrbIncomeAndBalances", "Income && Balances"}, {"lrbIncome", "Income"}, {"lrbBalances", "Balances"}},
                                     FColumns, [this] { visibleColumnsChanged(); });
    FColumns[0]->setChecked(true);
    lcbTotalIncomeColumn = mvCheck(gColumns, gColumns->layout(), QStringLiteral("lcbTotalIncomeColumn"),
                                   QStringLiteral("Total Income Column"));
    connect(lcbTotalIncomeColumn, &QCheckBox::toggled, this, [this] {
        if (FLoading > 0)
            return;
        storeOptions();
        visibleColumnsChanged();
    });
    v->addWidget(gColumns);

    auto* gFooter = new QGroupBox(QStringLiteral("Footer"), FConfig);
    gFooter->setObjectName(QStringLiteral("lgFooter"));
    auto* ff = new QFormLayout(gFooter);
    lcbShowFooterRow = new QCheckBox(QStringLiteral("Show Footer Row"), gFooter);
    lcbShowFooterRow->setObjectName(QStringLiteral("lcbShowFooterRow"));
    ff->addRow(lcbShowFooterRow);
    icbFooterFont = new QComboBox(gFooter);
    icbFooterFont->setObjectName(QStringLiteral("icbFooterFont"));
    for (const char* s : {"Normal", "Always Different", "Change on Mouse Over"})
        icbFooterFont->addItem(QString::fromLatin1(s));
    ff->addRow(QStringLiteral("Footer Font"), icbFooterFont);
    spnFooterFontOffset = new QSpinBox(gFooter);
    spnFooterFontOffset->setObjectName(QStringLiteral("spnFooterFontOffset"));
    spnFooterFontOffset->setRange(0, 2);
    ff->addRow(QStringLiteral("Font Size Offset"), spnFooterFontOffset);
    lcbFooterFontBold = new QCheckBox(QStringLiteral("Bold Font"), gFooter);
    ff->addRow(lcbFooterFontBold);
    auto footer = [this] {
        if (FLoading == 0)
            UpdateDisplay();
    };
    connect(lcbShowFooterRow, &QCheckBox::toggled, this, footer);
    connect(icbFooterFont, &QComboBox::currentIndexChanged, this, footer);
    connect(spnFooterFontOffset, &QSpinBox::valueChanged, this, footer);
    connect(lcbFooterFontBold, &QCheckBox::toggled, this, footer);
    v->addWidget(gFooter);

    QRadioButton* flows[3]{};
    lgCashFlowType = mvRadioBox(FConfig, QStringLiteral("Cash Flow Types"), QStringLiteral("lgCashFlowType"),
                                {{"lrbBothIncomesAndTransfers", "Both Incomes && Transfers"},
                                 {"lrbIncomesOnly", "Incomes Only"},
                                 {"lrbTransfersOnly", "Transfers Only"}},
                                flows, {});
    flows[0]->setChecked(true);
    lcbIgnoredIncomeColumn = mvCheck(lgCashFlowType, lgCashFlowType->layout(), QStringLiteral("lcbIgnoredIncomeColumn"),
                                     QStringLiteral("Ignored Income Column"));
    connect(lcbIgnoredIncomeColumn, &QCheckBox::toggled, this, footer);
    v->addWidget(lgCashFlowType);
    v->addStretch(1);

    FDebug = new QWidget(this);
    FDebug->setObjectName(QStringLiteral("lctrlDebug"));
    FDebug->hide();
    auto* vdbg = new QVBoxLayout(FDebug);
    lcbShowPennies = mvCheck(FDebug, vdbg, QStringLiteral("lcbShowPennies"), QStringLiteral("Show Pennies"));
    lcbShowSideFundDeposits = mvCheck(FDebug, vdbg, QStringLiteral("lcbShowSideFundDeposits"), QStringLiteral("Show Side Fund Deposits"));
    lcbShowCellLocation = mvCheck(FDebug, vdbg, QStringLiteral("lcbShowCellLocation"),
                                  QStringLiteral("Show Cell Location in Retire Grid Report"));
    vdbg->addStretch(1);
    connect(lcbShowPennies, &QCheckBox::toggled, this, [this] { applyMoneyFormats(); });
    connect(lcbShowSideFundDeposits, &QCheckBox::toggled, this, [this] {
        if (FLoading == 0)
            updateGridValues();
    });
    connect(lcbShowCellLocation, &QCheckBox::toggled, this, [this] {
        if (FLoading == 0)
            storeOptions();
    });
}

void TfrmPensionMonthlyValues::AfterCreate()
{
    core::TQARNBaseForm::AfterCreate();
    if (core::TQARNBaseForm::DebugMode())
        applyMoneyFormats();
    applyColumnStyles();
}

void TfrmPensionMonthlyValues::loadSettings()
{
    ++FLoading;
    lcbIncludeExcessIncome->setChecked(FSetupPension.PrintGridIncludeExcessIncome);
    lcbTotalIncomeColumn->setChecked(FSetupPension.PrintGridShowTotalIncomeColumn);
    lcbIgnoredIncomeColumn->setChecked(FSetupPension.RetireGridIgnoredIncomeColumn);
    lcbShowCellLocation->setChecked(FSetupPension.RetireYearsGridShowCellLocation);
    const core::MemIni& ini = settings::Config()->INIFile();
    lcbShowPennies->setChecked(ini.ReadBool(kMonthlyValuesSection, QStringLiteral("ShowPennies"), false));
    icbFooterFont->setCurrentIndex(std::clamp(ini.ReadInteger(kMonthlyValuesSection, QStringLiteral("FooterFontOption"), 0), 0, 2));
    spnFooterFontOffset->setValue(ini.ReadInteger(kMonthlyValuesSection, QStringLiteral("FooterFontOffset"), 0));
    lcbFooterFontBold->setChecked(ini.ReadBool(kMonthlyValuesSection, QStringLiteral("FooterFontBold"), true));
    lcbShowFooterRow->setChecked(ini.ReadBool(kMonthlyValuesSection, QStringLiteral("ShowFooterRow"), false));
    const settings::TPensionGridConfig& g = FSetupPension.Grid;
    lcbUseColors->setChecked(g.UseColors);
    const int ids[5] = {g.RowHeaderColorID, g.NeedColorID, g.IncomeColorID, g.BalanceColorID, g.ShortfallColorID};
    for (int i = 0; i < 5; ++i)
        FColors[i]->setCurrentIndex(std::max(FColors[i]->findData(ids[i]), 0));
    lcbBoldTotalIncome->setChecked(g.BoldTotalIncome);
    lcbBoldShortfall->setChecked(g.BoldShortfall);
    lcbUseColorsInPrintedReport->setChecked(g.UseColorsInPrintedReport);
    loadRowHeaderOptions();
    --FLoading;
}

void TfrmPensionMonthlyValues::saveSettings()
{
    settings::TConfig* config = settings::Config();
    if (!config)
        return;
    core::MemIni& ini = config->INIFile();
    ini.WriteBool(kMonthlyValuesSection, QStringLiteral("ShowPennies"), lcbShowPennies->isChecked());
    ini.WriteInteger(kMonthlyValuesSection, QStringLiteral("FooterFontOffset"), spnFooterFontOffset->value());
    ini.WriteBool(kMonthlyValuesSection, QStringLiteral("FooterFontBold"), lcbFooterFontBold->isChecked());
    ini.WriteBool(kMonthlyValuesSection, QStringLiteral("ShowFooterRow"), lcbShowFooterRow->isChecked());
    ini.WriteBool(kMonthlyValuesSection, QStringLiteral("ShowTotalIncomeColumn"), lcbTotalIncomeColumn->isChecked());
    ini.WriteBool(kMonthlyValuesSection, QStringLiteral("IgnoredIncomeCollumn"), lcbIgnoredIncomeColumn->isChecked());
    // One key for the footer-font choice, read and written alike.
    ini.WriteInteger(kMonthlyValuesSection, QStringLiteral("FooterFontOption"), icbFooterFont->currentIndex());
    FSetupPension.RetireGridIgnoredIncomeColumn = lcbIgnoredIncomeColumn->isChecked();
    FSetupPension.PrintGridShowTotalIncomeColumn = lcbTotalIncomeColumn->isChecked();
    settings::TPensionGridConfig& g = FSetupPension.Grid;
    g.UseColors = lcbUseColors->isChecked();
    int* ids[5] = {&g.RowHeaderColorID, &g.NeedColorID, &g.IncomeColorID, &g.BalanceColorID, &g.ShortfallColorID};
    for (int i = 0; i < 5; ++i)
        *ids[i] = FColors[i]->currentData().toInt();
    g.BoldTotalIncome = lcbBoldTotalIncome->isChecked();
    g.BoldShortfall = lcbBoldShortfall->isChecked();
    g.UseColorsInPrintedReport = lcbUseColorsInPrintedReport->isChecked();
}

void TfrmPensionMonthlyValues::storeOptions()
{
    FSetupPension.RetireYearsGridShowCellLocation = lcbShowCellLocation->isChecked();
    FSetupPension.PrintGridIncludeExcessIncome = lcbIncludeExcessIncome->isChecked();
    FSetupPension.PrintGridShowTotalIncomeColumn = lcbTotalIncomeColumn->isChecked();
    if (!lcbShowYear->isHidden())
        FSetupPension.RetireYearsGridShowYear = lcbShowYear->isChecked();
    FSetupPension.RetireYearsGridShowDate = lcbShowDate->isChecked();
    using A = TRetireYearsGridRowHeaderAgeConfig;
    FSetupPension.RetireYearsGridAgeOption = FAge[1]->isChecked()   ? A::ryghacClientOnly
                                             : FAge[2]->isChecked() ? A::ryghacClientSpouseOneClm
                                             : FAge[3]->isChecked() ? A::ryghacClientSpouseTwoClms
                                                                    : A::ryghacNoAgeClm;
    FSetupPension.ShowIncomeInOneColumn = lcbShowIncomeInOneColumn->isChecked();
    FSetupPension.ShowSpecialExpenses = static_cast<TShowSpecialExpenses>(icbSpecialExpenses->currentData().toInt());
}

void TfrmPensionMonthlyValues::loadRowHeaderOptions()
{
    ++FLoading;
    lcbShowYear->setChecked(FSetupPension.RetireYearsGridShowYear);
    lcbShowDate->setChecked(FSetupPension.RetireYearsGridShowDate);
    using A = TRetireYearsGridRowHeaderAgeConfig;
    switch (FSetupPension.RetireYearsGridAgeOption) {
    case A::ryghacNoAgeClm: FAge[0]->setChecked(true); break;
    case A::ryghacClientOnly: FAge[1]->setChecked(true); break;
    case A::ryghacClientSpouseOneClm: FAge[2]->setChecked(true); break;
    case A::ryghacClientSpouseTwoClms: FAge[3]->setChecked(true); break;
    }
    lcbShowIncomeInOneColumn->setChecked(FSetupPension.ShowIncomeInOneColumn);
    adjustSpecialExpenseChoices();
    const int at = icbSpecialExpenses->findData(static_cast<int>(FSetupPension.ShowSpecialExpenses));
    icbSpecialExpenses->setCurrentIndex(at >= 0 ? at : 0);
    adjustSpecialExpenseChoices();
    --FLoading;
}

void TfrmPensionMonthlyValues::adjustSpecialExpenseChoices()
{
    ++FLoading;
    const bool oneColumn = lcbShowIncomeInOneColumn->isChecked() || FRetireCalcs.RetireValues().IncomeModels().UseDollarModel();
    const bool hasInNeed = icbSpecialExpenses->findData(0) >= 0;
    if (oneColumn && !hasInNeed) {
        icbSpecialExpenses->insertItem(0, QString::fromLatin1(settings::TShowSpecialExpensesTexts[0]), 0);
    } else if (!oneColumn && hasInNeed) {
        const bool wasInNeed = icbSpecialExpenses->currentData().toInt() == 0;
        icbSpecialExpenses->removeItem(icbSpecialExpenses->findData(0));
        if (wasInNeed)
            icbSpecialExpenses->setCurrentIndex(icbSpecialExpenses->findData(1));
    }
    --FLoading;
}

TMonthlyValuesLayoutOptions TfrmPensionMonthlyValues::layoutOptions() const
{
    TMonthlyValuesLayoutOptions o;
    o.DebugMode = core::TQARNBaseForm::DebugMode();
    o.ShowYear = lcbShowYear->isChecked();
    o.ShowDate = lcbShowDate->isChecked();
    o.AgeOption = FSetupPension.RetireYearsGridAgeOption;
    o.AgeDecimals = FSetupPension.RetireYearsGridAgeDecimals;
    o.ShowIncomeInOneColumn = lcbShowIncomeInOneColumn->isChecked();
    o.SpecialExpenses = static_cast<TShowSpecialExpenses>(icbSpecialExpenses->currentData().toInt());
    o.IgnoredIncomeColumn = !lgCashFlowType->isHidden() && lcbIgnoredIncomeColumn->isChecked() &&
                            FRetireCalcs.Settings().HandleExcessIncome() != plans::TRetireHandleExcessIncome::rheiDepositSideFund;
    o.ShowSideFundDeposits = lcbShowSideFundDeposits->isChecked();
    o.AccountColumns = FColumns[1]->isChecked() ? 1 : FColumns[2]->isChecked() ? 2 : 0;
    o.TotalIncomeColumn = lcbTotalIncomeColumn->isChecked();
    return o;
}

plans::TRetireGridDisplayValues TfrmPensionMonthlyValues::DisplayValues() const
{
    if (FDisplay[0]->isChecked())
        return TRetireGridDisplayValues::rgdvAnnual;
    if (FDisplay[2]->isChecked())
        return TRetireGridDisplayValues::rgdvMonthly;
    return TRetireGridDisplayValues::rgdvMonthlyAvgs;
}

void TfrmPensionMonthlyValues::SetDisplayValues(plans::TRetireGridDisplayValues aValue)
{
    FDisplay[aValue == TRetireGridDisplayValues::rgdvAnnual    ? 0
             : aValue == TRetireGridDisplayValues::rgdvMonthly ? 2
                                                               : 1]
        ->setChecked(true);
}

engine::TRetireValuesTimePeriods& TfrmPensionMonthlyValues::displayedPeriods() const
{
    return DisplayedPeriods(FRetireCalcs, DisplayValues());
}

QRadioButton* TfrmPensionMonthlyValues::AgeOption(int aIndex) const { return FAge[std::clamp(aIndex, 0, 3)]; }

QRadioButton* TfrmPensionMonthlyValues::AccountColumns(int aIndex) const { return FColumns[std::clamp(aIndex, 0, 2)]; }

QComboBox* TfrmPensionMonthlyValues::ColorList(int aIndex) const { return FColors[std::clamp(aIndex, 0, 4)]; }

void TfrmPensionMonthlyValues::DataChanged()
{
    if (FDisplayActive)
        updateGridValues();
    else
        FDirty = true;
}

void TfrmPensionMonthlyValues::SetDisplayActive(bool aValue)
{
    if (FFirstTime && FLoading == 0) {
        if (FdmCalcs)
            FdmCalcs->SetGridDisplayValues(FSetupPension.GridDisplayValues);
        UpdateDisplay();
        FFirstTime = false;
    }
    if (!aValue) {
        FDisplayActive = false;
        FGridRetireData->SetActive(false);
        return;
    }
    loadRowHeaderOptions();
    if (FDirty)
        updateGridValues();
    if (FLoading == 0 && FDisplayActive != aValue) {
        FDisplayActive = aValue;
        FGridRetireData->SetActive(aValue);
    }
    UpdateDisplay();
}

void TfrmPensionMonthlyValues::updateGridValues()
{
    updateMonthlyIncomeGrid();
    FGridRetireData->DataChanged();
    lcbIncludeExcessIncome->setEnabled(MonthlyValuesHaveExcessIncome(FRetireCalcs));
    FFooter->update();
}

void TfrmPensionMonthlyValues::updateMonthlyIncomeGrid()
{
    engine::TRetireSavingValues& values = FRetireCalcs.RetireValues();
    if (values.Dirty())
        values.Calculate();
    engine::TRetireValuesTimePeriods& periods = displayedPeriods();
    const TMonthlyValuesLayoutOptions options = layoutOptions();
    if (!MonthlyValuesNeedRebuild(FRetireCalcs, periods, options, *FGridColumns, FLayout)) {
        FGridColumns->Init1();
        FGridRetireData->DataChanged();
    } else {
        // A bug report made while the columns are rebuilt says how far the rebuild got.
        core::TPensionMVLog& log = core::PensionMVLog();
        log.Status = QStringLiteral("Status: Creating Columns");
        log.ClmCount = QStringLiteral("Column Count: 0");
        log.BandCount = QStringLiteral("Band Count: 0");
        FLayout = BuildMonthlyValuesLayout(FRetireCalcs, periods, options, *FGridColumns);
        FGridRetireData->SetColumnInfo(FLayout.Columns);
        FGridRetireData->DataChanged();
        ++FRebuilds;
        applyColumns();
        grdMonthlyValues->resizeColumnsToContents();
        for (int c = 0; c < FGridRetireData->columnCount(); ++c)
            FHeader->resizeSection(c, std::max(FHeader->sectionSize(c), 70));
        FHeader->FitBandCaptions();
        fitFooter();
        log.ClmCount = core::Format(QStringLiteral("Column Count: %d"), {FGridRetireData->columnCount()});
        log.BandCount = core::Format(QStringLiteral("Band Count: %d"), {bandCount()});
        log.Status = QStringLiteral("Status: Columns Created");
    }
    FTransfers->setVisible(values.Totals().Accounts().Transfers.Count() > 0);
    FDirty = false;
}

// The distinct bands over the columns, at every level of the header.
int TfrmPensionMonthlyValues::bandCount() const
{
    std::set<std::pair<int, QString>> bands;
    for (int level = 0; level < FHeader->BandLevels(); ++level)
        for (int c = 0; c < FGridRetireData->columnCount(); ++c)
            if (const QString caption = FHeader->BandCaption(c, level); !caption.isEmpty())
                bands.insert({level, caption});
    return static_cast<int>(bands.size());
}

void TfrmPensionMonthlyValues::applyColumns()
{
    for (int c = 0; c < static_cast<int>(FLayout.Columns.size()); ++c)
        grdMonthlyValues->setColumnHidden(c, !FLayout.Columns[static_cast<std::size_t>(c)].Visible);
    FHeader->FitBandCaptions();
    FHeader->updateGeometry();
    FHeader->viewport()->update();
    FFooter->update();
}

void TfrmPensionMonthlyValues::fitFooter()
{
    if (FFooter->isHidden())
        return;
    const QFontMetrics fm(FFooter->WidestFont());
    for (int c = 0; c < FGridRetireData->columnCount(); ++c) {
        if (grdMonthlyValues->isColumnHidden(c))
            continue;
        const QString text = FooterText(c);
        if (!text.isEmpty())
            FHeader->resizeSection(c, std::max(FHeader->sectionSize(c), fm.horizontalAdvance(text) + 12));
    }
}

void TfrmPensionMonthlyValues::visibleColumnsChanged()
{
    if (FLoading > 0)
        return;
    UpdateMonthlyValuesVisibleColumns(layoutOptions(), *FGridColumns, FLayout);
    applyColumns();
    UpdateDisplay();
}

void TfrmPensionMonthlyValues::displayValuesChanged()
{
    if (FLoading > 0)
        return;
    const TRetireGridDisplayValues chosen = DisplayValues();
    if (chosen == FSetupPension.GridDisplayValues)
        return;
    FSetupPension.GridDisplayValues = chosen;
    if (FdmCalcs)
        FdmCalcs->SetGridDisplayValues(chosen);
    UpdateDisplay();
}

void TfrmPensionMonthlyValues::rowHeaderChanged()
{
    if (FLoading > 0)
        return;
    storeOptions();
    adjustSpecialExpenseChoices();
    storeOptions();
    UpdateDisplay();
    updateGridValues();
}

void TfrmPensionMonthlyValues::UpdateDisplay()
{
    core::TWaitCursor wait;
    const TRetireGridDisplayValues shown = DisplayValues();
    lgWarning->setVisible(shown == TRetireGridDisplayValues::rgdvMonthly);
    const QString prefix = shown == TRetireGridDisplayValues::rgdvAnnual        ? QStringLiteral("Annual ")
                           : shown == TRetireGridDisplayValues::rgdvMonthlyAvgs ? QStringLiteral("Average Monthly ")
                                                                                : QStringLiteral("Monthly ");
    FGridRetireData->SetBandCaption(kMVBandIncomeNeeded, prefix + QStringLiteral("Need"));
    FGridRetireData->SetBandCaption(kMVBandIncomes, prefix + QStringLiteral("Income from Various Sources"));
    FFooter->setVisible(lcbShowFooterRow->isChecked());
    lgCashFlowType->setVisible(!FColumns[2]->isChecked());
    if (FGridColumns->Count() > 0) {
        displayedPeriods();
        FGridRetireData->DataChanged();
    }
    FGridRetireData->SetIncomeTypes(TGridActIncomeType::gaitIncomeAndTx);
    FGridRetireData->SetTaxType(TRetireIncomeTaxType::rittAfterTax);

    const bool dollar = FRetireCalcs.RetireValues().IncomeModels().UseDollarModel();
    engine::TRetireNeedBase* model = FRetireCalcs.RetireValues().IncomeModels().ActiveModel();
    lcbShowIncomeInOneColumn->setEnabled(!dollar);
    icbSpecialExpenses->setEnabled(lcbShowIncomeInOneColumn->isChecked() || (model && model->HasCustomExpenses()));
    lcbTotalIncomeColumn->setEnabled(!FColumns[2]->isChecked());
    lcbIncludeExcessIncome->setEnabled(FGridRetireData->RecordCount() > 0 && MonthlyValuesHaveExcessIncome(FRetireCalcs));
    icbFooterFont->setEnabled(lcbShowFooterRow->isChecked());
    spnFooterFontOffset->setEnabled(lcbShowFooterRow->isChecked() && icbFooterFont->currentIndex() != 0);
    lcbFooterFontBold->setEnabled(spnFooterFontOffset->isEnabled());

    QFont normal = grdMonthlyValues->font();
    QFont special = normal;
    special.setPointSizeF(normal.pointSizeF() + spnFooterFontOffset->value());
    special.setBold(lcbFooterFontBold->isChecked());
    FFooter->SetLook(icbFooterFont->currentIndex() == 1 ? special : normal);
    FFooter->SetHoverLook(special, icbFooterFont->currentIndex() == 2);
    fitFooter();
    lcbIgnoredIncomeColumn->setVisible(FRetireCalcs.Settings().HandleExcessIncome() !=
                                       plans::TRetireHandleExcessIncome::rheiDepositSideFund);
    // A changed wish for the ignored-income column rebuilds the grid after this handler.
    const bool wanted = FGridColumns->Count() > 0 && MonthlyValuesWantIgnoredIncome(FRetireCalcs, layoutOptions().IgnoredIncomeColumn);
    if (FGridColumns->Count() > 0 && wanted != (FLayout.IgnoredIncomeColumn >= 0))
        QTimer::singleShot(0, this, [this] { updateGridValues(); });
}

bool TfrmPensionMonthlyValues::FooterShown() const { return !FFooter->isHidden(); }

QString TfrmPensionMonthlyValues::FooterText(int aColumn) const
{
    const TMonthlyValueColumnInfo* info = FGridRetireData->ColumnInfo(aColumn);
    if (!info || !info->SumFooter || aColumn >= static_cast<int>(FLayout.Footers.size()))
        return {};
    const bool averages = DisplayValues() == TRetireGridDisplayValues::rgdvMonthlyAvgs;
    if (averages && FLayout.Footers[static_cast<std::size_t>(aColumn)] != TMonthlyValuesFooter::mvfNone)
        return MonthlyValuesFooterText(FRetireCalcs, FLayout, *FGridColumns, aColumn, *FGridRetireData);
    return FGridRetireData->FormatMoney(FGridRetireData->ColumnSum(aColumn));
}

void TfrmPensionMonthlyValues::applyColumnStyles()
{
    settings::TPensionGridConfig& g = FSetupPension.Grid;
    g.UseColors = lcbUseColors->isChecked();
    int* ids[5] = {&g.RowHeaderColorID, &g.NeedColorID, &g.IncomeColorID, &g.BalanceColorID, &g.ShortfallColorID};
    for (int i = 0; i < 5; ++i)
        *ids[i] = FColors[i]->currentData().toInt();
    g.BoldTotalIncome = lcbBoldTotalIncome->isChecked();
    g.BoldShortfall = lcbBoldShortfall->isChecked();
    g.UseColorsInPrintedReport = lcbUseColorsInPrintedReport->isChecked();
    TMonthlyValuesLooks looks;
    if (g.UseColors) {
        using S = TMonthlyValueStyle;
        looks.Colors[static_cast<std::size_t>(S::styRowHeader)] = mvHighlight(g.RowHeaderColor());
        looks.Colors[static_cast<std::size_t>(S::styNeed)] = mvHighlight(g.NeedColor());
        looks.Colors[static_cast<std::size_t>(S::styFixedIncome)] = mvHighlight(g.IncomeColor());
        looks.Colors[static_cast<std::size_t>(S::styTotalIncome)] = mvHighlight(g.IncomeColor());
        looks.Colors[static_cast<std::size_t>(S::styBalance)] = mvHighlight(g.BalanceColor());
        looks.Colors[static_cast<std::size_t>(S::styShortfall)] = mvHighlight(g.ShortfallColor());
        looks.BoldTotalIncome = g.BoldTotalIncome;
        looks.BoldShortfall = g.BoldShortfall;
    }
    FDelegate->Looks = looks;
    for (QComboBox* c : FColors)
        c->setEnabled(g.UseColors);
    grdMonthlyValues->viewport()->update();
}

void TfrmPensionMonthlyValues::applyMoneyFormats()
{
    FGridRetireData->SetShowPennies(lcbShowPennies->isChecked());
    FFooter->update();
}

} // namespace qarn::quickgap
