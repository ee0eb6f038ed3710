// The (id, name) pairs of the employer files, kept sorted by id.
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace qarn::clients {

struct TEmployerName {
    int EmployerID = 0;
    QString EmployerName;
};

class TEmployerNames {
public:
    // Appends, re-sorts by id and answers the item's index before sorting.
    int Add(std::unique_ptr<TEmployerName> AItem);
    TEmployerName* Add(int aEmployerID, const QString& aEmployerName);
    int Count() const { return static_cast<int>(FItems.size()); }
    TEmployerName* Items(int i) const { return FItems.at(static_cast<std::size_t>(i)).get(); }
    TEmployerName* ByID(int aID) const;
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TEmployerName>> FItems;
};

} // namespace qarn::clients
