#include "clients/ui/custom_database_frames.h"

#include <algorithm>

namespace qarn::clients {
namespace {
TCustomDatabaseFrameClassList& registry()
{
    static TCustomDatabaseFrameClassList list;
    return list;
}
} // namespace

void RegisterCustomDatabaseFrame(TCustomDatabaseFrameClass aClass)
{
    auto& list = registry();
    if (std::find(list.begin(), list.end(), aClass) == list.end())
        list.push_back(aClass);
}

void UnregisterCustomDatabaseFrame(TCustomDatabaseFrameClass aClass)
{
    auto& list = registry();
    list.erase(std::remove(list.begin(), list.end(), aClass), list.end());
}

TCustomDatabaseFrameClassList GetCustomDatabaseFrameClasses() { return registry(); }

} // namespace qarn::clients
