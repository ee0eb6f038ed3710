#include "testsupport/modal_answerer.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QWidget>

namespace qarn::testsupport {

ModalAnswerer::ModalAnswerer(std::function<void(QWidget* modal)> answer, int intervalMs)
{
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, [answer = std::move(answer)] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
            answer(modal);
    });
    timer_.start();
}

bool AnswerFileDialog(QWidget* modal, const QString& file, const QString& filter)
{
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog)
        return false;
    if (file.isEmpty()) {
        dialog->reject();
        return true;
    }
    if (!filter.isEmpty()) {
        dialog->selectNameFilter(filter);
        // As when the adviser picks it: the dialog's own choice of a filter tells the window.
        emit dialog->filterSelected(filter);
    }
    dialog->selectFile(file);
    // The dialog leaves its name field alone once that field has the focus (it may, depending on
    // when this runs), and would then accept its folder instead.
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(QFileInfo(file).fileName());
    QMetaObject::invokeMethod(dialog, "accept"); // a protected slot
    return true;
}

} // namespace qarn::testsupport
