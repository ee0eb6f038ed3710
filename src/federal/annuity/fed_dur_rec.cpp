#include "federal/annuity/fed_dur_rec.h"

#include <cmath>

namespace qarn::federal {
namespace {

void store(TFedDurRec& d, long y, long m, long dd)
{
    // Carry upwards only: borrowing has already brought negative parts back into range.
    if (dd >= 30) {
        m += dd / 30;
        dd %= 30;
    }
    if (m >= 12) {
        y += m / 12;
        m %= 12;
    }
    d.year = static_cast<std::int32_t>(y);
    d.month = static_cast<std::uint16_t>(m);
    d.day = static_cast<std::uint16_t>(dd);
}

double fracOf(double x) { return x - std::trunc(x); }

} // namespace

void Normalize(TFedDurRec& d) { store(d, d.year, d.month, d.day); }

void SetDur(TFedDurRec& d, int aYears, int aMonths, int aDays) { store(d, aYears, aMonths, aDays); }

void ClearDur(TFedDurRec& d) { d = TFedDurRec{}; }

void DurFromDate(TFedDurRec& d, core::DateTime aDate)
{
    const auto ymd = core::DecodeDate(aDate);
    int day = ymd.day;
    if (day == 31)
        day = 30;
    else if (ymd.month == 2 && day == core::DaysInAMonth(ymd.year, 2))
        day = 30;
    d.year = ymd.year;
    d.month = static_cast<std::uint16_t>(ymd.month);
    d.day = static_cast<std::uint16_t>(day);
}

void DurSubtract(const TFedDurRec& a, const TFedDurRec& b, TFedDurRec& d)
{
    long days = long(a.day) - long(b.day);
    long months = long(a.month) - long(b.month);
    long years = long(a.year) - long(b.year);
    if (days < 0) {
        days += 30;
        --months;
    }
    if (months < 0) {
        months += 12;
        --years;
    }
    store(d, years, months, days);
}

void DurBetween(core::DateTime aEnd, core::DateTime aStart, TFedDurRec& d)
{
    TFedDurRec e, s;
    DurFromDate(e, aEnd);
    DurFromDate(s, aStart);
    e.day = static_cast<std::uint16_t>(e.day + 1);
    DurSubtract(e, s, d);
}

void DurAdd(const TFedDurRec& a, const TFedDurRec& b, TFedDurRec& d)
{
    store(d, long(a.year) + b.year, long(a.month) + b.month, long(a.day) + b.day);
}

void DurFromYears(TFedDurRec& d, double aYears)
{
    const long y = static_cast<long>(std::trunc(aYears));
    const long m = static_cast<long>(std::trunc(fracOf(aYears + 0.0001) * 12));
    const long dd = static_cast<long>(std::trunc(fracOf((aYears + 0.0001) * 12) * 30 + 0.5));
    store(d, y, m, dd);
}

void DurFromYearsMonths(TFedDurRec& d, double aYears)
{
    store(d, static_cast<long>(std::trunc(aYears)), static_cast<long>(std::trunc(fracOf(aYears) * 12)), 0);
}

void DurScale(const TFedDurRec& a, double aFactor, TFedDurRec& d)
{
    const double y = a.year * aFactor;
    const double m = a.month * aFactor;
    const long years = static_cast<long>(std::trunc(y));
    const long months = static_cast<long>(std::trunc(m)) + static_cast<long>(std::trunc(fracOf(y) * 12));
    const long days = static_cast<long>(std::trunc(a.day * aFactor)) + static_cast<long>(std::trunc(fracOf(m) * 30));
    store(d, years, months, days);
}

double DurToYears(const TFedDurRec& d) { return d.year + d.month / 12.0 + d.day / 360.0; }

double DurToYearsMonths(const TFedDurRec& d) { return d.year + d.month / 12.0; }

bool DurEquals(const TFedDurRec& a, const TFedDurRec& b) { return a.year == b.year && a.month == b.month && a.day == b.day; }

core::DateTime DurToDate(const TFedDurRec& d)
{
    const int month = d.month < 1 ? 1 : (d.month > 12 ? 12 : d.month);
    int day = d.day < 1 ? 1 : d.day;
    const int last = core::DaysInAMonth(d.year, month);
    if (day > last)
        day = last;
    return core::EncodeDate(d.year, month, day);
}

QString DurText(const TFedDurRec& d, bool aLong)
{
    static const char* kShort[3] = {"y", "m", "d"};
    static const char* kLong[3] = {" Year", " Month", " Day"};
    const char* const* labels = aLong ? kLong : kShort;
    auto label = [&](int i, long n) {
        QString s = QString::fromLatin1(labels[i]);
        if (aLong && n > 1)
            s += QLatin1Char('s');
        return s;
    };
    if (d.year == 0 && d.month == 0 && d.day == 0)
        return QStringLiteral("None");
    QString text;
    if (d.year >= 1)
        text = QString::number(d.year) + label(0, d.year) + QLatin1Char(' ');
    if (d.year > 0 || d.month != 0)
        text += QString::number(d.month) + label(1, d.month) + QLatin1Char(' ');
    text += QString::number(d.day) + label(2, d.day);
    return text;
}

QString DurShortText(const TFedDurRec& d) { return QStringLiteral("%1y %2m %3d").arg(d.year).arg(d.month).arg(d.day); }

TFedSickLeaveChart::TFedSickLeaveChart()
{
    const double monthHours = 173.91666666666666; // 2087 / 12
    for (int k = 0; k < 30; ++k)
        for (int j = 0; j < 12; ++j) {
            int v = static_cast<int>(std::nearbyint(k * (monthHours / 30) + j * monthHours + 0.01));
            // The published chart differs from the plain formula in four places.
            if (v == 145)
                v = 146;
            else if (v == 215)
                v = 214;
            else if (v == 644)
                v = 643;
            else if (v == 1473)
                v = 1472;
            table_[k][j] = v;
        }
}

const TFedSickLeaveChart& TFedSickLeaveChart::Instance()
{
    static const TFedSickLeaveChart chart;
    return chart;
}

// OPM's sick-leave conversion chart credits the largest entry not above the hours: hours short of
// the next day of service add nothing.
void TFedSickLeaveChart::SickTime(int aHours, TFedDurRec& d) const
{
    int years = 0;
    while (aHours > kHoursPerYear - 1) {
        aHours -= kHoursPerYear;
        ++years;
    }
    int months = 0, days = 0;
    if (aHours > 0) {
        for (int j = 0; j < 12; ++j)
            for (int k = 0; k < 30; ++k)
                if (table_[k][j] <= aHours) {
                    months = j;
                    days = k;
                }
    }
    SetDur(d, years, months, days);
}

} // namespace qarn::federal
