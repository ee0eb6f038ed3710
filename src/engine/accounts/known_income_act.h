// An income stream the household already knows of (part-time work, a rental, an annuity bought
// elsewhere): a fixed payment a number of times a year between a start and an end event, growing
// by one rate before the owner retires and another after, optionally reduced from a death on and
// optionally saved while received before retirement. It pays by itself and takes no requests.
#pragma once

#include "core/integer_list.h"
#include "engine/retire_account.h"
#include "engine/retire_accounts.h"

namespace qarn::engine {

enum class TKnownIncomeStarting { kisOwnerRetire, kisToday, kisFirstRetire, kisBothRetired, kisFirstDeath, kisAge, kisDate };
enum class TKnownIncomeEnding { kieOwnersDeath, kieBothDeceased, kieSecondRetired, kieFirstDeceased, kieYears, kieDate, kieOwnersAge };
enum class TKnownIncomeReduceEvent { kireNone, kireOwnersDeath, kireFristDeath };
using plans::TRetireActOwner;
inline constexpr const char* KnownIncomeStartingCaptions[7] = {
    "Owner's Retirement", "Today", "First Retirement", "Both Retired", "First Death", "Owner's Age", "Date"};
inline constexpr const char* KnownIncomeEndingCaptions[7] = {"Owner's Death", "Both Deceased", "Second Retirement", "First Deceased",
                                                             "# of Years",    "Date",          "Owner's Age"};
inline constexpr const char* KnownIncomeReduceCaptions[3] = {"None", "Owner's Death", "First Death"};
inline constexpr const char* KnownIncomePreRetireCaptions[2] = {"Ignore", "Save for Retirement"};
// Events that need an owner person.
inline constexpr bool KnownIncomeStartNeedsOwner[7] = {true, false, false, false, false, true, false};
inline constexpr bool KnownIncomeEndNeedsOwner[7] = {true, false, false, false, false, false, true};
inline constexpr bool KnownIncomeReduceNeedsOwner[3] = {false, true, false};

class TKnownIncomeAct : public TRetireAccount {
public:
    TKnownIncomeAct(TRetireActMgr* aActMgr, int aActID, const QString& aName, TRetireActOwner aOwner, Money aPayValue, int aPayPerYear,
                    double aGrowthPreRetire, double aGrowthPostRetire, bool aCompoundGrowth, TKnownIncomeStarting aStartMethod,
                    double aStartValue, TKnownIncomeEnding aEndMethod, double aEndValue, int aPreRetireIncome, double aSavePercent);
    QString ClassName() const override { return QStringLiteral("TKnownIncomeAct"); }
    void AssignTo(TRetireAccount& aDest) const override;

    bool Active() const override;
    bool ActHasAccumu() const override { return false; }
    bool ActHasDist() const override { return Active(); }
    QString ActName(int) const override { return Name(); }
    bool HasBalance() override { return false; }
    bool HasRetireBalance() override;
    bool HasPerson() const override { return owner_ != TRetireActOwner::raoBoth; }
    DateTime DistRequestEndDate() const override;
    QString UniqueName() const override { return QStringLiteral("%1_%2").arg(ClassName()).arg(ActID()); }
    TRetireAccountType RetireAccountType() const override { return TRetireAccountType::ratKnownIncome; }
    void Calculate() override;
    Money RequestFunds(TRetireMonthContext& aContext, double& aPercentTaxable) override;
    Money ReRequestFunds(TRetireAccountRequestType, DateTime, Money, double, Money& aBalance, TRetireUpdatedBalances*) override
    {
        aBalance = Money();
        return Money();
    }
    bool AllowReRequest() const override { return false; }

    QString StartValueText() const;
    QString EndValueText() const;
    TClientSpouse OwnerCS() const;
    DateTime ReduceDate();
    Money PreRetireSavingsAmount();
    Money Payment(DateTime aDate);
    // The start as calculated, before a pre-retirement start moves to the first retirement.
    DateTime CalculatedStart() const { return calcStart_; }

    // --- inputs ---
    Money PayValue() const { return payValue_; }
    void SetPayValue(Money aValue);
    int PayPerYear() const { return payPerYear_; }
    void SetPayPerYear(int aValue);
    double GrowthPreRetire() const { return growthPreRetire_; }
    void SetGrowthPreRetire(double aValue);
    double GrowthPostRetire() const { return growthPostRetire_; }
    void SetGrowthPostRetire(double aValue);
    bool CompoundGrowth() const { return compoundGrowth_; }
    void SetCompoundGrowth(bool aValue);
    TRetireActOwner Owner() const { return owner_; }
    void SetOwner(TRetireActOwner aValue);
    // Without Changed: the household lost its spouse.
    void SetOwnerQuietly(TRetireActOwner aValue) { owner_ = aValue; }
    TKnownIncomeStarting StartMethod() const { return startMethod_; }
    void SetStartMethod(TKnownIncomeStarting aValue);
    double StartValue() const { return startValue_; }
    void SetStartValue(double aValue);
    TKnownIncomeEnding EndMethod() const { return endMethod_; }
    void SetEndMethod(TKnownIncomeEnding aValue);
    double EndValue() const { return endValue_; }
    void SetEndValue(double aValue);
    int PreRetireIncome() const { return preRetireIncome_; }
    void SetPreRetireIncome(int aValue);
    double SavePercent() const { return savePercent_; }
    void SetSavePercent(double aValue);
    TKnownIncomeReduceEvent ReduceEvent() const { return reduceEvent_; }
    void SetReduceEvent(TKnownIncomeReduceEvent aValue);
    double ReducePercent() const { return reducePercent_; }
    void SetReducePercent(double aValue);

    // --- results ---
    Money PreRetireSavings() const { return preRetireSavings_; }
    Money PayValueAtRetire() const { return payValueAtRetire_; }
    DateTime EndDate() const { return endDate_; }
    const core::TIntegerList& PaymentMonths() const { return paymentMonths_; }
    double ReduceFactor() const { return reduceFactor_; }

private:
    void ensureCalculated() const;
    void resolveOwner();
    DateTime firstRetireDate() const;
    DateTime retireEndDate() const;
    DateTime bothRetiredDate() const;
    DateTime firstLifeExpectDate() const;
    // aBase to the power of whole years; a year's monthly payments share one factor.
    long double compoundFactor(long double aBase, double aYears);

    double effectiveGrowthPostRetire_ = 1.0;
    long double powBase_ = -1, powValue_ = 1;
    double powYears_ = -1;
    Money preRetireSavings_;
    core::TIntegerList paymentMonths_;
    Money payValueAtRetire_;
    DateTime endDate_;
    Money payValue_;
    double endValue_ = 0, growthPreRetire_ = 0, growthPostRetire_ = 0, startValue_ = 0;
    int payPerYear_ = 12;
    TRetireActOwner owner_ = TRetireActOwner::raoClient;
    TKnownIncomeEnding endMethod_ = TKnownIncomeEnding::kieOwnersDeath;
    TKnownIncomeStarting startMethod_ = TKnownIncomeStarting::kisOwnerRetire;
    int preRetireIncome_ = 0;
    bool compoundGrowth_ = true;
    double savePercent_ = 100, saveFraction_ = 1.0;
    bool inPreRetireSavings_ = false;
    DateTime distRequestEndDate_;
    TKnownIncomeReduceEvent reduceEvent_ = TKnownIncomeReduceEvent::kireNone;
    double reducePercent_ = 0, reduceFactor_ = 1.0;
    DateTime reduceDate_;
    DateTime calcStart_;
};

class TKnownIncomeActs : public TBaseRetireOtherAccounts<TKnownIncomeAct> {
public:
    using TBaseRetireOtherAccounts::TBaseRetireOtherAccounts;
    QString NewAccountCaption() const override { return QStringLiteral("New Known Income Account"); }
    TKnownIncomeAct& AddAccount(int aActID, const QString& aName, TRetireActOwner aOwner, Money aPayValue, int aPayPerYear,
                                double aGrowthPreRetire, double aGrowthPostRetire, bool aCompoundGrowth, TKnownIncomeStarting aStartMethod,
                                double aStartValue, TKnownIncomeEnding aEndMethod, double aEndValue, int aPreRetireIncome,
                                double aSavePercent);
    TKnownIncomeAct& AddAct(int aActID);
    void Assign(const TKnownIncomeActs& aSource);
    bool MonthsOutOfStep() const override;
    bool HasPreRetireSavings() const;
    void MoveSpouseActsToClient() override;
    int IndexOfName(const QString& aName) const;
};

} // namespace qarn::engine
