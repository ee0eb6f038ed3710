#include "shell/ui/main_status_bar.h"

#include "shell/status_bar_texts.h"
#include "shell/ui/keyboard_locks.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>

namespace qarn::shell {
namespace {

constexpr int kMainStatusMinTextWidth = 300;

} // namespace

TMainStatusBar::TMainStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar"));
    setSizeGripEnabled(false);
    const std::array<int, kPanelCount> widths{kMainStatusMinTextWidth, 0, 63, 200, 100};
    for (int i = 0; i < kPanelCount; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        label->setAlignment(i == 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setFixedWidth(widths[i]);
        label->setMinimumHeight(fontMetrics().height() + 4);
        panels_[i] = label;
        addPermanentWidget(label);
    }
    Now = [] { return QDateTime::currentDateTime(); };
    LockKeys = [] { return ReadKeyboardLocks(); };
    UpdateKeyboardState();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool TMainStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ApplicationActivate && watched == QCoreApplication::instance()) {
        UpdateKeyboardState();
    } else if (event->type() == QEvent::KeyRelease && watched->isWindowType()) {
        // Seen once per key, at the window, before the widgets.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
            UpdateKeyboardState();
    }
    return QStatusBar::eventFilter(watched, event);
}

void TMainStatusBar::SetStatusText(const QString& aText)
{
    if (panels_[0]->text() == aText)
        return;
    panels_[0]->setText(aText);
    panels_[0]->setToolTip(aText);
    panels_[0]->repaint();
}

QString TMainStatusBar::StatusText() const { return panels_[0]->text(); }

void TMainStatusBar::SetStatusPanelText(int aPanel, const QString& aText, bool aRelayout)
{
    QLabel* panel = panels_[aPanel];
    if (panel->text().compare(aText, Qt::CaseInsensitive) == 0)
        return;
    panel->setText(aText);
    const int width = panel->fontMetrics().horizontalAdvance(aText) + 15;
    const bool changed = width != panel->width();
    panel->setFixedWidth(width);
    if (changed && aRelayout)
        LayoutStatusPanels();
}

QString TMainStatusBar::PanelText(int aPanel) const { return panels_[aPanel]->text(); }

int TMainStatusBar::PanelWidth(int aPanel) const { return panels_[aPanel]->width(); }

bool TMainStatusBar::PanelVisible(int aPanel) const { return !panels_[aPanel]->isHidden(); }

void TMainStatusBar::SetDateTimeShown(bool aDate, bool aTime)
{
    showDate_ = aDate;
    showTime_ = aTime;
}

void TMainStatusBar::UpdateStatusDateTime()
{
    if (isHidden())
        return;
    const bool shown = showDate_ || showTime_;
    if (shown != PanelVisible(kDateTimePanel)) {
        panels_[kDateTimePanel]->setVisible(shown);
        LayoutStatusPanels();
    }
    const QString text = StatusDateTimeText(showDate_, showTime_, Now(), QLocale());
    if (text.compare(PanelText(kDateTimePanel), Qt::CaseInsensitive) != 0) {
        SetStatusPanelText(kDateTimePanel, text, false);
        LayoutStatusPanels();
    }
}

void TMainStatusBar::LayoutStatusPanels()
{
    std::array<int, 4> widths{};
    std::array<bool, 4> visible{};
    for (int i = 1; i < kPanelCount; ++i) {
        widths[i - 1] = panels_[i]->width();
        visible[i - 1] = PanelVisible(i);
    }
    const QWidget* host = window();
    // The formula leaves 100 pixels spare, so the panels always fit the window.
    panels_[0]->setFixedWidth(StatusTextPanelWidth(host ? host->width() : width(), widths, visible));
    update();
}

void TMainStatusBar::UpdateKeyboardState()
{
    QStringList keys;
    if (LockKeys) {
        const auto locks = LockKeys();
        const char* names[] = {"CAPS", "NUM", "SCRL"};
        for (int i = 0; i < 3; ++i)
            if (locks[i])
                keys << QLatin1String(names[i]);
    }
    keys << (Overwrite ? QStringLiteral("OVR") : QStringLiteral("INS"));
    panels_[2]->setText(keys.join(QLatin1Char(' ')));
}

void TMainStatusBar::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    LayoutStatusPanels();
}

} // namespace qarn::shell
