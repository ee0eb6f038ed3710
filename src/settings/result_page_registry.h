// What the gap calculator's settings need to know of the registered result pages: the result-page
// layer registers a descriptor per page class at start-up.
#pragma once

#include <QString>

#include <vector>

namespace qarn::settings {

struct TResultPageClassInfo {
    QString className;       // the page class's name
    QString pageName;        // ClassPageName: the page's display name and its INI key
    int pageOrder = 0;       // ClassPageOrder
    bool pageVisible = true; // ClassPageVisible
    bool debugPage = false;  // ClassDebugPage
    bool defaultVisibleInQuickGap = true;
};

// In registration order.
std::vector<TResultPageClassInfo>& DBCalcBaseFrameClasses();
void RegisterResultPageClass(const TResultPageClassInfo& info);

} // namespace qarn::settings
