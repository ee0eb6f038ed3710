// Default values of a new paycheck (PaycheckInfo).
#pragma once

#include "db/stored/base_db_init.h"

namespace qarn::db::stored {

class TPaycheckInfoInit : public TBaseDBInit {
public:
    static QString Fields();
    static void Initialize(const TParamTarget& aTarget);
    // The federal and state status a new paycheck withholds with: a single client's "Single",
    // everyone else's "Married" (the 1040 estimate of a client without a spouse starts single too).
    static QString NewPaycheckStatus(bool aSingleClient);
};

} // namespace qarn::db::stored
