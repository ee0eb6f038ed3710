#include "settings/result_page_registry.h"

namespace qarn::settings {

std::vector<TResultPageClassInfo>& DBCalcBaseFrameClasses()
{
    static std::vector<TResultPageClassInfo> classes;
    return classes;
}

void RegisterResultPageClass(const TResultPageClassInfo& info) { DBCalcBaseFrameClasses().push_back(info); }

} // namespace qarn::settings
