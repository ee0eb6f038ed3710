#include "core/ui/message_box_reporter.h"

#include "core/ui/modal_background.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace qarn::core {
namespace {

// Room for a title bar's icon and its close, minimize and maximize buttons.
constexpr int kTitleBarButtonsWidth = 140;

// The box belongs to the dialog the adviser is working in, when one is open: owned by the main
// window, the window manager would raise the main window with it, over that dialog.
QWidget* boxOwner()
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal;
    // A window kept in front of the others (the script log) that the adviser works in: a box of
    // the main window would open under it, and it would take no click while the box waits.
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible() && (active->windowFlags() & Qt::WindowStaysOnTopHint))
        return active;
    return ModalBackdropHost();
}

// A splash stays on top of everything: a box opened while it shows would sit under it, out of
// reach. The program's start goes on behind the box, so the splash has had its time.
void HideSplashScreens()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::SplashScreen && w->isVisible())
            w->hide();
}

// A short text gives a narrow box whose title bar cuts its caption ("Restore Data" over "Data
// Restored"): the box is made as wide as the caption and the title bar's buttons need.
void FitCaption(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont caption = box.font();
    caption.setBold(true);
    const int needed = QFontMetrics(caption).horizontalAdvance(box.windowTitle()) + kTitleBarButtonsWidth;
    grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1, grid->columnCount());
}

QMessageBox::Icon boxIcon(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Information: break;
    }
    return QMessageBox::Information;
}

bool ask(QMessageBox::Icon icon, const QString& title, const QString& text, bool defaultAnswer)
{
    HideSplashScreens();
    QMessageBox box(icon, title, text, QMessageBox::Yes | QMessageBox::No, boxOwner());
    FitCaption(box);
    box.setDefaultButton(defaultAnswer ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Counts the adviser's key presses and clicks. One edit can run a calculation several times (each
// page, each solution), and a failing plan script fails in each run: the same message raised again
// before the adviser has done anything since it was shown is the same failure, and not shown again.
class AdviserInputCount : public QObject {
public:
    static quint64 now()
    {
        static QPointer<AdviserInputCount> counter;
        if (!counter && qApp) {
            counter = new AdviserInputCount(qApp);
            qApp->installEventFilter(counter);
        }
        return counter ? counter->count_ : 0;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if (t == QEvent::KeyPress || t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick)
            ++count_;
        return QObject::eventFilter(watched, event);
    }

private:
    using QObject::QObject;
    quint64 count_ = 0;
};

struct ShownMessage {
    ReportedMessage message;
    quint64 inputAfter = 0;
    bool open = true;
    bool same(const ReportedMessage& m) const { return m.kind == message.kind && m.title == message.title && m.text == message.text; }
};

} // namespace

void MessageBoxReporter::report(const ReportedMessage& message)
{
    // What was shown since the adviser's last key press or click (and what is open now).
    static std::vector<ShownMessage> shown;
    const quint64 input = AdviserInputCount::now();
    std::erase_if(shown, [input](const ShownMessage& m) { return !m.open && m.inputAfter != input; });
    if (std::any_of(shown.begin(), shown.end(), [&message](const ShownMessage& m) { return m.same(message); }))
        return;
    shown.push_back(ShownMessage{message});
    HideSplashScreens();
    QMessageBox box(boxIcon(message.kind), message.title, message.text, QMessageBox::Ok, boxOwner());
    FitCaption(box);
    box.exec();
    for (ShownMessage& m : shown)
        if (m.open && m.same(message)) {
            m.open = false;
            m.inputAfter = AdviserInputCount::now();
        }
}

bool MessageBoxReporter::confirm(const QString& title, const QString& text, bool defaultAnswer)
{
    return ask(QMessageBox::Question, title, text, defaultAnswer);
}

bool MessageBoxReporter::confirmAs(MessageKind icon, const QString& title, const QString& text, bool defaultAnswer)
{
    return ask(boxIcon(icon), title, text, defaultAnswer);
}

} // namespace qarn::core
