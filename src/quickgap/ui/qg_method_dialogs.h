// The Quick Gap drop-down panels: the Social Security value method of a person and the income
// needed in retirement. Each edits a plain value record; the caller loads and saves it.
#pragma once

#include "quickgap/qg_household_inputs.h"
#include "quickgap/qg_person_inputs.h"

#include <QFrame>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QRadioButton;
class QSpinBox;

namespace qarn::quickgap {

// Shows a drop-down panel at the left edge right below aBelow, moved left or above it where the
// screen ends.
void PopupBelow(QWidget* aPopup, QWidget* aBelow);

// "Calculate", "Value at FRA", "FRA Value in Today's Dollars", "Starting Value".
QString SSValueMethodText(TSocialSecurityValueMethod aMethod);

class TfrmQGSSCalcMethod : public QFrame {
    Q_OBJECT
public:
    explicit TfrmQGSSCalcMethod(QWidget* aOwner);
    TQGSSValueOptions Values() const;
    void SetValues(const TQGSSValueOptions& aValues);
    void SetHasSpouse(bool aValue);
    void Popup(QWidget* aBelow);

    std::function<void()> OnDataChanged;

protected:
    void keyPressEvent(QKeyEvent* aEvent) override;

private:
    void updateControls();
    void changed();
    QRadioButton* lrbEnterTodaysValue;
    QRadioButton* lrbEnterRetireValue;
    QRadioButton* lrbSpcificStartingValue;
    QRadioButton* lrbCalculate;
    QCheckBox* lcbIncludeSpousealSurvivorBenes;
    QComboBox* icbSSIncomeYears;
    QSpinBox* spnSSPercentOfCalc;
    QCheckBox* lrbHasMaxRetireCOLA;
    QDoubleSpinBox* curSSMaxCOLA;
    QCheckBox* lcbHasMinAnnualInc;
    QDoubleSpinBox* curMinimumRaise;
    bool FHasSpouse = false;
    int FLoading = 0;
    // The values last loaded or reported; an editor left unchanged reports nothing.
    TQGSSValueOptions FReported;
};

class TfrmQGIncomeNeedMethod : public QFrame {
    Q_OBJECT
public:
    explicit TfrmQGIncomeNeedMethod(QWidget* aOwner);
    TQGNeedValues Values() const;
    void SetValues(const TQGNeedValues& aValues);
    // Without the editors only the method choice shows (one person).
    void SetShowIncomeNeedsEditors(bool aValue);
    void Popup(QWidget* aBelow);

    std::function<void()> OnChanged;

protected:
    void keyPressEvent(QKeyEvent* aEvent) override;

private:
    void updateControls();
    void changed();
    QRadioButton* rbtnPercentOfIncome;
    QRadioButton* rbtnDollarValue;
    QGroupBox* lgPercent;
    QGroupBox* lgDollar;
    QDoubleSpinBox* curPercentFirst;
    QDoubleSpinBox* curPercentBoth;
    QDoubleSpinBox* curPercentLast;
    QDoubleSpinBox* curDollarFirst;
    QDoubleSpinBox* curDollarBoth;
    QDoubleSpinBox* curDollarLast;
    bool FShowIncomeNeedsEditors = true;
    int FLoading = 0;
    // The values last loaded or reported; an editor left unchanged reports nothing.
    TQGNeedValues FReported;
};

// The paycheck number, or with 12 paychecks a year the month, on which a yearly raise takes
// effect; a drop-down: Enter closes it, Escape closes it and drops the change.
class TfrmQGRaiseCheckNo : public QFrame {
    Q_OBJECT
public:
    explicit TfrmQGRaiseCheckNo(QWidget* aOwner);
    int PayPerYear() const { return FPayPerYear; }
    void SetPayPerYear(int aValue);
    int RaiseCheckNo() const;
    void SetRaiseCheckNo(int aValue);
    bool DataChanged() const { return FDataChanged; }
    void Popup(QWidget* aBelow);
    std::function<void()> OnClose;

protected:
    void keyPressEvent(QKeyEvent* aEvent) override;
    void showEvent(QShowEvent* aEvent) override;
    void hideEvent(QHideEvent* aEvent) override;

private:
    void updateLayout();
    QSpinBox* spnRaiseCheckNo;
    QComboBox* imgRaiseMonth;
    QWidget* FCheckRow;
    QWidget* FMonthRow;
    int FPayPerYear = 26;
    int FLastPayPerYear = -1;
    int FShownValue = 1;
    bool FDataChanged = false;
};

} // namespace qarn::quickgap
