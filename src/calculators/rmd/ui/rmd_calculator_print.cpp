// The RMD window's chart page and its side of printing: the rows of inputs and summary values,
// the catalogue answers and the chart pictures.
#include "calculators/rmd/rmd_data.h"
#include "calculators/rmd/ui/rmd_calculator_window.h"
#include "core/format.h"
#include "core/ui/chart_capture.h"
#include "core/ui/ui_queue.h"
#include "db/db_dataset.h"
#include "platform/report/report_pictures.h"
#include "reports/report_catalogue.h"
#include "settings/ui/chart_config.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <cmath>

namespace qarn::calculators::rmd {

using settings::TChartColorType;
using settings::TChartConfig;

namespace {

QString chartTitle(QString text) { return text.replace(QStringLiteral("\r"), core::kChartTitleBreak); }

// The editor a form row holds (a life-expectancy editor sits beside its refresh button).
QWidget* rowEditor(QWidget* field)
{
    if (qobject_cast<QAbstractSpinBox*>(field) || qobject_cast<QComboBox*>(field) || qobject_cast<QAbstractButton*>(field))
        return field;
    if (auto* spin = field->findChild<QAbstractSpinBox*>())
        return spin;
    return field;
}

} // namespace

// --- chart ----------------------------------------------------------------------------------

void TfrmRMDCalculator::buildChart(QTabWidget* pages)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    chart_ = new QChart;
    srsValue_ = new QLineSeries;
    srsValue_->setName(QStringLiteral("Account Value"));
    srsDist_ = new QLineSeries;
    srsDist_->setName(QStringLiteral("Annual Distribution"));
    chart_->addSeries(srsValue_);
    chart_->addSeries(srsDist_);
    axisBottom_ = new QCategoryAxis;
    axisBottom_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axisBottom_->setTitleText(QStringLiteral("Client Age"));
    axisLeft_ = new QCategoryAxis;
    axisLeft_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axisLeft_->setTitleText(QStringLiteral("Hypothetical Account Value"));
    chart_->addAxis(axisBottom_, Qt::AlignBottom);
    chart_->addAxis(axisLeft_, Qt::AlignLeft);
    for (QLineSeries* s : {srsValue_, srsDist_}) {
        s->attachAxis(axisBottom_);
        s->attachAxis(axisLeft_);
        QPen pen = s->pen();
        pen.setWidth(2);
        s->setPen(pen);
    }
    chart_->legend()->setAlignment(Qt::AlignBottom);
    TChartConfig::ConfigChart(chart_, false);
    TChartConfig::ConfigureChartColors(TChartColorType::cctDisplay, chart_);
    chartView_ = new QChartView(chart_);
    chartView_->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(chartView_, 1);
    // Kept hidden: the chart always shows balances and distributions on screen.
    showBalance_ = new QRadioButton(QStringLiteral("Show Balance"));
    showDist_ = new QRadioButton(QStringLiteral("Show Distributions"));
    showBoth_ = new QRadioButton(QStringLiteral("Show Balance && Distribution"));
    for (QRadioButton* b : {showBalance_, showDist_, showBoth_}) {
        b->setVisible(false);
        layout->addWidget(b);
        connect(b, &QRadioButton::clicked, this, [this] { configureChartLines(); });
    }
    showBoth_->setChecked(true);
    pages->addTab(page, QStringLiteral("Chart"));
}

void TfrmRMDCalculator::fillChart()
{
    srsValue_->clear();
    srsDist_->clear();
    for (QScatterSeries* s : markSeries_) {
        chart_->removeSeries(s);
        delete s;
    }
    markSeries_.clear();
    marks_ = FindRMDChartMarks(FRMDAccount);
    const int n = FRMDAccount.YearCount();
    const int startAge = engine::GetRMDStartAge(core::YearOf(FRMDAccount.ClientsDOB()));
    double maxValue = 0;
    for (int i = 0; i < n; ++i) {
        const engine::TRMDYear& y = FRMDAccount.Year(i);
        const double eoy = y.StdRMD.EOYValue.toDouble();
        srsValue_->append(i, eoy);
        // Years without a distribution leave a gap in its line.
        if (y.StdRMD.RMD > core::Money())
            srsDist_->append(i, y.StdRMD.RMD.toDouble());
        maxValue = std::max({maxValue, eoy, y.StdRMD.RMD.toDouble()});
        const QString mark = RMDMarkText(marks_, i, startAge);
        if (!mark.isEmpty()) {
            auto* s = new QScatterSeries;
            s->setName(mark);
            s->append(i, eoy);
            s->setMarkerSize(8);
            s->setColor(srsValue_->color());
            s->setPointLabelsFormat(
                QString(mark).replace(QStringLiteral("@"), QString()).replace(QStringLiteral("\r"), QStringLiteral("\n")));
            s->setPointLabelsVisible(true);
            s->setPointLabelsClipping(false);
            chart_->addSeries(s);
            s->attachAxis(axisBottom_);
            s->attachAxis(axisLeft_);
            for (QLegendMarker* m : chart_->legend()->markers(s))
                m->setVisible(false);
            markSeries_.push_back(s);
        }
    }
    // Bottom axis: ages at the year points, thinned out on long projections.
    for (const QString& l : axisBottom_->categoriesLabels())
        axisBottom_->remove(l);
    const int step = std::max(1, (n + 14) / 15);
    QStringList used;
    for (int i = 0; i < n; i += step) {
        QString label = RMDBottomAxisLabel(FRMDAccount, QString::number(i));
        while (used.contains(label))
            label += QChar(0x200B); // category labels must differ
        used << label;
        axisBottom_->append(label, i);
    }
    axisBottom_->setRange(0, std::max(1, n - 1));
    // Left axis: round steps, labels shortened to thousands on large values.
    for (const QString& l : axisLeft_->categoriesLabels())
        axisLeft_->remove(l);
    QValueAxis nice;
    nice.setRange(0, maxValue > 0 ? maxValue * 1.08 : 1000);
    nice.applyNiceNumbers();
    const double top = nice.max();
    const int ticks = std::max(2, nice.tickCount());
    for (int t = 0; t < ticks; ++t) {
        const double v = top * t / (ticks - 1);
        axisLeft_->append(RMDLeftAxisLabel(core::FormatFloat(QStringLiteral("#,0"), v), top), v);
    }
    axisLeft_->setRange(0, top);
    configureChartLines();
}

void TfrmRMDCalculator::configureChartLines()
{
    const bool value = showBalance_->isChecked() || showBoth_->isChecked();
    const bool dist = showDist_->isChecked() || showBoth_->isChecked();
    srsValue_->setVisible(value);
    srsDist_->setVisible(dist);
    for (QScatterSeries* s : markSeries_) {
        s->setVisible(value);
        for (QLegendMarker* m : chart_->legend()->markers(s))
            m->setVisible(false);
    }
    updateAxes();
}

void TfrmRMDCalculator::showChartLines(int aMode)
{
    if (aMode >= 2) {
        configureChartLines();
        return;
    }
    srsValue_->setVisible(aMode == 0);
    srsDist_->setVisible(aMode == 1);
    for (QScatterSeries* s : markSeries_)
        s->setVisible(aMode == 0);
    updateAxes();
}

void TfrmRMDCalculator::updateAxes()
{
    axisBottom_->setTitleText(RMDBottomAxisTitle(FRMDAccount));
    QString current = axisLeft_->titleText();
    current.replace(core::kChartTitleBreak, QStringLiteral("\r"));
    axisLeft_->setTitleText(chartTitle(RMDLeftAxisTitle(srsValue_->isVisible(), srsDist_->isVisible(), current)));
}

// --- printing -------------------------------------------------------------------------------

void TfrmRMDCalculator::addGroupPrompts(const QString& aHeader, QGroupBox* aGroup)
{
    TRMDPrompts& prompts = FReportData->Prompts();
    prompts.Add(aHeader);
    auto* form = qobject_cast<QFormLayout*>(aGroup->layout());
    if (!form)
        return;
    for (int r = 0; r < form->rowCount(); ++r) {
        QLayoutItem* fieldItem = form->itemAt(r, QFormLayout::FieldRole);
        if (!fieldItem)
            fieldItem = form->itemAt(r, QFormLayout::SpanningRole);
        if (!fieldItem || !fieldItem->widget())
            continue;
        QWidget* editor = rowEditor(fieldItem->widget());
        if (!editor->isVisibleTo(this) || !editor->isEnabledTo(this) || qobject_cast<QRadioButton*>(editor))
            continue;
        if (auto* check = qobject_cast<QCheckBox*>(editor)) {
            prompts.Add(check->text(), reports::YesNoText(check->isChecked()));
            continue;
        }
        QString caption;
        if (QLayoutItem* labelItem = form->itemAt(r, QFormLayout::LabelRole))
            if (auto* label = qobject_cast<QLabel*>(labelItem->widget())) {
                if (!label->isEnabledTo(this))
                    continue;
                caption = label->text();
            }
        QString value;
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(editor))
            value = spin->text();
        else if (auto* combo = qobject_cast<QComboBox*>(editor))
            value = combo->currentText();
        prompts.Add(caption, value.trimmed());
    }
}

void TfrmRMDCalculator::buildPrintRows()
{
    FReportData->Prompts().Clear();
    reports::TTwoDataColumnItems& quick = FReportData->QuickCalcs();
    quick.Clear();
    addGroupPrompts(QStringLiteral("Client Data"), clientGroup_);
    if (hasBene_->isChecked())
        addGroupPrompts(QStringLiteral("Beneficiary Data"), beneGroup_);
    addGroupPrompts(QStringLiteral("Account Information"), actGroup_);

    quick.Add(reports::TPromptRecType::prtHeader, QStringLiteral("Personal Information"));
    quick.Add(QStringLiteral("Age at End of Year"), QStringLiteral("Life Expectancy Age"));
    quick.Add(QStringLiteral("Client"), clientAge_->text(), clientLifeAge_->text());
    if (hasBene_->isChecked())
        quick.Add(QStringLiteral("Beneficiary"), beneAge_->text(), beneLifeAge_->text());
    quick.Add(reports::TPromptRecType::prtHeader, QStringLiteral("Required Minimum Distributions (RMD)"));
    quick.Add(currentRMDCaption_->text(), currentRMD_->text(), QString());
    quick.Add(remainingRMDCaption_->text(), remainingRMD_->text(), QString());
}

bool TfrmRMDCalculator::PreparePrint()
{
    buildPrintRows();
    FReportData->PreparePrint();
    return true;
}

void TfrmRMDCalculator::GetReportGraphics(core::TQARNReportGraphics& aGraphics)
{
    const Qt::Alignment legendAlign = chart_->legend()->alignment();
    chart_->legend()->setAlignment(Qt::AlignRight);
    bool drawn = false;
    auto restore = [&] {
        chart_->legend()->setAlignment(legendAlign);
        if (drawn) {
            showChartLines(2);
            core::QueueCall(chartView_, [view = chartView_] { view->update(); });
        }
    };
    try {
        for (int i = 0; i < aGraphics.Count(); ++i) {
            core::TQARNReportGraphic* g = aGraphics.Items(i);
            const QString base = g->BaseName();
            const QString sub = g->SubName();
            const bool balances = base.compare(QLatin1String("imgRMD"), Qt::CaseInsensitive) == 0 &&
                                  sub.compare(QLatin1String("Balances"), Qt::CaseInsensitive) == 0;
            const bool dist = base.compare(QLatin1String("imgRMD"), Qt::CaseInsensitive) == 0 &&
                              sub.compare(QLatin1String("Dist"), Qt::CaseInsensitive) == 0;
            if (g->ChartName().compare(QLatin1String("imgRMDChart"), Qt::CaseInsensitive) != 0 && !balances && !dist)
                continue;
            TPrintingColours printing(chart_);
            if (balances) {
                showChartLines(0);
                for (QScatterSeries* s : markSeries_)
                    s->setVisible(false);
            } else if (dist) {
                showChartLines(1);
            }
            drawn = true;
            core::DrawChartToGraphic(chart_, g->Rect(), g->Graphic(), g->AllowTransparent());
            showChartLines(2);
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

QByteArray TfrmRMDCalculator::drawPicture(const QString& aName)
{
    return ReportPicture(aName, QSize(TRMDReportData::kPictureWidth, TRMDReportData::kPictureHeight));
}

} // namespace qarn::calculators::rmd
