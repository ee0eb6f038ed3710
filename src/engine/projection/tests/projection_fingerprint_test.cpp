// A fingerprint of every result value of the reference household's projection: the monthly,
// annual and average periods with each account's income by request type and balance, every
// account's month records, and the funding measures. Work on the speed of the projection must
// leave it unchanged; a deliberate change of results prints the new value to put here.
#include "core/date_helpers.h"
#include "support/reference_household.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

using namespace qarn::engine;
using namespace qarn::engine::test;
using qarn::core::Money;

namespace {

class ResultFingerprint {
public:
    void add(std::int64_t v)
    {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= static_cast<std::uint8_t>(v >> (8 * i));
            hash_ *= 1099511628211ULL;
        }
    }
    void add(Money m) { add(m.raw()); }
    void add(double d)
    {
        std::int64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        add(bits);
    }
    void add(const QString& s)
    {
        for (QChar c : s)
            add(static_cast<std::int64_t>(c.unicode()));
    }
    void add(const TRetireValuesTimePeriod& p)
    {
        add(p.Date().serial());
        add(p.TotalNeed());
        add(p.Shortfall());
        add(p.IgnoredIncome());
        add(p.NewSavingsBalance);
        add(p.NewSavingsIncome);
        add(static_cast<std::int64_t>(p.Accounts().Count()));
        for (const TRetireAccountIncome& e : p.Accounts()) {
            add(e.Account ? e.Account->UniqueName() : QString());
            add(e.Balance);
            add(e.AltBalance);
            for (const TRetireActTaxInfo& c : e.CashFlowTypes) {
                add(static_cast<std::int64_t>(c.RequestType));
                add(c.PreTaxIncome);
                add(c.TaxableIncome);
                add(c.TaxableAfterTaxIncome);
                add(c.NonTaxableIncome);
            }
        }
    }
    void add(TRetireValuesTimePeriods& list)
    {
        add(static_cast<std::int64_t>(list.Count()));
        for (int i = 0; i < list.Count(); ++i)
            add(list[i]);
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ULL;
};

std::uint64_t FingerprintOf(TRetireSavingValues& v)
{
    ResultFingerprint f;
    f.add(v.MonthlyValues());
    f.add(v.AnnualValues());
    f.add(v.MonthlyAvgs());
    f.add(v.Totals());
    f.add(v.Averages());
    f.add(v.RetireSavingsNeeded());
    TRetireAccounts acts;
    v.GetAccounts(acts, false);
    for (TRetireAccount* a : acts) {
        f.add(a->UniqueName());
        TActRetireMonths& m = a->MonthlyValues();
        for (int i = 0; i < m.Count(); ++i) {
            const TActRetireMonth& r = m.Items(i);
            f.add(r.Date().serial());
            f.add(r.Balance());
            f.add(r.Interest());
            f.add(r.TotalDeposits());
            f.add(r.TotalDist());
            f.add(r.Fee());
        }
    }
    f.add(v.GetPercentOfIncomeFunded(2));
    return f.value();
}

} // namespace

TEST(ProjectionFingerprint, ReferenceHouseholdResultsAreUnchanged)
{
    ReferenceHousehold h;
    const std::uint64_t first = FingerprintOf(h.values());
    // A second run over the same inputs (cached dates, reused month records) gives the same.
    h.calcs->Invalidate();
    EXPECT_EQ(FingerprintOf(h.values()), first);
    // Changed deliberately: the 401(k) pays out at an annuity rate of 0 (the balance over the payout
    // months) where it paid nothing; the Social Security PIAs are rounded down to the dime after the
    // benefit formula and after each cost-of-living increase; the Social Security benefit payable
    // is rounded down to the whole dollar, at the start and after each increase; the spouse, who
    // survives the client, gets the widow(er)'s limit on the client's early claim (82.5 % of the
    // client's PIA, more than the spouse's own benefit).
    EXPECT_EQ(first, 0x48d107057d3923aeULL) << "new fingerprint: 0x" << std::hex << first;
}

// Short of its need, the household gets a savings schedule in the months' new-savings columns
// after the run; the yearly sums keep the months as the run left them.
TEST(ProjectionFingerprint, AHouseholdShortOfItsNeedKeepsItsResults)
{
    ReferenceHousehold h;
    h.values().IncomeModels().ActiveModel()->SetPercentOffset(60);
    ASSERT_GT(h.values().RetireSavingsNeeded(), Money());
    bool scheduled = false;
    for (int i = 0; i < h.values().MonthlyValues().Count(); ++i)
        scheduled = scheduled || h.values().MonthlyValues()[i].NewSavingsBalance > Money();
    ASSERT_TRUE(scheduled);
    const std::uint64_t first = FingerprintOf(h.values());
    h.calcs->Invalidate();
    EXPECT_EQ(FingerprintOf(h.values()), first);
    EXPECT_EQ(first, 0xfc460bcde8ab08f2ULL) << "new fingerprint: 0x" << std::hex << first;
}

// The solves probe many need levels and retirement dates; their answers stay those of full
// projections at each probe, for a household with room to spare and one short of its need.
TEST(ProjectionFingerprint, FundingSolvesKeepTheirAnswers)
{
    struct Case {
        double offset;
        double percent;
        double clientDate, spouseDate;
    };
    // The percentages are points of each search's own grid: a search over another range, or
    // another search, lands elsewhere.
    // With no offset the household is funded retiring in March 2036 and August 2041 (serials 49765
    // and 51744): the pension's COLA now comes after the first year of retirement (see below), not
    // the second; it was May 2036 and October 2041 (49826, 51805).
    for (const Case& c :
         {Case{0, 111.77978515625, 49765, 51744}, Case{60, 111.7791748046875, 53052, 55031}, Case{-30, 111.77734375, 47999, 49979}}) {
        ReferenceHousehold h;
        h.values().IncomeModels().ActiveModel()->SetPercentOffset(c.offset);
        const double percent = h.values().GetPercentOfIncomeFunded(2);
        qarn::core::DateTime client, spouse;
        h.values().FullyFundedRetireDate(client, spouse);
        EXPECT_EQ(percent, c.percent) << c.offset;
        EXPECT_EQ(client.serial(), c.clientDate) << c.offset;
        EXPECT_EQ(spouse.serial(), c.spouseDate) << c.offset;
    }
}

// The sample pension raises its benefit 2.5 % a year once the member has been retired a year (its
// COLA requirement): retiring on 31 March 2036, the first raise is on 31 March 2037. The age carried
// on by days / 365 or 366 from retirement was 0.002 short of a year then, and the raise waited for
// March 2038.
TEST(ProjectionFingerprint, APensionsCOLAAfterOneYearComesOnTheFirstAnniversary)
{
    ReferenceHousehold h;
    h.calcs->Client().SetRetireAgeInt(60);
    h.calcs->Client().SetRetireMonth(3);
    TRetireAccount* pension = h.calcs->Client().DBAct();
    ASSERT_NE(pension, nullptr);
    auto incomeOn = [&](int y, int m) {
        TRetireValuesTimePeriods& months = h.values().MonthlyValues();
        const qarn::core::DateTime d = qarn::core::LastDayOfMonth(qarn::core::EncodeDate(y, m, 1));
        for (int i = 0; i < months.Count(); ++i)
            if (months[i].Date() == d)
                return months[i].IncomeByAccount(pension, {}, {}, TRetireIncomeTaxType::rittAfterTax, false);
        return Money();
    };
    const Money first = incomeOn(2037, 2);
    ASSERT_GT(first, Money());
    EXPECT_EQ(incomeOn(2037, 3), qarn::core::Money::fromDouble(std::round(first.toDouble() * 1.025 * 100) / 100));
}
