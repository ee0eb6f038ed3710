#include "quickgap/ui/savings_analysis_page.h"

#include "core/format.h"
#include "core/number_text.h"
#include "core/ui/auto_hide_panel.h"
#include "core/ui/chart_bar_clicks.h"
#include "core/ui/chart_capture.h"
#include "core/ui/chart_category_labels.h"
#include "core/ui/chart_statement.h"
#include "core/ui/depth_chart.h"
#include "core/ui/report_graphics.h"
#include "engine/pension/db_account.h"
#include "engine/pension/db_account_options.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "engine/retire_act_mgr.h"
#include "platform/report/report_pictures.h"
#include "quickgap/fed_pen_data.h"
#include "quickgap/gap_page_captions.h"
#include "quickgap/gap_text_tags.h"
#include "quickgap/ui/result_chart_frame.h"
#include "settings/config_registry.h"
#include "settings/gap_chart_config.h"
#include "settings/pension_config.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedBarSeries>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace qarn::quickgap {

using S = TRetireSavingsSolution;

namespace {

QColor solutionsColor(settings::TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

settings::TGapChartConfig* solutionsChartColours()
{
    settings::TConfig* c = settings::Config();
    return c ? c->GetAs<settings::TGapChartConfig>(QStringLiteral("PensionSeriesClrs")) : nullptr;
}

settings::TPensionConfig& solutionsPensionConfig() { return settings::Config()->Get<settings::TPensionConfig>(); }

} // namespace

TfrmDBCalcSavingsAnalysis::TfrmDBCalcSavingsAnalysis(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData,
                                                     bool aAdvanced, TdmDBCalcs* aDBCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aRetireCalcs, aPenData, aAdvanced, aDBCalcs), FdmPrint(aDBCalcs, &aPenData.Master())
{
    setObjectName(QStringLiteral("TfrmDBCalcSavingsAnalysis"));
    ++FLoading;
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* lctrlData = new QWidget(this);
    lctrlData->setObjectName(QStringLiteral("lctrlData"));
    auto* data = new QVBoxLayout(lctrlData);
    auto* top = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("Active Comparison"), lctrlData);
    QFont big = caption->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.2);
    caption->setFont(big);
    icbComparison = new QComboBox(lctrlData);
    icbComparison->setObjectName(QStringLiteral("icbComparison"));
    icbComparison->setFont(big);
    icbComparison->setMaxVisibleItems(10);
    top->addWidget(caption);
    top->addWidget(icbComparison, 1);
    auto* configButton = new QToolButton(lctrlData);
    configButton->setObjectName(QStringLiteral("btnChartConfig"));
    configButton->setText(QStringLiteral("Chart Configuration"));
    configButton->setCheckable(true);
    top->addWidget(configButton);
    data->addLayout(top);
    chrtSavingsNeeded = new QChart;
    chrtSavingsNeeded->legend()->hide();
    chartView = new QChartView(chrtSavingsNeeded, lctrlData);
    chartView->setObjectName(QStringLiteral("chrtSavingsNeeded"));
    chartView->setRenderHint(QPainter::Antialiasing);
    data->addWidget(chartView, 1);
    FDepth = new core::TDepthChart(core::TDepthChart::TKind::Boxes, lctrlData);
    FDepth->setObjectName(QStringLiteral("chrtSavingsNeeded3D"));
    // Each bar carries its caption and value, as on the flat chart, which has no legend.
    FDepth->SetLegendShown(false);
    FDepth->hide();
    data->addWidget(FDepth, 1);
    lliAddSavingsNote = new QLabel(lctrlData);
    lliAddSavingsNote->setObjectName(QStringLiteral("lliAddSavingsNote"));
    lliAddSavingsNote->setWordWrap(true);
    data->addWidget(lliAddSavingsNote);
    outer->addWidget(lctrlData, 1);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("dpnlChartConfig"));
    scroll->setWidgetResizable(true);
    scroll->setFixedWidth(320);
    // Shown on request, beside the chart.
    scroll->setVisible(false);
    // An auto-hide panel: it slides back once the adviser works elsewhere.
    connect(configButton, &QToolButton::toggled, scroll, &QWidget::setVisible);
    core::ui::AutoHideWithButton(scroll, configButton);
    auto* lctrlChartConfig = new QWidget(scroll);
    scroll->setWidget(lctrlChartConfig);
    auto* cfg = new QVBoxLayout(lctrlChartConfig);
    auto* cfgCaption = new QLabel(QStringLiteral("Chart Configuration"), lctrlChartConfig);
    QFont bold = cfgCaption->font();
    bold.setBold(true);
    cfgCaption->setFont(bold);
    cfg->addWidget(cfgCaption);
    auto* gOptions = new QGroupBox(QStringLiteral("Chart Options"), lctrlChartConfig);
    auto* vOptions = new QVBoxLayout(gOptions);
    lcbView3D = new QCheckBox(QStringLiteral("View 3-D"), gOptions);
    lcbView3D->setObjectName(QStringLiteral("lcbView3D"));
    vOptions->addWidget(lcbView3D);
    lcbViewEachDifferentColor = new QCheckBox(QStringLiteral("View Each Bar a Different Color"), gOptions);
    lcbViewEachDifferentColor->setObjectName(QStringLiteral("lcbViewEachDifferentColor"));
    vOptions->addWidget(lcbViewEachDifferentColor);
    cfg->addWidget(gOptions);
    auto* gPrint = new QGroupBox(QStringLiteral("Comparisons to Print"), lctrlChartConfig);
    auto* vPrint = new QVBoxLayout(gPrint);
    const settings::TRetireSolutionsConfig& solutions = solutionsPensionConfig().RetireSolutions;
    for (int i = 0; i < 10; ++i) {
        const auto s = static_cast<S>(i);
        auto* box = new QCheckBox(SavingsSolutionInfo(s).Name, gPrint);
        box->setObjectName(QStringLiteral("lcbPrint%1").arg(SavingsSolutionInfo(s).ShortName));
        box->setChecked(solutions.GetPrintConfigOption(s));
        connect(box, &QCheckBox::toggled, this, [this, s](bool on) {
            solutionsPensionConfig().RetireSolutions.SetPrintConfigOption(s, on);
            lgDBOptions->setEnabled(PrintItem(S::cvDBOption)->isChecked());
        });
        FPrintItems[static_cast<std::size_t>(i)] = box;
        vPrint->addWidget(box);
    }
    cfg->addWidget(gPrint);
    auto* gDB = new QGroupBox(QStringLiteral("Defined Benefit Plan Options Chart"), lctrlChartConfig);
    lgDBOptions = gDB;
    auto* vDB = new QVBoxLayout(gDB);
    auto* dbNote = new QLabel(
        QStringLiteral(
            "When a defined benefit (DB) plan has more than a few options, the associated chart in the \"Savings Solutions, All "
            "Charts\" report may be cluttered.  In this report, the \"Retirement Plan Options\" chart will not be printed if the "
            "DB plan has more options than the number entered below. (If a zero value is entered the chart will always be "
            "printed.)"),
        gDB);
    dbNote->setWordWrap(true);
    vDB->addWidget(dbNote);
    auto* maxRow = new QHBoxLayout;
    maxRow->addWidget(new QLabel(QStringLiteral("Max Options"), gDB));
    spnDBMaxOptions = new QSpinBox(gDB);
    spnDBMaxOptions->setObjectName(QStringLiteral("spnDBMaxOptions"));
    spnDBMaxOptions->setRange(2, 99);
    spnDBMaxOptions->setValue(5);
    maxRow->addWidget(spnDBMaxOptions);
    vDB->addLayout(maxRow);
    cfg->addWidget(gDB);
    cfg->addStretch(1);
    outer->addWidget(scroll);

    connect(icbComparison, &QComboBox::currentIndexChanged, this, [this] {
        if (FLoading == 0)
            UpdateSavingsChart(false);
    });
    connect(lcbViewEachDifferentColor, &QCheckBox::toggled, this, [this] {
        if (FLoading == 0)
            UpdateDisplay(false);
    });
    connect(lcbView3D, &QCheckBox::toggled, this, [this] { applyView3D(); });
    FControlArray = {lcbView3D, lcbViewEachDifferentColor, spnDBMaxOptions};
    RefreshComparisonList();
    --FLoading;
}

TfrmDBCalcSavingsAnalysis::~TfrmDBCalcSavingsAnalysis() = default;

TfrmDBCalcBaseFrameClass TfrmDBCalcSavingsAnalysis::ClassInfo()
{
    static const TDBCalcPageClassInfo info = [] {
        TDBCalcPageClassInfo c;
        c.ClassName = QStringLiteral("TfrmDBCalcSavingsAnalysis");
        c.PageOrder = 30;
        c.PageName = QStringLiteral("Retirement Solutions");
        c.Descrip = QStringLiteral(
            "Instantly compare the need for additional monthly savings against various retirement options and hypotheticals.");
        c.ImageBase = QStringLiteral("PUZZLE");
        c.PageType = TGapPageType::gptSolutions;
        c.CalcReportPageName = QStringLiteral("Gap_SavingsAnalysis");
        c.Create = [](QWidget* owner, TdmDBCalcs* dbCalcs, engine::TRetireCalcs& calcs, TdmFedPenData& data,
                      bool advanced) -> TfrmDBCalcBaseFrame* {
            return new TfrmDBCalcSavingsAnalysis(owner, calcs, data, advanced, dbCalcs);
        };
        return c;
    }();
    return &info;
}

void TfrmDBCalcSavingsAnalysis::LoadSettings()
{
    ++FLoading;
    TfrmDBCalcBaseFrame::LoadSettings();
    --FLoading;
    lgDBOptions->setEnabled(PrintItem(S::cvDBOption)->isChecked());
    applyView3D();
}

void TfrmDBCalcSavingsAnalysis::applyView3D()
{
    // A chart that states why it has no bars has nothing to draw with depth either.
    const bool depth = lcbView3D->isChecked() && core::ChartStatement(chrtSavingsNeeded).isEmpty();
    if (depth)
        FDepth->FillFrom(chrtSavingsNeeded);
    chartView->setVisible(!depth);
    FDepth->setVisible(depth);
}

void TfrmDBCalcSavingsAnalysis::drawChart(QPainter& aPainter, const QRect& aRect)
{
    if (lcbView3D->isChecked()) {
        FDepth->FillFrom(chrtSavingsNeeded);
        FDepth->DrawLike(chrtSavingsNeeded, aPainter, aRect);
    } else {
        QPicture picture;
        core::DrawChartToGraphic(chrtSavingsNeeded, aRect, &picture, true);
        picture.play(&aPainter);
    }
}

void TfrmDBCalcSavingsAnalysis::UpdateDisplay(bool)
{
    FColorEachBarDifferently = lcbViewEachDifferentColor->isChecked();
    RefreshComparisonList();
    UpdateSavingsChart(false);
    SetDirty(false);
}

void TfrmDBCalcSavingsAnalysis::RefreshComparisonList()
{
    ++FLoading;
    const QVariant was = icbComparison->currentData();
    icbComparison->clear();
    const TSavingsSolutionSet set = GetSavingsConfigurableControls(FRetireCalcs, chartPerson(), TSavingsControlFilter::vsfComparison,
                                                                   S::cvWaiting);
    for (int i = 0; i < 10; ++i)
        if (set.Contains(static_cast<S>(i)))
            icbComparison->addItem(SavingsSolutionInfo(static_cast<S>(i)).Name, i);
    const int at = was.isValid() ? icbComparison->findData(was) : -1;
    icbComparison->setCurrentIndex(at >= 0 ? at : 0);
    --FLoading;
}

TRetireSavingsSolution TfrmDBCalcSavingsAnalysis::GetActiveComparison()
{
    const QVariant v = icbComparison->currentData();
    S s = v.isValid() ? static_cast<S>(v.toInt()) : S::cvWaiting;
    engine::TRetirePerson& person = FRetireCalcs.Person(chartPerson());
    const bool fits = !((s == S::cvDBOption && person.PensionActType() != 1) ||
                        ((s == S::cvDCAccumROR || s == S::cvDCPayoutROR) && person.PensionActType() != 2));
    if (!v.isValid() || !fits) {
        s = S::cvWaiting;
        SetActiveComparison(s);
    }
    return s;
}

void TfrmDBCalcSavingsAnalysis::SetActiveComparison(TRetireSavingsSolution aValue)
{
    const int at = icbComparison->findData(static_cast<int>(aValue));
    ++FLoading;
    icbComparison->setCurrentIndex(at >= 0 ? at : 0);
    --FLoading;
}

void TfrmDBCalcSavingsAnalysis::UpdateSavingsChart(bool aPrinting)
{
    const TClientSpouse cs = chartPerson();
    const S c = GetActiveComparison();
    // A fresh chart each time: old axes and their labels go with the old one.
    QChart* old = chrtSavingsNeeded;
    chrtSavingsNeeded = new QChart;
    chrtSavingsNeeded->legend()->hide();
    // The value axis' title wraps to the chart's height (a report's chart is short) instead of
    // being cut ("Additional Monthly Savi...").
    core::SetFitsLeftAxisTitle(chrtSavingsNeeded, true);
    chartView->setChart(chrtSavingsNeeded);
    delete old;
    const settings::TPensionConfig& config = solutionsPensionConfig();
    engine::TRetirePerson& person = FRetireCalcs.Person(cs);
    const bool perPaycheck = config.AddSavingsFreq != plans::TAddSavingsFreq::asfMonthly;
    FFootText = ReplaceSavingsFreq(SavingsSolutionInfo(c).FootText, 0, perPaycheck, person.PayPerYear(), FRetireCalcs.HasSpouse(), cs,
                                   aPrinting);
    const bool differ = RetireDatesDiffer(FRetireCalcs);
    lliAddSavingsNote->setVisible(differ);
    if (differ)
        lliAddSavingsNote->setText(
            engine::TRetireAddSavingsMsg::AddSavingsMsg(FRetireCalcs.HasSpouse(), differ, cs, person.PayPerYear(), config.AddSavingsFreq));
    FScenario = RunSavingsScenario(FRetireCalcs, cs, c, FAdvanced, aPrinting);
    if (c == S::cvInflation && FScenario.TwoInflations)
        FFootText += QStringLiteral("\nBefore / During Retirement");

    settings::TGapChartConfig* colours = solutionsChartColours();
    const QColor base = colours ? solutionsColor(colours->GroupedIncome()) : QColor(0x43, 0x86, 0xAC);
    auto* series = new QStackedBarSeries;
    const int n = static_cast<int>(FScenario.Bars.size());
    const int sets = FColorEachBarDifferently ? n : 1;
    QStringList labels;
    double top = 0;
    for (const TSavingsBar& b : FScenario.Bars) {
        labels << QString(b.Label).replace(QLatin1Char('\n'), QStringLiteral("<br>")) + QStringLiteral("<br><b>") +
                      (b.NotApplicable ? QStringLiteral("N/A") : core::Format(QStringLiteral("%.0m"), {b.Value})) + QStringLiteral("</b>");
        top = std::max(top, b.Value.toDouble());
    }
    for (int s = 0; s < sets; ++s) {
        auto* set = new QBarSet(QString());
        set->setColor(FColorEachBarDifferently && colours ? solutionsColor(colours->GetColorIndex(s)) : base);
        set->setBorderColor(set->color());
        for (int i = 0; i < n; ++i)
            set->append(!FColorEachBarDifferently || i == s ? FScenario.Bars[static_cast<std::size_t>(i)].Value.toDouble() : 0.0);
        // Taken once the click's mouse event is over: the recalculation rebuilds this chart.
        if (c != S::cvWaiting)
            core::OnBarClickedAfterEvent(set, series, this, [this](int aIndex) { BarClick(aIndex); });
        set->setLabelColor(Qt::black);
        series->append(set);
    }
    // Each bar's caption and value stand under it.
    series->setLabelsVisible(false);
    chrtSavingsNeeded->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(labels);
    x->setTitleText(FFootText);
    chrtSavingsNeeded->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    core::TChartCategoryLabels::Fit(chrtSavingsNeeded, x);
    auto* y = new QValueAxis;
    core::SetMoneyAxisRange(y, top, 0.15);
    y->setTitleText(ReplaceSavingsFreq(QStringLiteral("Additional <SavingsFreq>"), 0, perPaycheck, person.PayPerYear(),
                                       FRetireCalcs.HasSpouse(), cs, aPrinting));
    chrtSavingsNeeded->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    chrtSavingsNeeded->setTitle(SavingsSolutionInfo(c).Title);
    // No variant leaves a month to save in: the bars keep their captions ("N/A") and the plot
    // area says why it has no bars, instead of an empty frame without a scale.
    const bool nothingApplies = !FScenario.Bars.empty() && std::all_of(FScenario.Bars.begin(), FScenario.Bars.end(),
                                                                       [](const TSavingsBar& b) { return b.NotApplicable; });
    y->setVisible(!nothingApplies);
    core::SetChartStatement(chrtSavingsNeeded,
                            !nothingApplies ? QString()
                            : c == S::cvWaiting
                                ? QStringLiteral("No month is left before retirement to save in, so there is nothing to wait for.")
                                : QStringLiteral("No month is left before retirement to save in, so additional savings do not apply."));
    if (!aPrinting)
        applyView3D();
}

QString TfrmDBCalcSavingsAnalysis::ExpandDescription(const QString& aTemplate, TClientSpouse aPerson, bool aBelow) const
{
    auto pageTags = [this, aBelow](const QString& aTag, QString& aValue, TVariableParameters&) {
        if (aTag.compare(QStringLiteral("Position"), Qt::CaseInsensitive) == 0)
            aValue = aBelow ? QStringLiteral("below") : QStringLiteral("above");
        else if (aTag.compare(QStringLiteral("Title"), Qt::CaseInsensitive) == 0)
            aValue = QString::fromLatin1(
                settings::TPensionReportCaptionTexts[static_cast<std::size_t>(solutionsPensionConfig().ReportCaption)]);
        else if (aTag.compare(QStringLiteral("PreROR"), Qt::CaseInsensitive) == 0)
            aValue = core::TrimmedPercent(FRetireCalcs.RetireValues().PreRetireROR(), 4);
        else if (aTag.compare(QStringLiteral("RetireNeed"), Qt::CaseInsensitive) == 0)
            aValue = core::Format(QStringLiteral("%.0m"), {FRetireCalcs.RetireValues().GetLumpSumSavingsNeeded(
                                                              engine::TRetireTaxSavingsMethod::rtsmNoTaxes, true, 0)});
        else
            return false;
        return true;
    };
    return ExpandGapTaggedText(aTemplate, TagPerson(aPerson), pageTags);
}

void TfrmDBCalcSavingsAnalysis::BeforePrint(const core::TQARNReportInfoProc& aGetReportInfo)
{
    TfrmDBCalcBaseFrame::BeforePrint(aGetReportInfo);
    FdmPrint.PrintingOptions().Clear();
    FdmPrint.SetCurrDescrip(TClientSpouse::csClient, QString());
    FdmPrint.SetCurrDescrip(TClientSpouse::csSpouse, QString());
    FdmPrint.InitPrint();
    const S active = GetActiveComparison();
    std::vector<TClientSpouse> persons{TClientSpouse::csClient};
    if (FRetireCalcs.HasSpouse())
        persons.push_back(TClientSpouse::csSpouse);
    for (TClientSpouse p : persons)
        FdmPrint.SetCurrDescrip(p, ExpandDescription(SavingsSolutionInfo(active).DescripTemplate, p, false));
    // The page shows its own person and comparison again afterwards, also on failure.
    struct Restore {
        TfrmDBCalcSavingsAnalysis& page;
        S active;
        ~Restore()
        {
            page.FcsPrinting.reset();
            page.RefreshComparisonList();
            page.SetActiveComparison(active);
            page.UpdateSavingsChart(false);
        }
    } restore{*this, active};
    const settings::TPensionConfig& config = solutionsPensionConfig();
    const bool perPaycheck = config.AddSavingsFreq != plans::TAddSavingsFreq::asfMonthly;
    // The report's chart is 7.5 by 2.8 inches; drawn a quarter larger than screen pixels, so that
    // the bars' captions and values fit under them once the picture is scaled into place.
    const QRect rect(0, 0, 900, 336);
    static const S printOrder[] = {S::cvRetireAge,
                                   S::cvDBOption,
                                   S::cvLifeExpect,
                                   S::cvWaiting,
                                   S::cvInflation,
                                   S::cvDCAccumROR,
                                   S::cvDCPayoutROR,
                                   S::cvRetireIncomeNeeded,
                                   S::cvAddSavingsPreRetireROR,
                                   S::cvAddSavingsRetireROR};
    for (TClientSpouse p : persons) {
        FcsPrinting = p;
        RefreshComparisonList();
        TSavingsSolutionSet set = GetSavingsConfigurableControls(FRetireCalcs, p, TSavingsControlFilter::vsfComparison, S::cvWaiting);
        engine::TRetirePerson& person = FRetireCalcs.Person(p);
        for (S c : printOrder) {
            const bool personal = c == S::cvDBOption || c == S::cvDCAccumROR || c == S::cvDCPayoutROR || c == S::cvRetireAge ||
                                  c == S::cvLifeExpect;
            if (!set.Contains(c) || !config.RetireSolutions.GetPrintConfigOption(c) || (p == TClientSpouse::csSpouse && !personal))
                continue;
            // A plan with many options would clutter its chart.
            if (c == S::cvDBOption && person.PensionActType() == 1 && person.DBAct() && spnDBMaxOptions->value() > 0 &&
                person.DBAct()->Options().VisibleCount() > spnDBMaxOptions->value())
                continue;
            SetActiveComparison(c);
            const TSavingsSolutionInfo& info = SavingsSolutionInfo(c);
            const QString descrip = ReplaceSavingsFreq(ExpandDescription(info.DescripTemplate, p, true), 1, perPaycheck,
                                                       person.PayPerYear(), FRetireCalcs.HasSpouse(), p, true);
            UpdateSavingsChart(true);
            // Nothing to save for in any variant (the household is funded): a chart of $0 bars
            // without a scale says nothing, so the comparison is left out.
            if (std::none_of(FScenario.Bars.begin(), FScenario.Bars.end(), [](const TSavingsBar& b) { return b.Value > core::Money(); }))
                continue;
            TRetirementScenario& scenario = FdmPrint.PrintingOptions().Add(p, c, descrip, info.Title);
            for (const TSavingsBar& b : FScenario.Bars)
                scenario.FScenarios.Add(b.Label, 0, b.Value.toDouble());
            scenario.FPicture = report::RecordVectorPicture(rect.size(), [this, &rect](QPainter& painter) { drawChart(painter, rect); });
        }
    }
    FdmPrint.BeforePrint(FRetireCalcs.HasSpouse());
    FRetireCalcs.Invalidate();
}

void TfrmDBCalcSavingsAnalysis::AfterPrint()
{
    TfrmDBCalcBaseFrame::AfterPrint();
    FdmPrint.PrintingOptions().Clear();
}

bool TfrmDBCalcSavingsAnalysis::GetReportGraphic(core::TQARNReportGraphic& aRG)
{
    static const QString prefix = QStringLiteral("Gap_SavingsAnalysis");
    const QString name = aRG.ChartName();
    if (!name.startsWith(prefix, Qt::CaseInsensitive))
        return false;
    const S active = GetActiveComparison();
    S wanted = active;
    if (name.size() > prefix.size() + 1 && name.at(prefix.size()) == QLatin1Char('_')) {
        const QString shortName = name.mid(prefix.size() + 1);
        for (int i = 0; i <= static_cast<int>(S::cvAddSavingsRetireROR); ++i)
            if (SavingsSolutionInfo(static_cast<S>(i)).ShortName.compare(shortName, Qt::CaseInsensitive) == 0)
                wanted = static_cast<S>(i);
        // A comparison that does not fit the person's plan has no chart (and so no page).
        if (!GetSavingsConfigurableControls(FRetireCalcs, WorkingWith(), TSavingsControlFilter::vsfComparison, active).Contains(wanted))
            return false;
    }
    // The page shows its comparison again afterwards, also on failure.
    struct Restore {
        TfrmDBCalcSavingsAnalysis& page;
        S active;
        bool changed;
        ~Restore()
        {
            if (changed)
                page.SetActiveComparison(active);
            page.UpdateSavingsChart(false);
        }
    } restore{*this, active, wanted != active};
    if (wanted != active)
        SetActiveComparison(wanted);
    if (!FdmPrint.PrintingOptions().GetScenarios(wanted)) {
        const TSavingsSolutionInfo& info = SavingsSolutionInfo(wanted);
        const TClientSpouse cs = TClientSpouse::csClient;
        const bool perPaycheck = solutionsPensionConfig().AddSavingsFreq != plans::TAddSavingsFreq::asfMonthly;
        const QString descrip = ReplaceSavingsFreq(ExpandDescription(info.DescripTemplate, cs, true), 1, perPaycheck,
                                                   FRetireCalcs.Person(cs).PayPerYear(), FRetireCalcs.HasSpouse(), cs, true);
        FdmPrint.PrintingOptions().Add(cs, wanted, descrip, info.Title);
    }
    UpdateSavingsChart(true);
    if (lcbView3D->isChecked()) {
        FDepth->FillFrom(chrtSavingsNeeded);
        FDepth->DrawToGraphic(chrtSavingsNeeded, &aRG);
    } else {
        core::DrawChartToGraphic(chrtSavingsNeeded, aRG.Rect(), aRG.Graphic(), true);
    }
    return true;
}

bool TfrmDBCalcSavingsAnalysis::ShowReport(const QStringList& aProperties)
{
    for (int i = 1; i < aProperties.size(); ++i)
        if (aProperties.at(i).trimmed().compare(QStringLiteral("GAP_SAVINGSANALYSIS_ONECHART"), Qt::CaseInsensitive) == 0)
            return solutionsPensionConfig().AllowSavingsSolutionsOneChartReport;
    return true;
}

void TfrmDBCalcSavingsAnalysis::BarClick(int aIndex)
{
    const S c = GetActiveComparison();
    if (!AdoptSavingsBar(FRetireCalcs, WorkingWith(), c, FAdvanced, aIndex, FScenario.Comparisons))
        return;
    TRetireSavingsSolutionSet set;
    set.Include(c);
    DoCalcValueChanged(TPensionCalcValuesAction::pcvaAssignFromClass, set, QString());
}

} // namespace qarn::quickgap
