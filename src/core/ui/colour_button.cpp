#include "core/ui/colour_button.h"

#include <QColorDialog>
#include <QEvent>

#include <algorithm>

namespace qarn::core {

QColor ToQColor(TColor value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

TColor FromQColor(const QColor& value) { return RGBColor(value.red(), value.green(), value.blue()); }

TColorButton::TColorButton(QWidget* parent) : QToolButton(parent)
{
    setFixedSize(120, 22);
    connect(this, &QToolButton::clicked, this, &TColorButton::choose);
    paintSwatch();
}

void TColorButton::SetColor(TColor value)
{
    FColor = value;
    paintSwatch();
}

void TColorButton::changeEvent(QEvent* event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        paintSwatch();
}

void TColorButton::choose()
{
    const QColor chosen = QColorDialog::getColor(ToQColor(FColor), this, toolTip());
    if (!chosen.isValid())
        return;
    SetColor(FromQColor(chosen));
    emit ColorChanged(FColor);
}

void TColorButton::paintSwatch()
{
    QColor shown = ToQColor(FColor);
    // A disabled swatch is washed out so that a fixed theme colour reads as not editable.
    if (!isEnabled())
        shown = QColor::fromHsv(shown.hsvHue(), shown.hsvSaturation() / 3, std::min(255, shown.value() / 2 + 128));
    const QString text = shown.lightness() > 140 ? QStringLiteral("black") : QStringLiteral("white");
    setStyleSheet(QStringLiteral("QToolButton { background-color: %1; color: %2; border: 1px solid #888; }").arg(shown.name(), text));
    setText(ToQColor(FColor).name().toUpper());
}

} // namespace qarn::core
