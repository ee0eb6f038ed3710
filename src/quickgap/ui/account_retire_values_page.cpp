#include "quickgap/ui/account_retire_values_page.h"

#include "clients/ui/calculate_form.h"
#include "core/format.h"
#include "core/mem_ini.h"
#include "core/ui/chart_capture.h"
#include "core/ui/chart_depth.h"
#include "core/ui/report_graphics.h"
#include "engine/projection/retire_calcs.h"
#include "platform/report/data_pipeline.h"
#include "quickgap/ui/act_chart_colors.h"
#include "settings/config_registry.h"
#include "settings/gap_chart_config.h"
#include "settings/ui/chart_config.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLegend>
#include <QPieSeries>
#include <QRadioButton>
#include <QStackedBarSeries>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

namespace qarn::quickgap {

namespace {

const QString kAccountValuesSection = QStringLiteral("TfrmAccountValuesAtRetirement");

QColor accountValuesGroupedColour()
{
    settings::TConfig* c = settings::Config();
    settings::TGapChartConfig* g = c ? c->GetAs<settings::TGapChartConfig>(QStringLiteral("PensionSeriesClrs")) : nullptr;
    return g ? settings::ChartColor(g->GroupedIncome()) : QColor(0x43, 0x86, 0xAC);
}

} // namespace

TfrmAccountValuesAtRetirement::TfrmAccountValuesAtRetirement(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData,
                                                             bool aAdvanced, TdmDBCalcs* aDBCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aRetireCalcs, aPenData, aAdvanced, aDBCalcs)
{
    setObjectName(QStringLiteral("TfrmAccountValuesAtRetirement"));
    ++FLoading;
    FPictures = MakeResultPicturePipeline(QStringLiteral("plAccountValuesPictures"), QStringLiteral("Gap_AccountValues"),
                                          [this](core::TQARNReportGraphic& aRG) { return GetReportGraphic(aRG); });
    FFrame = BuildResultChartFrame(this, QStringLiteral("chrtAccountValues"));
    FFrame.Note->setText(QStringLiteral("Values shown do not account for inflation"));
    QWidget* panel = FFrame.OptionsPanel;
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
    auto* vOptions = new QVBoxLayout(gOptions);
    lcbView3D = new QCheckBox(QStringLiteral("View 3-D"), gOptions);
    lcbView3D->setObjectName(QStringLiteral("lcbView3D"));
    vOptions->addWidget(lcbView3D);
    lcbEachDiffColor = new QCheckBox(QStringLiteral("View Each Bar a Different Color"), gOptions);
    lcbEachDiffColor->setObjectName(QStringLiteral("lcbEachDiffColor"));
    vOptions->addWidget(lcbEachDiffColor);
    FFrame.Options->addWidget(gOptions);
    auto* gLegend = new QGroupBox(QStringLiteral("Legend Location"), panel);
    auto* vLegend = new QVBoxLayout(gLegend);
    auto* legendGroup = new QButtonGroup(gLegend);
    static const char* const kLegendCaptions[4] = {"Left", "Right", "Top", "Bottom"};
    for (int i : {2, 0, 1, 3}) {
        FLegend[i] = new QRadioButton(QString::fromLatin1(kLegendCaptions[i]), gLegend);
        FLegend[i]->setObjectName(QStringLiteral("lrbLegend%1").arg(QString::fromLatin1(kLegendCaptions[i])));
        legendGroup->addButton(FLegend[i]);
        vLegend->addWidget(FLegend[i]);
    }
    FFrame.Options->addWidget(gLegend);
    FFrame.Options->addStretch(1);
    FitResultChartOptions(FFrame);

    const core::MemIni& ini = settings::Config()->INIFile();
    const bool bar = ini.ReadInteger(kAccountValuesSection, QStringLiteral("ChartType"), 0) == 1;
    (bar ? lrbChartTypeBar : lrbChartTypePie)->setChecked(true);
    lcbView3D->setChecked(ini.ReadBool(kAccountValuesSection, QStringLiteral("View3D"), false));
    lcbEachDiffColor->setChecked(ini.ReadBool(kAccountValuesSection, QStringLiteral("EachDiffColor"), false));
    const int align = ini.ReadInteger(kAccountValuesSection, QStringLiteral("LegendAlign"), 3);
    FLegend[align >= 0 && align <= 2 ? align : 3]->setChecked(true);

    for (QRadioButton* b : {lrbChartTypeBar, lrbChartTypePie})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on && FLoading == 0 && !IsLoadingSettings())
                UpdateDisplay(false);
        });
    connect(lcbEachDiffColor, &QCheckBox::toggled, this, [this] {
        if (FLoading == 0 && !IsLoadingSettings())
            UpdateDisplay(false);
    });
    connect(lcbView3D, &QCheckBox::toggled, this, [this] {
        if (FLoading == 0 && !IsLoadingSettings())
            applyDisplayOptions();
    });
    connect(legendGroup, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on && FLoading == 0 && !IsLoadingSettings())
            applyDisplayOptions();
    });
    --FLoading;
}

TfrmAccountValuesAtRetirement::~TfrmAccountValuesAtRetirement()
{
    if (settings::TConfig* c = settings::Config()) {
        core::MemIni& ini = c->INIFile();
        ini.WriteInteger(kAccountValuesSection, QStringLiteral("ChartType"), BarChart() ? 1 : 0);
        ini.WriteBool(kAccountValuesSection, QStringLiteral("View3D"), lcbView3D->isChecked());
        ini.WriteBool(kAccountValuesSection, QStringLiteral("EachDiffColor"), lcbEachDiffColor->isChecked());
        ini.WriteInteger(kAccountValuesSection, QStringLiteral("LegendAlign"), legendAlign());
    }
}

TfrmDBCalcBaseFrameClass TfrmAccountValuesAtRetirement::ClassInfo()
{
    static const TDBCalcPageClassInfo info = [] {
        TDBCalcPageClassInfo c;
        c.ClassName = QStringLiteral("TfrmAccountValuesAtRetirement");
        c.PageOrder = 90;
        c.PageName = QStringLiteral("Accounts at Retirement");
        c.Descrip = QStringLiteral("View the retirement account values at retirement.");
        c.ImageBase = QStringLiteral("OVERVIEW");
        c.PageType = TGapPageType::gptRetireBalances;
        c.CalcReportPageName = QStringLiteral("Gap_AccountValues");
        c.ShowPage = [](TClientSpouse, TPensionActionState, engine::TRetireCalcs& aCalcs) {
            return AccountValuesAtRetirementShown(aCalcs);
        };
        c.Create = [](QWidget* owner, TdmDBCalcs* dbCalcs, engine::TRetireCalcs& calcs, TdmFedPenData& data,
                      bool advanced) -> TfrmDBCalcBaseFrame* {
            return new TfrmAccountValuesAtRetirement(owner, calcs, data, advanced, dbCalcs);
        };
        return c;
    }();
    return &info;
}

QChart* TfrmAccountValuesAtRetirement::Chart() const { return FFrame.View->chart(); }

bool TfrmAccountValuesAtRetirement::BarChart() const { return lrbChartTypeBar->isChecked(); }

void TfrmAccountValuesAtRetirement::SetChartType(bool aBar) { (aBar ? lrbChartTypeBar : lrbChartTypePie)->setChecked(true); }

int TfrmAccountValuesAtRetirement::legendAlign() const
{
    for (int i = 0; i < 3; ++i)
        if (FLegend[i]->isChecked())
            return i;
    return 3;
}

void TfrmAccountValuesAtRetirement::LoadSettings()
{
    TfrmDBCalcBaseFrame::LoadSettings();
    applyDisplayOptions();
}

void TfrmAccountValuesAtRetirement::applyDisplayOptions()
{
    QLegend* legend = Chart()->legend();
    static const Qt::Alignment kAlign[4] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignTop, Qt::AlignBottom};
    legend->setAlignment(kAlign[legendAlign()]);
    // A legend of bars of one colour tells nothing: it shows with the accounts' own colours.
    legend->setVisible(!BarChart() || lcbEachDiffColor->isChecked());
    if (FValueLabels)
        FValueLabels->SetVisible(!legend->isVisible());
    // The same bars or pie, titles and all, drawn with depth (printed the same way).
    core::TChartDepth::Set(Chart(), lcbView3D->isChecked());
    if (FValueLabels)
        FValueLabels->Reposition();
}

core::TChartDepth* TfrmAccountValuesAtRetirement::DepthChart() const { return core::TChartDepth::Of(Chart()); }

void TfrmAccountValuesAtRetirement::UpdateDisplay(bool aPrinting)
{
    FValues = AccountValuesAtRetirement(FRetireCalcs);
    InitActChartColors(FRetireCalcs);
    QChart* chart = ReplaceResultChart(FFrame.View);
    chart->setTitle(QStringLiteral("<b>%1</b><br>%2").arg(FValues.Title.toHtmlEscaped(), FValues.SubTitle.toHtmlEscaped()));
    const bool bar = BarChart();
    const bool own = !bar || lcbEachDiffColor->isChecked();
    lcbEachDiffColor->setEnabled(bar);
    const QColor grouped = accountValuesGroupedColour();
    if (bar) {
        auto* series = new QStackedBarSeries;
        QStringList categories;
        double top = 0;
        for (const TRetireBalancePoint& p : FValues.Points) {
            const QStringList label = AccountValuesPointLabel(FRetireCalcs, p).split(QLatin1Char('\r'));
            categories << WrapChartLabel(label.value(0), 18) + QStringLiteral("<br><b>") + label.value(1).toHtmlEscaped() +
                              QStringLiteral("</b>");
            top = std::max(top, p.Value);
        }
        if (own) {
            std::vector<std::pair<double, QColor>> bars;
            QStringList names;
            for (const TRetireBalancePoint& p : FValues.Points) {
                bars.emplace_back(p.Value, ActChartColor(FRetireCalcs, p.Act));
                names << p.Name;
            }
            AppendOwnColourBars(series, bars, names);
        } else {
            auto* set = new QBarSet(QStringLiteral("Account Balances"));
            set->setColor(grouped);
            set->setBorderColor(grouped);
            for (const TRetireBalancePoint& p : FValues.Points)
                set->append(p.Value);
            series->append(set);
        }
        chart->addSeries(series);
        AttachBarAndMoneyAxes(chart, series, categories, top, false);
        // The balances over the bars in the program's money form ("$355,539").
        FValueLabels = new core::TChartValueLabels(chart);
        FValueLabels->Show(series, [](double aValue) { return core::Format(QStringLiteral("%.0m"), {core::Money::fromDouble(aValue)}); });
    } else {
        auto* pie = new QPieSeries;
        pie->setPieSize(0.75);
        for (const TRetireBalancePoint& p : FValues.Points) {
            QPieSlice* slice = pie->append(AccountValuesPointLabel(FRetireCalcs, p).replace(QLatin1Char('\r'), QLatin1Char(' ')), p.Value);
            slice->setColor(ActChartColor(FRetireCalcs, p.Act));
            slice->setBorderColor(Qt::white);
        }
        chart->addSeries(pie);
    }
    settings::TChartConfig::ConfigChart(chart, false);
    settings::TChartConfig::ConfigureChartColors(aPrinting ? settings::TChartColorType::cctPrinting : settings::TChartColorType::cctDisplay,
                                                 chart);
    applyDisplayOptions();
    SetDirty(false);
}

bool TfrmAccountValuesAtRetirement::GetReportGraphic(core::TQARNReportGraphic& aRG)
{
    if (aRG.ChartName().compare(QStringLiteral("Gap_AccountValues"), Qt::CaseInsensitive) != 0)
        return false;
    try {
        UpdateDisplay(true);
        core::DrawChartToGraphic(Chart(), aRG.Rect(), aRG.Graphic(), false);
    } catch (...) {
        settings::TChartConfig::ConfigureChartColors(settings::TChartColorType::cctDisplay, Chart());
        throw;
    }
    settings::TChartConfig::ConfigureChartColors(settings::TChartColorType::cctDisplay, Chart());
    return true;
}

std::vector<report::DataPipeline*> TfrmAccountValuesAtRetirement::ReportPipelines() const { return {FPictures.get()}; }

void TfrmAccountValuesAtRetirement::GetCapture(clients::TCaptureList& aCapture)
{
    aCapture.Add(FFrame.View, QStringLiteral("Accounts at Retirement"));
}

} // namespace qarn::quickgap
