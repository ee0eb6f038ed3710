#include "core/ui/program_style.h"

#include "core/ui/combo_popup_width.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionToolButton>

namespace qarn::core {

TProgramStyle::TProgramStyle(const QString& aSkin) : QProxyStyle(QStyleFactory::create(aSkin)) {}

namespace {

constexpr const char* kPopupFitted = "qarnPopupFitted";

bool isSection(const QStyleOption* aOption)
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(aOption);
    return item && item->menuItemType == QStyleOptionMenuItem::Separator && !item->text.isEmpty();
}

// A section heading drawn as a bold menu line that cannot be chosen.
QStyleOptionMenuItem asHeading(const QStyleOption* aOption)
{
    QStyleOptionMenuItem heading = *qstyleoption_cast<const QStyleOptionMenuItem*>(aOption);
    heading.menuItemType = QStyleOptionMenuItem::Normal;
    heading.checkType = QStyleOptionMenuItem::NotCheckable;
    heading.state &= ~(QStyle::State_Enabled | QStyle::State_Selected);
    heading.font.setBold(true);
    heading.fontMetrics = QFontMetrics(heading.font);
    return heading;
}

} // namespace

void TProgramStyle::polish(QWidget* aWidget)
{
    QProxyStyle::polish(aWidget);
    // Every drop-down list as wide as its widest item: some skins open it only as wide as the
    // closed box and elide the rest.
    if (auto* combo = qobject_cast<QComboBox*>(aWidget); combo && !combo->property(kPopupFitted).toBool()) {
        combo->setProperty(kPopupFitted, true);
        ui::FitComboPopupToItems(combo);
    }
}

// A disabled icon is the skin's grey version drawn faint: the skin only takes the colour out, so a
// grey or black icon (the arrows of the move buttons) looked as enabled as ever.
QPixmap TProgramStyle::generatedIconPixmap(QIcon::Mode aMode, const QPixmap& aPixmap, const QStyleOption* aOption) const
{
    QPixmap skin = QProxyStyle::generatedIconPixmap(aMode, aPixmap, aOption);
    if (aMode != QIcon::Disabled || skin.isNull())
        return skin;
    QPixmap faint(skin.size());
    faint.setDevicePixelRatio(skin.devicePixelRatio());
    faint.fill(Qt::transparent);
    QPainter painter(&faint);
    painter.setOpacity(0.4);
    painter.drawPixmap(0, 0, skin);
    return faint;
}

bool TProgramStyle::skinDrawsSections() const { return baseStyle()->styleHint(SH_Menu_SupportsSections); }

int TProgramStyle::styleHint(StyleHint aHint, const QStyleOption* aOption, const QWidget* aWidget, QStyleHintReturn* aReturn) const
{
    if (aHint == SH_Menu_SupportsSections)
        return 1; // drawn here where the skin would show only a line
    return QProxyStyle::styleHint(aHint, aOption, aWidget, aReturn);
}

void TProgramStyle::drawControl(ControlElement aElement, const QStyleOption* aOption, QPainter* aPainter, const QWidget* aWidget) const
{
    if (aElement == CE_MenuItem && isSection(aOption) && !skinDrawsSections()) {
        const QStyleOptionMenuItem heading = asHeading(aOption);
        QProxyStyle::drawControl(aElement, &heading, aPainter, aWidget);
        return;
    }
    QProxyStyle::drawControl(aElement, aOption, aPainter, aWidget);
}

QSize TProgramStyle::sizeFromContents(ContentsType aType, const QStyleOption* aOption, const QSize& aContents, const QWidget* aWidget) const
{
    if (aType == CT_MenuItem && isSection(aOption)) {
        // A menu measures a section as a line; its heading must fit across the menu too.
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(aOption);
        const QStyleOptionMenuItem heading = asHeading(aOption); // the widest way it is drawn
        const QSize asItem(heading.fontMetrics.horizontalAdvance(item->text), heading.fontMetrics.height());
        QSize size = QProxyStyle::sizeFromContents(aType, &heading, asItem, aWidget);
        if (skinDrawsSections())
            size.setHeight(QProxyStyle::sizeFromContents(aType, aOption, aContents, aWidget).height());
        return size;
    }
    QSize size = QProxyStyle::sizeFromContents(aType, aOption, aContents, aWidget);
    // A tool button that opens its menu on a click draws the menu's arrow in its corner, over
    // the end of its caption; Qt leaves room for the arrow only when the arrow is a part of its
    // own.
    if (aType == CT_ToolButton)
        if (const auto* b = qstyleoption_cast<const QStyleOptionToolButton*>(aOption))
            if ((b->features & QStyleOptionToolButton::HasMenu) && !(b->features & QStyleOptionToolButton::MenuButtonPopup) &&
                b->toolButtonStyle != Qt::ToolButtonIconOnly && !b->text.isEmpty())
                size.rwidth() += pixelMetric(PM_MenuButtonIndicator, aOption, aWidget);
    return size;
}

QString AppliedSkinName()
{
    const QStyle* style = QApplication::style();
    if (const auto* own = qobject_cast<const QProxyStyle*>(style))
        style = own->baseStyle();
    return style ? style->name() : QString();
}

} // namespace qarn::core
