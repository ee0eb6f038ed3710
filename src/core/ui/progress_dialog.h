// The shared progress dialog of long operations that run on the main thread: a status line, a
// main bar, a second bar shown only while above 0, and an optional Cancel button.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace qarn::core {

class TfrmProgressDlg : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProgressDlg(QWidget* parent = nullptr, bool allowCancel = false);

    void SetTitle(const QString& title);
    void SetStatus(const QString& status);
    void SetProgress(int percent);
    // Above 0 shows the second bar, 0 or below hides it.
    void SetProgress2(int percent);

    QString Status() const;
    int Progress() const;
    int Progress2() const;
    bool Progress2Visible() const;
    // True once the user pressed Cancel (or Escape, or the close box); the running operation
    // polls it. The box stays up until the operation hides or frees it.
    bool Cancelled() const { return cancelled_; }

protected:
    // Escape and the close box: what Cancel does, nothing where there is no Cancel.
    void reject() override;

private:
    void cancel();
    void repaintNow();

    QLabel* status_;
    QProgressBar* bar1_;
    QProgressBar* bar2_;
    QPushButton* cancel_ = nullptr;
    bool cancelled_ = false;
};

} // namespace qarn::core
