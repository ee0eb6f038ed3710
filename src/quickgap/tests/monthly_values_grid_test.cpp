// The retirement monthly-values grid without a display: its value objects, models and layout
// over the reference household's projection, and the printed grid's columns.
#include "core/format.h"
#include "engine/projection/retire_time_periods.h"
#include "engine/projection/tests/support/reference_household.h"
#include "engine/retire_account.h"
#include "quickgap/monthly_values_layout.h"
#include "quickgap/monthly_values_report_columns.h"

#include <gtest/gtest.h>

namespace qarn::quickgap {
namespace {

using core::Money;
using engine::test::ReferenceHousehold;
using plans::TRetireGridDisplayValues;

class MonthlyValuesGrid : public ::testing::Test {
protected:
    static void SetUpTestSuite() { household = new ReferenceHousehold; }
    static void TearDownTestSuite()
    {
        delete household;
        household = nullptr;
    }
    static engine::TRetireCalcs& calcs() { return *household->calcs; }
    static engine::TRetireAccount* accountNamed(const QString& aName)
    {
        engine::TRetireAccounts acts;
        household->values().GetAccounts(acts, false);
        for (engine::TRetireAccount* a : acts)
            if (a->Name() == aName)
                return a;
        return nullptr;
    }
    static ReferenceHousehold* household;
};
ReferenceHousehold* MonthlyValuesGrid::household = nullptr;

TEST_F(MonthlyValuesGrid, FootersOfEveryRowListEqualTheRetirementTotals)
{
    // The monthly rows start with the retirement-date row; the annual rows cover the months after it.
    for (TRetireGridDisplayValues mode : {TRetireGridDisplayValues::rgdvMonthly, TRetireGridDisplayValues::rgdvAnnual}) {
        engine::TRetireValuesTimePeriods& periods = DisplayedPeriods(calcs(), mode);
        TRetireGridBaseColumns columns;
        TMonthlyValuesLayoutOptions options;
        const TMonthlyValuesLayout layout = BuildMonthlyValuesLayout(calcs(), periods, options, columns);
        TMonthlyValueDataSource source(columns);
        source.SetColumnInfo(layout.Columns);
        source.SetIncomeTypes(TGridActIncomeType::gaitIncomeAndTx);
        source.SetColumnData(&periods);
        ASSERT_GT(source.rowCount(), mode == TRetireGridDisplayValues::rgdvMonthly ? 400 : 30);
        int checked = 0;
        for (int c = 0; c < source.columnCount(); ++c) {
            const TMonthlyValuesFooter f = layout.Footers[static_cast<std::size_t>(c)];
            if (f == TMonthlyValuesFooter::mvfNone || f == TMonthlyValuesFooter::mvfShortfall)
                continue;
            EXPECT_EQ(core::FormatCurr(QStringLiteral("$,0"), source.ColumnSum(c)),
                      MonthlyValuesFooterText(calcs(), layout, columns, c, source))
                << "column " << c << " " << layout.Columns[static_cast<std::size_t>(c)].Caption.toStdString() << " of mode "
                << static_cast<int>(mode);
            ++checked;
        }
        EXPECT_GE(checked, 8) << "the need, every paying account and the total income";
        const Money totalIncome = source.ColumnSum(layout.TotalIncomeColumn);
        EXPECT_GT(totalIncome, Money::fromUnits(1000000));
    }
}

TEST_F(MonthlyValuesGrid, RowsOutsideThePeriodsNameTheColumnAndMoneyBlanksAtZero)
{
    engine::TRetireValuesTimePeriods& annual = calcs().RetireValues().AnnualValues();
    engine::TRetireAccount* ira = accountNamed(QStringLiteral("Traditional IRA"));
    ASSERT_NE(ira, nullptr);
    TRetireGridHeaderYear year(&annual);
    TRetireGridActBalance balance(ira, &annual);
    TRetireGridActIncome income(ira, &annual);
    TRetireGridActAltBalance alt(ira, &annual);
    const int n = annual.Count();
    EXPECT_EQ(year.GetValue(n).toString(), QStringLiteral("Yeaar [index: %1]").arg(n));
    EXPECT_EQ(balance.GetValue(-1).toString(), QStringLiteral("Balance (Traditional IRA) [index: -1]"));
    EXPECT_EQ(income.GetValue(-1).toString(), QStringLiteral("Act Income (Traditional IRA; Class: TRetireGridActIncome) [index: -1]"));
    EXPECT_TRUE(alt.GetValue(n).isNull());
    EXPECT_EQ(year.GetValue(0).toInt(), annual.Items(0).Year());
    // A year whose balance is spent shows a blank, not $0.
    for (int i = 0; i < n; ++i) {
        const QVariant v = balance.GetValue(i);
        if (!v.isNull())
            EXPECT_NE(v.value<Money>(), Money()) << i;
    }
    EXPECT_TRUE(alt.GetValue(0).isNull());
}

TEST_F(MonthlyValuesGrid, AgesAreCutToTheirDecimalsAndDashedOutsideLife)
{
    engine::TRetireValuesTimePeriods& months = calcs().RetireValues().MonthlyValues();
    struct Case {
        int digits;
        double age, max;
        const char* text;
    } cases[] = {{1, 64.99, 0, "64.9"}, {0, 64.99, 0, "64"}, {1, 65.97, 100, "65.9"},
                 {0, 101, 100, "--"},   {0, 0, 100, "--"},   {2, 70.456, 0, "70.45"}};
    for (const Case& c : cases) {
        TRetireGridHeaderClientAge age(&months, c.digits, [] { return 0.0; }, {});
        EXPECT_EQ(age.FormatAge(c.age, c.max), QString::fromLatin1(c.text)) << c.age << " with " << c.digits;
    }
    TRetireGridBaseColumns list;
    auto& spouseAge = list.Add<TRetireGridHeaderSpouseAge>(
        &months, 0, [] { return 100.0; }, TRetireLifeExpectAgeFunction{});
    list.Init1();
    EXPECT_EQ(spouseAge.GetValue(5).toString(), QStringLiteral("--")) << "without a spouse function every spouse age is dashed";
    EXPECT_EQ(spouseAge.MaxSpouseAge(), -1.0);
}

TEST_F(MonthlyValuesGrid, AnAgeShowsInEveryPeriodThePersonIsAliveInAsThePrintShowsIt)
{
    // The last period ends on a month's last day, a few days past the life-expectancy age (kept to
    // two decimals): the age still shows there, as on the printed grid; a period after a death
    // shows the dash.
    engine::TRetireValuesTimePeriods& months = calcs().RetireValues().MonthlyValues();
    const int last = months.Count() - 1;
    ASSERT_GT(last, 12);
    for (core::TClientSpouse cs : {core::TClientSpouse::csClient, core::TClientSpouse::csSpouse}) {
        int alive = -1, gone = -1;
        for (int i = 1; i <= last; ++i)
            (months[i].GetAlive(cs) ? alive : gone) = i;
        ASSERT_GE(alive, 0);
        const double age = months[alive].GetAge(cs);
        TRetireGridBaseColumns list;
        auto older = [age] { return age - 0.004; };
        auto& column = cs == core::TClientSpouse::csClient
                           ? static_cast<TRetireGridHeaderBaseAge&>(list.Add<TRetireGridHeaderClientAge>(&months, 0, older, older))
                           : list.Add<TRetireGridHeaderSpouseAge>(&months, 0, older, older);
        list.Init1();
        EXPECT_EQ(column.GetValue(alive).toString(), QString::number(static_cast<int>(age))) << static_cast<int>(cs);
        if (gone > alive)
            EXPECT_EQ(column.GetValue(gone).toString(), QStringLiteral("--")) << static_cast<int>(cs);
    }
}

// A year in which a person dies still shows the person's age beside that year's income; the years
// after show the dash.
TEST_F(MonthlyValuesGrid, AYearAPersonDiesInShowsTheAge)
{
    engine::TRetireValuesTimePeriods& months = calcs().RetireValues().MonthlyValues();
    engine::TRetireValuesTimePeriods& years = calcs().RetireValues().AnnualValues();
    ASSERT_GT(years.Count(), 2);
    int checked = 0;
    for (core::TClientSpouse cs : {core::TClientSpouse::csClient, core::TClientSpouse::csSpouse}) {
        int lastAlive = -1;
        for (int i = 1; i < months.Count(); ++i)
            if (months[i].GetAlive(cs))
                lastAlive = i;
        ASSERT_GE(lastAlive, 1);
        const int deathYear = months[lastAlive].Year();
        TRetireGridBaseColumns list;
        auto& column = cs == core::TClientSpouse::csClient
                           ? static_cast<TRetireGridHeaderBaseAge&>(list.Add<TRetireGridHeaderClientAge>(
                                 &years, 0, TRetireLifeExpectAgeFunction{}, TRetireLifeExpectAgeFunction{}))
                           : list.Add<TRetireGridHeaderSpouseAge>(&years, 0, TRetireLifeExpectAgeFunction{}, [] { return 0.0; });
        list.Init1();
        for (int k = 0; k < years.Count(); ++k) {
            const QString text = column.GetValue(k).toString();
            SCOPED_TRACE(QStringLiteral("%1 in %2: %3").arg(int(cs)).arg(years[k].Year()).arg(text).toStdString());
            if (years[k].Year() <= deathYear && years[k].GetAge(cs) > 0)
                EXPECT_NE(text, QStringLiteral("--"));
            else if (years[k].Year() > deathYear)
                EXPECT_EQ(text, QStringLiteral("--"));
        }
        checked += months[lastAlive].Month() != 12 ? 1 : 0;
    }
    EXPECT_GT(checked, 0) << "someone dies during a year";
}

TEST_F(MonthlyValuesGrid, IncomeTypeFollowsTheRequestTypeSets)
{
    TRetireGridActIncome income(nullptr, nullptr);
    EXPECT_EQ(income.IncomeType(), TGridActIncomeType::gaitIncome);
    income.SetIncomeType(TGridActIncomeType::gaitTxOnly);
    EXPECT_EQ(income.IncomeType(), TGridActIncomeType::gaitTxOnly);
    income.SetIncomeType(TGridActIncomeType::gaitCustom);
    EXPECT_EQ(income.IncomeType(), TGridActIncomeType::gaitTxOnly) << "custom leaves the sets alone";
    income.IncludeTypes = {TRetireAccountRequestType::rartRequired};
    income.ExcludeTypes = {};
    EXPECT_EQ(income.IncomeType(), TGridActIncomeType::gaitCustom);

    // The data source pushes its type into single columns only; the split columns keep theirs.
    TRetireGridBaseColumns columns;
    auto& single = columns.Add<TRetireGridActIncome>(nullptr, nullptr);
    auto& required = columns.Add<TRetireGridActRequestIncome>(nullptr, nullptr);
    auto& total = columns.Add<TRetireGridTotalIncome>(nullptr);
    TMonthlyValueDataSource source(columns);
    source.SetIncomeTypes(TGridActIncomeType::gaitIncomeAndTx);
    EXPECT_EQ(single.IncomeType(), TGridActIncomeType::gaitIncomeAndTx);
    EXPECT_EQ(required.IncludeTypes, TRetireAccountRequestTypes{TRetireAccountRequestType::rartRequired});
    EXPECT_EQ(total.TaxType, TRetireIncomeTaxType::rittAfterTax);
    EXPECT_TRUE(total.IncludeExcessIncome);
}

TEST_F(MonthlyValuesGrid, TheSourceRefreshesOnlyForRealChanges)
{
    engine::TRetireValuesTimePeriods& annual = calcs().RetireValues().AnnualValues();
    TRetireGridBaseColumns columns;
    columns.Add<TRetireGridHeaderYear>(nullptr);
    TMonthlyValueDataSource source(columns);
    EXPECT_EQ(source.rowCount(), 0) << "no periods, no rows";
    int resets = 0;
    QObject::connect(&source, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    source.SetTaxType(TRetireIncomeTaxType::rittAfterTax);
    source.SetActive(false);
    EXPECT_EQ(resets, 0);
    source.SetColumnData(&annual);
    source.SetColumnData(&annual);
    EXPECT_EQ(resets, 2) << "assigning the periods shown refreshes too";
    source.SetActive(true);
    source.SetActive(false);
    EXPECT_EQ(resets, 3) << "becoming inactive does not refresh";
    EXPECT_EQ(source.rowCount(), annual.Count());
    EXPECT_EQ(source.GetItemHandle(1), nullptr);

    TActTransferDS transfers(source);
    transfers.SetMasterRow(annual.Count());
    EXPECT_EQ(transfers.rowCount(), 0);
    transfers.SetMasterRow(0);
    EXPECT_TRUE(transfers.GetValue(0, 3).isNull());
}

TEST_F(MonthlyValuesGrid, ALayoutIsKeptAcrossDisplayModesAndRebuiltForOtherOptions)
{
    engine::TRetireValuesTimePeriods& annual = DisplayedPeriods(calcs(), TRetireGridDisplayValues::rgdvAnnual);
    engine::TRetireValuesTimePeriods& months = DisplayedPeriods(calcs(), TRetireGridDisplayValues::rgdvMonthly);
    TRetireGridBaseColumns columns;
    TMonthlyValuesLayoutOptions options;
    options.AgeOption = settings::TRetireYearsGridRowHeaderAgeConfig::ryghacClientSpouseTwoClms;
    const TMonthlyValuesLayout layout = BuildMonthlyValuesLayout(calcs(), annual, options, columns);
    EXPECT_FALSE(MonthlyValuesNeedRebuild(calcs(), months, options, columns, layout));
    TMonthlyValuesLayoutOptions other = options;
    other.AgeOption = settings::TRetireYearsGridRowHeaderAgeConfig::ryghacClientSpouseOneClm;
    EXPECT_TRUE(MonthlyValuesNeedRebuild(calcs(), months, other, columns, layout));
    EXPECT_TRUE(MonthlyValuesNeedRebuild(calcs(), months, options, TRetireGridBaseColumns{}, layout));

    // Both persons' accounts sit under their own bands; the percent need shows one column each.
    QStringList captions;
    for (const TMonthlyValueColumnInfo& c : layout.Columns)
        captions << (c.Bands.join(QLatin1Char('/')) + QLatin1Char(':') + c.Caption);
    EXPECT_TRUE(captions.contains(QStringLiteral("Income Needed:") + calcs().Client().FirstName()));
    EXPECT_TRUE(captions.contains(QStringLiteral("Totals:Shortfall")));
    EXPECT_TRUE(captions.contains(QStringLiteral("Incomes/Savings Accounts/Traditional IRA:Balance")))
        << captions.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(captions.filter(QStringLiteral("'s Age")).size(), 2);

    // "Balances" hides every income column; an account that never pays stays hidden under "Income".
    TMonthlyValuesLayout shown = layout;
    TMonthlyValuesLayoutOptions balances = options;
    balances.AccountColumns = 2;
    UpdateMonthlyValuesVisibleColumns(balances, columns, shown);
    for (int i = 0; i < columns.Count(); ++i)
        if (!columns.Items(i).IsHeader())
            EXPECT_EQ(shown.Columns[static_cast<std::size_t>(i)].Visible, columns.Items(i).IsBalance()) << i;
    balances.AccountColumns = 1;
    UpdateMonthlyValuesVisibleColumns(balances, columns, shown);
    for (int hidden : shown.HiddenColumns)
        EXPECT_FALSE(shown.Columns[static_cast<std::size_t>(hidden)].Visible);
}

TEST_F(MonthlyValuesGrid, PrintedColumnsHeadTheirPeriodsAndAccumulateWidths)
{
    engine::TRetireSavingValues& v = household->values();
    auto annual = TRetireRecordReportBaseColumn::Make<TRetireReportRecordNeedPerson>(&v.AnnualValues(), TRetireNeedValueType::rtvtClient,
                                                                                     QStringLiteral("Pat"));
    EXPECT_EQ(QStringList({annual->Header1, annual->Header2, annual->Header3}),
              QStringList({QStringLiteral("Annual"), QStringLiteral("Income Needed"), QStringLiteral("Pat")}));
    auto avgAll = TRetireRecordReportBaseColumn::Make<TRetireReportRecordNeedPerson>(&v.MonthlyAvgs(), TRetireNeedValueType::rtvtAll,
                                                                                     QString());
    EXPECT_EQ(QStringList({avgAll->Header1, avgAll->Header2, avgAll->Header3}),
              QStringList({QStringLiteral("Average"), QStringLiteral("Monthly"), QStringLiteral("Needed")}));
    EXPECT_TRUE(avgAll->RightAlign);

    // Before the client retires the client's age is dashed while the joint age column shows it.
    auto clientAge = TRetireRecordReportBaseColumn::Make<TRetireReportRecordClientAge>(&v.MonthlyValues(), QStringLiteral("Pat"), true);
    auto bothAges = TRetireRecordReportBaseColumn::Make<TRetireReportRecordClientSpouseAge>(&v.MonthlyValues(), QStringLiteral("Pat"),
                                                                                            QStringLiteral("Sam"));
    EXPECT_EQ(clientAge->Header2, QStringLiteral("Pat's"));
    EXPECT_EQ(bothAges->Header1, QStringLiteral("Pat's &"));
    int notRetired = -1;
    for (int i = 0; i < v.MonthlyValues().Count() && notRetired < 0; ++i)
        if (!(v.MonthlyValues().Items(i).RetireStatus() & 1))
            notRetired = i;
    if (notRetired >= 0) {
        EXPECT_EQ(clientAge->GetValue(notRetired), QStringLiteral("--"));
        EXPECT_FALSE(bothAges->GetValue(notRetired).startsWith(QStringLiteral("--")));
    }

    // A spent balance prints empty, not 0.
    engine::TRetireAccounts acts;
    v.GetAccounts(acts, false);
    for (engine::TRetireAccount* a : acts) {
        TRetireReportRecordActBalance balance(TRetireGridReportActType::rgratSavings, a, &v.AnnualValues());
        for (int i = 0; i < v.AnnualValues().Count(); ++i)
            if (!(v.AnnualValues().Items(i).BalanceByAccount(a) > Money()))
                EXPECT_EQ(balance.GetValue(i), QString());
    }

    TRetireRecordReportBaseColumnList list;
    list.UpdateColumnWidths();
    EXPECT_EQ(list.ColumnWidths, QStringLiteral("0"));
    list.Add(TRetireRecordReportBaseColumn::Make<TRetireReportRecordYear>(&v.AnnualValues()));
    list.Add(TRetireRecordReportBaseColumn::Make<TRetireReportRecordDate>(&v.AnnualValues()));
    list.Add(TRetireRecordReportBaseColumn::Make<TRetireReportRecordShortfall>(&v.AnnualValues()));
    list.UpdateColumnWidths();
    EXPECT_EQ(list.ColumnWidths, QStringLiteral("0,0.4,1,1.8"));

    TReirtActGroupHeaderInfoList groups;
    groups.Add(0, QStringLiteral("Client"), true, 0, 0.8f);
    groups.Add(0, QStringLiteral("Client"), true, 0, 0.8f);
    groups.Add(2, QStringLiteral("Totals"), true, 0, 0.8f);
    groups.UpdateColumnWidths();
    ASSERT_EQ(groups.GroupColumnWidths.size(), 3);
    EXPECT_EQ(groups.GroupColumnWidths[1], QStringLiteral("0"));
    EXPECT_TRUE(groups.Items(0).IsFirstInRow);
    EXPECT_TRUE(groups.Items(1).IsLastInRow);
    EXPECT_TRUE(groups.Items(2).IsFirstInRow && groups.Items(2).IsLastInRow);

    // Totals group with needs only in the summary report; accounts with their own columns only.
    auto shortfall = TRetireRecordReportBaseColumn::Make<TRetireReportRecordShortfall>(&v.AnnualValues());
    EXPECT_TRUE(shortfall->HasSameClmGroup(true, *annual));
    EXPECT_FALSE(shortfall->HasSameClmGroup(false, *annual));
    EXPECT_TRUE(annual->HasSameClmGroup(false, *avgAll));
}

} // namespace
} // namespace qarn::quickgap
