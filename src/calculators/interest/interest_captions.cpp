// The interest calculator's wording by illustration type.
#include "calculators/interest/interest_captions.h"

#include "core/errors.h"

namespace qarn::calculators::interest {

using F = TIntCalcCalculateInterestField;
using T = TIntCalcTypeOfFund;

namespace {
// Accumulation & distribution reads the accumulation column of the three-entry tables.
int vocab(T aType) { return aType == T::tofDistributions ? 1 : aType == T::tofLoan ? 2 : 0; }
QString pick(T aType, const char* accum, const char* dist, const char* loan)
{
    const char* v[] = {accum, dist, loan};
    return QString::fromLatin1(v[vocab(aType)]);
}
} // namespace

TIntCalcCaptions InputCaptions(T aType)
{
    TIntCalcCaptions c;
    c.InputGroup = aType == T::tofDistributions ? QStringLiteral("Distribution Values")
                   : aType == T::tofLoan        ? QStringLiteral("Loan Values")
                                                : QStringLiteral("Accumulation Values");
    c.PresentValue = pick(aType, "Current Account Value", "Current Account Value", "Loan Value");
    c.DepositType = pick(aType, "Type of Deposit", "Type of Distribution", "Type of Payment");
    c.LevelItem = pick(aType, "Level Deposits", "Level Withdrawals", "Level Payments");
    c.DepositGroup = pick(aType, "Deposits", "Distributions", "Payments");
    c.Timing = pick(aType, "Deposits made at", "Distributions made at", "Payments made at");
    c.FutureValue = pick(aType, "Account Value", "Final Account Value", "Balloon Payment");
    c.PerYear = pick(aType, "Deposits per Year", "Distributions per Year", "Payments per Year");
    c.Amount = pick(aType, "Deposit Amount", "Distribution Amount", "Payment Amount");
    c.Noun = pick(aType, "Deposit", "Distribution", "Payment");
    return c;
}

QString IncreaseCaption(T aType, TIntCalcDepIncMethod aMethod)
{
    if (aMethod == TIntCalcDepIncMethod::dtPercentPaycheck)
        return QStringLiteral("Annual Raise");
    return QStringLiteral("Annual Increase %1 %2")
        .arg(aMethod == TIntCalcDepIncMethod::dtIncDollar ? QStringLiteral("per") : QStringLiteral("in"), InputCaptions(aType).Noun);
}

QString CalculateFieldCaption(T aType, F aField)
{
    switch (aField) {
    case F::cifPresentValue: return pick(aType, "Current Value", "Current Value", "Loan Value");
    case F::cifInterestRate: return QStringLiteral("Interest Rate");
    case F::cifNumOfYears: return QStringLiteral("Number of Years");
    case F::cifFutureValue: return pick(aType, "Future Value", "Future Value", "Balloon Payment");
    case F::cifNumDepPerYear: return pick(aType, "Deposits Per Year", "Withdraws Per Year", "Payments Per Year");
    case F::cifAmountOfDeposit: return pick(aType, "Deposit Amount", "Withdrawal Amount", "Payment Amount");
    case F::cifDepositInc: return pick(aType, "Deposit Increase", "Withdrawal Increase", "Payment Increase");
    }
    return {};
}

std::vector<std::pair<F, QString>> CalculateFieldItems(T aType, TIntCalcDepIncMethod aMethod)
{
    std::vector<std::pair<F, QString>> items;
    for (F f : {F::cifPresentValue, F::cifInterestRate, F::cifNumOfYears, F::cifNumDepPerYear, F::cifAmountOfDeposit, F::cifDepositInc,
                F::cifFutureValue}) {
        if (f == F::cifDepositInc && aMethod != TIntCalcDepIncMethod::dtIncPercent && aMethod != TIntCalcDepIncMethod::dtIncDollar)
            continue;
        items.emplace_back(f, CalculateFieldCaption(aType, f));
    }
    return items;
}

QString ReportTitle(T aType)
{
    switch (aType) {
    case T::tofFutureValue: return QStringLiteral("Hypothetical Future Value Illustration");
    case T::tofDistributions: return QStringLiteral("Hypothetical Distribution Illustration");
    case T::tofLoan: return QStringLiteral("Hypothetical Loan Illustration");
    case T::tofAccumAndDist: break;
    }
    return QStringLiteral("Accumulation and Distribution");
}

QString AnnualColumnCaption(T aType) { return pick(aType, "Annual Deposits", "Annual Distributions", "Annual Payments"); }
QString AmountColumnCaption(T aType) { return pick(aType, "Deposit Amount", "Distribution Amount", "Payment Amount"); }
QString AccumulatedColumnCaption(T aType)
{
    return pick(aType, "Accumulated Deposits", "Accumulated Distributions", "Accumulated Payments");
}

QString CoverTitleOf(T aType)
{
    switch (aType) {
    case T::tofFutureValue: return QStringLiteral("Hypothetical Accumulation Report");
    case T::tofDistributions: return QStringLiteral("Hypothetical Distribution Report");
    case T::tofLoan: return QStringLiteral("Hypothetical Loan Report");
    case T::tofAccumAndDist: return QStringLiteral("Hypothetical Accum. & Dist. Report");
    }
    throw core::EQARNError(QStringLiteral("Unknown illustration type TfrmChildInterest.GetCoverTitle"));
}

QString IllustrationName(T aType)
{
    switch (aType) {
    case T::tofDistributions: return QStringLiteral("Distribution Illustration");
    case T::tofLoan: return QStringLiteral("Loan Payment Illustration");
    default: return {};
    }
}

} // namespace qarn::calculators::interest
