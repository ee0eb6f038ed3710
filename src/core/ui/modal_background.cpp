#include "core/ui/modal_background.h"

#include "core/ui/base_form.h"

#include <QDialog>
#include <QPainter>
#include <QPointer>
#include <QWindow>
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

template <typename Show>
int showBehindBackdrop(QWidget* window, Show show)
{
    const ModalDisplayOptions current = GetModalDisplayOptions();
    std::unique_ptr<TfrmModalBackground> backdrop;
    if (backdropHost && backdropHost->isVisible()) {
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
    if (backdrop)
        backdrop->show();
    return show();
}

} // namespace

TfrmModalBackground::TfrmModalBackground(QWidget* mainWindow)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus)
    , mainWindow_(mainWindow)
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

void SetModalDisplayOptionsSource(std::function<ModalDisplayOptions()> source)
{
    optionsSource = std::move(source);
}

ModalDisplayOptions GetModalDisplayOptions()
{
    return optionsSource ? optionsSource() : ModalDisplayOptions{};
}

void SetModalBackdropHost(QWidget* mainWindow)
{
    backdropHost = mainWindow;
}

QWidget* ModalBackdropHost()
{
    return backdropHost;
}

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
