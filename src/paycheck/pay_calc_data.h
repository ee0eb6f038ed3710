// The model and the storage of the paycheck calculator for the active client: two persons with
// six paychecks each (Current, Quick Max, Proposed #1, Proposed #2, Whole Year, Partial Year),
// the 1040 estimate over them, the employer files they use and each person's state prompt values,
// loaded from and stored to PaycheckInfo, AltPaycheckInfo and PaycheckFederalInfo.
#pragma once

#include "clients/client_data_store.h"
#include "clients/employer_store.h"
#include "core/mem_ini.h"
#include "db/db_statement.h"
#include "paycheck/fed_1040_calcs.h"

#include <array>
#include <functional>
#include <memory>

namespace qarn::settings {
class TEmployerSetup;
}
namespace qarn::engine {
class TRetireCalcs;
class TdmOtherActs;
} // namespace qarn::engine

namespace qarn::paycheck {

using core::TClientSpouse;

// How employer files are found and read; the employer store supplies these.
struct TEmployerFileAccess {
    std::function<bool(int aEmployerID)> EmployerIDExists;
    std::function<void(int aEmployerID, TEmployer& aEmployer)> LoadEmployer;
    std::function<int()> GetDefaultEmployerID;
};

// The employer files of one store, or of the program's store over the shared database (looked up
// at each call, so it follows a database change).
TEmployerFileAccess EmployerStoreAccess(const clients::TdmEmployer& aStore);
TEmployerFileAccess StoredEmployerFiles();

class TdmPayCalc {
public:
    TdmPayCalc(clients::TdmMaster& aMaster, TEmployerFileAccess aEmployerFiles = StoredEmployerFiles());
    ~TdmPayCalc();
    TdmPayCalc(const TdmPayCalc&) = delete;
    TdmPayCalc& operator=(const TdmPayCalc&) = delete;

    TPaycheck& Paycheck(TClientSpouse aCS, TPaycheckIllustrationType aIT)
    {
        return *paychecks_[static_cast<std::size_t>(static_cast<int>(aCS) * 6 + static_cast<int>(aIT))];
    }
    TPaycheckCalcs Paychecks() const;
    TFed1040Calcs& Federal() { return *federal_; }
    // The projection behind the calculator's account projections (its contributions carried to
    // retirement and paid out after it).
    engine::TRetireCalcs& RetireCalcs() { return *retireCalcs_; }
    // Hands the plan setting that indexes the yearly contribution limits to the projection.
    void ConfigRetireCalcs();
    // The client's other accounts (savings with the light field set, known incomes, lump sums) as
    // the account projections load and save them.
    engine::TdmOtherActs& OtherActs() { return *otherActs_; }
    clients::TdmMaster& Master() const { return master_; }
    TPaycheckConfig& PaycheckConfig() { return config_; }
    bool PreparingPrint() const { return preparingPrint_; }
    bool DataLoaded() const { return dataLoaded_; }

    void LoadClient();
    void SaveClient();
    // An estimate this load created files as the household does: the client's W-4 status when
    // the 1040 table knows it, else jointly for a married client. Once per load.
    void FollowHouseholdFilingStatus();
    bool HasSpousePaycheck() const { return hasSpousePaycheck_; }
    void SetHasSpousePaycheck(bool v);
    bool SpouseVisible()
    {
        return hasSpousePaycheck_ && Paycheck(TClientSpouse::csSpouse, TPaycheckIllustrationType::pitCurrent).Employer();
    }
    settings::TFICACalcMethod FICACalcMethod() const { return config_.FICACalcMethod; }
    void SetFICACalcMethod(settings::TFICACalcMethod v);
    bool GetPaycheckExists(TClientSpouse aCS);
    bool GetHasPaycehckData(TClientSpouse aCS);

    TEmployer* GetEmployer(int aEmployerID);
    // What choosing an employer file did to the person's pay schedule: the paychecks a year before
    // (the client file's when the paycheck had no schedule yet; 0 when neither had one) and after,
    // and the pay per paycheck before and after (the annual pay is kept when the count changes).
    struct TPayScheduleChange {
        int PaysBefore = 0;
        int PaysAfter = 0;
        Money PayBefore;
        Money PayAfter;
        bool Changed() const { return PaysAfter != PaysBefore; }
    };
    TPayScheduleChange AssignNewEmployerFile(TClientSpouse aCS, int aEmployerID);
    // Undoes the schedule part of that change: the person keeps the employer file with the
    // paychecks a year and pay it had before, overriding the file's count.
    void KeepOwnPaySchedule(TClientSpouse aCS, const TPayScheduleChange& aChange);
    void EmployerFileChanged(int aEmployerID);
    void CustomPlansChanged(bool& aUpdateDisplay);
    // The person's other paychecks start again from the Current one; the Section 125 and
    // after-tax deductions a proposal was given of its own stay with it.
    void ResetCalcedPaychecks(TClientSpouse aCS);
    void InvalidatePaychecks();
    // The proposals the window shows beside the Current paycheck, kept with the client's paycheck
    // (Count 0: none kept yet, the settings decide).
    struct TShownProposals {
        int Count = 0;
        int Proposed1 = -1; // the illustrations of the two proposed columns
        int Proposed2 = -1;
    };
    TShownProposals ShownProposals;
    void LoadPrimaryPaycheck(TClientSpouse aCS, TPaycheck& aPaycheck);
    void PaycheckModified(TClientSpouse aCS, TPaycheckIllustrationType aScenario);
    bool DataModified(TClientSpouse aCS, TPaycheckIllustrationType aScenario) const;
    void StartPreparePrint() { preparingPrint_ = true; }
    void EndPreparePrint() { preparingPrint_ = false; }
    core::MemIni& GetStateCustomPromptData(TClientSpouse aCS) { return statePrompts_[static_cast<std::size_t>(aCS)]; }
    static void GetStateCustomPromptSectionName(TClientSpouse aCS, const QString& aSuffix, QString& aName, int aID);
    QString GetStateCustomPromptStr(TClientSpouse aCS) { return GetStateCustomPromptData(aCS).GetText(); }
    static QString GetLocalTaxesDefaultStr(const clients::TEmployerLocalTaxes& aLocalTaxes);
    int ValidStateTaxTableID(int aID);

private:
    // The paycheck's deductions as a proposal copies them from the Current paycheck.
    struct TDeductions {
        Money Sec125;
        QString Sec125Items;
        Money AfterTax;
        QString AfterTaxItems;
    };
    static TDeductions deductionsOf(TPaycheck& aPaycheck);
    void resetCalcedPaychecks(TClientSpouse aCS, bool aKeepOwnDeductions);
    void loadPaycheck(TClientSpouse aCS);
    void loadPaycheckFromRow(TClientSpouse aCS, db::TDBStatement& aRow, TPaycheck& P);
    // What the paycheck copies of the person row (the pay, the dates, the profit-sharing classes).
    void readPersonFields(TClientSpouse aCS, TPaycheck& P) const;
    void savePaycheck(TClientSpouse aCS);
    void loadFederal();
    void saveFederal();
    void ensureDefaultPaycheck(TClientSpouse aCS);
    void createDefaultPaycheck(TClientSpouse aCS);
    void loadStateCustomPrompts(TClientSpouse aCS, const core::MemIni& aIni);
    void saveStateCustomPrompts(TClientSpouse aCS, core::MemIni& aIni);
    static void loadQuickMaxOptions(const core::MemIni& aIni, TPaycheck& P);
    static void saveQuickMaxOptions(core::MemIni& aIni, const TPaycheck& P);
    int personID(TClientSpouse aCS) const { return master_.PersonID(aCS); }
    db::TDBAccess& db() const { return master_.DBAccess(); }

    clients::TdmMaster& master_;
    TEmployerFileAccess employerFiles_;
    clients::TEmployers employers_;
    std::array<std::unique_ptr<TPaycheck>, 12> paychecks_;
    std::array<bool, 12> dataModified_{};
    bool hasSpousePaycheck_ = false;
    settings::TEmployerSetup* erSetup_ = nullptr;
    std::unique_ptr<TFed1040Calcs> federal_;
    std::unique_ptr<engine::TRetireCalcs> retireCalcs_;
    std::unique_ptr<engine::TdmOtherActs> otherActs_;
    bool preparingPrint_ = false;
    bool newFederal_ = false;
    bool dataLoaded_ = false;
    std::array<core::MemIni, 2> statePrompts_;
    std::array<TDeductions, 2> copiedDeductions_; // each person's Current deductions the proposals last copied
    TPaycheckConfig config_;
};

} // namespace qarn::paycheck
