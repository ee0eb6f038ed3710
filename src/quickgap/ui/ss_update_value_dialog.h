// The question asked once after the Quick Gap window opens when a person's Social Security
// benefit was entered under the former calculation method: take the old value over as the new
// Full Retirement Age value, or only clear it, for this client or for every client.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace qarn::quickgap {

class TfrmSSUpdateValue : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSSUpdateValue(QWidget* aOwner);

    bool UpdateCurrentValue() const;
    bool ClearPreviousValue() const { return true; }
    bool DoForAllClients() const;

    QRadioButton* UpdateChoice() const { return lrbUpdateNewValue; }
    QRadioButton* ClearChoice() const { return lrbClearOldValueDoNotUpdate; }
    QCheckBox* ForEveryone() const { return lcbDoForEveryone; }
    QPushButton* OKButton() const { return btnOK; }

protected:
    void showEvent(QShowEvent* aEvent) override;

private:
    QRadioButton* lrbUpdateNewValue;
    QRadioButton* lrbClearOldValueDoNotUpdate;
    QCheckBox* lcbDoForEveryone;
    QPushButton* btnOK;
    void updateOK();
};

} // namespace qarn::quickgap
