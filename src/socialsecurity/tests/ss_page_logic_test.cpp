// The page rules of the Social Security window that need no display: earnings years and their
// INI section, the person page's parts and errors, picking scenarios, and the captions.
#include "socialsecurity/ss_page_logic.h"

#include "core/mem_ini.h"
#include "socialsecurity/ss_calcs.h"
#include "support/ss_fixture.h"

#include <gtest/gtest.h>

using namespace qarn::socialsecurity;
using namespace qarn::socialsecurity::testing;

TEST(SSPageLogic, EarningsYearsAreKeptInsideTheRecord)
{
    // min 1976, max 2030 (born 1960).
    struct Case {
        int start, end, wantStart, wantEnd;
    } cases[] = {
        {1980, 2020, 1980, 2020}, {2031, 2020, 2031, 2020}, // start = max + 1 is accepted
        {2032, 2020, 1976, 2020}, {1980, 1976, 1980, 2030}, // end = min is replaced by max
        {-1, -1, 1976, 2030},                               // empty editors
    };
    const TSSEarningsYears span = EarningsMinMaxYear(1960);
    EXPECT_EQ(span.Start, 1976);
    EXPECT_EQ(span.End, 2030);
    for (const Case& c : cases) {
        const TSSEarningsYears got = FixEarningsYears({c.start, c.end}, span.Start, span.End);
        EXPECT_EQ(got.Start, c.wantStart) << c.start;
        EXPECT_EQ(got.End, c.wantEnd) << c.end;
    }
}

TEST(SSPageLogic, EarningsSectionSkipsOddKeysAndRoundTrips)
{
    qarn::core::MemIni ini;
    ini.SetText(QStringLiteral("[Client_EEEarnings]\n1899=100\n1990=25000.5\n1991=-4\n2200=7\nabc=9\n2000=0\n"));
    TSSPerson person(TClientSpouse::csClient);
    TSSAnnualEarnings earnings(&person);
    LoadEarningsSection(ini, TClientSpouse::csClient, earnings);
    ASSERT_EQ(earnings.Count(), 2);
    EXPECT_EQ(earnings.IncomeByYear(1990), M(25000.5));
    EXPECT_EQ(earnings.IncomeByYear(2000), M(0));

    qarn::core::MemIni out;
    SaveEarningsSection(out, TClientSpouse::csSpouse, earnings);
    EXPECT_EQ(out.ReadFloat(QStringLiteral("Spouse_EEEarnings"), QStringLiteral("1990"), -1), 25000.5);
    EXPECT_FALSE(out.SectionExists(QStringLiteral("Client_EEEarnings")));
}

TEST(SSPageLogic, PersonPagePartsFollowTheBenefitMethod)
{
    struct Case {
        TSSBenefitMethod method;
        bool pia, piaLine, calculated, current, earnings, pay;
    } cases[] = {
        {TSSBenefitMethod::ssbmProjectedValue, true, false, true, false, false, true},
        {TSSBenefitMethod::ssbmHistoricalIncome, false, true, true, false, true, false},
        {TSSBenefitMethod::ssbmMonthlyIncome, true, false, false, true, false, false},
        {TSSBenefitMethod::ssbmNone, true, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        const TSSPersonPageParts p = PersonPageParts(c.method, false, false, 0);
        EXPECT_EQ(p.PIAEditor, c.pia) << Ord(c.method);
        EXPECT_EQ(p.CalculatedPIALine, c.piaLine) << Ord(c.method);
        EXPECT_EQ(p.CalculatedBenefits, c.calculated) << Ord(c.method);
        EXPECT_EQ(p.CurrentBenefit, c.current) << Ord(c.method);
        EXPECT_EQ(p.Earnings, c.earnings) << Ord(c.method);
        EXPECT_EQ(p.PayInputs, c.pay) << Ord(c.method);
    }
}

TEST(SSPageLogic, ErrorTextNumbersSeveralErrors)
{
    TSSErrors errors;
    errors.Add(TClientSpouse::csClient, QStringLiteral("A"));
    errors.Add(TClientSpouse::csSpouse, QStringLiteral("B"));
    errors.Add(TClientSpouse::csClient, QStringLiteral("C"));
    const TSSErrorText client = PersonErrorText(errors, TClientSpouse::csClient);
    EXPECT_EQ(client.Header, "Errors:");
    EXPECT_EQ(client.Text, "1) A\n2) C");
    const TSSErrorText spouse = PersonErrorText(errors, TClientSpouse::csSpouse);
    EXPECT_EQ(spouse.Header, "Error:");
    EXPECT_EQ(spouse.Text, "B");
    EXPECT_FALSE(PersonErrorText(TSSErrors(), TClientSpouse::csClient).Visible());
}

TEST(SSPageLogic, PicksGetIdentifiersAndUnpickingClearsScenarioTags)
{
    qarn::core::FixedClock clock(TestToday());
    auto data = MakeData({D(1964, 3, 20), 2000, 90});
    TSSScenario a(data.get(), {}, {}), b(data.get(), {}, {}), c(data.get(), {}, {});
    b.ID = 4;
    b.TagName = QStringLiteral("Scenario 2");
    c.ID = 5;
    c.TagName = QStringLiteral("Retire early");
    std::vector<TSSPickRecord> records{{&a, true, -1}, {&b, false, 4}, {&c, false, 5}};
    int next = 7;
    EXPECT_TRUE(AssignSaveIDs(records, [&] { return next++; }));
    EXPECT_EQ(a.ID, 7);
    EXPECT_EQ(records[0].ShownID, 7);
    EXPECT_EQ(b.ID, -1);
    EXPECT_TRUE(b.TagName.isEmpty());
    EXPECT_EQ(c.TagName, "Retire early");
    EXPECT_EQ(records[2].ShownID, -1);
    EXPECT_FALSE(AssignSaveIDs(records, [&] { return next++; })); // nothing changes twice
    EXPECT_EQ(PickLimitWarning(), "Only 5 scenarios can be selected for comparison.");
}

TEST(SSPageLogic, InstantSelectsStopAtTheLimitInTickedOrder)
{
    TSSQuickSelectManager m;
    const TSSQuickSelects& q = m.QuickSelects();
    for (int i = 0; i < q.Count(); ++i)
        q[i]->Tag = 10 + Ord(q[i]->SelectType());
    q.ByType(TSSQuickSelectType::qstLatest)->Tag = -1; // picked nothing
    const std::vector<int> order{Ord(TSSQuickSelectType::qstHighest), Ord(TSSQuickSelectType::qstLatest),
                                 Ord(TSSQuickSelectType::qstEarliest), Ord(TSSQuickSelectType::qstLowest)};
    EXPECT_EQ(InstantSelectPicks(order, m, 3), (std::vector<int>{10 + Ord(TSSQuickSelectType::qstHighest), 10}));
    EXPECT_EQ(InstantSelectPicks(order, m, 0).size(), 3u);
    EXPECT_TRUE(InstantSelectPicks(order, m, 5).empty());
}

TEST(SSPageLogic, QuickSelectMenuAndCaptions)
{
    using Q = TSSQuickSelectType;
    const auto none = TSSCompareIncomeMethod::sscaNone;
    EXPECT_TRUE(QuickSelectItemVisible(Q::qstClientFRA, none, false));
    EXPECT_FALSE(QuickSelectItemVisible(Q::qstClientSpouseFRA, none, false));
    EXPECT_TRUE(QuickSelectItemVisible(Q::qstClientSpouseFRA, none, true));
    EXPECT_FALSE(QuickSelectItemVisible(Q::qstHighestReal, none, true));
    EXPECT_TRUE(QuickSelectItemVisible(Q::qstHighestInvestment, TSSCompareIncomeMethod::sscaLumpSumInvestment, false));

    TSocialSecurityData data;
    data.Client().SetFirstName(QStringLiteral("Bob"));
    data.Spouse().SetFirstName(QStringLiteral("Ann"));
    EXPECT_EQ(SSAxisCaption(TBottomAxisType::batAges, data), "Bob's Age");
    data.IncludeSpouse = true;
    EXPECT_EQ(SSAxisCaption(TBottomAxisType::batAges, data), "Bob/Ann's Age");
    EXPECT_EQ(SSAxisCaption(TBottomAxisType::batCalendarYear, data), "Calendar Year");

    struct Case {
        int type;
        TSSCompareIncomeMethod analysis;
        TSSLeftAxisType vert;
        const char* title;
    } cases[] = {
        {0, none, TSSLeftAxisType::sslatAverage, "Average Monthly Income"},
        {0, none, TSSLeftAxisType::sslatAnnual, "Annual Income"},
        {1, none, TSSLeftAxisType::sslatAverage, "Total Lifetime Income"},
        {2, TSSCompareIncomeMethod::sscaTimeValueMoney, TSSLeftAxisType::sslatAverage, "Total Income in Today's Dollars"},
        {2, TSSCompareIncomeMethod::sscaLumpSumInvestment, TSSLeftAxisType::sslatAverage, "Equivalent Investment Today"},
        {3, none, TSSLeftAxisType::sslatAverage, "Total Accumulated Income"},
        {7, none, TSSLeftAxisType::sslatAverage, "Unassigned"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareLeftAxisTitle(c.type, c.analysis, c.vert), QString::fromLatin1(c.title)) << c.type;
    EXPECT_EQ(TimeValueCaption(TSSCompareIncomeMethod::sscaLumpSumInvestment), "Today's Investment");
    EXPECT_TRUE(TimeValueCaption(none).isEmpty());

    // Without a spouse: no total, no spouse column; with nothing chosen the client column shows.
    const TSSBandColumns single = CompareBandColumns(false, true, false, false);
    EXPECT_TRUE(single.Client);
    EXPECT_FALSE(single.Total);
    EXPECT_FALSE(single.Spouse);
    const TSSBandColumns couple = CompareBandColumns(true, true, true, true);
    EXPECT_TRUE(couple.Spouse && couple.Total && couple.Accumulated);
}

// The grid's age is the age attained in the month, as the claiming actions read it (20 CFR
// 404.2(c)(4): the day before the birthday): born 1 January 1980, 70 in December 2049, the month
// "At 70 (Dec 2049)" files in; born 10 March 1964, 67y 1m in April 2031.
TEST(SSPageLogic, TheGridsAgeIsTheAgeAttainedInTheMonth)
{
    TSSPerson born1st(TClientSpouse::csClient), born10th(TClientSpouse::csClient);
    born1st.SetDOB(D(1980, 1, 1));
    born10th.SetDOB(D(1964, 3, 10));
    EXPECT_EQ(GridAgeText(born1st, D(2049, 12, 11)), QStringLiteral("70y"));
    EXPECT_EQ(GridAgeText(born1st, D(2050, 1, 14)), QStringLiteral("70y 1m"));
    EXPECT_EQ(GridAgeText(born10th, D(2031, 3, 11)), QStringLiteral("67y"));
    EXPECT_EQ(GridAgeText(born10th, D(2031, 4, 8)), QStringLiteral("67y 1m"));
}
