// The per-account state of the pre-retirement accumulation: balances (general, employee,
// employer), the growth rate and its daily factors, interest crediting and holding, loan
// repayments, yearly fees, inherited distributions and the per-date record written to the
// account's pre-retirement values; and the ordered list the accumulation walks per date.
#pragma once

#include "engine/engine_types.h"
#include "plans/vocabulary/annual_contrib_info.h"
#include "plans/vocabulary/vocabulary_records.h"
#include "platform/script/script_host_objects.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace qarn::engine {

class TRetireAccount;
class TRetireActMgr;
class TRetirePersonBase;
class TPreRetireBalances;
class TPreRetireBalance;
class TActAccumulators;
class TBaseActAccumulator;

using plans::TAccumDate;
using plans::TInterestCredit;

using TOnGetEEDesiredContrib = std::function<Money(TBaseActAccumulator& aSender, plans::TDCContribConfig& aContribConfig,
                                                   const TAccumDate& aAccumDate, Money aActBalance, Money aOtherDeposits)>;
using TOnGetERContrib = std::function<Money(TBaseActAccumulator& aSender, const TAccumDate& aAccumDate, Money aEEContrib,
                                            Money aERBaseContrib, Money aAnnualSalaryLimit, Money aActBalance)>;
// The growth factor of a period (from, to) for an owner retiring on aRetireDate.
using TAccumRateForPeriodFunc = std::function<double(DateTime aFrom, DateTime aTo, DateTime aRetireDate)>;

class TBaseActAccumulator : public script::TatHostObject<TBaseActAccumulator> {
public:
    TBaseActAccumulator(TRetireAccount* aParentAct, plans::TAnnualContribInfo* aContribLimits);
    virtual ~TBaseActAccumulator() = default;
    TBaseActAccumulator(const TBaseActAccumulator&) = delete;
    TBaseActAccumulator& operator=(const TBaseActAccumulator&) = delete;

    void Assign(const TBaseActAccumulator& aItem);

    // --- virtual operations, base behaviour ---
    virtual Money GetEEDesiredContrib(const TAccumDate& aDate, Money aActBalance, Money aOtherDeposits);
    virtual Money GetEELimitedContrib(Money aTransfers);
    virtual Money GetEEContribForMatch(const TAccumDate&, Money aEEContrib) { return aEEContrib; }
    virtual Money GetInheritedRMD(int aCurrentYear, Money aEOYBalance, Money aBalance) { return Money(); }
    // What the law alone requires of an inherited account in a year, without the beneficiary's own
    // planned withdrawals.
    virtual Money GetInheritedRequiredRMD(int aCurrentYear, Money aEOYBalance, Money aBalance) { return Money(); }
    // The owner's own RMD of a year before retirement from the balance at the end of the year before.
    virtual Money GetOwnerRMD(int aCurrentYear, Money aEOYBalance) { return Money(); }
    virtual Money GetBaseERContrib(const TAccumDate&) { return Money(); }
    virtual void ProcessEEContribs(Money aDesiredContrib) {}
    virtual void AdjustERContrib(bool aIsLastDate, Money& aERContrib, const TAccumDate& aDate, DateTime aNextDate, Money aEEContrib) {}
    virtual Money GetProfitSharingContrib(const TAccumDate&, Money aCappedSalary) { return Money(); }
    virtual Money GetERContrib(const TAccumDate& aDate, Money aEEContribForMatch, Money aERBaseContrib, Money aAnnualSalaryLimit,
                               Money aActBalance);
    virtual void AssignTo(TBaseActAccumulator& aDest) const;
    virtual DateTime EmploymentDate() const { return DateTime(); }
    virtual double GetAnnualFeePercent(const TAccumDate&) { return FAnnualFeePercent; }
    virtual bool GetRequiresResort() const { return false; }
    virtual int GetEEDesiredContribSortOrder(const TAccumDate&) const { return 0; }
    virtual int GetERContribSortOrder() const { return 0; }
    virtual int GetEndDateSortOrder() const { return 0; }
    virtual Money CalcEEInterest(const TAccumDate& aDate);
    virtual Money CalcERInterest(const TAccumDate& aDate);
    virtual Money CalcInterest(const TAccumDate& aDate, bool aDepositInterest);
    virtual Money GetERTrueUp(int aYear, Money aYTDEETotal, Money aYTDERContrib, Money aYTDSalary) { return Money(); }
    virtual void PostEndDateProcessing(const TAccumDate& aDate, TPreRetireBalance& aRecord) {}
    virtual int GetEEContribLimitSortOrder() const { return 0; }
    virtual void Initialize(DateTime aBalanceDate);
    virtual void AfterActInitialized();
    virtual void Finalize(int aDepPerYear);
    virtual void InitForYear(int aYear) {}
    virtual void InitForDate(const TAccumDate& aAccumDate);
    virtual void EndDateProcessing(const TAccumDate& aAccumDate, bool aDepositInterest);

    // --- steps the accumulation runs ---
    void ProcessDateForLoanPayment(int aPaymentNumber, DateTime aDate);
    void CalcEEDesiredContrib(const TAccumDate& aAccumDate, Money& aEEDepositsForDate);
    void CalcEEActualContrib(const TAccumDate& aAccumDate, TActAccumulators& aAccums);
    void ProcessDateForER(const TAccumDate& aAccumDate);

    void SetROR(double aROR);
    double ROR() const { return FROR; }
    void SetRateForPeriodFunc(TAccumRateForPeriodFunc aFunc);
    QString GetName() const;
    Money TotalAccumBalance() const { return FAccumBalance + FAccumEEBalance + FAccumERBalance; }
    TRetireAccount* ParentAct() const { return FParentAct; }
    TRetirePersonBase* Person() const { return FPerson; }
    double DailyROR(bool aLeapYear) const { return _FDailyRORs[aLeapYear ? 1 : 0]; }

    // Fields as the accumulation, the derived accumulators and scripts use them.
    bool FHasEEContrib = false, FHasERContrib = false;
    TOnGetEEDesiredContrib FOnGetEEDesiredContrib;
    TOnGetERContrib FOnGetERContrib;
    TPreRetireBalances* FAccumValues = nullptr;
    Money FEEInterest, FEEHoldInterest, FEEActualContrib;
    Money FERInterest, FERHoldInterest;
    Money FHoldInterest;
    DateTime FRetireDate;
    DateTime FInitialDate;
    Money FInitialAnnualRMD;
    TInterestCredit FInterestCredit = TInterestCredit::icEachDeposit;
    bool FDirty = true;
    bool FERMatchHasTrueUp = false;
    bool FSSWBRequired = false, FRequiresAge = false;
    double FMaxYOSRequired = 0;
    bool FHasPostEndDateProcessing = false;
    Money FBalance, FEEBalance, FERBalance;
    bool FHasLoan = false;
    int FNumLoanPayments = 0;
    Money FOngoingLoanPayment, FActualLoanPayment;
    plans::TAnnualContribInfo* FContribLimits;
    bool FHasBaseERActContrib = false, FHasProfitSharing = false, FProcessEEContribs = false, FHasInhertiedRMDs = false;
    bool FHasOwnerRMDs = false;
    double FAnnualFeePercent = 0;
    double FUsedROR = 0;
    Money FEEDesiredContrib, FERActualContrib;
    Money FAccumBalance, FAccumEEBalance, FAccumERBalance;
    plans::TDCContribConfig FContribConfig;

protected:
    TRetireAccount* FParentAct;
    TRetirePersonBase* FPerson;

private:
    Money creditHeld(Money aInterest, Money& aHeld, bool aCredit);
    std::array<double, 2> _FDailyRORs{1.0, 1.0};
    std::array<std::array<double, 365>, 2> _FMonthlyRORs{};
    double FROR = -1.0;
    TAccumRateForPeriodFunc FRateForPeriodFunc;
    bool FUseRateOfReturnFunc = false;
};

class TActAccumulators : public script::TatHostObject<TActAccumulators> {
public:
    explicit TActAccumulators(TRetireActMgr* aActMgr = nullptr) : FActMgr(aActMgr) {}
    void Add(TBaseActAccumulator* aItem) { items_.push_back(aItem); }
    int Count() const { return static_cast<int>(items_.size()); }
    TBaseActAccumulator& Items(int i) const { return *items_.at(i); }
    void Clear() { items_.clear(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool Dirty() const;
    // Takes the employee money other members could not place and aimed at this account.
    Money GetEEContribsForAct(const QString& aActUniqueName);
    bool HasEEDepositTransfers() const;
    bool HasLoan() const;
    bool RequiresAge() const;
    bool SSWBRequired() const;
    double MaxYOSRequired() const;
    DateTime InitialDate() const;

    void SortDefault();
    void SortForDesiredEEContrib(const TAccumDate& aDate);
    void SortForEEContribLimits();
    void SortForERContribs();
    void SortForEndDateProcessing();

    TRetireActMgr* FActMgr;
    double FCustomEndDate = -1.0;

private:
    template <class Key> void sortBy(Key aKey);
    std::vector<TBaseActAccumulator*> items_;
};

} // namespace qarn::engine
