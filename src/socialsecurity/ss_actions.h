// Claiming actions of one person (file, spousal, survivor, current benefits and the adjustments at
// full retirement age for months withheld), kept sorted by date, with the actions in force.
#pragma once

#include "socialsecurity/ss_calc_types.h"
#include "socialsecurity/ss_month_room.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace qarn::socialsecurity {

// The age attained in the month of aDate, in whole months from the birth month: an age is
// attained the day before the birthday (20 CFR 404.2(c)(4)), so one born on the 1st attains it in
// the month before.
int SSAgeMonthsInMonth(DateTime aDOB, DateTime aDate);

class TSSPerson;

inline const QString EarningsTestNote = QStringLiteral("(Benefits received before retirement were reduced due to the Earning Test.)");
inline const QString GPOReductionNote = QStringLiteral(
    "(GPO adjustments due to pension increases eventually cause this benefit to be reduced to $0.)");

class TSSAction {
public:
    TSSAction(TSSActionType aType, DateTime aDate, double aIncome, int aMonthsEarly);
    explicit TSSAction(const TSSAction& aAction) { Assign(aAction); }
    virtual ~TSSAction() = default;
    // A grid makes and lets go of tens of thousands of actions at once, on every pool thread: cut
    // from the thread's slab of the grid room, not from the C library's heap, whose arenas the
    // threads queued on (the virtual destructor gives the delete each kind's own size).
    static void* operator new(std::size_t aBytes) { return TakeMonthRoom(aBytes); }
    static void operator delete(void* aRoom, std::size_t aBytes) noexcept { GiveBackMonthRoom(aRoom, aBytes); }
    TSSAction& operator=(const TSSAction&) = delete;
    virtual void Assign(const TSSAction& aAction);
    virtual std::unique_ptr<TSSAction> Clone() const { return std::make_unique<TSSAction>(*this); }

    TSSActionType ActionType = TSSActionType::ssaFile;
    int Years = 0;
    int Months = 0;
    DateTime Date() const { return date_; }
    void SetDate(DateTime aDate);
    int DateInt() const { return date_.dayNumber(); }
    double Income = 0;
    double IncomeFV = 0;
    QStringList Notes;
    int MonthsEarly = 0;
    bool SubjectToGPO() const { return ActionType == TSSActionType::ssaSpousal || ActionType == TSSActionType::ssaSurvivor; }
    double DisplayIncome = 0;
    bool HasEarningsTestNote() const { return Notes.contains(EarningsTestNote); }
    bool HasGPOReductionNote() const { return Notes.contains(GPOReductionNote); }

protected:
    TSSAction() = default;

private:
    DateTime date_;
};

class TSSPIAAdjAction : public TSSAction {
public:
    TSSPIAAdjAction(TSSActionType aType, DateTime aDate, double aIncome, int aMonthsEarly) : TSSAction(aType, aDate, aIncome, aMonthsEarly)
    {}
    explicit TSSPIAAdjAction(const TSSAction& aAction) : TSSAction(aAction) { Assign(aAction); }
    void Assign(const TSSAction& aAction) override;
    std::unique_ptr<TSSAction> Clone() const override { return std::make_unique<TSSPIAAdjAction>(*this); }

    int EarnedIncomeAdjMonths = 0;
    void IncEarnedIncomeAdjMonths() { ++EarnedIncomeAdjMonths; }
    void ResetEarnedIncomeAdjMonths() { EarnedIncomeAdjMonths = 0; }
};

// Owns its actions unless made as a working list (which only points at another list's actions).
class TSSActions {
public:
    explicit TSSActions(const TSSBasePerson* aPerson, bool aOwnsActions = true);
    TSSActions(const TSSActions&) = delete;
    TSSActions& operator=(const TSSActions&) = delete;
    ~TSSActions();

    const TSSBasePerson* Person() const { return person_; }
    int Count() const { return static_cast<int>(items_.size()); }
    TSSAction* operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }
    bool Empty() const { return items_.empty(); }

    int Add(TSSAction* aItem);
    int Add(std::unique_ptr<TSSAction> aItem) { return Add(aItem.release()); }
    void Assign(const TSSActions& aActions, TSSBasePerson* aTargetPerson = nullptr);
    void Clear();
    void Reserve(int n) { items_.reserve(static_cast<std::size_t>(n)); }
    void Delete(int aIndex);
    int IndexOf(const TSSAction* aAction) const;
    void CalcYearsMonths(TSSAction& aItem) const;
    TSSAction* GetActionByType(TSSActionType aType) const;
    bool HasAction(TSSActionType aType) const { return GetActionByType(aType) != nullptr; }
    void GetActionsForDate(DateTime aDate, TSSActions& aActions, DateTime& aNextActionDate) const;
    TSSAction* GetPrevAction(const TSSAction* aAction) const;
    TSSPIAAdjAction* AddEarnedIncomeAdj(const TSSPerson& aPerson);
    TSSPIAAdjAction* AddEarnedIncomeSpousalAdj(const TSSPerson& aPerson);
    void ResetEarnedIncomeAdj();
    void ResetEarnedIncomeSpousalAdj();
    void SortByDate();

private:
    TSSPIAAdjAction* AddAdjustment(TSSActionType aType, const TSSPerson& aPerson, bool aCheckLifeExpectancy);

    const TSSBasePerson* person_;
    bool owns_;
    std::vector<TSSAction*> items_;
};

} // namespace qarn::socialsecurity
