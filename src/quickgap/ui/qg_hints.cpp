#include "quickgap/ui/qg_hints.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace qarn::quickgap {

TQGHint SplitQuickGapHint(const QString& aHint, int aTextWidth, double aScale)
{
    TQGHint hint;
    const qsizetype bar = aHint.indexOf(QLatin1Char('|'), 1);
    if (bar > 0) {
        hint.Caption = aHint.left(bar);
        hint.Text = aHint.mid(bar + 1);
    } else {
        hint.Text = aHint;
    }
    if (aTextWidth > static_cast<int>(300 * aScale))
        hint.MaxWidth = static_cast<int>(250 * aScale);
    return hint;
}

QString QuickGapHintHtml(const TQGHint& aHint)
{
    QString body = aHint.Text.toHtmlEscaped();
    body.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    if (aHint.MaxWidth > 0)
        body = QStringLiteral("<table width=\"%1\"><tr><td>%2</td></tr></table>").arg(aHint.MaxWidth).arg(body);
    if (aHint.Caption.isEmpty())
        return QStringLiteral("<qt>%1</qt>").arg(body);
    return QStringLiteral("<qt><b>%1</b><br/>%2</qt>").arg(aHint.Caption.toHtmlEscaped(), body);
}

TQuickGapHints::TQuickGapHints(QWidget* aWindow) : QObject(aWindow), FWindow(aWindow) { qApp->installEventFilter(this); }

TQuickGapHints::~TQuickGapHints() { qApp->removeEventFilter(this); }

bool TQuickGapHints::HintFor(QWidget* aWidget, TQGHint& aHint) const
{
    const double scale = aWidget->logicalDpiX() / 96.0;
    // The plan name box: its own name only when the box cuts it off.
    QWidget* w = aWidget;
    while (w && w != FWindow && !w->objectName().startsWith(QStringLiteral("icbRetirePlan")))
        w = w->parentWidget();
    if (w && w != FWindow) {
        auto* combo = qobject_cast<QComboBox*>(w);
        if (!combo)
            combo = w->findChild<QComboBox*>();
        if (!combo)
            return false;
        const QString text = combo->currentText();
        QFont font = QToolTip::font();
        const int needed = QFontMetrics(font).horizontalAdvance(text);
        if (text.isEmpty() || needed <= combo->width())
            return false;
        aHint = SplitQuickGapHint(text, needed, scale);
        aHint.Caption = QStringLiteral("Retirement Plan Name");
        return true;
    }
    const QString tip = aWidget->toolTip();
    if (tip.isEmpty())
        return false;
    aHint = SplitQuickGapHint(tip, QFontMetrics(QToolTip::font()).horizontalAdvance(tip), scale);
    return true;
}

bool TQuickGapHints::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    if (aEvent->type() != QEvent::ToolTip)
        return false;
    auto* widget = qobject_cast<QWidget*>(aWatched);
    if (!widget || !FWindow->isAncestorOf(widget))
        return false;
    TQGHint hint;
    auto* help = static_cast<QHelpEvent*>(aEvent);
    if (!HintFor(widget, hint)) {
        QToolTip::hideText();
        aEvent->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), QuickGapHintHtml(hint), widget);
    return true;
}

} // namespace qarn::quickgap
