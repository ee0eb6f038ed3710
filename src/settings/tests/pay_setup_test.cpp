// Paycheck settings: check count by section, ordinal fall-backs, deduction lists, projection
// colours; and the hidden qualified-plan types.
#include "settings/pay_setup.h"

#include "plans/vocabulary/retire_fund_types.h"
#include "settings/qualified_plans_setup.h"

#include <gtest/gtest.h>

using namespace qarn::settings;
using qarn::core::MemIni;

namespace {

TEST(PaySetup, InitialCheckCountAndFallBacks)
{
    const struct {
        bool section;
        const char* stored;
        int expected;
    } cases[] = {{false, nullptr, 1}, {true, nullptr, 3}, {true, "7", 3}, {false, "7", 1}, {true, "2", 2}};
    for (const auto& c : cases) {
        MemIni ini;
        if (c.section)
            ini.WriteString("Paycheck", "Other", "x");
        if (c.stored)
            ini.WriteString(c.section ? "Paycheck" : "Paycheck2", "InitialCheckCount", c.stored);
        if (c.stored && c.section)
            ini.WriteString("Paycheck", "InitialCheckCount", c.stored);
        TPaySetup pay(nullptr);
        pay.LoadSettings(ini);
        EXPECT_EQ(pay.InitialCheckCount, c.expected);
    }
    MemIni ini;
    ini.WriteInteger("Paycheck", "PayGraphType", 5);
    ini.WriteInteger("Paycheck", "CostToWait", 9);
    ini.WriteString("Paycheck", "TSAType", "ira");
    TPaySetup pay(nullptr);
    pay.LoadSettings(ini);
    EXPECT_EQ(pay.GraphType, TPaycheckChartType::pctPie);
    EXPECT_EQ(pay.CostToWaitDisplay, TCostToWaitDisplayData::ctwddActValue);
    EXPECT_EQ(pay.TSA1TypeID, 9);
    MemIni empty;
    TPaySetup fresh(nullptr);
    fresh.LoadSettings(empty);
    EXPECT_EQ(fresh.CostToWaitDisplay, TCostToWaitDisplayData::ctwddActValueChangeDollar);
    MemIni saved;
    pay.SaveSettings(saved);
    EXPECT_FALSE(saved.ValueExists("Paycheck", "TSAType"));
}

TEST(PaySetup, DeductionListsAndProjectionColours)
{
    TPaySetup pay(nullptr);
    pay.Default125Items = QStringList{"50% plan + extra", "Dental=yes"};
    pay.Projection.UseDefaultCustomColors = false;
    pay.Projection.SetOtherActCount(3);
    pay.Projection.SetOtherActClrs(0, 11);
    pay.Projection.SetOtherActClrs(1, 22);
    pay.Projection.SetOtherActClrs(2, 33);
    pay.Projection.SetOtherActClrs(7, 99); // outside: ignored
    MemIni ini;
    pay.SaveSettings(ini);
    TPaySetup back(nullptr);
    back.LoadSettings(ini);
    EXPECT_EQ(back.Default125Items, pay.Default125Items);
    EXPECT_EQ(back.DefaultAfterTaxItems, TPaySetup::DefaultAfterTaxItemNames());
    EXPECT_EQ(back.Projection.OtherActCount(), 3);
    EXPECT_EQ(back.Projection.OtherActClrs(2), 33);
    EXPECT_EQ(back.Projection.OtherActClrs(3), 0);
    back.Projection.UseDefaultCustomColors = true;
    EXPECT_EQ(back.Projection.OtherActCount(), 9);
    EXPECT_EQ(back.Projection.OtherActClrs(9), 3830859);
    EXPECT_EQ(back.Projection.CTWColor(), 9387812);
}

TEST(QualifiedPlansSetup, HiddenTypesAndDefault)
{
    MemIni ini;
    ini.WriteInteger("QualifedPlans", "HIDDEN_COUNT", 3);
    ini.WriteInteger("QualifedPlans", "ITEM1", 2);
    ini.WriteInteger("QualifedPlans", "ITEM3", 0);
    TQualifiedPlansSetup q(nullptr);
    q.LoadSettings(ini);
    EXPECT_EQ(q.HiddenPlanIDs().Count(), 2);
    // Registry order: 401(k) (2), 403(b) (0), 457(b) (1), ...; IRA is not an employer plan.
    EXPECT_EQ(q.GetDefaultPlanID(), 1);
    q.HiddenPlanIDs().Clear();
    EXPECT_EQ(q.GetDefaultPlanID(), 2);
}

} // namespace
