// One run of the interest calculator over the stored row.
#include "calculators/interest/interest_run.h"

#include "calculators/hypothetical_return/hypothetical_return_class.h"
#include "calculators/interest/interest_captions.h"
#include "core/format.h"
#include "core/number_text.h"
#include "db/db_dataset.h"

#include <cmath>

namespace qarn::calculators::interest {

using F = TIntCalcCalculateInterestField;
using M = TIntCalcDepIncMethod;
using T = TIntCalcTypeOfFund;
namespace hr = hypothetical_return;

namespace {
db::TDBField field(db::TDBDataset& ds, const char* name) { return ds.FieldByName(QString::fromLatin1(name)); }
double num(db::TDBDataset& ds, const char* name) { return field(ds, name).AsFloat(); }
int whole(db::TDBDataset& ds, const char* name) { return field(ds, name).IsNull() ? 0 : field(ds, name).AsInteger(); }

// Writes a column only when it is empty or changes (floats by more than 0.0001).
void setFloat(db::TDBDataset& ds, const char* name, double value)
{
    db::TDBField f = field(ds, name);
    if (!f.IsNull() && std::fabs(f.AsFloat() - value) <= 0.0001)
        return;
    if (ds.State() == db::TDataSetState::dsBrowse)
        ds.Edit();
    f.SetAsFloat(value);
}
void setInt(db::TDBDataset& ds, const char* name, int value)
{
    db::TDBField f = field(ds, name);
    if (!f.IsNull() && f.AsInteger() == value)
        return;
    if (ds.State() == db::TDataSetState::dsBrowse)
        ds.Edit();
    f.SetAsInteger(value);
}
QString money(double v) { return core::FormatFloat(QStringLiteral("$#,0.00;($#,0.00)"), v); }
M method(int id) { return id >= 0 && id <= 3 ? static_cast<M>(id) : M::dtLevel; }
TDepositsOccur timing(db::TDBDataset& ds, const char* name)
{
    // A missing timing counts as the beginning of the period.
    return field(ds, name).IsNull() || field(ds, name).AsInteger() == 1 ? TDepositsOccur::doBeginningOfPeriod
                                                                        : TDepositsOccur::doEndOfPeriod;
}
} // namespace

T TypeOfFund(db::TDBDataset& aRow)
{
    const int t = whole(aRow, "TypeOfFund_ID");
    return t >= 0 && t <= 3 ? static_cast<T>(t) : T::tofFutureValue;
}
M DepositMethod(db::TDBDataset& aRow) { return method(whole(aRow, "DepositType_ID")); }
M DistributionMethod(db::TDBDataset& aRow) { return method(whole(aRow, "DepositTypeDist_ID")); }

F CalcFieldOf(db::TDBDataset& aRow)
{
    if (TypeOfFund(aRow) == T::tofAccumAndDist)
        return F::cifFutureValue;
    const int c = whole(aRow, "Calculation_ID");
    return c >= 0 && c <= 6 ? static_cast<F>(c) : F::cifFutureValue;
}

TIntCalcDistCalcOption DistCalcFieldOf(db::TDBDataset& aRow)
{
    return whole(aRow, "DistCalcField_ID") == 1 ? TIntCalcDistCalcOption::icdcoFutureValue : TIntCalcDistCalcOption::icdcoPayment;
}

void AssignAccountInputs(db::TDBDataset& aRow, bool aUseTaxRate, TIntCalcClass& aCalc)
{
    const T type = TypeOfFund(aRow);
    aCalc.CalcType = type == T::tofDistributions || type == T::tofLoan ? TIntCalcType::ictDist : TIntCalcType::ictAccum;
    aCalc.IsLoan = type == T::tofLoan;
    aCalc.CurrentValue = Money::fromDouble(num(aRow, "PresentValue"));
    aCalc.IntRate = num(aRow, "InterestRate");
    aCalc.NumYears = num(aRow, "NumberOfYears");
    aCalc.DepIncMethod = DepositMethod(aRow);
    aCalc.DepIncValue = num(aRow, "IncreaseInDeposit");
    aCalc.FutureValue = Money::fromDouble(num(aRow, "FutureValue"));
    aCalc.DepPerYear = std::max(0, whole(aRow, "DepositsAYear"));
    aCalc.DepOccur = timing(aRow, "DepositsOccur_ID");
    aCalc.TaxRate = aUseTaxRate ? num(aRow, "TaxRate") : 0.0;
    // The deposit counts only with deposits per year, or when their number is solved.
    double amount = aCalc.DepPerYear > 0 || CalcFieldOf(aRow) == F::cifNumDepPerYear ? num(aRow, "AmountOfDeposit") : 0.0;
    if (aCalc.DepIncMethod == M::dtPercentPaycheck)
        amount = core::Money::fromDouble(amount * num(aRow, "PercentOfIncome") / 100).toDouble();
    aCalc.DepValue = Money::fromDouble(amount);
}

TIntCalcOutcome CalculateValues(db::TDBDataset& aRow, bool aUseTaxRate, TIntCalcClass& aCalc)
{
    const F f = CalcFieldOf(aRow);
    const T type = TypeOfFund(aRow);
    AssignAccountInputs(aRow, aUseTaxRate, aCalc);
    TIntCalcOutcome out;
    out.Label = QStringLiteral("Calculated ") + CalculateFieldCaption(type, f);
    QString error;
    const core::Variant result = aCalc.CalcField(f, error);
    if (!error.isEmpty()) {
        out.Value = QStringLiteral("N/A");
        out.Heading = QStringLiteral("Calculation Error");
        out.Error = error;
        return out;
    }
    out.Ok = true;
    const double v = result.toDouble();
    switch (f) {
    case F::cifPresentValue:
        out.Value = money(v);
        setFloat(aRow, "PresentValue", v);
        break;
    case F::cifInterestRate:
        out.Value = core::TrimmedPercent(v, 4);
        setFloat(aRow, "InterestRate", std::round(v * 10000) / 10000);
        break;
    case F::cifNumOfYears:
        out.Value = core::TrimmedValue(v, 4);
        setFloat(aRow, "NumberOfYears", std::round(v * 10000) / 10000);
        break;
    case F::cifFutureValue: out.Value = money(v); break;
    case F::cifNumDepPerYear:
        out.Value = QString::number(static_cast<int>(v));
        setInt(aRow, "DepositsAYear", static_cast<int>(v));
        break;
    case F::cifAmountOfDeposit:
        out.Value = money(v);
        setFloat(aRow, "AmountOfDeposit", v);
        break;
    case F::cifDepositInc:
        out.Value = aCalc.DepIncMethod == M::dtIncPercent ? core::TrimmedPercent(v, 4) : money(v);
        setFloat(aRow, "IncreaseInDeposit", v);
        break;
    }
    if (f != F::cifFutureValue)
        setFloat(aRow, "FutureValue", aCalc.FutureValue.toDouble());
    return out;
}

TIntCalcOutcome CalculateValuesDist(db::TDBDataset& aRow, bool aUseTaxRate, const TIntCalcClass& aCalc1, TIntCalcClass& aDist)
{
    aDist.CalcType = TIntCalcType::ictDist;
    aDist.IsLoan = false;
    aDist.CurrentValue = aCalc1.FutureValue;
    aDist.NumYears = num(aRow, "NumberOfYearsDist");
    const int perYear = whole(aRow, "DepositsAYearDist");
    aDist.DepPerYear = perYear <= 0 ? 1 : perYear;
    aDist.IntRate = num(aRow, "InterestRateDist");
    aDist.DepValue = Money::fromDouble(num(aRow, "AmountOfDepositDist"));
    aDist.DepIncMethod = DistributionMethod(aRow) == M::dtPercentPaycheck ? M::dtLevel : DistributionMethod(aRow);
    aDist.DepIncValue = num(aRow, "IncreaseInDepositDist");
    aDist.DepOccur = timing(aRow, "DepositsOccurDist_ID");
    aDist.TaxRate = aUseTaxRate ? num(aRow, "TaxRateDist") : 0.0;
    aDist.FutureValue = Money::fromDouble(num(aRow, "FutureValueDist"));
    const bool payment = DistCalcFieldOf(aRow) == TIntCalcDistCalcOption::icdcoPayment;
    TIntCalcOutcome out;
    out.Label = QStringLiteral("Calculated ") + (payment ? QStringLiteral("Withdrawal Amount") : QStringLiteral("Future Value"));
    QString error;
    const core::Variant result = aDist.CalcField(payment ? F::cifAmountOfDeposit : F::cifFutureValue, error);
    if (!error.isEmpty()) {
        out.Value = QStringLiteral("N/A");
        out.Heading = QStringLiteral("Error in Distribution Calculation");
        out.Error = error;
        return out;
    }
    out.Ok = true;
    out.Value = money(result.toDouble());
    return out;
}

void AssignHypotheticalInputs(db::TDBDataset& aRow, const TIntCalcClass& aCalc1, hr::THypotheticalReturnClass& aFirst,
                              hr::THypotheticalReturnClass& aSecond)
{
    const T type = TypeOfFund(aRow);
    auto occur = [](TDepositsOccur o) {
        return o == TDepositsOccur::doBeginningOfPeriod ? hr::TDepositsOccur::doBeginningOfPeriod : hr::TDepositsOccur::doEndOfPeriod;
    };
    aFirst.BeginUpdate();
    aFirst.SetCalcType(type == T::tofFutureValue    ? hr::THypotheticalCalcType::hctFutureValue
                       : type == T::tofAccumAndDist ? hr::THypotheticalCalcType::hctAccumAndDist
                                                    : hr::THypotheticalCalcType::hctPresentValue);
    aFirst.SetNumYears(aCalc1.NumYears);
    aFirst.SetStartingValue(aCalc1.CurrentValue.toDouble());
    aFirst.SetDepPerYear(aCalc1.DepPerYear);
    aFirst.SetDeposit(std::fabs(aCalc1.DepValue.toDouble()));
    aFirst.SetDepOccur(occur(aCalc1.DepOccur));
    const M m = aCalc1.DepIncMethod;
    aFirst.SetAllowDepInc(m != M::dtLevel);
    aFirst.SetAnnualPercentIncInDep(m == M::dtIncPercent || m == M::dtPercentPaycheck ? aCalc1.DepIncValue : 0.0);
    aFirst.SetAnnualDollarIncInDep(m == M::dtIncDollar ? aCalc1.DepIncValue : 0.0);
    aFirst.SetAnnualFeeDollar(0);
    aFirst.SetAnnualFeePercent(2);
    aFirst.SetRate(aCalc1.IntRate);
    aFirst.EndUpdate();
    if (type != T::tofAccumAndDist)
        return;
    const M dm = DistributionMethod(aRow);
    aSecond.BeginUpdate();
    aSecond.SetNumYears(num(aRow, "NumberOfYearsDist"));
    aSecond.SetStartingValue(aFirst.FutureValue());
    aSecond.SetDepPerYear(std::max(1, whole(aRow, "DepositsAYearDist")));
    aSecond.SetDeposit(std::fabs(num(aRow, "AmountOfDepositDist")));
    aSecond.SetDepOccur(occur(timing(aRow, "DepositsOccurDist_ID")));
    aSecond.SetAllowDepInc(dm != M::dtLevel);
    aSecond.SetAnnualPercentIncInDep(dm == M::dtIncPercent ? num(aRow, "IncreaseInDepositDist") : 0.0);
    aSecond.SetAnnualDollarIncInDep(dm == M::dtIncDollar ? num(aRow, "IncreaseInDepositDist") : 0.0);
    aSecond.SetRate(num(aRow, "InterestRateDist"));
    aSecond.EndUpdate();
}

} // namespace qarn::calculators::interest
