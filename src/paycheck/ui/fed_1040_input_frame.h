// The input side of the 1040 analysis: the year-to-date paycheck figures of client and spouse
// (calculated through a check, or typed), their other annual values, the filing status, the
// return's additional income, adjustments and Schedule A (through their pop-up lists), the tax
// credits and the quarterly payments. Every change goes into the estimate at once and is reported.
#pragma once

#include "paycheck/pay_calc_data.h"

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace qarn::paycheck::ui {

class TfrmPayFedAddIncome;
class TfrmPayFedAdjIncome;
class TfrmPayFedSchA;

class Tframe1040Input : public QWidget {
    Q_OBJECT
public:
    static constexpr double kMaxValue = 9999999.99;
    static constexpr int kHelpContext = 1004;

    // One person's column of year-to-date values and their annual values.
    struct TPersonEditors {
        QSpinBox* CheckNo = nullptr;
        QCheckBox* Manual = nullptr;
        // Gross income, additional income, Section 125, TSA, 457, pension, federal, state taxes.
        std::array<QDoubleSpinBox*, 8> Values{};
        QPushButton* Reset = nullptr;
        QCheckBox* IncludeAnnual = nullptr;
        QWidget* AnnualInputs = nullptr;
        std::array<QDoubleSpinBox*, 3> Annual{}; // net taxable income, federal taxes, state taxes
    };
    enum TYTDLine { ylIncome, ylAddIncome, ylSec125, ylTSA, yl457, ylPension, ylFederal, ylState };

    explicit Tframe1040Input(QWidget* aOwner);
    ~Tframe1040Input() override;

    std::function<void(QObject*)> OnDataChanged;

    TdmPayCalc* dmPayCalcs() const { return FdmPayCalcs; }
    void SetdmPayCalcs(TdmPayCalc* aValue);
    void UpdateVisibleControls();
    void AssignFromEditors();
    void UpdateControls();
    void ResetYTDValues(TClientSpouse aCS);
    void EditAddIncome();
    void EditAdjIncome();
    void EditScheduleA();
    bool AllowAccessSize() const { return FdmPayCalcs != nullptr; }
    int RequiredHeight() const;

    const TPersonEditors& Person(TClientSpouse aCS) const { return FPersons[aCS == TClientSpouse::csSpouse ? 1 : 0]; }
    QComboBox* FedStatusBox() const { return FFedStatus; }
    QLabel* AddIncomeTotal() const { return FTotals[0]; }
    QLabel* AdjIncomeTotal() const { return FTotals[1]; }
    QLabel* SchedATotal() const { return FTotals[2]; }
    QToolButton* AddIncomeButton() const { return FDialogButtons[0]; }
    QToolButton* AdjIncomeButton() const { return FDialogButtons[1]; }
    QToolButton* SchedAButton() const { return FDialogButtons[2]; }
    QDoubleSpinBox* CreditLimitedEdit() const { return FCreditLimited; }
    QDoubleSpinBox* CreditUnlimitedEdit() const { return FCreditUnlimited; }
    QDoubleSpinBox* QuarterlyPaymentsEdit() const { return FQuarterly; }
    TfrmPayFedAddIncome* AddIncomeDialog() const { return FfrmFedAddIncome; }
    TfrmPayFedAdjIncome* AdjIncomeDialog() const { return FfrmFedAdjIncome; }
    TfrmPayFedSchA* SchedADialog() const { return FfrmFedSchA; }
    QLabel* YTDCaption(TYTDLine aLine) const { return FYTDCaptions[aLine]; }

private:
    QDoubleSpinBox* moneyEdit(QWidget* aParent, double aMax);
    void buildYTDGroup(QGridLayout* aGrid);
    void buildAnnualGroup(QWidget* aGroup);
    void buildFederalGroup(QWidget* aGroup);
    void LoadFromCalcs();
    void UpdateTotals();
    void storeAndReport();
    void showDialog(int aKind);
    void saveDialog(int aKind);
    bool spouseShown() const;
    TPersonEditors& person(TClientSpouse aCS) { return FPersons[aCS == TClientSpouse::csSpouse ? 1 : 0]; }
    void storePerson(TClientSpouse aCS);
    void loadPerson(TClientSpouse aCS);

    TdmPayCalc* FdmPayCalcs = nullptr;
    int FLoading = 0;
    std::array<TPersonEditors, 2> FPersons;
    std::array<QLabel*, 8> FYTDCaptions{};
    QLabel* FSpouseHead = nullptr;
    QGroupBox* FSpouseAnnualGroup = nullptr;
    QComboBox* FFedStatus = nullptr;
    std::array<QLabel*, 3> FTotals{};
    std::array<QToolButton*, 3> FDialogButtons{};
    QDoubleSpinBox* FCreditLimited = nullptr;
    QDoubleSpinBox* FCreditUnlimited = nullptr;
    QDoubleSpinBox* FQuarterly = nullptr;
    TfrmPayFedAddIncome* FfrmFedAddIncome = nullptr;
    TfrmPayFedAdjIncome* FfrmFedAdjIncome = nullptr;
    TfrmPayFedSchA* FfrmFedSchA = nullptr;
};

} // namespace qarn::paycheck::ui
