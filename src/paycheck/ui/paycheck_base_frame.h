// The common base of the two paycheck editors of the Paycheck window: it addresses the person's
// six paychecks, counts nested loads so that filling editors is never taken for an edit, opens
// the itemised deductions popup, fills filing-status lists and shades alternate editor bands.
#pragma once

#include "paycheck/pay_calc_data.h"

#include <QWidget>

#include <functional>

class QComboBox;

namespace qarn::settings {
class TPaySetup;
}
namespace qarn::tax {
class TTaxYear;
}

namespace qarn::paycheck::ui {

class TfrmPaycheckValues;

// Fills a status list with a tax year's names (or abbreviations), lets aPreProcess drop entries,
// keeps the chosen text when still offered, else chooses the first.
void UpdateComboStatusList(QComboBox* aComboBox, tax::TTaxYear* aTaxYear, bool aUseAbbr,
                           const std::function<void(QStringList&)>& aPreProcess = {});
// The federal tax year a paycheck names (the table's default when it names none) and the year of
// the state table it uses.
tax::TTaxYear* FedTaxYearOf(const TPaycheck& aPaycheck);
tax::TTaxYear* StateTaxYearOf(TPaycheck& aPaycheck);
// The name of the status whose abbreviation (or name) matches, else the year's default.
QString StatusNameOf(tax::TTaxYear* aYear, const QString& aStatus);

class TframePayBaseDataFrame : public QWidget {
    Q_OBJECT
public:
    TframePayBaseDataFrame(QWidget* aOwner, TdmPayCalc& aPayCalc);
    ~TframePayBaseDataFrame() override;

    std::function<void(QObject*)> OnDataChanged;

    TClientSpouse ActivePerson() const { return GetActivePerson(); }
    void SetActivePerson(TClientSpouse aValue);
    void BeginUpdate() { ++FLoading; }
    void EndUpdate() { FLoading = FLoading > 0 ? FLoading - 1 : 0; }
    bool Loading() const { return FLoading > 0; }
    TPaycheck& GetPaycheck(TPaycheckIllustrationType aType) { return FdmPayCalc.Paycheck(GetActivePerson(), aType); }
    TEmployer* GetActiveEmployer() { return GetPaycheck(TPaycheckIllustrationType::pitCurrent).Employer(); }
    tax::TTaxYear* GetFedTaxYear() { return FedTaxYearOf(GetPaycheck(TPaycheckIllustrationType::pitCurrent)); }
    tax::TTaxYear* GetStateTaxYear() { return StateTaxYearOf(GetPaycheck(TPaycheckIllustrationType::pitCurrent)); }
    TdmPayCalc& PayCalc() const { return FdmPayCalc; }

    // The itemised deductions popup under aEditor for a paycheck's Section 125 (0) or after-tax
    // (1) items; accepting it writes the total through aSetTotal.
    void ShowSec125Items(QWidget* aEditor, TPaycheck& aPaycheck, std::function<void(Money)> aSetTotal);
    void ShowAfterTaxItems(QWidget* aEditor, TPaycheck& aPaycheck, std::function<void(Money)> aSetTotal,
                           std::function<void()> aOnSec125Changed);
    TfrmPaycheckValues* ValuesPopup() const { return FfrmPaycheckValues; }
    // Alternate bands: a band with a visible widget takes the current shade, then the two shades swap.
    static void BandGroups(const QList<QWidget*>& aGroups, bool& aCurrent, bool& aOther);

    virtual void UpdateVisiblePrompts() = 0;
    virtual void AssignToEditors() = 0;
    virtual void EmployerFileChanged() = 0;

protected:
    virtual TClientSpouse GetActivePerson() const { return FActivePerson; }
    virtual void ActivePersonChanged(TClientSpouse) {}
    virtual void DoDataChanged();
    virtual bool GetCanMoveToSec125() { return false; }

    TdmPayCalc& FdmPayCalc;
    settings::TPaySetup& FPaySetup;
    int FLoading = 0;

private:
    void showDeductItems(int aKind, QWidget* aEditor, TPaycheck& aPaycheck, std::function<void(Money)> aSetTotal,
                         std::function<void()> aOnSec125Changed);
    TClientSpouse FActivePerson = TClientSpouse::csClient;
    bool FPersonAssigned = false;
    TfrmPaycheckValues* FfrmPaycheckValues = nullptr;
};

} // namespace qarn::paycheck::ui
