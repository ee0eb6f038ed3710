#include "paycheck/default_employer_taxes.h"

#include "core/mem_ini.h"
#include "paycheck/paycheck.h"

namespace qarn::paycheck {

QString DefaultLocalTaxesText(clients::TEmployer& aEmployer)
{
    TPaycheck paycheck(nullptr);
    paycheck.SetEmployer(&aEmployer);
    core::MemIni ini;
    if (!aEmployer.HiddenFields().HideLocalTaxes())
        paycheck.LocalTaxes().SaveToINIFile(ini);
    return ini.GetText();
}

} // namespace qarn::paycheck
