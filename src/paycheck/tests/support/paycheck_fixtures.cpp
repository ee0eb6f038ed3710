#include "support/paycheck_fixtures.h"

namespace qarn::paycheck::testing {

core::Money Dollars(double d) { return core::Money::fromDouble(d); }

std::unique_ptr<clients::TEmployer> MakeEmployer(int aPayPerYear, int aStateTable)
{
    auto e = std::make_unique<clients::TEmployer>();
    e->EmployerID = 1;
    e->EditorMode = clients::TEmployerEditorMode::eemAdvanced;
    e->SetPayPerYear(aPayPerYear);
    switch (aPayPerYear) {
    case 52: e->SetWithholdingTable(core::TWithholdingTable::wtWeekly); break;
    case 26: e->SetWithholdingTable(core::TWithholdingTable::wtBiWeekly); break;
    case 24: e->SetWithholdingTable(core::TWithholdingTable::wtSemiMonthly); break;
    case 12: e->SetWithholdingTable(core::TWithholdingTable::wtMonthly); break;
    default: e->SetWithholdingTable(core::TWithholdingTable::wtCustom);
    }
    e->SetUseDefaultFICAMedicareRates(false);
    e->SetFICARate(6.2);
    e->SetMedicareRate(1.45);
    e->SetStateTaxTableID(aStateTable);
    e->SetPensionContribMethod(core::TContribMethod::cmNone);
    e->TSA().SetFundTypeID(0);
    e->TSA().SetPreTaxContribMethod(core::TEEContribMethod::ecmPercent);
    e->Four57().SetFundTypeID(1);
    e->SetStateCalcAfter125(true);
    e->SetStateCalcAfterTSA(true);
    e->SetStateCalcAfter457(true);
    e->SetStateCalcAfterPension(true);
    e->HiddenFields().SetHideNonTaxableIncome(false);
    return e;
}

} // namespace qarn::paycheck::testing
