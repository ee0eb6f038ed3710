// Service lengths on 30-day months and the sick-leave chart (OPM, CSRS/FERS Handbook ch. 50,
// "Creditable Service", sick-leave conversion chart on a 2,087-hour year).
#include "federal/annuity/fed_dur_rec.h"

#include <gtest/gtest.h>

using namespace qarn::federal;
using qarn::core::EncodeDate;

namespace {
TFedDurRec dur(int y, int m, int d)
{
    TFedDurRec r;
    r.year = y;
    r.month = static_cast<std::uint16_t>(m);
    r.day = static_cast<std::uint16_t>(d);
    return r;
}
void expectDur(const TFedDurRec& d, int y, int m, int dd)
{
    EXPECT_EQ(d.year, y);
    EXPECT_EQ(d.month, m);
    EXPECT_EQ(d.day, dd);
}
} // namespace

TEST(FedDuration, ArithmeticOnThirtyDayMonths)
{
    TFedDurRec d;
    DurBetween(EncodeDate(2009, 12, 31), EncodeDate(2000, 1, 1), d);
    expectDur(d, 10, 0, 0);

    DurFromDate(d, EncodeDate(2001, 2, 28));
    EXPECT_EQ(d.day, 30);
    DurFromDate(d, EncodeDate(2000, 2, 28));
    EXPECT_EQ(d.day, 28);
    DurFromDate(d, EncodeDate(2000, 2, 29));
    EXPECT_EQ(d.day, 30);

    d = dur(0, 11, 45);
    Normalize(d);
    expectDur(d, 1, 0, 15);
    DurSubtract(dur(2, 0, 0), dur(0, 1, 0), d);
    expectDur(d, 1, 11, 0);
    DurSubtract(dur(0, 1, 0), dur(2, 0, 0), d);
    EXPECT_LT(d.year, 0);

    EXPECT_NEAR(DurToYears(dur(1, 6, 15)), 1.5416666, 1e-6);
    EXPECT_DOUBLE_EQ(DurToYearsMonths(dur(1, 6, 15)), 1.5);
    DurFromYears(d, 2.5);
    expectDur(d, 2, 6, 0);
    DurFromYearsMonths(d, 3.75);
    expectDur(d, 3, 9, 0);
    DurScale(dur(10, 6, 0), 0.5, d);
    expectDur(d, 5, 3, 0);
}

TEST(FedDuration, TextForms)
{
    EXPECT_EQ(DurShortText(dur(5, 0, 3)), QStringLiteral("5y 0m 3d"));
    EXPECT_EQ(DurText(dur(1, 2, 3), true), QStringLiteral("1 Year 2 Months 3 Days"));
    EXPECT_EQ(DurText(dur(0, 0, 0), true), QStringLiteral("None"));
    EXPECT_EQ(DurText(dur(0, 0, 4), false), QStringLiteral("4d"));
}

TEST(FedSickLeave, ChartConvertsHoursToService)
{
    // OPM's sick leave conversion chart (2,087-hour year): 174 hours make a month, the day column
    // runs 6, 12, 17, 23, ... hours; the service credited is the largest entry not above the hours.
    const struct {
        int hours, y, m, d;
    } cases[] = {{174, 0, 1, 0},      {175, 0, 1, 0},  {179, 0, 1, 0}, {180, 0, 1, 1},    {2087 + 6, 1, 0, 1},
                 {2087 + 5, 1, 0, 0}, {5, 0, 0, 0},    {6, 0, 0, 1},   {145, 0, 0, 24},   {146, 0, 0, 25},
                 {173, 0, 0, 29},     {2087, 1, 0, 0}, {0, 0, 0, 0},   {2081, 0, 11, 29}, {2084, 0, 11, 29}};
    for (const auto& c : cases) {
        TFedDurRec d;
        TFedSickLeaveChart::Instance().SickTime(c.hours, d);
        SCOPED_TRACE(c.hours);
        expectDur(d, c.y, c.m, c.d);
    }
}
