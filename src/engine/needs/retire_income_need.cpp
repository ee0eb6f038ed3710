#include "engine/needs/retire_income_need.h"

#include "core/date_helpers.h"
#include "engine/rounding.h"

namespace qarn::engine {

// --- custom expense items of one date ---

TRetireCustomExpenseItem& TRetireCustomExpenseItems::Add(int aID, TCustomExpenseTaxType aTaxType, Money aValue)
{
    const int i = IndexOf(aID, aTaxType);
    if (i >= 0) {
        items_[i].Value += aValue;
        return items_[i];
    }
    items_.push_back({aID, aTaxType, aValue});
    return items_.back();
}

void TRetireCustomExpenseItems::Add(const TRetireCustomExpenseItems& aExpenses)
{
    for (const auto& item : aExpenses.items_)
        Add(item.ID, item.TaxType, item.Value);
}

void TRetireCustomExpenseItems::Assign(const TRetireCustomExpenseItems& aItems)
{
    if (&aItems == this)
        return;
    items_.clear();
    Add(aItems);
}

int TRetireCustomExpenseItems::IndexOf(int aID, TCustomExpenseTaxType aTaxType) const
{
    for (int i = 0; i < Count(); ++i)
        if (items_[i].ID == aID && items_[i].TaxType == aTaxType)
            return i;
    return -1;
}

Money TRetireCustomExpenseItems::GetExpense(int aID, TCustomExpenseTaxType aTaxType) const
{
    Money s;
    for (const auto& item : items_)
        if (item.ID == aID && item.TaxType == aTaxType)
            s += item.Value;
    return s;
}

Money TRetireCustomExpenseItems::GetExpense(TCustomExpenseTaxType aTaxType) const
{
    Money s;
    for (const auto& item : items_)
        if (item.TaxType == aTaxType)
            s += item.Value;
    return s;
}

Money TRetireCustomExpenseItems::GetByID(int aID) const
{
    Money s;
    for (const auto& item : items_)
        if (item.ID == aID)
            s += item.Value;
    return s;
}

Money TRetireCustomExpenseItems::TotalExpense() const
{
    Money s;
    for (const auto& item : items_)
        s += item.Value;
    return s;
}

void TRetireCustomExpenseItems::AverageValues(double aReciprocal)
{
    for (auto& item : items_)
        item.Value = Cents(item.Value.toExtended() * aReciprocal);
}

// --- budget items ---

int TRetireBudgetItemID::GetBugetItemID(TRetireBudgetCategory aCategory, TRetireBudgetDescrip aDescrip)
{
    using C = TRetireBudgetCategory;
    using D = TRetireBudgetDescrip;
    struct Entry {
        C c;
        D d;
        int id;
    };
    static constexpr Entry table[] = {
        {C::rbcHousing, D::rbdMortage, 1},
        {C::rbcHousing, D::rbdMaintenance, 2},
        {C::rbcHousing, D::rbdUtilities, 3},
        {C::rbcHousing, D::rbdHomeIns, 4},
        {C::rbcHousing, D::rbdHOA, 5},
        {C::rbcHousing, D::rbdPropertyTax, 6},
        {C::rbcHousing, D::rbdOther1, 7},
        {C::rbcMeals, D::rbdGroceries, 21},
        {C::rbcMeals, D::rbdDiningOut, 22},
        {C::rbcMeals, D::rbdBeverages, 23},
        {C::rbcMeals, D::rbdEntertaining, 24},
        {C::rbcMeals, D::rbdOther1, 25},
        {C::rbcPersonal, D::rbdClothing, 41},
        {C::rbcPersonal, D::rbdProducts, 42},
        {C::rbcPersonal, D::rbdFamilyCare, 43},
        {C::rbcPersonal, D::rbdEducation, 44},
        {C::rbcPersonal, D::rbdCharity, 45},
        {C::rbcPersonal, D::rbdGifts, 46},
        {C::rbcPersonal, D::rbdClubs, 47},
        {C::rbcPersonal, D::rbdOther1, 48},
        {C::rbcHealthCare, D::rbdHealthIns, 61},
        {C::rbcHealthCare, D::rbdMedicareIns, 62},
        {C::rbcHealthCare, D::rbdOutOfPocket, 63},
        {C::rbcHealthCare, D::rbdLTCI, 64},
        {C::rbcHealthCare, D::rbdLifeIns, 65},
        {C::rbcHealthCare, D::rbdDental, 66},
        {C::rbcHealthCare, D::rbdVision, 67},
        {C::rbcHealthCare, D::rbdHearing, 68},
        {C::rbcHealthCare, D::rbdOther1, 69},
        {C::rbcTransport, D::rbdCarPayment, 81},
        {C::rbcTransport, D::rbdAutoIns, 82},
        {C::rbcTransport, D::rbdFuel, 83},
        {C::rbcTransport, D::rbdRegistration, 84},
        {C::rbcTransport, D::rbdMaintenance, 85},
        {C::rbcTransport, D::rbdPublicTransport, 86},
        {C::rbcTransport, D::rbdOther1, 87},
        {C::rbcTaxes, D::rbdFedStateTaxes, 101},
        {C::rbcTaxes, D::rbdOtherTaxes, 102},
        {C::rbcTaxes, D::rbdOther1, 103},
        {C::rbcLeisure, D::rbdDiningOut, 111},
        {C::rbcLeisure, D::rbdVacation, 112},
        {C::rbcLeisure, D::rbdHobbies, 113},
        {C::rbcLeisure, D::rbdMovies, 114},
        {C::rbcLeisure, D::rbdSportingEvents, 115},
        {C::rbcLeisure, D::rbdTheater, 116},
        {C::rbcLeisure, D::rbdOther1, 117},
        {C::rbcMisc, D::rbdOther1, 121},
        {C::rbcMisc, D::rbdOther2, 122},
        {C::rbcMisc, D::rbdOther3, 123},
    };
    for (const Entry& e : table)
        if (e.c == aCategory && e.d == aDescrip)
            return e.id;
    return -1;
}

TRetireBudgetIncomeNeed::TRetireBudgetIncomeNeed(TRetireBudgetCategory aCategory, TRetireBudgetDescrip aDescrip)
    : Category(aCategory), Descript(aDescrip), ID(TRetireBudgetItemID::GetBugetItemID(aCategory, aDescrip))
{}

void TRetireBudgetIncomeNeed::AverageValue(double aReciprocal)
{
    for (Money& v : Values)
        v = Cents(v.toExtended() * aReciprocal);
}

TRetireBudgetIncomeNeed& TRetireBudgetIncomeNeeds::Add(TRetireBudgetPriority aPriority, TRetireBudgetCategory aCategory,
                                                       TRetireBudgetDescrip aDescrip, const QString& aName, Money aValue)
{
    auto item = std::make_unique<TRetireBudgetIncomeNeed>(aCategory, aDescrip);
    item->Name = aName;
    item->Values[static_cast<int>(aPriority)] = aValue;
    items_.push_back(std::move(item));
    return *items_.back();
}

TRetireBudgetIncomeNeed* TRetireBudgetIncomeNeeds::FindItem(int aID) const
{
    for (const auto& item : items_)
        if (item->ID == aID)
            return item.get();
    return nullptr;
}

TRetireBudgetIncomeNeed* TRetireBudgetIncomeNeeds::FindItem(TRetireBudgetCategory aCategory, TRetireBudgetDescrip aDescrip) const
{
    for (const auto& item : items_)
        if (item->Category == aCategory && item->Descript == aDescrip)
            return item.get();
    return nullptr;
}

void TRetireBudgetIncomeNeeds::AddValues(const TRetireBudgetIncomeNeeds& aItems)
{
    for (const auto& item : aItems.items_) {
        TRetireBudgetIncomeNeed* found = FindItem(item->ID);
        for (int p = 0; p < 3; ++p) {
            if (!(item->Values[p] > Money()))
                continue;
            if (found)
                found->Values[p] += item->Values[p];
            else
                Add(static_cast<TRetireBudgetPriority>(p), item->Category, item->Descript, item->Name, item->Values[p]);
        }
    }
}

void TRetireBudgetIncomeNeeds::Assign(const TRetireBudgetIncomeNeeds& aItems)
{
    if (&aItems == this)
        return;
    items_.clear();
    AddValues(aItems);
}

void TRetireBudgetIncomeNeeds::AverageValues(double aReciprocal)
{
    for (auto& item : items_)
        item->AverageValue(aReciprocal);
}

Money TRetireBudgetIncomeNeeds::TotalNeed() const
{
    Money s;
    for (const auto& item : items_)
        s += item->TotalValue();
    return s;
}

Money TRetireBudgetIncomeNeeds::PriorityValue(TRetireBudgetPriority p) const
{
    Money s;
    for (const auto& item : items_)
        s += item->Value(p);
    return s;
}

// --- the need of one date ---

void TRetireIncomeNeed::Initialize(DateTime aDate, TRetireStatus aRetireStatus, TIncomeTimePeriods aIncomeStatus)
{
    if (aDate.serial() > 0) {
        date_ = aDate;
        const auto ymd = core::DecodeDate(aDate);
        year_ = ymd.year;
        month_ = ymd.month;
        leapYear_ = core::IsLeapYear(ymd.year);
    }
    retireStatus_ = aRetireStatus;
    incomeStatus_ = aIncomeStatus;
}

void TRetireIncomeNeed::Assign(const TRetireIncomeNeed& aValues)
{
    if (&aValues == this)
        return;
    date_ = aValues.date_;
    year_ = aValues.year_;
    month_ = aValues.month_;
    leapYear_ = aValues.leapYear_;
    numMonths_ = aValues.numMonths_;
    age_ = aValues.age_;
    eoyAge_ = aValues.eoyAge_;
    rmdRequired_ = aValues.rmdRequired_;
    alive_ = aValues.alive_;
    livingStatus_ = aValues.livingStatus_;
    retireStatus_ = aValues.retireStatus_;
    need_ = aValues.need_;
    budgetItems_.Assign(aValues.budgetItems_);
    customExpenses_.Assign(aValues.customExpenses_);
    days_ = 0;
}

void TRetireIncomeNeed::Clear()
{
    date_ = DateTime();
    year_ = month_ = days_ = 0;
    leapYear_ = false;
    age_ = {};
    rmdRequired_ = {};
    alive_ = {true, true};
    livingStatus_ = {};
    retireStatus_ = RetireStatusBit(TClientSpouse::csClient) | RetireStatusBit(TClientSpouse::csSpouse);
    need_ = {};
    budgetItems_.Clear();
    customExpenses_.Clear();
}

void TRetireIncomeNeed::AddValues(const TRetireIncomeNeed& aValues)
{
    need_[0] += aValues.need_[0];
    need_[1] += aValues.need_[1];
    numMonths_ += aValues.numMonths_;
    // A period of several months has a person alive who lived in any of them (one who dies during
    // a year still draws that year's income).
    for (std::size_t c = 0; c < alive_.size(); ++c)
        alive_[c] = alive_[c] || aValues.alive_[c];
    budgetItems_.AddValues(aValues.budgetItems_);
    customExpenses_.Add(aValues.customExpenses_);
}

void TRetireIncomeNeed::AverageValues(int aCount)
{
    if (aCount < 1)
        return;
    const double r = 1.0 / aCount;
    for (Money& n : need_)
        n = Cents(n.toExtended() * r);
    budgetItems_.AverageValues(r);
    customExpenses_.AverageValues(r);
}

} // namespace qarn::engine
