#include "paycheck/ytd_paycheck_calculator.h"

namespace qarn::paycheck {

TYTDPaycheckCalculator::TYTDPaycheckCalculator(TPaycheck& aPaycheck, int aCheckNu) : FPaycheck(aPaycheck), FCheckNu(aCheckNu)
{
    AccumulateChecks();
}

void TYTDPaycheckCalculator::AccumulateChecks()
{
    // The paycheck is shared with the editors: it goes back to "any check" however this ends.
    struct ResetCheckNo {
        TPaycheck& p;
        ~ResetCheckNo() { p.SetCheckNo(0); }
    } reset{FPaycheck};
    TPaycheck& P = FPaycheck;
    const TEmployer* er = P.Employer();
    for (int n = 1; n <= FCheckNu; ++n) {
        P.SetCheckNo(n);
        FIncome += P.Income() - P.SummerPayCalc();
        if (P.AddIncome() > Money() && er && er->GetAddIncomeCheckActive(n))
            FAddIncome += P.AddIncome();
        if (er && er->GetSec125CheckActive(n))
            FSec125 += P.Sec125();
        if (er && er->TSA().CheckActive(n))
            FTSA += P.TSADollarCalc();
        if (er && er->GetPensionCheckActive(n))
            FPension += P.PensionDollarCalc();
        if (er && !er->HiddenFields().Hide457() && er->Four57().CheckActive(n))
            F457 += P.Four57DollarCalc();
        FFederalTaxes += P.FedTaxCalc();
        FStateTaxes += P.StateTaxCalc();
    }
}

} // namespace qarn::paycheck
