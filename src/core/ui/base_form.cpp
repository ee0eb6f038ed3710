#include "core/ui/base_form.h"

#include <QApplication>

#include "core/command_line.h"
#include "core/ui/edit_validate.h"
#include "core/ui/ui_queue.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QShowEvent>
#include <cmath>

namespace qarn::core {
TQARNBaseForm::TQARNBaseForm(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    // The editors exist once the derived constructors have run, which is when the queue gets here.
    QueueCall(this, [this] {
        ConfigEditors(this);
        AfterCreate();
    });
}

TQARNBaseForm::~TQARNBaseForm()
{
    if (modalLoop_)
        modalLoop_->exit(mrCancel);
}

void TQARNBaseForm::AfterCreate()
{
    afterCreateCalled_ = true;
}

void TQARNBaseForm::AfterShow() {}

void TQARNBaseForm::ConfigControls()
{
    ConfigEditors(this);
}

void TQARNBaseForm::DoShow() {}

void TQARNBaseForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    DoShow();
    QueueCall(this, [this] { AfterShow(); });
}

void TQARNBaseForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted() && modalLoop_) {
        if (modalResult_ == mrNone)
            modalResult_ = mrCancel;
        modalLoop_->exit(modalResult_);
    }
}

int TQARNBaseForm::ShowModal()
{
    modalResult_ = mrNone;
    setWindowModality(Qt::ApplicationModal);
    if (!isWindow())
        setWindowFlag(Qt::Window, true);
    QEventLoop loop;
    modalLoop_ = &loop;
    QPointer<TQARNBaseForm> self(this);
    // Without a place of its own the window manager may put it in a corner of the screen: centre
    // it on the window it belongs to. The place must stand when the window is first shown (a window
    // shown unmoved is the window manager's to place), and only then may the form forget it was
    // moved, so that it is centred again at the next showing unless the caller places it.
    bool centred = false;
    if (!testAttribute(Qt::WA_Moved)) {
        QWidget* over = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
        if (over && over != this && over->isVisible()) {
            if (!testAttribute(Qt::WA_Resized))
                adjustSize(); // the size its layout gives it, as showing would
            move(over->frameGeometry().center() - QPoint(width() / 2, height() / 2));
            centred = true;
        }
    }
    show();
    if (centred)
        setAttribute(Qt::WA_Moved, false);
    raise();
    activateWindow();
    const int result = loop.exec();
    if (self) {
        modalLoop_ = nullptr;
        hide();
        setWindowModality(Qt::NonModal);
    }
    return result == mrNone ? mrCancel : result;
}

void TQARNBaseForm::SetModalResult(int result)
{
    modalResult_ = result;
    if (result != mrNone && modalLoop_)
        close();
}

void TQARNBaseForm::DoEditEmployer(int employerID)
{
    if (OnEditEmployer)
        OnEditEmployer(this, employerID);
}

bool TQARNBaseForm::DebugMode()
{
    return IsDebugMode();
}

void TQARNBaseForm::SetDebugMode(bool value)
{
    core::SetDebugMode(value);
}

bool TQARNBaseForm::IsDropDownKey(int key)
{
    return key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter;
}

double TQARNBaseForm::GetPPIScale() const
{
    const int dpi = logicalDpiX();
    return dpi > 0 ? dpi / 96.0 : 1.0;
}

int TQARNBaseForm::ScaleByPPI(int value) const
{
    return ScaleValue(GetPPIScale(), value);
}

int TQARNBaseForm::ScaleValue(double scale, int value)
{
    const double scaled = scale * value;
    const double lower = std::floor(scaled);
    const double fraction = scaled - lower;
    if (std::abs(fraction - 0.5) < 1e-9)
        return static_cast<int>(std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0);
    return static_cast<int>(std::lround(scaled));
}

} // namespace qarn::core
