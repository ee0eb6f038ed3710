// The accumulator of a defined-benefit plan's cash-balance account: employee and employer credits
// of each pay date by one of the plan's contribution methods, started and stopped at set dates,
// and interest credited on every date or once a year (or quarter) from the balance a year earlier.
#pragma once

#include "engine/act_accumulators.h"
#include "plans/ee_contrib.h"
#include "platform/script/script_host_objects.h"

#include <functional>

namespace qarn::engine {

class TDBCashAccount;

enum class TCashActContribMethod {
    cacmNone,
    cacmPercent,
    cacmDollar,
    cacmTieredAgePercent,
    cacmTieredYOSPercent,
    cacmDollarPercent,
    cacmPercentAboveSSWB,
    cacmERMatch,
    cacmTieredIncome,
    cacmTieredYOSIncome,
    cacmEmploymentDate,
    cacmEmploymentAge,
    cacmMTDSalaryTiers
};
inline constexpr std::array<const char*, 13> TCashActContribMethodTexts = {
    "cacmNone",           "cacmPercent",          "cacmDollar",        "cacmTieredAgePercent", "cacmTieredYOSPercent",
    "cacmDollarPercent",  "cacmPercentAboveSSWB", "cacmERMatch",       "cacmTieredIncome",     "cacmTieredYOSIncome",
    "cacmEmploymentDate", "cacmEmploymentAge",    "cacmMTDSalaryTiers"};
enum class TDBCashActContribStopMethod { cacsmRetirement, cacsmCustomDate, cacsmSeparation };
enum class TDBCashActInterestAccrueMethod { caicmNormal, caicmAnnual, caicmQuarterly };

// The methods whose credit reads the owner's age, and those that read years of service.
bool CashActContribMethodUsesAge(TCashActContribMethod aMethod);
bool CashActContribMethodUsesYOS(TCashActContribMethod aMethod);

// One contribution definition (employee or employer) of the cash-balance account.
class TDBCashActContrib : public script::TatHostObject<TDBCashActContrib> {
public:
    explicit TDBCashActContrib(TRetireAccount* aParentAct);
    virtual ~TDBCashActContrib() = default;
    TDBCashActContrib(const TDBCashActContrib&) = delete;
    TDBCashActContrib& operator=(const TDBCashActContrib&) = delete;

    void Clear();
    void Assign(const TDBCashActContrib& aItem);
    void Initialize() {}
    // Raises the dollar credit on the year's increase paycheck (never on the first date).
    void CheckIncContrib(const TAccumDate& aAccumDate);

    Money Balance() const { return FBalance; }
    void SetBalance(Money aValue) { FBalance = aValue; }
    Money Dollar() const { return FDollar; }
    void SetDollar(Money aValue);
    double Percent() const { return FPercent; }
    void SetPercent(double aValue) { FPercent = aValue; }
    Money PercentDollarOffset() const { return FPercentDollarOffset; }
    void SetPercentDollarOffset(Money aValue) { FPercentDollarOffset = aValue; }
    double AnnualDollarContribInc() const { return FAnnualDollarContribInc; }
    void SetAnnualDollarContribInc(double aValue) { FAnnualDollarContribInc = aValue; }
    int AnnualDollarContribIncCheckNo() const { return FAnnualDollarContribIncCheckNo; }
    void SetAnnualDollarContribIncCheckNo(int aValue) { FAnnualDollarContribIncCheckNo = aValue; }
    TCashActContribMethod ContribMethod() const { return FContribMethod; }
    void SetContribMethod(TCashActContribMethod aValue) { FContribMethod = aValue; }
    plans::TEEContribTierItems& Tiers() { return FTiers; }
    const plans::TEEContribTierItems& Tiers() const { return FTiers; }
    plans::TEEContribYOSIncomeTiers& YOSIncomeTiers() { return FYOSIncomeTiers; }
    const plans::TEEContribYOSIncomeTiers& YOSIncomeTiers() const { return FYOSIncomeTiers; }
    plans::TEEContribTierConfig& TierConfig() { return FTierConfig; }

protected:
    TRetireAccount* FParentAct;
    double FPercent = 0;
    Money FDollar;
    double FAnnualDollarContribInc = 0;
    int FAnnualDollarContribIncCheckNo = 0;
    TCashActContribMethod FContribMethod = TCashActContribMethod::cacmNone;
    plans::TEEContribTierConfig FTierConfig;
    plans::TEEContribTierItems FTiers{&FTierConfig};
    Money FBalance;
    plans::TEEContribYOSIncomeTiers FYOSIncomeTiers{&FTierConfig};
    Money FPercentDollarOffset;
};

class TDBEECashActContrib : public TDBCashActContrib {
public:
    using TDBCashActContrib::TDBCashActContrib;
    void Assign(const TDBEECashActContrib& aItem);
    // Takes the plan's employee contribution: its method, values and tiers.
    void AssignPlanContrib(const plans::TEEContrib& aContrib);
    bool FRateChanges = false;
};

class TDBERCashActContrib : public TDBCashActContrib {
public:
    using TDBCashActContrib::TDBCashActContrib;
    void Assign(const TDBERCashActContrib& aItem);
    double FERMatchPercent = 0;
    double FERMaxMatchPercent = 0;
};

using TAccumBeforeDateEvent = std::function<void(TBaseActAccumulator& aSender, const TAccumDate& aDate)>;

class TDBCashActAccumulator : public TBaseActAccumulator {
public:
    TDBCashActAccumulator(TDBCashAccount* aParentAct, plans::TAnnualContribInfo* aContribLimits);

    void Assign(const TDBCashActAccumulator& aItem);
    void Initialize(DateTime aBalanceDate) override;
    void AfterActInitialized() override;
    void InitForDate(const TAccumDate& aAccumDate) override;
    Money GetEEDesiredContrib(const TAccumDate& aDate, Money aActBalance, Money aOtherDeposits) override;
    Money GetERContrib(const TAccumDate& aDate, Money aEEContribForMatch, Money aERBaseContrib, Money aAnnualSalaryLimit,
                       Money aActBalance) override;
    Money CalcEEInterest(const TAccumDate& aDate) override;
    Money CalcERInterest(const TAccumDate& aDate) override;
    Money CalcInterest(const TAccumDate& aDate, bool aDepositInterest) override;

    // The credit of a date by the definition's method.
    Money GetContrib(const TAccumDate& aDate, const TDBCashActContrib& aContrib) const;
    // The first date of the credits from the start settings (aBalanceDate when none applies).
    DateTime CalcInitialDate(DateTime aBalanceDate) const;

    TDBEECashActContrib& EEContrib() { return FEEContrib; }
    TDBERCashActContrib& ERContrib() { return FERContrib; }
    int PayPerYear() const { return FPayPerYear; }
    void SetPayPerYear(int aValue) { FPayPerYear = aValue, FPayPerYearSet = true; }
    bool PayPerYearSet() const { return FPayPerYearSet; }
    DateTime ContribEndDate() const { return FContribEndDate; }
    void SetOnBeforeDate(TAccumBeforeDateEvent aEvent);

    bool FUsePaycheckValues = false;
    int FStartMonthsBeforeRetire = 0;
    int FStartMonthsFromNow = 0;
    DateTime FStartDate;
    TDBCashActContribStopMethod FContribsStopMethod = TDBCashActContribStopMethod::cacsmRetirement;
    DateTime FCustomContribStopDate;
    TDBCashActInterestAccrueMethod FInterestAccrueMethod = TDBCashActInterestAccrueMethod::caicmNormal;
    quint16 FInterestAccrueMonth = 12;
    int FStartYearsBeforeRetire = 0;
    int FFundClassID = -1;

private:
    // Interest once a year (or quarter) on the balance part of a year earlier.
    Money accruedInterest(const TAccumDate& aDate, Money (TPreRetireBalance::*aPart)() const) const;
    TDBCashAccount* FCashAct;
    int FPayPerYear = 0;
    TDBEECashActContrib FEEContrib;
    TDBERCashActContrib FERContrib;
    DateTime FContribEndDate;
    TAccumBeforeDateEvent FOnBeforeDate;
    bool FHasOnBeforeDateEvent = false;
    bool FPayPerYearSet = false;
};

} // namespace qarn::engine
