#include "engine/asset_allocation/aa_funds.h"

namespace qarn::engine::asset_allocation {

void TAAFund::Assign(const TAAFund& aFund)
{
    ID = aFund.ID;
    Name = aFund.Name;
    Weight = aFund.Weight;
    Mean = aFund.Mean;
    StdDev = aFund.StdDev;
    Notes = aFund.Notes;
    Color = aFund.Color;
}

int TAAFunds::Add(std::unique_ptr<TAAFund> aFund)
{
    TAAFund* added = aFund.get();
    append(std::move(aFund));
    SortList();
    return IndexOf(added);
}

TAAFund* TAAFunds::Add()
{
    auto fund = std::make_unique<TAAFund>();
    TAAFund* added = fund.get();
    Add(std::move(fund));
    return added;
}

TAAFund* TAAFunds::Add(int aID, const QString& aName, double aWeight, const QStringList& aNotes, double aMean, double aStdDev)
{
    auto fund = std::make_unique<TAAFund>(aID, aName, aWeight, aNotes, aMean, aStdDev);
    TAAFund* added = fund.get();
    Add(std::move(fund));
    return added;
}

void TAAFunds::Assign(const TAAFunds& aFunds)
{
    if (&aFunds == this)
        return;
    Clear();
    for (const auto& source : aFunds)
        Add()->Assign(*source);
}

double TAAFunds::TotalWeight() const
{
    double total = 0;
    for (const auto& fund : FItems)
        total += fund->Weight;
    return total;
}

void TAAFamilyFund::Assign(const TAAFamilyFund& aFamily)
{
    ID = aFamily.ID;
    Name = aFamily.Name;
    Mean = aFamily.Mean;
    StdDev = aFamily.StdDev;
    Notes = aFamily.Notes;
    FamilyFundType = aFamily.FamilyFundType;
    Funds.Assign(aFamily.Funds);
}

TAAFamilyFund* TAAFamilyFunds::Add()
{
    FItems.push_back(std::make_unique<TAAFamilyFund>());
    return FItems.back().get();
}

TAAFamilyFund* TAAFamilyFunds::Add(int aID, const QString& aName, const QStringList& aNotes, double aMean, double aStdDev, int aSortOrder,
                                   TAAFamilyFundType aType)
{
    FItems.push_back(std::make_unique<TAAFamilyFund>(aID, aName, aNotes, aMean, aStdDev, aSortOrder, aType));
    return FItems.back().get();
}

void TAAFamilyFunds::Assign(const TAAFamilyFunds& aFamilies)
{
    if (&aFamilies == this)
        return;
    Clear();
    for (const auto& source : aFamilies)
        Add()->Assign(*source);
}

TAAFamilyFund* TAAFamilyFunds::GetByID(int aID) const
{
    for (const auto& f : FItems)
        if (f->ID == aID)
            return f.get();
    return nullptr;
}

TAAFamilyFund* TAAFamilyFunds::GetByType(TAAFamilyFundType aType) const
{
    for (const auto& f : FItems)
        if (f->FamilyFundType == aType)
            return f.get();
    return nullptr;
}

int TAAFamilyFunds::TotalFundCount() const
{
    int count = 0;
    for (const auto& f : FItems)
        count += f->Funds.Count();
    return count;
}

void TAAFamilyFunds::SortByName()
{
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const auto& a, const auto& b) { return QString::localeAwareCompare(a->Name.toLower(), b->Name.toLower()) < 0; });
}

} // namespace qarn::engine::asset_allocation
