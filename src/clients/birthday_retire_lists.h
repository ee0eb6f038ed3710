// Two small lists behind the client-database window: (client id, date) pairs ordered through
// the calendar year for the birthday reports, and each person's date of birth and retirement
// inputs with the retirement date, age and years to go worked out on demand.
#pragma once

#include "core/date_time.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qarn::clients {

class TDateID {
public:
    TDateID(int aID, core::DateTime aDate);
    int ID() const { return FID; }
    core::DateTime Date() const { return FDate; }
    std::uint16_t Month() const { return FMonth; }
    std::uint16_t Day() const { return FDay; }
    std::uint16_t Year() const { return FYear; }

private:
    int FID;
    core::DateTime FDate;
    std::uint16_t FMonth = 0, FDay = 0, FYear = 0;
};

class TDateIDList {
public:
    TDateID& Add(int aID, core::DateTime aDate);
    int Count() const { return static_cast<int>(FItems.size()); }
    const TDateID& operator[](int i) const { return *FItems.at(static_cast<std::size_t>(i)); }
    void Clear() { FItems.clear(); }
    // Month, then day, then year: the order of birthdays through the year, the oldest first.
    void SortByDayOfYear();

private:
    std::vector<std::unique_ptr<TDateID>> FItems;
};

class TClientDOBAndRetireInfo {
public:
    void SetValues(int aClientID, int aPersonTypeID, core::DateTime aDOB, int aRetireAgeInt, int aRetireMonth);
    void SetValues(core::DateTime aDOB, int aRetireAgeInt, int aRetireMonth);
    int ClientID() const { return FClientID; }
    int PersonTypeID() const { return FPersonTypeID; }
    core::DateTime DOB() const { return FDOB; }
    int RetireAgeInt() const { return FRetireAgeInt; }
    int RetireMonth() const { return FRetireMonth; }
    void SetDOB(core::DateTime v);
    void SetRetireAgeInt(int v);
    void SetRetireMonth(int v);
    // Worked out at the first reading after an input changed, against that day's date.
    core::DateTime RetireDate();
    double RetireAge();
    double YearsToRetirement();
    bool Dirty() const { return FDirty; }

private:
    void calculate();
    int FClientID = 0;
    int FPersonTypeID = 0;
    core::DateTime FDOB;
    int FRetireAgeInt = 0;
    std::int16_t FRetireMonth = 0;
    core::DateTime FRetireDate;
    double FRetireAgeDbl = 0;
    double FYearsToRetirement = 0;
    bool FDirty = false;
};

class TClientDOBAndRetireInfoList {
public:
    TClientDOBAndRetireInfo& Add(int aClientID, int aPersonTypeID, core::DateTime aDOB, int aRetireAgeInt, int aRetireMonth);
    int Count() const { return static_cast<int>(FItems.size()); }
    TClientDOBAndRetireInfo& operator[](int i) const { return *FItems.at(static_cast<std::size_t>(i)); }
    void Clear() { FItems.clear(); }
    // By client id, then person type.
    void Sort();
    // Binary search of a sorted list; null when absent.
    TClientDOBAndRetireInfo* ByID(int aClientID, int aPersonTypeID) const;

private:
    std::vector<std::unique_ptr<TClientDOBAndRetireInfo>> FItems;
};

} // namespace qarn::clients
