// The local-tax text a new paycheck's settings start with for an employer file: the values its
// local taxes ask the adviser for, as a saved paycheck holds them (none when the file hides them).
#pragma once

#include <QString>

namespace qarn::clients {
class TEmployer;
}

namespace qarn::paycheck {

QString DefaultLocalTaxesText(clients::TEmployer& aEmployer);

} // namespace qarn::paycheck
