// Default values of a new client or spouse row (PersonInfo).
#pragma once

#include "db/stored/base_db_init.h"

namespace qarn::db::stored {

class TPersonInfoInit : public TBaseDBInit {
public:
    // The plan a new person starts with when the default plan is not in the plan data.
    static constexpr int kFallbackPlanID = 212;

    static QString Fields();
    static void Initialize(const TParamTarget& aTarget);
    // True when the settings Initialize reads are registered (the program registers them at
    // start; a store used without them keeps its rows' own values).
    static bool SettingsAvailable();
};

} // namespace qarn::db::stored
