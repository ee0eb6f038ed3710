// The program's settings objects of one class, or none when the settings registry does not
// hold that class (tests, tools).
#pragma once

#include "settings/config_registry.h"

namespace qarn::reports {

template <typename T> T* ProgramSettings()
{
    settings::TConfig* config = settings::Config();
    return config ? static_cast<T*>(config->GetBaseConfigByClass(T::ClassInfo())) : nullptr;
}

} // namespace qarn::reports
