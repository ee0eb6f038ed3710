#include "core/ui/chart_bar_clicks.h"

#include <QAbstractSeries>
#include <QBarSet>
#include <QPointer>

namespace qarn::core {

void OnBarClickedAfterEvent(QBarSet* aSet, QAbstractSeries* aSeries, QObject* aReceiver, std::function<void(int aIndex)> aOnClick)
{
    QObject::connect(aSet, &QBarSet::clicked, aReceiver,
                     [aReceiver, shown = QPointer<QAbstractSeries>(aSeries), onClick = std::move(aOnClick)](int aIndex) {
                         QMetaObject::invokeMethod(
                             aReceiver,
                             [shown, onClick, aIndex] {
                                 if (shown)
                                     onClick(aIndex);
                             },
                             Qt::QueuedConnection);
                     });
}

} // namespace qarn::core
