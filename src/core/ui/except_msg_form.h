// The error message window: one error text with a caption, the error picture and an "&Okay"
// button, shown modally over the dimmed backdrop.
#pragma once

#include "core/ui/base_form.h"

class QLabel;
class QPushButton;

namespace qarn::core {

class TfrmQARNExceptMsg : public TQARNBaseForm {
    Q_OBJECT
public:
    explicit TfrmQARNExceptMsg(QWidget* parent = nullptr);

    QString ExceptionMsg() const;
    void SetExceptionMsg(const QString& value);

    // Creates the window, shows it over the backdrop and frees it.
    static void ShowExceptMsg(const QString& caption, const QString& message);

    QLabel* ImageLabel() const { return imgError_; }
    QLabel* MessageLabel() const { return lblMessage_; }
    QPushButton* OkayButton() const { return btnOkay_; }
    // True when the program's "ERROR_48" picture was found (a standard error icon stands in).
    bool HasErrorPicture() const { return hasPicture_; }

protected:
    void DoShow() override;

private:
    QLabel* imgError_;
    QLabel* lblMessage_;
    QPushButton* btnOkay_;
    bool hasPicture_ = false;
};

} // namespace qarn::core
