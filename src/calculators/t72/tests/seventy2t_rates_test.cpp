// The 72(t) rate table: current-rate rule, stored form and the download through the rate service.
#include "calculators/t72/seventy2t_setup.h"
#include "core/clock.h"
#include "core/errors.h"
#include "settings/config_registry.h"

#include <gtest/gtest.h>

using namespace qarn::calculators::t72;
using qarn::core::EncodeDate;
using qarn::core::FixedClock;
using qarn::core::MemIni;

namespace {

class FakeRateService : public I72tRateService {
public:
    std::vector<T72RateRecord> records;
    QString error;
    int calls = 0;
    bool GetRateList(DateTime, std::vector<T72RateRecord>& aRates, QString& aError) override
    {
        ++calls;
        aRates = records;
        aError = error;
        return error.isEmpty();
    }
};

} // namespace

TEST(T72Rates, CurrentRateIsTheHigherOfTheTwoPriorMonths)
{
    FixedClock clock(EncodeDate(2025, 1, 10));
    T72Rates rates;
    rates.Add(4.2, EncodeDate(2024, 12, 1));
    rates.Add(4.6, EncodeDate(2024, 11, 1));
    DateTime date;
    EXPECT_DOUBLE_EQ(rates.GetCurrentRate(date), 4.6);
    EXPECT_EQ(date, EncodeDate(2025, 1, 10));
    T72Rates one;
    one.Add(4.2, EncodeDate(2024, 12, 1));
    EXPECT_DOUBLE_EQ(one.GetCurrentRate(date), -1);
    EXPECT_DOUBLE_EQ(date.serial(), -1);
}

TEST(T72Rates, SeedHistoryGivesTheLargerOfTheTwoMonthsBefore)
{
    struct Case {
        int year, month;
        double rate;
    };
    // March 2019: January 3.47, February 3.15. March 2024: January 5.25, February 4.79.
    // February 2025: December 2024 5.03, January 2025 5.10. June 2021: April 1.07, May 1.28.
    for (const Case& c : {Case{2019, 3, 3.47}, Case{2024, 3, 5.25}, Case{2025, 2, 5.10}, Case{2021, 6, 1.28}}) {
        FixedClock clock(EncodeDate(c.year, c.month, 5));
        T72Rates rates;
        rates.LoadSeed();
        DateTime date;
        EXPECT_DOUBLE_EQ(rates.GetCurrentRate(date), c.rate) << c.year << "-" << c.month;
    }
    // A month the seed does not hold the rate of is left to the download.
    FixedClock gap(EncodeDate(2020, 5, 5));
    T72Rates rates;
    rates.LoadSeed();
    DateTime date;
    EXPECT_DOUBLE_EQ(rates.GetCurrentRate(date), -1);
}

TEST(T72Rates, RequestDownloadsOnceWhenAMonthIsMissing)
{
    FixedClock clock(EncodeDate(2025, 3, 20));
    T72Rates rates;
    rates.Add(4.0, EncodeDate(2025, 2, 1));
    FakeRateService service;
    EXPECT_DOUBLE_EQ(RequestCurrentRate(service, rates), -1);
    EXPECT_EQ(service.calls, 1);
    EXPECT_EQ(NoRateMessage(), QStringLiteral("Rate for March, 2025 not found."));
    service.records = {{2, EncodeDate(2025, 2, 1), 4.0, {}}, {1, EncodeDate(2025, 1, 1), 4.4, {}}};
    EXPECT_DOUBLE_EQ(RequestCurrentRate(service, rates), 4.4);
    EXPECT_EQ(rates[0].Date, EncodeDate(2025, 1, 1)); // sorted
}

TEST(T72Rates, FailedDownloadKeepsTheTable)
{
    T72Rates rates;
    rates.Add(4.0, EncodeDate(2025, 2, 1));
    FakeRateService service;
    service.error = QStringLiteral("Service unavailable");
    try {
        DownloadRates(service, rates);
        FAIL();
    } catch (const qarn::core::EQARNError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Service unavailable"));
    }
    EXPECT_EQ(rates.Count(), 1);
}

TEST(T72tSetup, StoredFormRoundTripsAndDropsBadRows)
{
    MemIni ini;
    ini.SetText(QStringLiteral("[72t]\r\nCount=3\r\n[72t_Rate1]\r\nDate=2024-11-01\r\nRate=4.6\r\n"
                               "[72t_Rate2]\r\nDate=2024-12-01\r\n[72t_Rate3]\r\nDate=2024-12-15\r\nRate=4.2\r\n"
                               "[72t_Rate4]\r\nDate=2024-10-01\r\nRate=4.1\r\n[72t_Rate5]\r\nDate=2024-09-01\r\nRate=4.1\r\n"));
    T72tSetup setup;
    setup.LoadSettings(ini);
    ASSERT_EQ(setup.Rates.Count(), 2);
    EXPECT_DOUBLE_EQ(setup.Rates[1].Value, 4.2);
    EXPECT_EQ(setup.Link, T72tSetup::DefaultLink());
    EXPECT_EQ(setup.HistoryChartYears, 5);
    setup.UseRateFloor = false;
    setup.SaveSettings(ini);
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("72t_Rate2")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("72t_Rate3")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("72t_Rate5")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("72t_Rate1"), QStringLiteral("Date"), {}), QStringLiteral("2024-11-01"));
    T72tSetup again;
    again.LoadSettings(ini);
    EXPECT_EQ(again.Rates.Count(), 2);
    EXPECT_FALSE(again.UseRateFloor);
}

TEST(T72tSetup, NewSettingsStartWithTheSeed)
{
    T72tSetup setup;
    MemIni empty;
    setup.LoadSettings(empty);
    EXPECT_EQ(setup.Rates.Count(), 54);
    EXPECT_TRUE(setup.UseRateFloor) << "the Notice 2022-6 floor is the default";
}

TEST(T72tSetup, RegisteredUnderItsName)
{
    RegisterT72tSettings();
    qarn::settings::TConfig config;
    auto* setup = config.GetAs<T72tSetup>(QStringLiteral("72T"));
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->HistoryChartYears, 5);
}

// Once the calendar passes the table no older month stands in: a rate 20 months old may exceed
// 120 % of the mid-term rate of the two months before the payments start. The rate is not found,
// the missing months are named, and with the floor option the 5 % of Notice 2022-6 is offered.
TEST(T72Rates, AfterTheTableTheRateIsNotFoundAndTheFloorIsOffered)
{
    T72Rates seed;
    seed.LoadSeed();
    const int newest = seed.LatestBefore(EncodeDate(2100, 1, 1));
    ASSERT_GE(newest, 0);
    const int lastYear = qarn::core::YearOf(seed[newest].Date);
    const struct {
        int year;
        bool floor;
        const char* missing;
    } cases[] = {
        {lastYear + 1, false, "November 2025 and December 2025"},
        {lastYear + 6, false, "November 2030 and December 2030"},
        {lastYear + 1, true, "November 2025 and December 2025"},
    };
    for (const auto& c : cases) {
        FixedClock clock(EncodeDate(c.year, 1, 1));
        const T72RateChoice choice = ChooseCurrentRate(seed, c.floor);
        EXPECT_DOUBLE_EQ(choice.Rate, -1) << c.year;
        EXPECT_TRUE(choice.Note.isEmpty()) << c.year;
        EXPECT_EQ(choice.OffersFloor, c.floor) << c.year;
        EXPECT_EQ(choice.MissingMonths, QString::fromLatin1(c.missing)) << c.year;
        const T72RateChoice floor = FloorRateChoice(choice);
        EXPECT_DOUBLE_EQ(floor.Rate, 5.0);
        EXPECT_EQ(floor.Note, QStringLiteral("5% rate floor of IRS Notice 2022-6 used: no rate for %1 in the rate table")
                                  .arg(QString::fromLatin1(c.missing)));
    }
    // One of the two months is enough to miss.
    FixedClock oneMissing(EncodeDate(2020, 5, 5));
    EXPECT_EQ(ChooseCurrentRate(seed, true).MissingMonths, QStringLiteral("April 2020"));
    // Within the table the plain rule holds, raised to 5 % with the floor.
    FixedClock clock(EncodeDate(2021, 6, 5)); // April 1.07, May 1.28
    EXPECT_DOUBLE_EQ(ChooseCurrentRate(seed, false).Rate, 1.28);
    EXPECT_TRUE(ChooseCurrentRate(seed, false).Note.isEmpty());
    EXPECT_FALSE(ChooseCurrentRate(seed, true).OffersFloor);
    EXPECT_DOUBLE_EQ(ChooseCurrentRate(seed, true).Rate, 5.0);
    EXPECT_EQ(ChooseCurrentRate(seed, true).Note, QStringLiteral("5% rate floor of IRS Notice 2022-6 used"));
    EXPECT_DOUBLE_EQ(ChooseCurrentRate(T72Rates(), true).Rate, -1);
}

TEST(T72Rates, ARateFileIsCheckedLineByLineAndReplacesItsMonths)
{
    T72Rates rates;
    rates.Add(5.10, EncodeDate(2025, 1, 1));
    rates.Add(9.99, EncodeDate(2025, 2, 1));
    EXPECT_EQ(LoadRateText(QStringLiteral("# 120% of the mid-term rate\r\n2025 2 5.43\r\n\r\n2025,3,5.36  # Rev. Rul. 2025-06\n"),
                           QStringLiteral("rates.txt"), rates),
              2);
    ASSERT_EQ(rates.Count(), 3);
    EXPECT_DOUBLE_EQ(rates[1].Value, 5.43) << "the file's month replaces the stored one";
    EXPECT_EQ(rates[2].Date, EncodeDate(2025, 3, 1));

    const struct {
        const char* text;
        const char* error;
    } bad[] = {
        {"2025 4 4.1\n2025 13 4.2\n",
         "Line 2 of the rate file rates.txt was not loaded because the month is not between 1 and 12: \"2025 13 4.2\". No rates were loaded."},
        {"2025 4 4,1\n",
         "Line 1 of the rate file rates.txt was not loaded because it is not a year, a month and a rate: \"2025 4 4,1\". No rates were loaded."},
        {"April 2025 4.1\n",
         "Line 1 of the rate file rates.txt was not loaded because it is not a year, a month and a rate: \"April 2025 4.1\". No rates were loaded."},
        {"2025 4 -1\n",
         "Line 1 of the rate file rates.txt was not loaded because the rate is not a percent above 0 and below 25: \"2025 4 -1\". No rates were loaded."},
        {"1890 4 4\n",
         "Line 1 of the rate file rates.txt was not loaded because the year is not between 1990 and 2100: \"1890 4 4\". No rates were loaded."},
        {"2025 4 4.1\n#\n2025 04 4.2\n",
         "Line 3 of the rate file rates.txt was not loaded because the month is in the file twice: \"2025 04 4.2\". No rates were loaded."},
        {"# nothing\n", "The rate file rates.txt holds no rates (lines of year, month and rate)."},
    };
    for (const auto& b : bad) {
        try {
            LoadRateText(QString::fromLatin1(b.text), QStringLiteral("rates.txt"), rates);
            ADD_FAILURE() << b.text;
        } catch (const qarn::core::EQARNError& e) {
            EXPECT_EQ(e.message(), QString::fromLatin1(b.error));
        }
        EXPECT_EQ(rates.Count(), 3) << "nothing of a bad file is loaded";
    }
    EXPECT_THROW(LoadRateFile(QStringLiteral("/nonexistent/rates.txt"), rates), qarn::core::EQARNError);
}
