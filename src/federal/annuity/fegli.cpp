#include "federal/annuity/fegli.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/date_time_list.h"
#include "engine/rounding.h"
#include "federal/annuity/fegli_rates.h"
#include "settings/pension_config.h"

#include <algorithm>
#include <cmath>

namespace qarn::federal {

using core::DateTime;
using core::Money;
using engine::Cents;

namespace {

double trunc2(double x) { return std::trunc(x * 100) / 100; }

int wholeYears(DateTime aDOB, DateTime d) { return static_cast<int>(std::trunc(core::CalculateAge(aDOB, d))); }

} // namespace

// OPM: annual basic pay rounded up to the next 1,000, plus 2,000, and never less than 10,000.
Money TFEGLIClass::BasicInsuranceAmount(Money aAnnualPay)
{
    const std::int64_t thousands = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ceil(aAnnualPay.toExtended() / 1000)));
    return Money::fromUnits(std::max<std::int64_t>(thousands * 1000 + 2000, 10000));
}

double TFEGLIClass::ExtraBenefitFactor(double aAge)
{
    if (aAge < 36)
        return 2.0;
    if (aAge >= 45)
        return 1.0;
    return 1.0 + 0.1 * (45 - static_cast<int>(std::floor(aAge)));
}

double TFEGLIClass::reduction(DateTime d, double aRate, double aCap) const
{
    if (d < ReductionStartDate)
        return 0;
    const double m = std::nearbyint((d - ReductionStartDate) / 30.4375);
    return std::min(aRate * std::max(m + 1, 0.0), aCap);
}

TFEGLIClass::Row TFEGLIClass::rowFor(DateTime d, double age, Money annualPay) const
{
    const auto& rates = TFEGLIRates::Shipped();
    const double sc = scale();
    Row r;
    // Basic.
    double amount = BasicInsuranceAmount(annualPay).toDouble();
    double premium = 0;
    const char* suffix = BasicAge65Reduction == TBasicAge65Reduction::br50Percent   ? "50"
                         : BasicAge65Reduction == TBasicAge65Reduction::br75Percent ? "75"
                                                                                    : "none";
    if (age <= RetireAgeDbl)
        premium = PostalEmployee ? 0 : amount * rates.Rate(QStringLiteral("basic_employee")) / 1000;
    else if (d < Age65Date)
        premium = amount * rates.Rate(QStringLiteral("basic_retiree_under65_") + QLatin1String(suffix)) * 12 / 26 / 1000;
    else {
        if (BasicAge65Reduction == TBasicAge65Reduction::br50Percent)
            amount *= 1 - reduction(d, 0.01, 0.5);
        else if (BasicAge65Reduction == TBasicAge65Reduction::br75Percent)
            amount *= 1 - reduction(d, 0.02, 0.75);
        premium = amount * rates.Rate(QStringLiteral("basic_retiree_from65_") + QLatin1String(suffix)) * 12 / 26 / 1000;
    }
    r.BasicPrem = Cents(premium * sc);
    r.BasicCov = Cents(amount * ExtraBenefitFactor(age));

    // Option A: a flat 10,000 that falls to 2,500 from 65 for annuitants.
    if (OptionACoverage) {
        double cov = 10000;
        if (d > std::max(Age65Date, ReductionStartDate))
            cov *= 1 - reduction(d, 0.02, 0.75);
        r.ACov = Cents(cov);
        double rate = rates.Rate(QStringLiteral("option_a"), age);
        if (age >= 60 && age >= RetireAgeDbl)
            rate = 0;
        r.APrem = Cents(rate * sc);
    }

    // Options B and C: multiples, some of which may reduce 2% a month from the reduction start.
    auto multiples = [&](int aMultiplier, TFEGLIMultiplierReduction aMethod, int aPartial, int& aKept, int& aReduced) {
        aReduced = 0;
        if (d >= ReductionStartDate)
            aReduced = aMethod == TFEGLIMultiplierReduction::fmrPartial ? aPartial
                       : aMethod == TFEGLIMultiplierReduction::fmrAll   ? aMultiplier
                                                                        : 0;
        aReduced = std::clamp(aReduced, 0, aMultiplier);
        aKept = aMultiplier - aReduced;
    };
    auto retireeRate = [&](const QString& aKind) { return (age >= 65 && age >= RetireAgeDbl) ? 0.0 : rates.Rate(aKind, age); };
    const double h = 1 - reduction(d, 0.02, 1.0);
    if (OptionBCoverage && OptionBMultiplier > 0) {
        const double unit = std::ceil(annualPay.toDouble() / 1000) * 1000;
        int kept, k;
        multiples(OptionBMultiplier, OptionBAge65ReduceMethod, OptionBAge65MultiReduce, kept, k);
        const double rate = rates.Rate(QStringLiteral("option_b"), age) * sc;
        r.BCov = Cents(kept * unit);
        r.BPrem = Cents(kept * unit / 1000 * rate);
        if (k >= 1 && h > 0) {
            const Money l = Cents(h * unit * k);
            r.BCov += l;
            r.BPrem += Cents(l.toDouble() / 1000 * retireeRate(QStringLiteral("option_b")) * sc);
        }
    }
    if (OptionCCoverage && OptionCMultiplier > 0) {
        double unit = OptionCSpouse ? 5000 : 0;
        for (const auto& child : OptionCDependents)
            if (child.ContinueAfter22 || wholeYears(child.DOB, d) < 22)
                unit += 2500;
        int kept, k;
        multiples(OptionCMultiplier, OptionCAge65ReduceMethod, OptionCAge65MultiReduce, kept, k);
        r.CCov = Cents(kept * unit);
        r.CPrem = Cents(kept * rates.Rate(QStringLiteral("option_c"), age) * sc);
        if (k >= 1 && h > 0) {
            r.CCov += Cents(h * unit * k);
            r.CPrem += Cents(k * retireeRate(QStringLiteral("option_c")) * sc);
        }
    }
    return r;
}

void TFEGLIClass::Calculate()
{
    ErrorMsgs.clear();
    Years.clear();
    KeyYears.clear();
    Paychecks.clear();
    if (PayPerYear < 1)
        ErrorMsgs << QStringLiteral("# of paychecks per year must be greater then zero");
    if (YearsAfterRetire < 0 || YearsAfterRetire > 50)
        ErrorMsgs << QStringLiteral("Years after retirement must be between %1 and %2.").arg(0).arg(50);
    if (!ErrorMsgs.isEmpty())
        return;

    const DateTime today = core::Clock::today();
    const bool raised = PayPerYear < 2 || double(RaisesCheckNo) / PayPerYear < core::DayOfTheYear(today) / 365.0;
    const int raiseOffsetYear = plans::GetRaiseOffsetYear(RaiseMethod, raised);

    RetireDate = core::CalculateDateOfRetire(DOB, RetireAgeInt, RetireMonth);
    RetireAgeDbl = engine::TruncTo(core::CalculateAge(DOB, RetireDate), 4);
    YearsUntilRetire = core::CalculateYears(today, RetireDate);
    const DateTime end = core::IncYear(RetireDate, YearsAfterRetire);
    Age65Date = core::IncYear(DOB, 65);
    ReductionStartDate = core::IncMonth(core::FirstDayOfMonth(std::max(RetireDate, Age65Date)), 2);

    core::TDateTimeList schedule;
    schedule.CreateGenericYearSchedule(PayPerYear, false);
    // The first row is the last pay date on or before today.
    DateTime d = schedule.GetNextDate(today - 400);
    for (DateTime n = schedule.GetNextDate(d); n <= today; n = schedule.GetNextDate(d))
        d = n;
    int payNo = std::max(schedule.DateNoInYear(d), 1);
    int year = core::YearOf(d);
    Money pay = Salary;
    TFEGLIAverages preTotals;
    bool retirePassed = false, first = true, retireFound = false;
    Money accum, accBasic, accA, accB, accC;

    for (; d <= end; d = schedule.GetNextDate(d)) {
        if (!first) {
            if (core::YearOf(d) != year) {
                year = core::YearOf(d);
                payNo = 1;
            } else
                ++payNo;
        }
        const double age = trunc2(core::CalculateAge(DOB, d));
        bool admits = true;
        switch (RaiseMethod) {
        case plans::TPreRetireRaiseMethod::prrmEveryOtherYear: admits = (raiseOffsetYear - year) % 2 == 0; break;
        case plans::TPreRetireRaiseMethod::prrmEveryThirdYear: admits = (raiseOffsetYear - year) % 3 == 0; break;
        case plans::TPreRetireRaiseMethod::prrmWaitUntilDate: admits = d >= RaiseStartDate; break;
        default: break;
        }
        if (!first && payNo == RaisesCheckNo && d <= RetireDate && admits)
            pay = Cents(pay.toExtended() * (1 + RaiseValue / 100));

        TFEGLIYear y;
        y.Date = d;
        y.Year = year;
        y.Age = age;
        y.Salary = d > RetireDate ? Money() : pay;
        if (BasicCoverage) {
            const Money annual = Money::fromUnits(std::llround(PayPerYear * pay.toDouble()));
            const Row r = rowFor(d, age, annual);
            y.BasicCoverage = r.BasicCov;
            y.OptionACoverage = r.ACov;
            y.OptionBCoverage = r.BCov;
            y.OptionCCoverage = r.CCov;
            y.BasicPremium = r.BasicPrem;
            y.OptionAPremium = r.APrem;
            y.OptionBPremium = r.BPrem;
            y.OptionCPremium = r.CPrem;
        }
        y.Premium = y.BasicPremium + y.OptionAPremium + y.OptionBPremium + y.OptionCPremium;
        if (!retirePassed) {
            preTotals.Basic += y.BasicPremium;
            preTotals.OptionA += y.OptionAPremium;
            preTotals.OptionB += y.OptionBPremium;
            preTotals.OptionC += y.OptionCPremium;
        }
        if (first) {
            const double bw = PayPerYear == 26 ? 1.0 : PayPerYear / 26.0;
            const double mo = PayPerYear == 12 ? 1.0 : PayPerYear / 12.0;
            CurrentBiWeekly = {Cents(y.BasicPremium.toDouble() * bw), Cents(y.OptionAPremium.toDouble() * bw),
                               Cents(y.OptionBPremium.toDouble() * bw), Cents(y.OptionCPremium.toDouble() * bw)};
            CurrentMonthly = {Cents(y.BasicPremium.toDouble() * mo), Cents(y.OptionAPremium.toDouble() * mo),
                              Cents(y.OptionBPremium.toDouble() * mo), Cents(y.OptionCPremium.toDouble() * mo)};
        }
        accum += y.Premium;
        accBasic += y.BasicPremium;
        accA += y.OptionAPremium;
        accB += y.OptionBPremium;
        accC += y.OptionCPremium;
        y.AccumPremium = accum;
        y.BasicAccumPremium = accBasic;
        y.OptionAAccumPremium = accA;
        y.OptionBAccumPremium = accB;
        y.OptionCAccumPremium = accC;
        y.BiWeeklyPremium = Cents(y.Premium.toDouble() * PayPerYear / 26);
        y.Retired = age >= RetireAgeDbl;
        Paychecks.push_back(y);
        if (d <= RetireDate && schedule.GetNextDate(d) > RetireDate) {
            retireFound = true;
            retirePassed = true;
        }
        first = false;
    }

    quickAssign();
    if (!Paychecks.empty()) {
        const auto& f = Paychecks.front();
        CurrentAnnual = {f.BasicPremium * double(PayPerYear), f.OptionAPremium * double(PayPerYear), f.OptionBPremium * double(PayPerYear),
                         f.OptionCPremium * double(PayPerYear)};
    } else
        CurrentAnnual.Clear();
    const double n = std::trunc(RetireDate - today);
    if (retireFound && n > 0 && YearsUntilRetire > 0) {
        auto avg = [&](double aFactor, bool aAnnual) {
            auto one = [&](Money t) { return Cents(aAnnual ? t.toDouble() / YearsUntilRetire : t.toDouble() * aFactor / n); };
            return TFEGLIAverages{one(preTotals.Basic), one(preTotals.OptionA), one(preTotals.OptionB), one(preTotals.OptionC)};
        };
        AvgsBiWeekly = avg(14, false);
        AvgsMonthly = avg(30.4375, false);
        AvgsAnnual = avg(1, true);
    } else {
        AvgsBiWeekly.Clear();
        AvgsMonthly.Clear();
        AvgsAnnual.Clear();
    }
    updateSummary();
}

void TFEGLIClass::quickAssign()
{
    Years.clear();
    for (const auto& p : Paychecks) {
        if (!Years.empty() && std::trunc(Years.back().Age) == std::trunc(p.Age)) {
            auto& g = Years.back();
            g.Salary += p.Salary;
            g.Premium += p.Premium;
            g.BasicPremium += p.BasicPremium;
            g.OptionAPremium += p.OptionAPremium;
            g.OptionBPremium += p.OptionBPremium;
            g.OptionCPremium += p.OptionCPremium;
            g.AccumPremium = p.AccumPremium;
            g.BasicAccumPremium = p.BasicAccumPremium;
            g.OptionAAccumPremium = p.OptionAAccumPremium;
            g.OptionBAccumPremium = p.OptionBAccumPremium;
            g.OptionCAccumPremium = p.OptionCAccumPremium;
        } else
            Years.push_back(p);
    }
}

void TFEGLIClass::updateSummary()
{
    KeyYears = Years;
    if (KeyYears.empty())
        return;
    const int count = static_cast<int>(KeyYears.size());
    int R = 1;
    while (R + 1 < count && std::abs(KeyYears[R + 1].Age - RetireAgeDbl) < std::abs(KeyYears[R].Age - RetireAgeDbl))
        ++R;
    std::vector<bool> keep(count, false);
    for (int i = 1; i < count; ++i) {
        const int age = static_cast<int>(std::trunc(KeyYears[i].Age));
        if (const auto* c = SetupPension; c && c->FEGLICustomDefineKeyYears) {
            keep[i] = (i == 1 && c->FEGLIShowCurrentYear) ||
                      (c->FEGLIShowAgesDivisibleBy && (c->FEGLIAgesDivisibleBy < 2 || age % c->FEGLIAgesDivisibleBy == 0)) ||
                      (c->FEGLIShowYearsDivisibleBy && (c->FEGLIYearsDivisibleBy <= 1 || (i - 1) % c->FEGLIYearsDivisibleBy == 0)) ||
                      (c->FEGLIShowAllYearsBetween && c->FEGLIAllYearsStartAge <= age && age <= c->FEGLIAllYearsEndAge) ||
                      (c->FEGLIShowAgesNearRetire && R - c->FEGLIShowAgesBeforeRetire <= i && i <= R + c->FEGLIShowAgesAfterRetire);
        } else
            keep[i] = i == 1 || age % 5 == 0 || (R - 1 <= i && i <= R + 1);
    }
    for (int i = count - 1; i >= 0; --i)
        if (!keep[i])
            KeyYears.erase(KeyYears.begin() + i);
}

Money TFEGLIClass::CurrentInsurance() const { return Paychecks.empty() ? Money() : Paychecks.front().TotalCoverage(); }

Money TFEGLIClass::RetireInsurance() const
{
    for (const auto& p : Paychecks)
        if (p.Age >= RetireAgeDbl)
            return p.TotalCoverage();
    return Money();
}

Money TFEGLIClass::CostToday() const { return Years.empty() ? Money() : Years.front().Premium; }

Money TFEGLIClass::CostAtRetire() const
{
    for (const auto& y : Years)
        if (y.Age >= RetireAgeDbl)
            return y.Premium;
    return Money();
}

Money TFEGLIClass::AccumAtRetire() const
{
    Money m;
    for (const auto& p : Paychecks)
        if (p.Age <= RetireAgeDbl)
            m += p.Premium;
    return m;
}

Money TFEGLIClass::AccumAt70() const
{
    Money m;
    for (const auto& p : Paychecks)
        if (p.Age <= 70)
            m += p.Premium;
    return m;
}

template <typename F> Money TFEGLIClass::valueAt70(F aRead)
{
    const int saved = YearsAfterRetire;
    bool changed = false;
    struct Restore {
        TFEGLIClass* self;
        int saved;
        bool& changed;
        ~Restore()
        {
            if (changed) {
                self->YearsAfterRetire = saved;
                self->Calculate();
            }
        }
    } restore{this, saved, changed};
    if (Paychecks.empty() || Paychecks.back().Age < 70) {
        YearsAfterRetire += 71 - static_cast<int>(std::trunc(Paychecks.empty() ? RetireAgeInt : Paychecks.back().Age));
        changed = true;
        Calculate();
    }
    return aRead();
}

Money TFEGLIClass::Age70Insurance()
{
    return valueAt70([this] {
        for (const auto& p : Paychecks)
            if (p.Age >= 70)
                return p.TotalCoverage();
        return Money();
    });
}

Money TFEGLIClass::CostAt70()
{
    return valueAt70([this] {
        for (const auto& y : Years)
            if (y.Age >= 70)
                return y.Premium;
        return Money();
    });
}

} // namespace qarn::federal
