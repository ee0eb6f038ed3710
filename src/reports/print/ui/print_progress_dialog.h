// The dialog shown while reports are generated: what the run is doing, and Cancel.
#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace qarn::reports {

class TppQARNCancelDialog : public QDialog {
    Q_OBJECT
public:
    explicit TppQARNCancelDialog(QWidget* parent = nullptr);
    void SetStatus(const QString& text);
    QString Status() const;
    bool AllowPrintCancel = true;
    std::function<void()> OnCancel;
    QPushButton* CancelButton() const { return cancel_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btnCancelClick();
    QLabel* status_;
    QPushButton* cancel_;
};

} // namespace qarn::reports
