// The script library of the plan vocabulary ("PensionTypes"): its exceptions, the rate-of-return
// equivalents, the monthly account value, the accumulation-date record, a few routines, the set
// constants as bit masks and every enumeration value and named constant by its bare name.
#pragma once

#include "platform/script/script_library.h"
#include "platform/script/script_value.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace qarn::script {
class TatEventDispatcher;
}

namespace qarn::scripting {

class TatPensionTypesLibrary : public script::TatScripterLibrary {
public:
    using script::TatScripterLibrary::TatScripterLibrary;
    static QString LibraryName() { return QStringLiteral("PensionTypes"); }
    void Init() override;
};

// The library's constants in registration order.
const std::vector<std::pair<const char*, script::Value>>& PensionTypesConstants();

// Dispatcher routines of the vocabulary's two event types: they hand the sender, the changed
// items as a bit mask and the index or action to the hooked script routine.
struct TatPensionTypesDispatcher {
    static void GapDataChanged(script::TatEventDispatcher& d, void* aSender, std::uint64_t aDataChanged, int aIndex);
    static void PensionViewerDataChanged(script::TatEventDispatcher& d, void* aSender, int aAction, std::uint64_t aDataType);
};

void RegisterPensionTypesLibrary();

} // namespace qarn::scripting
