// The year-to-date figures of one paycheck through a given check: each check is calculated as
// the employer pays it (additional income, Section 125, plans and pension only on their checks).
#pragma once

#include "paycheck/paycheck.h"

namespace qarn::paycheck {

class TYTDPaycheckCalculator {
public:
    TYTDPaycheckCalculator(TPaycheck& aPaycheck, int aCheckNu);

    Money Income() const { return FIncome; }
    Money AddIncome() const { return FAddIncome; }
    Money Sec125() const { return FSec125; }
    Money TSA() const { return FTSA; }
    Money Pension() const { return FPension; }
    Money Four57() const { return F457; }
    Money FederalTaxes() const { return FFederalTaxes; }
    Money StateTaxes() const { return FStateTaxes; }

private:
    void AccumulateChecks();

    TPaycheck& FPaycheck;
    int FCheckNu;
    Money FIncome, FAddIncome, FSec125, FTSA, FPension, F457, FFederalTaxes, FStateTaxes;
};

} // namespace qarn::paycheck
