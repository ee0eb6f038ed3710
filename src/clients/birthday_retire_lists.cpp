#include "clients/birthday_retire_lists.h"

#include "core/clock.h"
#include "core/date_helpers.h"

#include <algorithm>
#include <tuple>

namespace qarn::clients {

TDateID::TDateID(int aID, core::DateTime aDate) : FID(aID), FDate(aDate)
{
    const core::YearMonthDay ymd = core::DecodeDate(aDate);
    FYear = static_cast<std::uint16_t>(ymd.year);
    FMonth = static_cast<std::uint16_t>(ymd.month);
    FDay = static_cast<std::uint16_t>(ymd.day);
}

TDateID& TDateIDList::Add(int aID, core::DateTime aDate)
{
    FItems.push_back(std::make_unique<TDateID>(aID, aDate));
    return *FItems.back();
}

void TDateIDList::SortByDayOfYear()
{
    std::stable_sort(FItems.begin(), FItems.end(), [](const auto& a, const auto& b) {
        return std::make_tuple(a->Month(), a->Day(), a->Year()) < std::make_tuple(b->Month(), b->Day(), b->Year());
    });
}

void TClientDOBAndRetireInfo::SetValues(int aClientID, int aPersonTypeID, core::DateTime aDOB, int aRetireAgeInt, int aRetireMonth)
{
    FClientID = aClientID;
    FPersonTypeID = aPersonTypeID;
    SetValues(aDOB, aRetireAgeInt, aRetireMonth);
}

void TClientDOBAndRetireInfo::SetValues(core::DateTime aDOB, int aRetireAgeInt, int aRetireMonth)
{
    SetDOB(aDOB);
    SetRetireAgeInt(aRetireAgeInt);
    SetRetireMonth(aRetireMonth);
}

void TClientDOBAndRetireInfo::SetDOB(core::DateTime v)
{
    if (v != FDOB) {
        FDOB = v;
        FDirty = true;
    }
}

void TClientDOBAndRetireInfo::SetRetireAgeInt(int v)
{
    if (v != FRetireAgeInt) {
        FRetireAgeInt = v;
        FDirty = true;
    }
}

void TClientDOBAndRetireInfo::SetRetireMonth(int v)
{
    if (v != FRetireMonth) {
        FRetireMonth = static_cast<std::int16_t>(v);
        FDirty = true;
    }
}

void TClientDOBAndRetireInfo::calculate()
{
    if (!FDirty)
        return;
    FRetireDate = core::CalculateDateOfRetire(FDOB, FRetireAgeInt, FRetireMonth);
    FRetireAgeDbl = core::CalculateAge(FRetireDate, FDOB);
    const core::DateTime today = core::Clock::today();
    FYearsToRetirement = today < FRetireDate ? core::CalculateAge(FRetireDate, today) : 0.0;
    FDirty = false;
}

core::DateTime TClientDOBAndRetireInfo::RetireDate()
{
    calculate();
    return FRetireDate;
}

double TClientDOBAndRetireInfo::RetireAge()
{
    calculate();
    return FRetireAgeDbl;
}

double TClientDOBAndRetireInfo::YearsToRetirement()
{
    calculate();
    return FYearsToRetirement;
}

TClientDOBAndRetireInfo& TClientDOBAndRetireInfoList::Add(int aClientID, int aPersonTypeID, core::DateTime aDOB, int aRetireAgeInt,
                                                          int aRetireMonth)
{
    FItems.push_back(std::make_unique<TClientDOBAndRetireInfo>());
    FItems.back()->SetValues(aClientID, aPersonTypeID, aDOB, aRetireAgeInt, aRetireMonth);
    return *FItems.back();
}

void TClientDOBAndRetireInfoList::Sort()
{
    std::stable_sort(FItems.begin(), FItems.end(), [](const auto& a, const auto& b) {
        return std::make_pair(a->ClientID(), a->PersonTypeID()) < std::make_pair(b->ClientID(), b->PersonTypeID());
    });
}

TClientDOBAndRetireInfo* TClientDOBAndRetireInfoList::ByID(int aClientID, int aPersonTypeID) const
{
    if (FItems.empty())
        return nullptr;
    const auto key = std::make_pair(aClientID, aPersonTypeID);
    auto keyOf = [](const TClientDOBAndRetireInfo& e) { return std::make_pair(e.ClientID(), e.PersonTypeID()); };
    if (aClientID < FItems.front()->ClientID() || aClientID > FItems.back()->ClientID())
        return nullptr;
    if (keyOf(*FItems.front()) == key)
        return FItems.front().get();
    if (keyOf(*FItems.back()) == key)
        return FItems.back().get();
    std::size_t low = 0, high = FItems.size() - 1;
    while (low + 1 < high) {
        const std::size_t mid = (low + high) / 2;
        const auto m = keyOf(*FItems[mid]);
        if (key < m)
            high = mid;
        else if (key == m)
            return FItems[mid].get();
        else
            low = mid;
    }
    return nullptr;
}

} // namespace qarn::clients
