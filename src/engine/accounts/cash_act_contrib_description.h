// The contribution settings of a contributing account as one or two English sentences for reports,
// such as "Contributes 6% of gross pay, and in 2 years increase the contributions to 8% of pay."
#pragma once

#include "engine/engine_types.h"

#include <QString>

namespace qarn::engine {

class TRetireAccount;
class ICashActContrib;

// The contribution summary the description is written from.
struct TContribInfo {
    double PreTaxShareOfMax = 0;
    double ChangeYears = 0;
    TRetireActDepMethod DepMethod = TRetireActDepMethod::radmPercentOfPay;
    double DepPercent = 0;
    Money DepDollar;
    TSavingsActDepIncMethod IncMethod = TSavingsActDepIncMethod::sadimNone;
    double IncPercent = 0;
    double IncDollar = 0;
    double IncPercentage = 0;
    TSavingsActIncLimiitMethod IncLimitMethod = TSavingsActIncLimiitMethod::saditYears;
    int IncYears = 0;
    double MaxIncValue = 0;
    bool HasMaxContrib = false;
    double MaxContrib = 0;
    bool HasRoth = false;
    bool IsPreTax = false;
    bool UsesMaxContribMethod = false;
};

// Raises "Account %s [%s] does not support ICashActContrib" for an account without the view.
TContribInfo BuildContribInfo(TRetireAccount& aAccount);

// Empty for no account or one without the contribution view.
void DescribeCashActContrib(TRetireAccount* aAccount, QString& aText);

// "once", "twice", "three times" ... "one hundred times"; the digits beyond.
QString TimesPerYearText(int aCount);

} // namespace qarn::engine
