#include "quickgap/ui/average_values_page.h"

#include "clients/ui/calculate_form.h"
#include "core/format.h"
#include "core/mem_ini.h"
#include "core/number_text.h"
#include "core/ui/chart_capture.h"
#include "core/ui/chart_depth.h"
#include "core/ui/chart_legend_fit.h"
#include "core/ui/chart_value_labels.h"
#include "core/ui/report_graphics.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/side_fund_act.h"
#include "engine/retire_account.h"
#include "platform/report/data_pipeline.h"
#include "quickgap/fed_pen_data.h"
#include "quickgap/ui/act_chart_colors.h"
#include "settings/config_registry.h"
#include "settings/gap_chart_config.h"
#include "settings/ui/chart_config.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLegend>
#include <QPieSeries>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

namespace qarn::quickgap {

using core::Money;

namespace {

const QString kAvgValuesSection = QStringLiteral("TfrmDBCalcAverageValues");

settings::TGapChartConfig* avgValuesChartColours()
{
    settings::TConfig* c = settings::Config();
    return c ? c->GetAs<settings::TGapChartConfig>(QStringLiteral("PensionSeriesClrs")) : nullptr;
}

QComboBox* avgValuesCombo(QWidget* aParent, const QString& aName, const QStringList& aItems)
{
    auto* c = new QComboBox(aParent);
    c->setObjectName(aName);
    for (int i = 0; i < aItems.size(); ++i)
        c->addItem(aItems[i], i);
    return c;
}

} // namespace

TfrmDBCalcAverageValues::TfrmDBCalcAverageValues(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData,
                                                 bool aAdvanced, TdmDBCalcs* aDBCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aRetireCalcs, aPenData, aAdvanced, aDBCalcs)
{
    setObjectName(QStringLiteral("TfrmDBCalcAverageValues"));
    ++FLoading;
    FPictures = MakeResultPicturePipeline(QStringLiteral("plAvgValuesPictures"), QStringLiteral("Gap_AvgValues"),
                                          [this](core::TQARNReportGraphic& aRG) { return GetReportGraphic(aRG); });
    FFrame = BuildResultChartFrame(this, QStringLiteral("chrtAvgValues"), 370);
    QWidget* panel = FFrame.OptionsPanel;
    lcbIncludeExcessIncome = new QCheckBox(QStringLiteral("Include Income from Accounts Above the Client's Need"), panel);
    lcbIncludeExcessIncome->setObjectName(QStringLiteral("lcbIncludeExcessIncome"));
    lcbIncludeExcessIncome->setChecked(true);
    FFrame.Options->addWidget(lcbIncludeExcessIncome);
    auto* gType = new QGroupBox(QStringLiteral("Chart Type"), panel);
    auto* vType = new QVBoxLayout(gType);
    lrbChartTypeBar = new QRadioButton(QStringLiteral("Bar Chart"), gType);
    lrbChartTypeBar->setObjectName(QStringLiteral("lrbChartTypeBar"));
    lrbChartTypePie = new QRadioButton(QStringLiteral("Pie Chart"), gType);
    lrbChartTypePie->setObjectName(QStringLiteral("lrbChartTypePie"));
    vType->addWidget(lrbChartTypeBar);
    vType->addWidget(lrbChartTypePie);
    FFrame.Options->addWidget(gType);
    auto* gOptions = new QGroupBox(QStringLiteral("Chart Options"), panel);
    auto* fOptions = new QFormLayout(gOptions);
    fOptions->setRowWrapPolicy(QFormLayout::WrapLongRows);
    icbPieLegendAlign = avgValuesCombo(gOptions, QStringLiteral("icbPieLegendAlign"),
                                       {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Top"), QStringLiteral("Bottom")});
    fOptions->addRow(QStringLiteral("Pie Chart Legend Location"), icbPieLegendAlign);
    icbPieChartData = avgValuesCombo(gOptions, QStringLiteral("icbPieChartData"),
                                     {QStringLiteral("Income by Account"), QStringLiteral("By Income Type")});
    fOptions->addRow(QStringLiteral("Pie Chart Data"), icbPieChartData);
    lcbShowIncomeByTypeInChartSubFooter = new QCheckBox(QStringLiteral("Show Income by Type in Chart's Subfooter"), gOptions);
    lcbShowIncomeByTypeInChartSubFooter->setObjectName(QStringLiteral("lcbShowIncomeByTypeInChartSubFooter"));
    fOptions->addRow(lcbShowIncomeByTypeInChartSubFooter);
    lcbIncludeShortfallIncomeAsIincomeType = new QCheckBox(QStringLiteral("Include Shortfall Income as Income Type"), gOptions);
    lcbIncludeShortfallIncomeAsIincomeType->setObjectName(QStringLiteral("lcbIncludeShortfallIncomeAsIincomeType"));
    fOptions->addRow(lcbIncludeShortfallIncomeAsIincomeType);
    lcbView3D = new QCheckBox(QStringLiteral("View 3-D"), gOptions);
    lcbView3D->setObjectName(QStringLiteral("lcbView3D"));
    fOptions->addRow(lcbView3D);
    FFrame.Options->addWidget(gOptions);
    lgFixedIncomeMethod = new QGroupBox(QStringLiteral("Fixed Income Accounts"), panel);
    auto* vFixed = new QVBoxLayout(lgFixedIncomeMethod);
    auto* fMethod = new QFormLayout;
    fMethod->setRowWrapPolicy(QFormLayout::WrapLongRows);
    icbFixedIncomeActMethod = avgValuesCombo(lgFixedIncomeMethod, QStringLiteral("icbFixedIncomeActMethod"),
                                             {QStringLiteral("Automatic"), QStringLiteral("Manual")});
    fMethod->addRow(QStringLiteral("Fixed Income Account Method"), icbFixedIncomeActMethod);
    vFixed->addLayout(fMethod);
    tvwFixedIncomeActs = new QTableWidget(0, 3, lgFixedIncomeMethod);
    tvwFixedIncomeActs->setObjectName(QStringLiteral("tvwFixedIncomeActs"));
    tvwFixedIncomeActs->setHorizontalHeaderLabels({QStringLiteral("Fixed"), QStringLiteral("Name"), QStringLiteral("UniqueName")});
    tvwFixedIncomeActs->setColumnHidden(2, true);
    tvwFixedIncomeActs->verticalHeader()->hide();
    tvwFixedIncomeActs->horizontalHeader()->setStretchLastSection(false);
    tvwFixedIncomeActs->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    tvwFixedIncomeActs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvwFixedIncomeActs->setSelectionMode(QAbstractItemView::NoSelection);
    tvwFixedIncomeActs->setMinimumHeight(160);
    vFixed->addWidget(tvwFixedIncomeActs);
    FFrame.Options->addWidget(lgFixedIncomeMethod);
    FFrame.Options->addStretch(1);
    FitResultChartOptions(FFrame);

    const core::MemIni& ini = settings::Config()->INIFile();
    (ini.ReadInteger(kAvgValuesSection, QStringLiteral("ChartType"), 0) == 1 ? lrbChartTypePie : lrbChartTypeBar)->setChecked(true);
    lcbIncludeShortfallIncomeAsIincomeType->setChecked(ini.ReadBool(kAvgValuesSection, QStringLiteral("IncludeShortfallIncome"), false));
    lcbView3D->setChecked(ini.ReadBool(kAvgValuesSection, QStringLiteral("View3D"), false));
    icbPieLegendAlign->setCurrentIndex(std::clamp(ini.ReadInteger(kAvgValuesSection, QStringLiteral("LegendAlign"), 3), 0, 3));
    icbPieChartData->setCurrentIndex(std::clamp(ini.ReadInteger(kAvgValuesSection, QStringLiteral("PieChartData"), 0), 0, 1));
    lcbShowIncomeByTypeInChartSubFooter->setChecked(ini.ReadBool(kAvgValuesSection, QStringLiteral("ShowIncomeTypeInFooter"), true));

    auto redraw = [this] {
        if (FLoading == 0 && !IsLoadingSettings())
            UpdateDisplay(false);
    };
    connect(lrbChartTypeBar, &QRadioButton::toggled, this, [this](bool) {
        if (FLoading == 0 && !IsLoadingSettings()) {
            applyChartViewOptions();
            UpdateDisplay(false);
        }
    });
    connect(icbPieLegendAlign, &QComboBox::currentIndexChanged, this, [this] {
        if (FLoading == 0)
            applyChartViewOptions();
    });
    connect(lcbView3D, &QCheckBox::toggled, this, [this] {
        if (FLoading == 0 && !IsLoadingSettings())
            applyChartViewOptions();
    });
    connect(lcbIncludeExcessIncome, &QCheckBox::toggled, this, [this] { UpdateDisplay(false); });
    connect(icbPieChartData, &QComboBox::currentIndexChanged, this, redraw);
    connect(lcbShowIncomeByTypeInChartSubFooter, &QCheckBox::toggled, this, redraw);
    connect(lcbIncludeShortfallIncomeAsIincomeType, &QCheckBox::toggled, this, redraw);
    auto fixedChanged = [this] {
        if (FLoading > 0)
            return;
        FDataChanged = true;
        QTimer::singleShot(0, this, [this] { UpdateDisplay(false); });
    };
    connect(icbFixedIncomeActMethod, &QComboBox::currentIndexChanged, this, fixedChanged);
    connect(tvwFixedIncomeActs, &QTableWidget::itemChanged, this, [fixedChanged](QTableWidgetItem* aItem) {
        if (aItem->column() == 0)
            fixedChanged();
    });
    --FLoading;
}

TfrmDBCalcAverageValues::~TfrmDBCalcAverageValues()
{
    if (settings::TConfig* c = settings::Config()) {
        core::MemIni& ini = c->INIFile();
        ini.WriteInteger(kAvgValuesSection, QStringLiteral("ChartType"), lrbChartTypePie->isChecked() ? 1 : 0);
        ini.WriteBool(kAvgValuesSection, QStringLiteral("IncludeShortfallIncome"), lcbIncludeShortfallIncomeAsIincomeType->isChecked());
        ini.WriteBool(kAvgValuesSection, QStringLiteral("View3D"), lcbView3D->isChecked());
        ini.WriteInteger(kAvgValuesSection, QStringLiteral("LegendAlign"), icbPieLegendAlign->currentIndex());
        ini.WriteInteger(kAvgValuesSection, QStringLiteral("PieChartData"), icbPieChartData->currentIndex());
        ini.WriteBool(kAvgValuesSection, QStringLiteral("ShowIncomeTypeInFooter"), lcbShowIncomeByTypeInChartSubFooter->isChecked());
    }
}

TfrmDBCalcBaseFrameClass TfrmDBCalcAverageValues::ClassInfo()
{
    static const TDBCalcPageClassInfo info = [] {
        TDBCalcPageClassInfo c;
        c.ClassName = QStringLiteral("TfrmDBCalcAverageValues");
        c.PageOrder = 70;
        c.PageName = QStringLiteral("Average Values");
        c.Descrip = QStringLiteral("View the average income from the various accounts during retirement.");
        // The larger images are the overview's.
        c.ImageBase = QStringLiteral("HORZ_BAR_CHART");
        c.PageType = TGapPageType::gptAvgValues;
        c.CalcReportPageName = QStringLiteral("Gap_AvgValues");
        c.Create = [](QWidget* owner, TdmDBCalcs* dbCalcs, engine::TRetireCalcs& calcs, TdmFedPenData& data,
                      bool advanced) -> TfrmDBCalcBaseFrame* { return new TfrmDBCalcAverageValues(owner, calcs, data, advanced, dbCalcs); };
        return c;
    }();
    return &info;
}

QChart* TfrmDBCalcAverageValues::Chart() const { return FFrame.View->chart(); }

QString TfrmDBCalcAverageValues::SubFooter() const { return FFrame.Note->text(); }

QString TfrmDBCalcAverageValues::FixedIncomeKey(const engine::TRetireAccount& aAct)
{
    return aAct.UniqueName() + QStringLiteral("_FixedIncome");
}

void TfrmDBCalcAverageValues::LoadSettings()
{
    TfrmDBCalcBaseFrame::LoadSettings();
    applyChartViewOptions();
}

void TfrmDBCalcAverageValues::LoadData()
{
    ++FLoading;
    const int method = FdmPenData.Settings().ReadInteger(kAvgValuesSection, QStringLiteral("FixedIncomeActMethod"), 0);
    icbFixedIncomeActMethod->setCurrentIndex(method == 1 ? 1 : 0);
    tvwFixedIncomeActs->setRowCount(0);
    --FLoading;
    FDataChanged = false;
}

void TfrmDBCalcAverageValues::SaveData()
{
    core::MemIni& ini = FdmPenData.Settings();
    ini.WriteInteger(kAvgValuesSection, QStringLiteral("FixedIncomeActMethod"), icbFixedIncomeActMethod->currentIndex());
    engine::TRetireAccounts acts;
    FRetireCalcs.RetireValues().GetAccounts(acts, false);
    for (int r = 0; r < tvwFixedIncomeActs->rowCount(); ++r)
        if (engine::TRetireAccount* a = acts.FindByUniqueName(tvwFixedIncomeActs->item(r, 2)->text()))
            ini.WriteBool(kAvgValuesSection, FixedIncomeKey(*a), tvwFixedIncomeActs->item(r, 0)->checkState() == Qt::Checked);
    FDataChanged = false;
}

void TfrmDBCalcAverageValues::applyChartViewOptions()
{
    const bool pie = lrbChartTypePie->isChecked();
    QLegend* legend = Chart()->legend();
    legend->setVisible(pie);
    static const Qt::Alignment kAlign[4] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignTop, Qt::AlignBottom};
    const int at = icbPieLegendAlign->currentIndex();
    legend->setAlignment(kAlign[at >= 0 && at <= 3 ? at : 3]);
    icbPieLegendAlign->setEnabled(pie);
    core::KeepLegendNamesWhole(Chart());
    // The same bars or pie drawn with depth (printed the same way).
    core::TChartDepth::Set(Chart(), lcbView3D->isChecked());
}

bool TfrmDBCalcAverageValues::isFixed(const engine::TRetireAccount& aAct) const
{
    if (icbFixedIncomeActMethod->currentIndex() == 1)
        for (int r = 0; r < tvwFixedIncomeActs->rowCount(); ++r)
            if (tvwFixedIncomeActs->item(r, 2)->text().compare(aAct.UniqueName(), Qt::CaseInsensitive) == 0)
                return tvwFixedIncomeActs->item(r, 0)->checkState() == Qt::Checked;
    return IsFixedIncomeAccount(aAct);
}

void TfrmDBCalcAverageValues::refreshFixedIncomeGrid()
{
    ++FLoading;
    std::vector<TAvgValuesAccount> acts;
    for (const TAvgValuesAccount& a : FValues.Accounts)
        if (a.Income != Money())
            acts.push_back(a);
    std::stable_sort(acts.begin(), acts.end(),
                     [](const TAvgValuesAccount& a, const TAvgValuesAccount& b) { return a.Act->Name() < b.Act->Name(); });
    auto wanted = [&acts](const QString& aUnique) {
        return std::any_of(acts.begin(), acts.end(), [&aUnique](const TAvgValuesAccount& a) { return a.Act->UniqueName() == aUnique; });
    };
    for (int r = tvwFixedIncomeActs->rowCount() - 1; r >= 0; --r)
        if (!wanted(tvwFixedIncomeActs->item(r, 2)->text()))
            tvwFixedIncomeActs->removeRow(r);
    const core::MemIni& client = FdmPenData.Settings();
    for (const TAvgValuesAccount& a : acts) {
        bool found = false;
        for (int r = 0; r < tvwFixedIncomeActs->rowCount() && !found; ++r)
            found = tvwFixedIncomeActs->item(r, 2)->text() == a.Act->UniqueName();
        if (found)
            continue;
        const int row = tvwFixedIncomeActs->rowCount();
        tvwFixedIncomeActs->insertRow(row);
        auto* check = new QTableWidgetItem;
        check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        check->setCheckState(client.ReadBool(kAvgValuesSection, FixedIncomeKey(*a.Act), IsFixedIncomeAccount(*a.Act)) ? Qt::Checked
                                                                                                                      : Qt::Unchecked);
        tvwFixedIncomeActs->setItem(row, 0, check);
        auto* name = new QTableWidgetItem(a.Act->Name());
        name->setFlags(Qt::ItemIsEnabled);
        tvwFixedIncomeActs->setItem(row, 1, name);
        tvwFixedIncomeActs->setItem(row, 2, new QTableWidgetItem(a.Act->UniqueName()));
    }
    tvwFixedIncomeActs->sortItems(1);
    tvwFixedIncomeActs->resizeColumnToContents(0);
    --FLoading;
}

void TfrmDBCalcAverageValues::UpdateDisplay(bool aPrinting)
{
    const bool pie = lrbChartTypePie->isChecked();
    const bool byType = pie && icbPieChartData->currentIndex() == 1;
    const bool subFooter = lcbShowIncomeByTypeInChartSubFooter->isChecked();
    TAvgValuesOptions options;
    options.IncludeExcessIncome = lcbIncludeExcessIncome->isChecked();
    options.IncludeShortfall = lcbIncludeShortfallIncomeAsIincomeType->isChecked();
    // The grid lists the accounts with income; their choices then decide the income types.
    FValues = AverageIncomeValues(FRetireCalcs, options);
    refreshFixedIncomeGrid();
    options.IsFixed = [this](const engine::TRetireAccount& a) { return isFixed(a); };
    FValues = AverageIncomeValues(FRetireCalcs, options);

    lgFixedIncomeMethod->setEnabled(byType || subFooter);
    tvwFixedIncomeActs->setEnabled(lgFixedIncomeMethod->isEnabled() && icbFixedIncomeActMethod->currentIndex() == 1);
    lcbShowIncomeByTypeInChartSubFooter->setEnabled(!byType);
    lcbIncludeShortfallIncomeAsIincomeType->setEnabled(pie || byType || subFooter);
    drawChart(aPrinting);
    FFrame.Note->setText(subFooter && !byType ? AvgIncomeTypeSubFooter(FValues, options.IncludeShortfall) : QString());
    SetDirty(false);
}

void TfrmDBCalcAverageValues::addChartPoint(const QString& aName, double aValue, const QColor& aColor, bool aPie)
{
    if (!(aValue > 0))
        return;
    QString label = aName;
    if (FIncludeValueInName)
        label = aPie ? QStringLiteral("%1 %2").arg(aName, core::Format(QStringLiteral("%.0m"), {Money::fromDouble(aValue)}))
                     : QStringLiteral("%1<br><b>%2</b>")
                           .arg(aName.toHtmlEscaped(), core::Format(QStringLiteral("%.0m"), {Money::fromDouble(aValue)}));
    FPointNames << label;
    FPoints.emplace_back(aValue, aColor);
}

void TfrmDBCalcAverageValues::drawChart(bool aPrinting)
{
    InitActChartColors(FRetireCalcs);
    const bool pie = lrbChartTypePie->isChecked();
    const bool byType = pie && icbPieChartData->currentIndex() == 1;
    settings::TGapChartConfig* colours = avgValuesChartColours();
    const QColor shortfallColour = colours ? settings::ChartColor(colours->Shortfall()) : QColor(Qt::red);
    const QColor needColour = colours ? settings::ChartColor(colours->IncomeNeed()) : QColor(Qt::darkGray);
    FPointNames.clear();
    FPoints.clear();
    FShortfallMark.clear();
    QChart* chart = ReplaceResultChart(FFrame.View);
    chart->setTitle(QStringLiteral("<b>Monthly Average Incomes During Retirement</b>"));
    if (byType) {
        if (FValues.GrandTotal > Money())
            for (int i = 0; i <= FValues.LastType; ++i) {
                if (!(FValues.Percents[i] > 0))
                    continue;
                const QColor c = i == aitShortfall ? ActChartColor(FRetireCalcs, &FRetireCalcs.RetireValues().SideFundAct())
                                                   : (colours ? settings::ChartColor(colours->GetColorIndex(i)) : QColor(Qt::blue));
                FPointNames << QStringLiteral("%1 %2").arg(QString::fromLatin1(AvgIncomeTypeNames[i]),
                                                           core::TrimmedPercent(FValues.Percents[i], 1));
                FPoints.emplace_back(FValues.Percents[i], c);
            }
    } else {
        if (FValues.AvgShortfall > Money())
            addChartPoint(QStringLiteral("Shortfall"), FValues.AvgShortfall.toDouble(), shortfallColour, pie);
        FShortfallMark = AvgShortfallMark(FValues);
        if (!pie && !FShortfallMark.isEmpty() && FIncludeValueInName && !FPointNames.isEmpty())
            // The note keeps its two lines: as one it is cut on a narrow page.
            FPointNames.back() += QStringLiteral("<br><i>") +
                                  FShortfallMark.toHtmlEscaped().replace(QLatin1Char('\r'), QStringLiteral("<br>")) +
                                  QStringLiteral("</i>");
        for (const TAvgValuesAccount& a : AvgChartAccounts(FValues))
            addChartPoint(a.Act->ShortName(), a.Income.toDouble(), ActChartColor(FRetireCalcs, a.Act), pie);
        if (!pie)
            addChartPoint(QStringLiteral("Total Need"), FValues.AvgNeed.toDouble(), needColour, pie);
    }
    const int n = static_cast<int>(FPoints.size());
    if (pie) {
        auto* series = new QPieSeries;
        series->setPieSize(0.75);
        for (int i = 0; i < n; ++i) {
            QPieSlice* s = series->append(FPointNames[i], FPoints[static_cast<std::size_t>(i)].first);
            s->setColor(FPoints[static_cast<std::size_t>(i)].second);
            s->setBorderColor(Qt::white);
            s->setBorderWidth(2);
        }
        chart->addSeries(series);
    } else {
        auto* series = new QHorizontalStackedBarSeries;
        series->setBarWidth(0.6);
        double top = 0;
        for (const auto& p : FPoints)
            top = std::max(top, p.first);
        AppendOwnColourBars(series, FPoints);
        chart->addSeries(series);
        AttachBarAndMoneyAxes(chart, series, FPointNames, top, true);
        // Without the values in the names the bars carry them, in the program's money form.
        if (!FIncludeValueInName)
            (new core::TChartValueLabels(chart))->Show(series, [](double aValue) {
                return core::Format(QStringLiteral("%.0m"), {Money::fromDouble(aValue)});
            });
    }
    settings::TChartConfig::ConfigChart(chart, !pie);
    settings::TChartConfig::ConfigureChartColors(aPrinting ? settings::TChartColorType::cctPrinting : settings::TChartColorType::cctDisplay,
                                                 chart);
    applyChartViewOptions();
}

bool TfrmDBCalcAverageValues::GetReportGraphic(core::TQARNReportGraphic& aRG)
{
    if (aRG.ChartName().compare(QStringLiteral("Gap_AvgValues"), Qt::CaseInsensitive) != 0)
        return false;
    struct Restore {
        TfrmDBCalcAverageValues* page;
        ~Restore()
        {
            page->FIncludeValueInName = true;
            page->UpdateDisplay(false);
        }
    } restore{this};
    UpdateDisplay(true);
    // Many bars: names alone on the axis, the values as marks.
    if (!lrbChartTypePie->isChecked() && FPoints.size() > 5) {
        FIncludeValueInName = false;
        UpdateDisplay(true);
    }
    // The income types' shares under the chart, as the page shows them.
    DrawResultChartWithNote(Chart(), SubFooter(), aRG.Rect(), aRG.Graphic());
    return true;
}

std::vector<report::DataPipeline*> TfrmDBCalcAverageValues::ReportPipelines() const { return {FPictures.get()}; }

void TfrmDBCalcAverageValues::GetCapture(clients::TCaptureList& aCapture) { aCapture.Add(FFrame.View, QStringLiteral("Average Values")); }

} // namespace qarn::quickgap
