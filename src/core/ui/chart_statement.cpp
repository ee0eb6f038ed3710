#include "core/ui/chart_statement.h"

#include <QFont>
#include <QGraphicsTextItem>
#include <QTextDocument>
#include <QTextOption>
#include <QtCharts/QChart>

#include <algorithm>

namespace qarn::core {

namespace {

const QString kStatementName = QStringLiteral("qarnChartStatement");

QGraphicsTextItem* statementOf(const QChart* aChart)
{
    if (!aChart)
        return nullptr;
    for (QGraphicsItem* child : aChart->childItems())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(child); text && text->objectName() == kStatementName)
            return text;
    return nullptr;
}

void placeStatement(QChart* aChart, QGraphicsTextItem* aItem)
{
    const QRectF area = aChart->plotArea();
    aItem->setTextWidth(std::max(40.0, area.width() * 0.8));
    const QRectF box = aItem->boundingRect();
    aItem->setPos(area.center().x() - box.width() / 2, area.center().y() - box.height() / 2);
}

} // namespace

void SetChartStatement(QChart* aChart, const QString& aText)
{
    if (!aChart)
        return;
    QGraphicsTextItem* item = statementOf(aChart);
    if (aText.isEmpty()) {
        delete item;
        return;
    }
    if (!item) {
        item = new QGraphicsTextItem(aChart);
        item->setObjectName(kStatementName);
        item->setZValue(100);
        QTextOption centred(Qt::AlignHCenter);
        centred.setWrapMode(QTextOption::WordWrap);
        item->document()->setDefaultTextOption(centred);
        QFont f = aChart->font();
        f.setPointSizeF(f.pointSizeF() * 1.25);
        item->setFont(f);
        QObject::connect(aChart, &QChart::plotAreaChanged, item, [aChart, item] { placeStatement(aChart, item); });
    }
    item->setDefaultTextColor(aChart->titleBrush().color());
    item->setPlainText(aText);
    placeStatement(aChart, item);
}

QString ChartStatement(const QChart* aChart)
{
    const QGraphicsTextItem* item = statementOf(aChart);
    return item ? item->toPlainText() : QString();
}

} // namespace qarn::core
