#include "testsupport/modal_watchdog.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

namespace qarn::testsupport {
namespace {

QString describe(const QWidget* w)
{
    QString text = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        text += QStringLiteral(" ") + w->objectName();
    if (!w->windowTitle().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(w->windowTitle());
    if (const auto* box = qobject_cast<const QMessageBox*>(w))
        text += QStringLiteral(": ") + box->text();
    return text;
}

} // namespace

bool EndStuckDialogs(const char* testName)
{
    QStringList ended;
    for (int guard = 0; guard < 50; ++guard) {
        QWidget* w = QApplication::activePopupWidget();
        if (!w)
            w = QApplication::activeModalWidget();
        if (!w)
            break;
        ended << describe(w);
        if (auto* dialog = qobject_cast<QDialog*>(w))
            dialog->reject();
        else
            w->close();
        if (w->isVisible())
            w->hide();
    }
    if (ended.isEmpty())
        return false;
    ADD_FAILURE() << testName << " waited on an open dialog; closed: " << ended.join(QStringLiteral("; ")).toStdString();
    return true;
}

} // namespace qarn::testsupport
