// The balance a defined-benefit income would need at retirement: the bisection over a level
// income, the rates ordered, bounded by the total, and nothing needed when no month is paid.
#include "core/date_time.h"
#include "engine/pension/db_account_options.h"
#include "quickgap/db_plan_value_data.h"

#include <gtest/gtest.h>

namespace qarn::quickgap {
namespace {

using core::Money;

engine::TPensionMonthlyValuesList levelPlanIncome(int aMonths, double aIncome)
{
    engine::TPensionMonthlyValuesList list;
    core::DateTime d = core::EncodeDate(2030, 1, 31);
    for (int m = 0; m < aMonths; ++m) {
        list.Add(d, core::DaysInAMonth(core::YearOf(d), core::MonthOf(d)), core::IsLeapYear(core::YearOf(d)), 65, 63,
                 Money::fromDouble(aIncome));
        d = core::IncMonth(d, 1);
    }
    return list;
}

TEST(DBPlanValue, TheBalanceNeededFallsWithTheRateAndStaysBelowTheTotal)
{
    const engine::TPensionMonthlyValuesList months = levelPlanIncome(13, 1000);
    const Money total = Money::fromDouble(13000);
    const Money at3 = TdmDBCalcDBPlanValue::CalcBalanceNeeded(months, 3, 12, total);
    const Money at4 = TdmDBCalcDBPlanValue::CalcBalanceNeeded(months, 4, 12, total);
    const Money at5 = TdmDBCalcDBPlanValue::CalcBalanceNeeded(months, 5, 12, total);
    EXPECT_LT(at3, Money::fromDouble(12000)) << "twelve paid months, less their growth";
    EXPECT_GT(at3, Money::fromDouble(11500));
    EXPECT_GT(at3, at4);
    EXPECT_GT(at4, at5);
    EXPECT_LE(at3, total);
    EXPECT_EQ(TdmDBCalcDBPlanValue::CalcBalanceNeeded(months, 3, 0, Money::fromDouble(1000)), Money())
        << "only the first month: nothing to pay from the balance";
}

} // namespace
} // namespace qarn::quickgap
