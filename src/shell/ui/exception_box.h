// The exception box: an exception no code caught, with the button that sends its bug report
// when the settings leave that to the adviser.
#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace qarn::shell {

class TfrmExceptionBox : public QDialog {
    Q_OBJECT
public:
    TfrmExceptionBox(const QString& aClassName, const QString& aMessage, bool aSendButton, QWidget* parent = nullptr);

    bool SendPressed() const { return sendPressed_; }
    QPushButton* SendButton() const { return send_; }
    QPushButton* ContinueButton() const { return continue_; }
    QLabel* MessageLabel() const { return message_; }

private:
    QLabel* message_;
    QPushButton* send_;
    QPushButton* continue_;
    bool sendPressed_ = false;
};

// Gives the program's exception handling its boxes and messages, and its report context.
void InstallExceptionBoxes(std::function<QString()> aContext);

} // namespace qarn::shell
