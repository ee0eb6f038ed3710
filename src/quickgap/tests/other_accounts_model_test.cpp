// The window-free rules of the other-accounts editors: account names and renames, the list
// footer, the contribution block's editors, the inherited account's ten-year schedule, and the
// accumulation grid's columns and rows.
#include "engine/accounts/known_income_act.h"
#include "engine/contrib_change_event.h"
#include "engine/custom_contrib_config.h"
#include "engine/pre_retire_values.h"
#include "engine/projection/retire_calcs.h"
#include "quickgap/accum_grid_model.h"
#include "quickgap/act_list_footer.h"
#include "quickgap/contrib_change_model.h"
#include "quickgap/contrib_layout_rules.h"
#include "quickgap/other_act_names.h"
#include "quickgap/savings_dist_rules.h"
#include "settings/register_settings_classes.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/fixed_clock.h"

#include <gtest/gtest.h>

namespace qarn::quickgap {
namespace {

using plans::TRetireActDepMethod;
using plans::TSavingsActDepIncMethod;

TEST(OtherActNames, RenameChecksFollowTheOrderAndWording)
{
    settings::registerSettingsClasses();
    engine::TRetireCalcs calcs;
    calcs.SavingsActs().AddAct(1).SetName(QStringLiteral("Brokerage"));
    calcs.KnownIncomeActs().AddAct(2).SetName(QStringLiteral("Rental"));
    const QStringList list{QStringLiteral("Brokerage")};
    struct Case {
        const char* newName;
        const char* oldName;
        const char* why;
    } cases[] = {
        {"brokerage", "Brokerage", ""}, // letter case only
        {"", "Brokerage", "Account name must have at least one character"},
        {"BROKERAGE", "Other", "Account name already in use."},  // same list
        {"rental", "Brokerage", "Account name already in use."}, // another kind
        {"ShortFall", "Brokerage", "Account name already in use."},
        {"College Fund", "Brokerage", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValidateActName(QString::fromLatin1(c.newName), QString::fromLatin1(c.oldName), list, calcs), QString::fromLatin1(c.why))
            << c.newName;
    EXPECT_EQ(TrimActName(QStringLiteral(" \t Roth IRA \n")), QStringLiteral("Roth IRA"));
    EXPECT_EQ(GetUniqueActName(QStringLiteral("New Savings Account"),
                               {QStringLiteral("New Savings Account #2"), QStringLiteral("new savings account #3")}),
              QStringLiteral("New Savings Account #4"));
    EXPECT_EQ(GetUniqueActName(QStringLiteral("New Lump Sum Account"), {}), QStringLiteral("New Lump Sum Account #1"));
}

// The account-name editor's byte limit fits every column its names go to.
TEST(OtherActNames, TheNameLimitFitsEveryColumnOfNames)
{
    auto access = testsupport::OpenClientDatabase(QStringLiteral("act_names.fdb"));
    EXPECT_EQ(testsupport::TextColumnBytes(*access, QStringLiteral("SavingsInfo"), QStringLiteral("Fund_Name")), kOtherActNameBytes);
    for (const auto& [table, column] : {std::pair{"KnownIncomeInfo", "KnownSavigns_Name"}, std::pair{"CashInfusionInfo", "Fund_Name"}})
        EXPECT_GE(testsupport::TextColumnBytes(*access, QString::fromLatin1(table), QString::fromLatin1(column)), kOtherActNameBytes)
            << table;
}

TEST(OtherActListFooter, AHeadingIndentsTheLinesAfterIt)
{
    std::vector<TActFooterLine> lines = SplitActFooter(QStringLiteral("Current Total Balance:\t$1,000\rTotal Est. Retire Balance:\t$9"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Caption, QStringLiteral("Current Total Balance:"));
    EXPECT_EQ(lines[1].Value, QStringLiteral("$9"));
    EXPECT_FALSE(lines[0].Heading);
    EXPECT_EQ(lines[0].Indent, 0);
    lines = SplitActFooter(QStringLiteral("Totals\r\nA:\t1\nB:\t2"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].Heading);
    EXPECT_EQ(lines[1].Indent, 10);
    EXPECT_EQ(lines[2].Indent, 10);
    EXPECT_TRUE(SplitActFooter(QString()).empty());
}

TEST(ContribLayoutRules, EditorsFollowTheChoices)
{
    TContribLayoutInput in;
    in.Method = TRetireActDepMethod::radmDollar;
    in.IncMethod = TSavingsActDepIncMethod::sadimIncContribValue;
    TContribLayoutView v = ContribLayoutFor(in);
    EXPECT_TRUE(v.ContribDollar && !v.ContribPercent);
    EXPECT_TRUE(v.IncDollar && v.IncLimitMethod && v.IncYears && v.HasMaxContribBox);
    EXPECT_TRUE(v.OfferNoLimitType);

    // A future change from percent to dollars puts every amount in dollars.
    in.Method = TRetireActDepMethod::radmPercentOfPay;
    in.FutureChange = true;
    in.FutureMethod = TRetireActDepMethod::radmDollar;
    in.IncLimitMethod = plans::TSavingsActIncLimiitMethod::saditMaxIncrease;
    in.HasMaxContrib = true;
    v = ContribLayoutFor(in);
    EXPECT_TRUE(v.ContribPercent && v.FutureDollar && !v.FuturePercent);
    EXPECT_TRUE(v.IncDollar && !v.IncPercent && v.MaxIncDollar && v.MaxContribDollar);
    EXPECT_TRUE(v.MaxIncError && v.MaxContribError) << "zero maximums show the error look";
    EXPECT_FALSE(v.OfferCustomize) << "a planned change takes detail customization away";

    // Detail customization hides the future change and shows the one time column of the event type.
    in = {};
    in.IncMethod = TSavingsActDepIncMethod::sadimCustomize;
    in.ChangeEventType = plans::ccetCalendarYear;
    in.FutureChange = true;
    v = ContribLayoutFor(in);
    EXPECT_FALSE(v.FutureChangeBox);
    EXPECT_FALSE(v.YearsBeforeChange);
    EXPECT_TRUE(v.DetailGroup);
    EXPECT_EQ(v.TimeColumn, plans::ccetCalendarYear);
    in.EventsUseMaximum = true;
    EXPECT_FALSE(ContribLayoutFor(in).OfferNoLimitType) << "a maximum in the detail list needs a limit type";

    // The maximum hides the whole increase section.
    in = {};
    in.Method = TRetireActDepMethod::radmMaximum;
    in.IncMethod = TSavingsActDepIncMethod::sadimIncContribPercent;
    v = ContribLayoutFor(in);
    EXPECT_FALSE(v.ContribPercent || v.ContribDollar || v.IncMethod || v.IncPercentage || v.IncLimitMethod);
    EXPECT_FALSE(v.OfferNoLimitType);

    // A Roth account paired by a pre-tax account shows the partner's deposits instead of its own.
    in = {};
    in.Method = TRetireActDepMethod::radmDollar;
    in.HasFundType = in.SupportsRoth = true;
    in.TaxType = plans::TDCRetireActTaxType::rattRoth;
    in.HasAssociatedPreTax = true;
    v = ContribLayoutFor(in);
    EXPECT_TRUE(v.TaxType && v.AssociatedPreTaxGroup && v.PreTaxContribPerYearGroup);
    EXPECT_FALSE(v.ContribPerYear || v.AssociatedRothAct);
    in.TaxType = plans::TDCRetireActTaxType::rattPreTax;
    v = ContribLayoutFor(in);
    EXPECT_TRUE(v.ContribPerYear && v.AssociatedRothAct && !v.AssociatedPreTaxGroup);
}

TEST(SavingsDistRules, InheritedScheduleSharesWhatIsLeft)
{
    EXPECT_EQ(InheritedYearsLeft(2021, 2024), 7); // 2025 to 2031, the tenth year after 2021
    EXPECT_TRUE(TenYearScheduleApplies(true, 2021, 2024));
    EXPECT_FALSE(TenYearScheduleApplies(true, 2019, 2024)) << "inherited before 2020";
    EXPECT_FALSE(TenYearScheduleApplies(true, 2014, 2024));
    EXPECT_FALSE(TenYearScheduleApplies(false, 2021, 2024));

    std::vector<TSecureActDistRow> rows = BuildSecureActDistRows(6, true, 2024, {});
    ASSERT_EQ(rows.size(), 6u);
    int sum = 0;
    for (const auto& r : rows)
        sum += *r.Percent;
    EXPECT_EQ(sum, 100);
    EXPECT_EQ(*rows[0].Percent, 17);
    EXPECT_EQ(*rows[5].Percent, 15) << "the last row takes the rest";
    EXPECT_EQ(rows[0].Year, 2025);
    EXPECT_EQ(rows[5].Year, 2030);

    // Another start renumbers the years and keeps what was entered.
    std::vector<std::optional<int>> entered{50, {}, 10, {}, {}, {}};
    rows = BuildSecureActDistRows(6, false, 2024, entered);
    EXPECT_EQ(rows[0].Year, 1);
    EXPECT_EQ(rows[5].Year, 6);
    EXPECT_EQ(*rows[0].Percent, 50);
    EXPECT_EQ(*rows[2].Percent, 10);
    EXPECT_EQ(*rows[1].Percent + *rows[3].Percent + *rows[4].Percent + *rows[5].Percent, 40);
    rows = BuildSecureActDistRows(2, false, 2024, {100, {}});
    EXPECT_EQ(*rows[1].Percent, 0) << "nothing left to share";
}

TEST(AccumGridColumns, AccountKindsShowTheirColumnsAndCaptions)
{
    engine::TPreRetireValues savings(nullptr);
    savings.SetHasEEContrib(false);
    savings.SetHasERContrib(false);
    TAccumViewOptions o;
    TAccumColumnLayout l = UpdateViewColumns(savings, o);
    EXPECT_TRUE(l.Visible[acContrib]);
    EXPECT_FALSE(l.Visible[acEEContrib] || l.Visible[acERContrib] || l.Visible[acTotalContrib]);
    EXPECT_EQ(l.Captions[acTotalBalance], QStringLiteral("Balance"));
    EXPECT_TRUE(l.BandCaptions[abBalances].isEmpty()) << "one balance column: the band has no caption";
    EXPECT_EQ(l.BandCaptions[abContributions], QStringLiteral("Annual Contrib."));
    EXPECT_FALSE(l.BandVisible[abInterest]);

    o.ShowDetailBalances = true;
    o.ShowInterestClms = true;
    o.ValueType = TAccumPreRetireValueType::aprvtItemized;
    l = UpdateViewColumns(savings, o);
    EXPECT_TRUE(l.Visible[acContribBalance] && l.Visible[acBalance]);
    EXPECT_EQ(l.Captions[acTotalBalance], QStringLiteral("Balances"));
    EXPECT_EQ(l.BandCaptions[abBalances], QStringLiteral("Total Balances"));
    EXPECT_EQ(l.BandCaptions[abContributions], QStringLiteral("Contributions"));
    EXPECT_TRUE(l.Visible[acContribInterest] && l.Visible[acROR] && !l.Visible[acEEInterest]);

    engine::TPreRetireValues dc(nullptr);
    dc.ERContribHeader = QStringLiteral("Match");
    dc.BalanceGroupHeader = QStringLiteral("  Plan Balances ");
    l = UpdateViewColumns(dc, o);
    EXPECT_TRUE(l.Visible[acEEContrib] && l.Visible[acERContrib] && l.Visible[acTotalContrib]);
    EXPECT_FALSE(l.Visible[acContrib]);
    EXPECT_EQ(l.Captions[acERContrib], QStringLiteral("Match"));
    EXPECT_EQ(l.BandCaptions[abBalances], QStringLiteral("Plan Balances"));
}

TEST(AccumGridRows, RowsComeFromTheChosenListAndStopWhileInactive)
{
    engine::TPreRetireValues v(nullptr);
    v.SetHasEEContrib(false);
    v.SetHasERContrib(false);
    const core::DateTime d = core::EncodeDate(2027, 1, 31);
    v.ItemizedValues().Emplace(d, 0.06, core::Money::fromDouble(500), core::Money::fromDouble(250.5), core::Money::fromDouble(50750.25),
                               core::Money(), core::Money(), core::Money(), core::Money(), core::Money(), core::Money(), core::Money(),
                               core::Money());
    v.ItemizedValues().Emplace(core::EncodeDate(2027, 2, 28), 0.06, core::Money::fromDouble(500), core::Money::fromDouble(254),
                               core::Money::fromDouble(51504.5), core::Money(), core::Money(), core::Money(), core::Money(), core::Money(),
                               core::Money(), core::Money(), core::Money());
    v.AnnualValues().Add(core::EncodeDate(2027, 12, 31), core::Money::fromDouble(60000));
    TPreRetireValuesDS ds;
    ds.SetPreRetireValues(&v);
    EXPECT_EQ(ds.rowCount(), 1);
    ds.SetDisplayValueType(TAccumPreRetireValueType::aprvtItemized);
    ASSERT_EQ(ds.rowCount(), 2);
    EXPECT_EQ(ds.DisplayText(0, acContrib), QStringLiteral("$500"));
    EXPECT_EQ(ds.DisplayText(0, acTotalBalance), QStringLiteral("$50,750"));
    EXPECT_EQ(ds.DisplayText(0, acROR), QStringLiteral("6.0000%"));
    EXPECT_EQ(ds.FooterText(acContrib), QStringLiteral("$1,000"));
    EXPECT_EQ(ds.FooterText(acContribInterest), QStringLiteral("$505"));
    EXPECT_TRUE(ds.FooterText(acTotalBalance).isEmpty()) << "balances carry no sum";
    ds.SetShowDecimals(true);
    EXPECT_EQ(ds.DisplayText(0, acContribInterest), QStringLiteral("$250.50"));
    ds.SetGridActive(false);
    EXPECT_EQ(ds.rowCount(), 0) << "nothing is read while the grid is not shown";
    EXPECT_TRUE(ds.DisplayText(0, acContrib).isEmpty());
}

TEST(AccumGridTransfers, ARowsTransfersComeByDateAndGoWithItsMaster)
{
    engine::TPreRetireValues v(nullptr);
    engine::TPreRetireBalance& row = v.AnnualValues().Add(core::EncodeDate(2027, 12, 31), core::Money::fromDouble(60000));
    auto transfer = [](core::DateTime aDate, const char* aText, double aAmount) {
        engine::TRetireActTransfer t;
        t.Date = aDate;
        t.Texts[0] = QString::fromLatin1(aText);
        t.Amount = core::Money::fromDouble(aAmount);
        return t;
    };
    row.Transfers().Add(transfer(core::EncodeDate(2027, 12, 31), "Year-end transfer to the Roth IRA", -4000));
    row.Transfers().Add(transfer(core::EncodeDate(2027, 6, 30), "Rollover from the 401(k)", 12500.75));
    v.AnnualValues().Add(core::EncodeDate(2028, 12, 31), core::Money::fromDouble(65000));
    TPreRetireValuesDS master;
    master.SetPreRetireValues(&v);
    TPreRetireTransfersDS txs(master);
    EXPECT_EQ(txs.rowCount(), 0) << "no master row chosen";
    txs.SetMasterRow(0);
    ASSERT_EQ(txs.rowCount(), 2);
    EXPECT_EQ(txs.columnCount(), 3);
    EXPECT_EQ(txs.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Description"));
    EXPECT_EQ(txs.DisplayText(0, TPreRetireTransfersDS::tcDate), QStringLiteral("6/30/2027"));
    EXPECT_EQ(txs.DisplayText(0, TPreRetireTransfersDS::tcDescription), QStringLiteral("Rollover from the 401(k)"));
    EXPECT_EQ(txs.DisplayText(0, TPreRetireTransfersDS::tcValue), QStringLiteral("$12,501"));
    EXPECT_EQ(txs.DisplayText(1, TPreRetireTransfersDS::tcValue), QStringLiteral("($4,000)"));
    master.SetShowDecimals(true);
    EXPECT_EQ(txs.DisplayText(0, TPreRetireTransfersDS::tcValue), QStringLiteral("$12,500.75"));
    txs.SetMasterRow(1);
    EXPECT_EQ(txs.rowCount(), 0) << "a row without transfers";
    txs.SetMasterRow(0);
    master.SetGridActive(false);
    EXPECT_EQ(txs.MasterRow(), -1) << "the master's rows were read again";
    EXPECT_EQ(txs.rowCount(), 0);
    EXPECT_TRUE(txs.DisplayText(0, TPreRetireTransfersDS::tcDescription).isEmpty());
}

TEST(ContribChangeRows, RowsReadAndWriteTheChangeListDirectly)
{
    const core::FixedClock clock = testsupport::ClockAt(2026, 6, 15);
    engine::TCustomContribConfig config(nullptr);
    TRetireContribChangeDataSource rows(&config.Events());
    EXPECT_EQ(rows.rowCount(), 0);
    EXPECT_EQ(rows.columnCount(), cccColumnCount);
    EXPECT_EQ(rows.headerData(cccYears, Qt::Horizontal).toString(), QStringLiteral("# of Years"));
    EXPECT_EQ(rows.headerData(cccValue, Qt::Horizontal).toString(), QStringLiteral("Contribution"));

    const int r = rows.AppendRecord();
    ASSERT_EQ(r, 0);
    ASSERT_EQ(rows.rowCount(), 1);
    rows.SetValue(r, cccContribMethod, static_cast<int>(plans::TRetireActDepMethod::radmDollar));
    rows.SetValue(r, cccValue, 250.0);
    EXPECT_EQ(config.Events().Items(0).DollarContrib(), core::Money::fromDouble(250)) << "stored in the list itself";
    EXPECT_EQ(rows.data(rows.index(0, cccValue)).toString(), QStringLiteral("$250"));
    EXPECT_DOUBLE_EQ(rows.data(rows.index(0, cccValue), Qt::EditRole).toDouble(), 250);
    rows.SetValue(r, cccContribMethod, static_cast<int>(plans::TRetireActDepMethod::radmPercentOfPay));
    rows.SetValue(r, cccValue, 6.5);
    EXPECT_DOUBLE_EQ(config.Events().Items(0).PercentContrib(), 6.5);
    EXPECT_EQ(rows.data(rows.index(0, cccValue)).toString(), QStringLiteral("6.5000%"));
    rows.SetValue(r, cccValue, QString());
    EXPECT_DOUBLE_EQ(config.Events().Items(0).PercentContrib(), 0) << "an emptied amount is none";
    EXPECT_EQ(rows.data(rows.index(0, cccContribMethod)).toString(),
              QString::fromLatin1(plans::TRetireActDepMethodTexts[static_cast<int>(plans::TRetireActDepMethod::radmPercentOfPay)]));
    EXPECT_FALSE(rows.GetValue(5, cccValue).isValid()) << "nothing outside the list";
    rows.DeleteRecord(0);
    EXPECT_EQ(rows.rowCount(), 0);
    EXPECT_EQ(config.Events().Count(), 0);
}

} // namespace
} // namespace qarn::quickgap
