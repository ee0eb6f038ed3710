#include "clients/employer_names.h"

#include <algorithm>

namespace qarn::clients {

int TEmployerNames::Add(std::unique_ptr<TEmployerName> AItem)
{
    const int index = Count();
    FItems.push_back(std::move(AItem));
    std::stable_sort(FItems.begin(), FItems.end(), [](const auto& a, const auto& b) { return a->EmployerID < b->EmployerID; });
    return index;
}

TEmployerName* TEmployerNames::Add(int aEmployerID, const QString& aEmployerName)
{
    auto item = std::make_unique<TEmployerName>(TEmployerName{aEmployerID, aEmployerName});
    TEmployerName* raw = item.get();
    Add(std::move(item));
    return raw;
}

TEmployerName* TEmployerNames::ByID(int aID) const
{
    for (const auto& n : FItems)
        if (n->EmployerID == aID)
            return n.get();
    return nullptr;
}

} // namespace qarn::clients
