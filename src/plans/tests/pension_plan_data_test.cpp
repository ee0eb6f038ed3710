// The plan model's front-door functions: date checks and texts, payout lists and lookup tables
// kept in plan text.
#include "plans/pension_plan_data.h"

#include "core/date_time.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/mem_ini.h"
#include "scripting/custom_calc_lookup_table.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::plans;

namespace {

core::DateTime day(int y, int m, int d) { return core::EncodeDate(y, m, d); }

TEST(PlanFrontDoor, DatesIdsAndTexts)
{
    struct Case {
        int y, m, d;
        bool valid;
    } transfer[] = {{1988, 6, 30, true}, {1998, 12, 31, true}, {1988, 7, 1, false}, {1998, 6, 30, false}, {1987, 7, 1, true}};
    for (const auto& c : transfer)
        EXPECT_EQ(GetFERTransferDateValid(day(c.y, c.m, c.d)), c.valid) << c.y << "-" << c.m << "-" << c.d;

    TPensionPlan plan;
    plan.DOEStarting = static_cast<int>(day(2023, 3, 1).serial());
    const QString before = GetPensionPlanDOEWarningMsg(&plan, day(2023, 2, 15));
    EXPECT_EQ(before,
              QStringLiteral("Warning: Retirement plan expects a date of employment after %1.").arg(core::DateToStr(day(2023, 2, 28))));
    EXPECT_TRUE(GetPensionPlanDOEWarningMsg(&plan, day(2023, 3, 1)).isEmpty());
    plan.DOEEnding = static_cast<int>(day(2024, 1, 1).serial());
    EXPECT_TRUE(GetPensionPlanDOEWarningMsg(&plan, day(2025, 1, 1)).contains(QLatin1String("between")));
    EXPECT_TRUE(GetPensionPlanDOEWarningMsg(nullptr, day(2025, 1, 1)).isEmpty());

    EXPECT_TRUE(IsCustomPlanID(10000000));
    EXPECT_FALSE(IsCustomPlanID(9999999));
    EXPECT_TRUE(TPensionPlan::IsCustomPlan(99999999));
    EXPECT_FALSE(TPensionPlan::IsCustomPlan(100000000));
    EXPECT_TRUE(GetIsFederalPlan(441) && GetIsCSRSOffset(441) && !GetIsCSRSOffset(440));
    TDCPlan dc;
    dc.PlanID = 440;
    EXPECT_FALSE(dc.IsFederalPlan());
    EXPECT_EQ(TPensionPlanData::GetStateName(35), QStringLiteral("Ohio"));
    EXPECT_EQ(TPensionPlanData::GetStateName(77), QStringLiteral("Unknown State ID: 77"));
    EXPECT_EQ(GetLifeExpectMethodDescrip(TLifeExpectMethod::lemIRSTablesPlusYears, 2.5), QStringLiteral("IRS Tables plus 2y 6m"));
    EXPECT_THROW(GetLifeExpectMethodDescrip(static_cast<TLifeExpectMethod>(9), 0), core::EQARNError);

    const auto all = LoadPayoutMethodItems({});
    ASSERT_EQ(all.size(), 11u);
    EXPECT_EQ(all[10], (std::pair<QString, int>{QStringLiteral("Market Responsive"), 10}));
    EXPECT_EQ(LoadPayoutMethodItems({TRetirePayoutMethod::rpmInterest}).front().first, QStringLiteral("Retain Principal"));
}

TEST(PlanFrontDoor, LookupTablesInPlanText)
{
    scripting::TCustomCalcLookupTables tables;
    scripting::TCustomCalcLookupTable* t = tables.Add(QStringLiteral("Factors"));
    t->XAxis.Values.SetCommaText(QStringLiteral("55,60"));
    t->YAxis.Values.SetCommaText(QStringLiteral("10,20"));
    t->Notes = QStringLiteral("Line one\nline two");
    t->InitTable();
    t->SetValueByIndex(0, 0, 0.625);
    t->SetValueByIndex(1, 1, 1.0 / 3);
    core::MemIni ini;
    TPensionPlanData::SaveLookupTables(ini, QStringLiteral("PensionLookupTables"), tables);
    scripting::TCustomCalcLookupTables back;
    TPensionPlanData::LoadLookupTables(ini, QStringLiteral("PensionLookupTables"), back);
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back.Items(0)->Notes, t->Notes);
    EXPECT_DOUBLE_EQ(back.Items(0)->GetValueByIndex(1, 1), 1.0 / 3);
    EXPECT_FALSE(back.Items(0)->GetValidByIndex(0, 1));

    core::MemIni three;
    three.SetText(QStringLiteral("[T]\r\nCount=3\r\n[T_0]\r\nName=A\r\n[T_1]\r\nName=a\r\n[T_2]\r\nNumDecimals=1\r\n"));
    TPensionPlanData::LoadLookupTables(three, QStringLiteral("T"), back);
    EXPECT_EQ(back.Count(), 1);
}

} // namespace
