#include "quickgap/ui/result_chart_frame.h"

#include "core/ui/auto_hide_panel.h"
#include "core/ui/chart_capture.h"
#include "core/ui/chart_category_labels.h"
#include "core/ui/report_graphics.h"
#include "platform/report/data_pipeline.h"
#include "platform/report/report_pictures.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace qarn::quickgap {

namespace {

// A name beside a bar that lies across wraps at its blanks into lines of about 30 characters:
// Qt Charts keeps the names a part of the chart's width only, and a longer line would be cut.
QString wrappedBarName(const QString& aLabel)
{
    constexpr qsizetype kLine = 30;
    static const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption);
    QStringList lines;
    for (const QString& line : aLabel.split(lineBreak)) {
        QString current;
        for (const QString& word : line.split(QLatin1Char(' '))) {
            if (!current.isEmpty() && current.size() + 1 + word.size() > kLine) {
                lines << current;
                current = word;
            } else {
                current = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            }
        }
        lines << current;
    }
    return lines.join(QStringLiteral("<br>"));
}

} // namespace

TResultChartFrame BuildResultChartFrame(QWidget* aPage, const QString& aChartName, int aPanelWidth)
{
    TResultChartFrame f;
    auto* outer = new QHBoxLayout(aPage);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* data = new QWidget(aPage);
    data->setObjectName(QStringLiteral("lctrlData"));
    auto* v = new QVBoxLayout(data);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    f.OptionsButton = new QToolButton(data);
    f.OptionsButton->setObjectName(QStringLiteral("btnChartOptions"));
    f.OptionsButton->setText(QStringLiteral("Chart Options"));
    f.OptionsButton->setCheckable(true);
    top->addWidget(f.OptionsButton);
    v->addLayout(top);
    f.View = new QChartView(new QChart, data);
    f.View->setObjectName(aChartName);
    f.View->setRenderHint(QPainter::Antialiasing);
    v->addWidget(f.View, 1);
    f.Note = new QLabel(data);
    f.Note->setObjectName(QStringLiteral("lblChartNote"));
    f.Note->setAlignment(Qt::AlignCenter);
    f.Note->setWordWrap(true);
    v->addWidget(f.Note);
    outer->addWidget(data, 1);

    auto* scroll = new QScrollArea(aPage);
    scroll->setObjectName(QStringLiteral("dpnlChartOptions"));
    scroll->setWidgetResizable(true);
    scroll->setFixedWidth(aPanelWidth);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVisible(false);
    QObject::connect(f.OptionsButton, &QToolButton::toggled, scroll, &QWidget::setVisible);
    core::ui::AutoHideWithButton(scroll, f.OptionsButton);
    auto* panel = new QWidget(scroll);
    scroll->setWidget(panel);
    f.Options = new QVBoxLayout(panel);
    auto* caption = new QLabel(QStringLiteral("Chart Options"), panel);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    f.Options->addWidget(caption);
    outer->addWidget(scroll);
    f.OptionsPanel = scroll;
    return f;
}

void FitResultChartOptions(TResultChartFrame& aFrame)
{
    auto* scroll = static_cast<QScrollArea*>(aFrame.OptionsPanel);
    const int chrome = 2 * scroll->frameWidth() + scroll->verticalScrollBar()->sizeHint().width();
    scroll->setFixedWidth(std::max(scroll->minimumWidth(), scroll->widget()->minimumSizeHint().width() + chrome));
}

QString WrapChartLabel(const QString& aText, int aWidth)
{
    QStringList lines;
    QString line;
    for (const QString& word : aText.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > aWidth) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines << line;
    for (QString& l : lines)
        l = l.toHtmlEscaped();
    return lines.join(QStringLiteral("<br>"));
}

QChart* ReplaceResultChart(QChartView* aView)
{
    QChart* old = aView->chart();
    auto* chart = new QChart;
    aView->setChart(chart);
    delete old;
    return chart;
}

void DrawResultChartWithNote(QChart* aChart, const QString& aNote, const QRect& aRect, QPaintDevice* aPicture)
{
    auto* metafile = dynamic_cast<QPicture*>(aPicture);
    auto* bitmap = dynamic_cast<QImage*>(aPicture);
    if (aNote.isEmpty() || !aChart || (!metafile && !bitmap)) {
        core::DrawChartToGraphic(aChart, aRect, aPicture, false);
        return;
    }
    const QFont font = aChart->font();
    const int line = QFontMetrics(font).height() * 2;
    const QSize size = aRect.size();
    const QRect chartRect(QPoint(0, 0), QSize(size.width(), std::max(1, size.height() - line)));
    const QRect noteRect(0, chartRect.height(), size.width(), line);
    auto note = [&](QPainter& p) {
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(noteRect, Qt::AlignCenter | Qt::TextWordWrap, aNote);
    };
    if (metafile) {
        QPicture chart;
        core::DrawChartToGraphic(aChart, chartRect, &chart, false);
        QPicture whole;
        QPainter p(&whole);
        p.drawPicture(0, 0, chart);
        note(p);
        p.end();
        whole.setBoundingRect(QRect(QPoint(0, 0), size));
        *metafile = whole;
        return;
    }
    QImage chart;
    core::DrawChartToGraphic(aChart, chartRect, &chart, false);
    QImage whole(size, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::white);
    QPainter p(&whole);
    p.drawImage(0, 0, chart);
    note(p);
    p.end();
    *bitmap = whole;
}

std::unique_ptr<report::JitPipeline> MakeResultPicturePipeline(const QString& aPipeline, const QString& aField,
                                                               std::function<bool(core::TQARNReportGraphic&)> aDraw)
{
    auto pipeline = std::make_unique<report::JitPipeline>(aPipeline, 1);
    pipeline->addPictureField(aField, [aField, draw = std::move(aDraw)](int) {
        const QSize size(960, 640);
        core::TQARNReportGraphics graphics;
        core::TQARNReportGraphic* g = graphics.Add(aField, QRect(QPoint(0, 0), size));
        g->SetUseBitmap(false);
        if (!draw(*g))
            return QByteArray();
        return report::RecordVectorPicture(size, [g](QPainter& p) { g->Metafile().play(&p); });
    });
    return pipeline;
}

void AppendOwnColourBars(QAbstractBarSeries* aSeries, const std::vector<std::pair<double, QColor>>& aBars, const QStringList& aNames)
{
    const int n = static_cast<int>(aBars.size());
    for (int s = 0; s < n; ++s) {
        auto* set = new QBarSet(aNames.value(s));
        set->setColor(aBars[static_cast<std::size_t>(s)].second);
        set->setBorderColor(set->color());
        for (int i = 0; i < n; ++i)
            set->append(i == s ? aBars[static_cast<std::size_t>(i)].first : 0.0);
        aSeries->append(set);
    }
}

void AttachBarAndMoneyAxes(QChart* aChart, QAbstractBarSeries* aSeries, const QStringList& aCategories, double aTop, bool aHorizontalBars)
{
    auto* names = new QBarCategoryAxis;
    if (aHorizontalBars) {
        // Names beside bars that lie across wrap, so that a long one (an account named for its
        // owner) prints whole instead of cut to "...".
        QStringList wrapped;
        for (const QString& c : aCategories)
            wrapped << wrappedBarName(c);
        names->append(wrapped);
        names->setTruncateLabels(false);
    } else {
        names->append(aCategories);
    }
    aChart->addAxis(names, aHorizontalBars ? Qt::AlignLeft : Qt::AlignBottom);
    aSeries->attachAxis(names);
    core::TChartCategoryLabels::Fit(aChart, names);
    auto* money = new QValueAxis;
    core::SetMoneyAxisRange(money, aTop, 0.1);
    aChart->addAxis(money, aHorizontalBars ? Qt::AlignBottom : Qt::AlignLeft);
    aSeries->attachAxis(money);
}

} // namespace qarn::quickgap
