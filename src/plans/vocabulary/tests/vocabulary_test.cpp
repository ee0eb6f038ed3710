// Vocabulary helpers, constant sets and the ordinal rules of stored enumerations.
#include "plans/vocabulary/vocabulary.h"

#include "core/clock.h"
#include "core/date_time.h"

#include <gtest/gtest.h>

using namespace qarn::plans;

namespace {

TEST(Vocabulary, EnumerationsKeepTheirOrdinalsAndTexts)
{
    EXPECT_EQ(EnumCount<TRetirePayoutMethod>(), 11);
    EXPECT_EQ(Ord(TRetirePayoutMethod::rpmMarketResponsive), 10);
    EXPECT_EQ(VocabText(TRetirePayoutMethodTexts, TRetirePayoutMethod::rpmInterest), "Retain Principal");
    EXPECT_EQ(VocabText(TSavingsDistStartMethodsTexts, TSavingsDistStartMethods::sdsm59Half), QString::fromUtf8("59\u00bd"));
    EXPECT_EQ(VocabText(TDBPopupOptionTextTexts, TDBPopupOptionText::dbpotPopup), "\"Pop-Up\"");
    EXPECT_EQ(VocabText(TLifeExpectDisplayOptionShortTexts, TLifeExpectDisplayOption::ledoNumYears), "Life Expectancy (Years)");
    EXPECT_EQ(EnumCount<TCustomPensionCalcTypes>(), 25);
    EXPECT_STREQ(TCustomPensionCalcTypesRoutines[13], "InitializePlan");
    EXPECT_EQ(cactmCalendarYear, 2);
    EXPECT_EQ(EnumFromOrdinal(11, TRetirePayoutMethod::rpmAsNeeded), TRetirePayoutMethod::rpmAsNeeded);
    EXPECT_EQ(EnumFromOrdinal(-1, TRetirePayoutMethod::rpmAsNeeded), TRetirePayoutMethod::rpmAsNeeded);
    EXPECT_EQ(EnumFromOrdinal(3, TRetirePayoutMethod::rpmAsNeeded), TRetirePayoutMethod::rpmAmortizeNoInflation);
}

TEST(Vocabulary, ConstantSets)
{
    EXPECT_TRUE(DB_ACT_CUSTOM_CALCS.Contains(TCustomPensionCalcTypes::cpcAfterCalcPrePenalty));
    EXPECT_FALSE(DB_ACT_CUSTOM_CALCS.Contains(TCustomPensionCalcTypes::cpcValuesChanged));
    EXPECT_EQ(DB_ACT_CUSTOM_CALCS.Count(), 23);
    EXPECT_EQ(RETIRE_INCOME_EVENTS_ALL.Count(), 6);
    EXPECT_TRUE(EXCLUDED_PAYOUT_METHODS.Contains(TRetirePayoutMethod::rpmTSPAnnuity));
}

TEST(Vocabulary, Helpers)
{
    qarn::core::FixedClock clock(qarn::core::EncodeDate(2026, 6, 1));
    EXPECT_EQ(GetRaiseOffsetYear(TPreRetireRaiseMethod::prrmEveryYear, true), 0);
    EXPECT_EQ(GetRaiseOffsetYear(TPreRetireRaiseMethod::prrmWaitUntilDate, true), 0);
    EXPECT_EQ(GetRaiseOffsetYear(TPreRetireRaiseMethod::prrmEveryOtherYear, true), 2028);
    EXPECT_EQ(GetRaiseOffsetYear(TPreRetireRaiseMethod::prrmEveryOtherYear, false), 2027);
    const struct {
        int year, years, months;
    } ages[] = {{1937, 65, 0}, {1938, 65, 2}, {1942, 65, 10}, {1943, 66, 0}, {1955, 66, 2}, {1959, 66, 10}, {1960, 67, 0}};
    for (const auto& a : ages) {
        int y = 0, m = 0;
        GetFullRetireAgeByBirthYear(a.year, y, m);
        EXPECT_EQ(y, a.years) << a.year;
        EXPECT_EQ(m, a.months) << a.year;
    }
    EXPECT_EQ(GetAnnualIncMethodFromSet({}), TSavingsActDepIncMethod::sadimNone);
    EXPECT_EQ(GetAnnualIncMethodFromSet({TSavingsActDepIncMethod::sadimCustomize, TSavingsActDepIncMethod::sadimIncContribPercent}),
              TSavingsActDepIncMethod::sadimIncContribPercent);
    EXPECT_EQ(GetAnnualIncMethodsFromID(7), TSavingsActDepIncMethodSet{TSavingsActDepIncMethod::sadimNone});
}

} // namespace
