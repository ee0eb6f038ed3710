// The small tool window in which the adviser chooses how a defined-benefit account's final
// average salary is found: the exact or the rounding estimate (both shown) or a typed value.
#pragma once

#include "plans/vocabulary/vocabulary_enums.h"

#include <QDialog>

class QDoubleSpinBox;
class QLabel;
class QRadioButton;

namespace qarn::engine {
class TDBAccount;
}

namespace qarn::quickgap {

class TfrmDBFASMethod : public QDialog {
    Q_OBJECT
public:
    TfrmDBFASMethod(QWidget* aOwner, engine::TDBAccount& aDBAct);
    // After OK: the method or the typed value changed.
    bool DataChanged() const { return FDataChanged; }
    engine::TDBAccount& DBAct() const { return FDBAct; }
    plans::TDBFASMethod GetSelectedFASMethod() const;
    void SelectFASMethod(plans::TDBFASMethod aMethod);
    void UpdateFASMethodItems();
    QDoubleSpinBox* ManualEditor() const { return curManual; }
    QLabel* Description() const { return lliDescrip; }
    // The OK button: the choice goes into the account.
    void btnOKClick();

private:
    engine::TDBAccount& FDBAct;
    bool FDataChanged = false;
    QLabel* lliDescrip;
    QRadioButton* lrbExactFAS;
    QRadioButton* lrbSimpleFAS;
    QRadioButton* lrbManualFAS;
    QLabel* lliExactFAS;
    QLabel* lliSimpleFAS;
    QDoubleSpinBox* curManual;
};

} // namespace qarn::quickgap
