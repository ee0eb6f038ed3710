// The client groups list: identifier, date and name of each group.
#pragma once

#include "core/date_time.h"

#include <QString>

#include <memory>
#include <vector>

namespace qarn::core {

class TQARNGroup {
public:
    TQARNGroup(int aID, DateTime aDateTime, const QString& aName) : FName(aName), FID(aID), FDateTime(aDateTime) {}
    int ID() const { return FID; }
    void SetID(int v) { FID = v; }
    DateTime GetDateTime() const { return FDateTime; }
    void SetDateTime(DateTime v) { FDateTime = v; }
    const QString& Name() const { return FName; }
    void SetName(const QString& v) { FName = v; }

private:
    QString FName;
    int FID;
    DateTime FDateTime;
};

class TQARNGroups {
public:
    TQARNGroup* Add(int aID, DateTime aDateTime, const QString& aName);
    // By name without regard to case; equal names keep their order.
    void SortByName();
    int Count() const { return static_cast<int>(FItems.size()); }
    TQARNGroup* Items(int index) const { return FItems.at(static_cast<std::size_t>(index)).get(); }
    void Delete(int index)
    {
        Items(index); // throws std::out_of_range for a bad index
        FItems.erase(FItems.begin() + index);
    }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TQARNGroup>> FItems;
};

} // namespace qarn::core
