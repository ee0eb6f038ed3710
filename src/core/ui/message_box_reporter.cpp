#include "core/ui/message_box_reporter.h"

#include "core/ui/modal_background.h"

#include <QApplication>
#include <QMessageBox>

namespace qarn::core {
namespace {

// The box belongs to the dialog the adviser is working in, when one is open: owned by the main
// window, the window manager would raise the main window with it, over that dialog.
QWidget* boxOwner()
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal;
    return ModalBackdropHost();
}

} // namespace

void MessageBoxReporter::report(const ReportedMessage& message)
{
    QMessageBox::Icon icon = QMessageBox::Information;
    if (message.kind == MessageKind::Warning)
        icon = QMessageBox::Warning;
    else if (message.kind == MessageKind::Error)
        icon = QMessageBox::Critical;
    QMessageBox box(icon, message.title, message.text, QMessageBox::Ok, boxOwner());
    box.exec();
}

bool MessageBoxReporter::confirm(const QString& title, const QString& text, bool defaultAnswer)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, boxOwner());
    box.setDefaultButton(defaultAnswer ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace qarn::core
