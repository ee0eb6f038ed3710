#include "testsupport/label_heights.h"

#include <QLabel>

namespace qarn::testsupport {

QStringList SqueezedLabels(const QWidget& aRoot, int* aChecked)
{
    QStringList out;
    int checked = 0;
    for (QLabel* l : aRoot.findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty())
            continue;
        ++checked;
        const int needed = l->wordWrap() ? l->heightForWidth(l->width()) : l->fontMetrics().height();
        if (l->height() < needed)
            out << QStringLiteral("%1 \"%2\": %3 high, needs %4").arg(l->objectName(), l->text()).arg(l->height()).arg(needed);
    }
    if (aChecked)
        *aChecked = checked;
    return out;
}

} // namespace qarn::testsupport
