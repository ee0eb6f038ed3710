#include "core/ui/modal_background.h"

#include "core/ui/base_form.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace qarn::core {
namespace {

std::function<ModalDisplayOptions()> optionsSource;
QPointer<QWidget> backdropHost;

// Puts the transient parent of the window back as it was, also when the modal loop throws.
class PopupParent {
public:
    PopupParent(QWidget* window, QWidget* backdrop)
    {
        window->winId(); // the native window must exist to carry a transient parent
        window_ = window->windowHandle();
        backdrop->winId();
        if (window_) {
            old_ = window_->transientParent();
            window_->setTransientParent(backdrop->windowHandle());
        }
    }
    ~PopupParent()
    {
        if (window_)
            window_->setTransientParent(old_);
    }
    PopupParent(const PopupParent&) = delete;
    PopupParent& operator=(const PopupParent&) = delete;

private:
    QPointer<QWindow> window_;
    QPointer<QWindow> old_;
};

// On X11 a compositing manager owns the selection _NET_WM_CM_S<screen>.
bool x11CompositingManagerRunning()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const int screens = xcb_setup_roots_length(xcb_get_setup(connection));
    for (int screen = 0; screen < screens; ++screen) {
        const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, name.size(), name.constData()),
                                                              nullptr);
        const xcb_atom_t selection = atom ? atom->atom : XCB_ATOM_NONE;
        free(atom);
        if (selection == XCB_ATOM_NONE)
            continue;
        xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection),
                                                                               nullptr);
        const bool owned = owner && owner->owner != XCB_WINDOW_NONE;
        free(owner);
        if (owned)
            return true;
    }
    return false;
}

template <typename Show> int showBehindBackdrop(QWidget* window, Show show)
{
    const ModalDisplayOptions current = GetModalDisplayOptions();
    std::unique_ptr<TfrmModalBackground> backdrop;
    if (backdropHost && backdropHost->isVisible() && BackdropCanBeTranslucent()) {
        backdrop = std::make_unique<TfrmModalBackground>(backdropHost);
        if (!current.dimBackground)
            backdrop->SetAlphaBlendValue(0);
    }
    std::optional<PopupParent> popup;
    if (backdrop && current.setPopupMode) {
        // A change of window flags would recreate the native window and drop the parent.
        if (!window->isWindow())
            window->setWindowFlag(Qt::Window, true);
        popup.emplace(window, backdrop.get());
    }
    if (backdrop) {
        // Above the main window only, and the dialog above the backdrop once it is shown.
        backdrop->winId();
        if (QWindow* handle = backdrop->windowHandle(); handle && backdropHost->window()->windowHandle())
            handle->setTransientParent(backdropHost->window()->windowHandle());
        backdrop->show();
        QTimer::singleShot(0, window, [window] {
            window->raise();
            window->activateWindow();
        });
    }
    return show();
}

} // namespace

TfrmModalBackground::TfrmModalBackground(QWidget* mainWindow)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus), mainWindow_(mainWindow)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("frmModalBackground"));
}

void TfrmModalBackground::SetAlphaBlendValue(int value)
{
    alpha_ = std::clamp(value, 0, 255);
    update();
}

void TfrmModalBackground::showEvent(QShowEvent* event)
{
    if (mainWindow_)
        setGeometry(mainWindow_->frameGeometry());
    QWidget::showEvent(event);
}

void TfrmModalBackground::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, alpha_));
}

bool BackdropCanBeTranslucent()
{
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")) || platform == QLatin1String("offscreen"))
        return true;
    if (platform == QLatin1String("xcb"))
        return x11CompositingManagerRunning();
    return false;
}

void SetModalDisplayOptionsSource(std::function<ModalDisplayOptions()> source) { optionsSource = std::move(source); }

ModalDisplayOptions GetModalDisplayOptions() { return optionsSource ? optionsSource() : ModalDisplayOptions{}; }

void SetModalBackdropHost(QWidget* mainWindow) { backdropHost = mainWindow; }

QWidget* ModalBackdropHost() { return backdropHost; }

int ShowModalWithBackground(TQARNBaseForm* form)
{
    return showBehindBackdrop(form, [form] { return form->ShowModal(); });
}

int ShowModalWithBackground(QDialog* dialog)
{
    return showBehindBackdrop(dialog, [dialog] {
        const int r = dialog->exec();
        return r == QDialog::Accepted ? static_cast<int>(mrOk) : static_cast<int>(mrCancel);
    });
}

} // namespace qarn::core
