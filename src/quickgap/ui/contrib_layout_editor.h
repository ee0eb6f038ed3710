// The contribution block of the savings page: controls made at run time into the page's
// "Contributions" group for how an account is funded until retirement (method and amount, a
// future change, the yearly increase with its limit and maximum, dated changes in detail) and,
// for the limit's fund type, pre-tax or Roth and the pairing of a pre-tax with a Roth account.
#pragma once

#include "engine/custom_contrib_config.h"
#include "plans/vocabulary/vocabulary_enums.h"
#include "quickgap/contrib_layout_rules.h"

#include <QObject>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QSpinBox;
class QTableView;
class QWidget;

namespace qarn::engine {
class TRetirePersonBase;
class TSavingsAct;
class TSavingsActs;
} // namespace qarn::engine

namespace qarn::quickgap {

class TRetireContribChangeDataSource;

class TSavingsActContribLayoutEditor : public QObject {
    Q_OBJECT
public:
    TSavingsActContribLayoutEditor(QWidget* aGroup, engine::TSavingsActs& aAccounts);
    ~TSavingsActContribLayoutEditor() override;

    // Loading brackets: handlers stay quiet inside; the outermost end refreshes the controls.
    void SetLoading(bool aValue);
    bool Loading() const { return FLoading > 0; }
    void LoadFromAct(engine::TSavingsAct& aAct, engine::TRetirePersonBase* aPerson);
    void StoreToAct(engine::TSavingsAct& aAct);
    void ClearValues();
    void UpdateControls();
    void SetCaptionWidth(int aWidth);
    void SkinChanged();

    // --- values ---
    plans::TRetireActDepMethod ContribMethod() const;
    void SetContribMethod(plans::TRetireActDepMethod aValue);
    double ContribValue() const;
    void SetContribValue(double aValue);
    bool FutureChange() const;
    plans::TRetireActDepMethod FutureContribMethod() const;
    double FutureContribValue() const;
    plans::TSavingsActDepIncMethod AnnualIncMethod() const;
    int ContribLimitClassID() const;
    void SetContribLimitClassID(int aValue);
    plans::TDCRetireActTaxType TaxType() const;
    QString AssociatedRothAct() const;
    int ChangeEventType() const;
    bool AllowMaximumMethod() const { return ContribLimitClassID() != -100; }
    const TContribLayoutView& View() const { return FView; }
    engine::TContribChangeEvents& Events() { return FEvents.Events(); }
    TRetireContribChangeDataSource& ChangeRows() const { return *FChangeRows; }
    QString ActUniqueName;

    // The editors, for the page and for tests.
    QComboBox* icbContribLimitType = nullptr;
    QComboBox* icbSavingsActTaxType = nullptr;
    QComboBox* icbAssociatedAct = nullptr;
    QLabel* lblAssociatedPreTaxName = nullptr;
    QComboBox* icbContribMethod = nullptr;
    QSpinBox* spnContribPerYear = nullptr;
    QLabel* lblPreTaxContribPerYear = nullptr;
    QDoubleSpinBox* curContribPercent = nullptr;
    QDoubleSpinBox* curContribDollar = nullptr;
    QCheckBox* chkFutureChangeContrib = nullptr;
    QDoubleSpinBox* curYearsBeforeContribChange = nullptr;
    QComboBox* icbFutureContribMethod = nullptr;
    QDoubleSpinBox* curFutureContribPercent = nullptr;
    QDoubleSpinBox* curFutureContribDollar = nullptr;
    QComboBox* icbAnnualIncMethod = nullptr;
    QDoubleSpinBox* curAnnualIncPercentage = nullptr;
    QDoubleSpinBox* curAnnualIncDollar = nullptr;
    QDoubleSpinBox* curAnnualIncPercent = nullptr;
    QComboBox* icbContribIncLimitMethod = nullptr;
    QSpinBox* spnDepIncYears = nullptr;
    QDoubleSpinBox* curDepIncMaxPercent = nullptr;
    QDoubleSpinBox* curDepIncMaxDollar = nullptr;
    QCheckBox* chkHasMaxContrib = nullptr;
    QDoubleSpinBox* curMaxContribPercent = nullptr;
    QDoubleSpinBox* curMaxContribDollar = nullptr;
    QComboBox* icbChangesEventType = nullptr;
    QTableView* grdContribChanges = nullptr;
    QWidget* lgDetail = nullptr;

    bool Shown(QWidget* aEditor) const;
    std::function<void()> OnChange;

private:
    void createControls(QWidget* aGroup);
    void loadChoices();
    void changed();
    void setMethodChoices();
    engine::TSavingsAct* associatedPreTaxAct() const;
    plans::TDCFundType fundType() const;
    void fillAssociatableRothActs();

    engine::TSavingsActs& FAccounts;
    int FLoading = 0;
    engine::TCustomContribConfig FEvents;
    TRetireContribChangeDataSource* FChangeRows = nullptr;
    QFormLayout* FForm = nullptr;
    TContribLayoutView FView;
};

} // namespace qarn::quickgap
