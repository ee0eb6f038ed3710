#include "shell/ui/exception_box.h"

#include "shell/exception_reporting.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace qarn::shell {

TfrmExceptionBox::TfrmExceptionBox(const QString& aClassName, const QString& aMessage, bool aSendButton, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmExceptionBox"));
    setWindowTitle(QStringLiteral("LIN"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);
    row->addWidget(icon);
    message_ = new QLabel(QStringLiteral("An error occurred in the application.\n\n%1\n[%2]").arg(aMessage, aClassName), this);
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->setMinimumWidth(360);
    row->addWidget(message_, 1);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    send_ = new QPushButton(QStringLiteral("&Send Bug Report"), this);
    send_->setVisible(aSendButton);
    continue_ = new QPushButton(QStringLiteral("&Continue Application"), this);
    continue_->setDefault(true);
    buttons->addWidget(send_);
    buttons->addWidget(continue_);
    layout->addLayout(buttons);
    connect(send_, &QPushButton::clicked, this, [this] {
        sendPressed_ = true;
        accept();
    });
    connect(continue_, &QPushButton::clicked, this, &QDialog::reject);
}

void InstallExceptionBoxes(std::function<QString()> aContext)
{
    TExceptionReporting& r = ProgramExceptionReporting();
    r.Context = std::move(aContext);
    r.ShowKnownMessage = [](const TKnownExceptionMessage& m) {
        if (m.PlainDialog)
            QMessageBox::information(QApplication::activeWindow(), m.Caption, m.Text);
        else
            QMessageBox::critical(QApplication::activeWindow(), m.Caption, m.Text);
    };
    r.ShowExceptionBox = [](const TUncaughtException& e, bool sendButton) {
        TfrmExceptionBox box(e.ClassName, e.Message, sendButton, QApplication::activeWindow());
        box.exec();
        return box.SendPressed();
    };
    r.ShowSendResult = [](bool sent, const QString& error) {
        if (sent) {
            QMessageBox box(QMessageBox::Information, QStringLiteral("Bug Report Sent"),
                            QStringLiteral("Bug report was successfully sent to the server"), QMessageBox::Ok);
            box.setWindowFlag(Qt::WindowStaysOnTopHint);
            box.exec();
        } else {
            QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Bug Report Not Sent"),
                                  QStringLiteral("The bug report was not sent. The following exception occurred when attempting to "
                                                 "send the bug report: ") +
                                      error);
        }
    };
}

} // namespace qarn::shell
