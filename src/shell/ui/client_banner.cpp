#include "shell/ui/client_banner.h"

#include "core/colour_blend.h"
#include "core/ui/skin_colors.h"
#include "shell/client_id_fade.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace qarn::shell {
namespace {

QColor blendBannerColours(const QColor& from, const QColor& to, double fraction)
{
    const core::TColor c = core::BlendColors(core::RGBColor(from.red(), from.green(), from.blue()),
                                             core::RGBColor(to.red(), to.green(), to.blue()), fraction);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

} // namespace

TClientBanner::TClientBanner(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ClientBanner"));
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fadeTimer_.setInterval(75);
    connect(&fadeTimer_, &QTimer::timeout, this, [this] { fadeTick(); });
    PointerInside = [this] { return underMouse(); };
    fade_ = kClientIDFadeHidden;
}

QSize TClientBanner::sizeHint() const { return QSize(400, fontMetrics().height() + 6); }

void TClientBanner::SetClient(const QString& aName, int aClientID)
{
    name_ = aName.trimmed();
    clientID_ = aClientID;
    update();
}

bool TClientBanner::showsClient() const { return isEnabled() && !name_.isEmpty(); }

QString TClientBanner::Text() const
{
    return showsClient() ? QStringLiteral("Active Client File: ") + name_ : QStringLiteral("Database not connected");
}

void TClientBanner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const auto& colours = core::SkinColorMgr();
    QFont font = this->font();
    const int baseline = 1 + QFontMetrics(font).ascent();
    if (!showsClient()) {
        font.setItalic(true);
        p.setFont(font);
        p.setPen(colours.DisabledTextColor());
        p.drawText(QPoint(1, baseline), QStringLiteral("Database not connected"));
        return;
    }
    const QString label = QStringLiteral("Active Client File: ");
    p.setFont(font);
    p.setPen(colours.ContentTextColor());
    p.drawText(QPoint(1, baseline), label);
    int x = 1 + QFontMetrics(font).horizontalAdvance(label);
    QFont bold = font;
    bold.setBold(true);
    p.setFont(bold);
    p.drawText(QPoint(x, baseline), name_);
    x += QFontMetrics(bold).horizontalAdvance(name_);
    if (ClientIDFading(fade_))
        fade_ = ClientIDFadeOnPaint(fade_, PointerInside && PointerInside());
    if (ClientIDDrawn(fade_)) {
        p.setFont(font);
        p.setPen(blendBannerColours(colours.FormContent(), colours.ContentTextColor(), ClientIDBlend(fade_)));
        p.drawText(QPoint(x + 20, baseline), QStringLiteral("[ID: %1]").arg(clientID_));
    }
}

void TClientBanner::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    fade_ = ClientIDFadeOnEnter(fade_);
    fadeTimer_.start();
}

void TClientBanner::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    fadeTimer_.start();
}

void TClientBanner::fadeTick()
{
    repaint();
    if (!ClientIDFading(fade_))
        fadeTimer_.stop();
}

void TClientBanner::mousePressEvent(QMouseEvent* event)
{
    const Qt::KeyboardModifiers debugKeys = Qt::ControlModifier | Qt::ShiftModifier;
    if (event->button() == Qt::LeftButton && (event->modifiers() & debugKeys) == debugKeys && OnDebugToggle)
        OnDebugToggle();
    QWidget::mousePressEvent(event);
}

void TClientBanner::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

} // namespace qarn::shell
