#include "quickgap/savings_solutions.h"

#include "core/date_helpers.h"
#include "core/format.h"
#include "core/number_text.h"
#include "engine/life_expectancy.h"
#include "engine/needs/retire_need_base.h"
#include "engine/pension/db_account.h"
#include "engine/pension/db_account_options.h"
#include "engine/pension/dc_account.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "engine/retire_calc_settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace qarn::quickgap {

using core::Money;
using core::TClientSpouse;
using SavingsSol = TRetireSavingsSolution;

namespace {

// Runs aRestore when the scope ends, also on an exception.
struct TScopeRestore {
    std::function<void()> Restore;
    ~TScopeRestore()
    {
        if (Restore)
            Restore();
    }
};

engine::TDCAccount* solutionsDCAct(engine::TRetirePerson& aPerson) { return aPerson.PensionActType() == 2 ? aPerson.DCAct() : nullptr; }
engine::TDBAccount* solutionsDBAct(engine::TRetirePerson& aPerson) { return aPerson.PensionActType() == 1 ? aPerson.DBAct() : nullptr; }

TSavingsBar solutionsSavings(engine::TRetireCalcs& aCalcs, TClientSpouse aCS, double aYears, const QString& aLabel = {})
{
    engine::TRetireSavingValues& values = aCalcs.RetireValues();
    const Money v = values.GetMonthlySavingsNeeded(aCS, engine::TRetireTaxSavingsMethod::rtsmNoTaxes, aYears);
    if (!values.HasSavingDatesLeft(aCS, aYears))
        return {aLabel, Money(), true};
    return {aLabel, v.toDouble() < 0.1 ? Money() : v};
}

QString solutionsPercent(double aValue, int aDecimals = 4) { return core::TrimmedPercent(aValue, aDecimals); }

const QString kCurrent = QStringLiteral("\n(Current)");

} // namespace

QString MonthlySavingsText(engine::TRetireSavingValues& aValues, TClientSpouse aCS, double aStartYears)
{
    const Money v = aValues.GetMonthlySavingsNeededNoTax(aCS, aStartYears);
    return aValues.HasSavingDatesLeft(aCS, aStartYears) ? core::Format(QStringLiteral("%.0m"), {v}) : QStringLiteral("N/A");
}

const TSavingsSolutionInfo& SavingsSolutionInfo(TRetireSavingsSolution aSolution)
{
    static const std::array<TSavingsSolutionInfo, 10> infos = {{
        {QStringLiteral("Cost of Waiting"), QStringLiteral("CTW"), QStringLiteral("Cost of Waiting Before Increasing Savings"),
         QStringLiteral("<SavingsFreq> Required<lf>for Waiting Before Starting Savings"),
         QStringLiteral(
             "This calculation estimates that an additional %RetireNeed% is needed at retirement to fund any potential shortfall. "
             "The chart %Position% illustrates the additional <SavingsFreq> needed (earning %PreROR% rate of return until "
             "retirement) starting today, and the effect of waiting before increasing savings.")},
        {QStringLiteral("Retirement Plan Options"), QStringLiteral("DBOption"), QStringLiteral("Options for the Retirement Plan"),
         QStringLiteral("<SavingsFreq> Required<lf>for Various Options"),
         QStringLiteral("%PlanName% pension plan provides various options for a participant. The selected option may affect the additional "
                        "<SavingsFreq> needed (earning %PreROR%) in retirement. The estimated additional <SavingsFreq> required by each "
                        "option is shown in the chart %Position%.")},
        {QStringLiteral("Retirement Account Pre-Retire Rate of Return"), QStringLiteral("DCAccumROR"),
         QStringLiteral("Retirement Plan's Rate of Return Before Retirement"),
         QStringLiteral("<SavingsFreq> Required<lf>for Various Pre-Retire Rates of Return for the Retirement Account"),
         QStringLiteral(
             "The date entered for %Person<\u2019s>% retirement plan included a %DCPreROR% rate of return prior to retirement, "
             "with an estimated balance at retirement of %DCRetireBalance%. If the pre-retire rate of return on this account is "
             "lower or higher, the additional <SavingsFreq>  at retirement may be affected. The chart %Position% illustrates how "
             "the various rates of return for %GenderHisHer% plan affects the estimated additional <SavingsFreq> needed.")},
        {QStringLiteral("Retirement Account Retirement Rate of Return"), QStringLiteral("DCPayoutROR"),
         QStringLiteral("Retirement Plan's Rate of Return During Retirement"),
         QStringLiteral("<SavingsFreq> Required<lf>for Various Retirement Rates for the Retirement Account"),
         QStringLiteral(
             "The calculation estimated %Person% needs an additional %RetireNeed% at retirement. The entered rate of return for "
             "the %Person%\u2019s retirement plan during retirement is %DCRetireROR%. If the rate of return during retirement for "
             "the account is lower or higher, the additional monthly income at retirement may be affected. The chart %Position% "
             "illustrates how the various rates of return for %Person<\u2019s>% plan affects the estimated additional "
             "<SavingsFreq> needed.")},
        {QStringLiteral("Retirement Ages"), QStringLiteral("RetireAge"), QStringLiteral("Retirement Ages"),
         QStringLiteral("<SavingsFreq> Required<lf>for Various Retirement Ages"),
         QStringLiteral("This illustration estimates that %Person% needed an additional %RetireNeed% at %GenderHisHer% retirement age "
                        "(%RetireAge%). This additional <SavingsFreq> may change if %GenderHeShe% retires earlier or later. The chart "
                        "%Position% illustrates the estimated change for various ages for %GenderHimHer%.")},
        {QStringLiteral("Income Levels"), QStringLiteral("Need"), QStringLiteral("Changes in Income Level"),
         QStringLiteral("<SavingsFreq> Required<lf>for Changes to the Income Needed in Retirement"),
         QStringLiteral("Changing the amount of income (as shown in the \"General Information\" section in the \"%Title%: Client Data and "
                        "Calculation Overview\" report page) may have a significant change in %Person<\u2019s>% need for additional "
                        "savings for retirement. The chart %position% shows the potential effects of the estimated additional "
                        "<SavingsFreq> needed for funding the retirement shortfall with different levels of income.")},
        {QStringLiteral("Life Expectancies"), QStringLiteral("LifeExpect"), QStringLiteral("Life Expectancies"),
         QStringLiteral("<SavingsFreq> Required<lf>for Various Life Expectancies"),
         QStringLiteral("These calculations assumed %Person% lived to age %LifeExpectAge% (%LifeExpectDate%). A different life expectancy "
                        "may affect the amount of additional <SavingsFreq> needed by the client. The chart %position% illustrates the "
                        "effects of various life expectancies on additional <SavingsFreq>.")},
        {QStringLiteral("Inflation"), QStringLiteral("Inflation"), QStringLiteral("Inflation"),
         QStringLiteral("<SavingsFreq> Required<lf>for Various Rates of Inflation"),
         QStringLiteral("The inflation rate both before and during retirement may have an important impact on the amount of savings needed "
                        "at retirement. The chart %position% illustrates the effects that various inflation rates potentially have on "
                        "additional <SavingsFreq> needed prior to retirement.")},
        {QStringLiteral("Additional Savings Pre-Retire Interest Rates"), QStringLiteral("AddSavignsAccumROR"),
         QStringLiteral("Rate of Return on Additional Savings Before Retirement"),
         QStringLiteral("<SavingsFreq> Required<lf>for Various Pre-Retirement Rates of Return for Additional Savings"),
         QStringLiteral(
             "This calculation includes the estimated additional monthly savings needed to fund a potential retirement shortfall. "
             "The chart %position% compares how various pre-retirement rates of return impact the additional <SavingsFreq> "
             "needed.")},
        {QStringLiteral("Additional Savings Retirement Interest Rates"), QStringLiteral("AddSavingsPayoutROR"),
         QStringLiteral("Rate of Return on Additional Savings During Retirement"),
         QStringLiteral("<SavingsFreq> Required<lf>for Various Rates of Return During Retirement for Additional Savings"),
         QStringLiteral("This calculation includes the estimated additional <SavingsFreq> needed to fund a potential retirement shortfall. "
                        "The chart %position% compares how various rates of return during retirement impact the additional <SavingsFreq> "
                        "needed.")},
    }};
    return infos[static_cast<std::size_t>(aSolution)];
}

TSavingsSolutionSet GetSavingsConfigurableControls(engine::TRetireCalcs& aCalcs, TClientSpouse aCS, TSavingsControlFilter aFilter,
                                                   TRetireSavingsSolution aActive)
{
    engine::TRetirePerson& person = aCalcs.Person(aCS);
    const int type = person.PensionActType();
    TSavingsSolutionSet s;
    if (aFilter == TSavingsControlFilter::vsfControls) {
        s = {SavingsSol::cvDBOption,   SavingsSol::cvDCPayoutROR, SavingsSol::cvRetireAge,          SavingsSol::cvRetireIncomeNeeded,
             SavingsSol::cvLifeExpect, SavingsSol::cvInflation,   SavingsSol::cvAddSavingsRetireROR};
        if (aActive == SavingsSol::cvDBOption)
            s.Exclude(SavingsSol::cvDBOption);
    } else {
        s = {SavingsSol::cvWaiting,
             SavingsSol::cvRetireAge,
             SavingsSol::cvRetireIncomeNeeded,
             SavingsSol::cvLifeExpect,
             SavingsSol::cvInflation,
             SavingsSol::cvAddSavingsPreRetireROR,
             SavingsSol::cvAddSavingsRetireROR};
        if (type == 1)
            s.Include(SavingsSol::cvDBOption);
        if (type == 2)
            s.Include(SavingsSol::cvDCPayoutROR);
    }
    if (type == 1) {
        engine::TDBAccount* db = person.DBAct();
        if (db && db->CustomizedPrimaryOption())
            s.Exclude(SavingsSol::cvRetireAge);
    }
    if (type == 2)
        s.Include(SavingsSol::cvDCAccumROR);
    return s;
}

QString ReplaceSavingsFreq(const QString& aText, int aMode, bool aPerPaycheck, int aPayPerYear, bool aHasSpouse, TClientSpouse aCS,
                           bool aPrinting)
{
    QString first = QStringLiteral("Monthly Savings");
    QString second = first;
    if (aPerPaycheck && aPayPerYear != 12) {
        const QString owner = aHasSpouse ? (aCS == TClientSpouse::csClient ? QStringLiteral("Client's ") : QStringLiteral("Spouse's "))
                                         : QString();
        first = QStringLiteral("Savings per %1Paycheck").arg(owner);
        second = QStringLiteral("Savings per Paycheck");
    }
    if (aMode == 1) {
        first = first.toLower();
        second = second.toLower();
    }
    QString out = aText;
    out.replace(QStringLiteral("<SavingsFreq2>"), second);
    out.replace(QStringLiteral("<SavingsFreq>"), first);
    out.replace(QStringLiteral("<lf>"), aPrinting ? QStringLiteral("\n") : QStringLiteral(" "));
    return out;
}

TSavingsScenarioResult RunSavingsScenario(engine::TRetireCalcs& aCalcs, TClientSpouse aCS, TRetireSavingsSolution aSolution, bool aAdvanced,
                                          bool aPrinting)
{
    TSavingsScenarioResult r;
    engine::TRetirePerson& person = aCalcs.Person(aCS);
    engine::TRetireSavingValues& values = aCalcs.RetireValues();
    auto bar = [&](const QString& aLabel, double aYears = 0) { r.Bars.push_back(solutionsSavings(aCalcs, aCS, aYears, aLabel)); };

    switch (aSolution) {
    case SavingsSol::cvWaiting: {
        const double years = values.YearsUntilRetire();
        const double step = years > 10 ? 1.0 : 0.5;
        for (int i = 0; i <= 4; ++i) {
            const double delay = i * step;
            // Starting today stays on the chart (as "N/A") when no month is left.
            if (!(years > delay) && i > 0)
                continue;
            bar(i == 0 ? QStringLiteral("Start Today")
                       : QStringLiteral("Waiting ") + core::GetYearsDescription(delay, aPrinting, false, false).trimmed(),
                delay);
        }
        break;
    }
    case SavingsSol::cvDBOption: {
        engine::TDBAccount* db = solutionsDBAct(person);
        if (!db)
            break;
        const int active = db->ActiveOptionIdx();
        TScopeRestore restore{[db, active] { db->SetActiveOptionIdx(active); }};
        db->SetActiveOptionIdx(0);
        for (int i = 0; i < db->Options().Count(); ++i) {
            engine::TDBActBaseOption* o = db->Options().Items(i);
            if (!o->Visible)
                continue;
            db->SetActiveOptionIdx(i);
            bar(o->ShortName() + (i == active ? kCurrent : QString()));
        }
        break;
    }
    case SavingsSol::cvDCAccumROR:
    case SavingsSol::cvDCPayoutROR: {
        engine::TDCAccount* dc = solutionsDCAct(person);
        if (!dc)
            break;
        const bool accum = aSolution == SavingsSol::cvDCAccumROR;
        const bool roth = dc->AllowRothAct();
        auto get = [&](bool aRoth) {
            if (accum)
                return aRoth ? dc->RothAct().AccumROR() : dc->AccumROR();
            return aRoth ? dc->RothAct().PayoutROR() : dc->Payout().PayoutROR();
        };
        auto set = [&](bool aRoth, double aValue) {
            if (accum)
                aRoth ? dc->RothAct().SetAccumROR(aValue) : dc->SetAccumROR(aValue);
            else
                aRoth ? dc->RothAct().SetPayoutROR(aValue) : dc->Payout().SetPayoutROR(aValue);
        };
        const double base = get(false);
        const double rothBase = roth ? (aAdvanced ? get(true) : base) : base;
        const double rothWas = roth ? get(true) : 0;
        TScopeRestore restore{[&, base, rothWas] {
            set(false, base);
            if (roth)
                set(true, rothWas);
        }};
        double offset = -2 * 0.5;
        for (int n = 0; n < 5 && base + offset <= 12 && rothBase + offset <= 12; ++n, offset += 0.5) {
            set(false, base + offset);
            if (roth)
                set(true, rothBase + offset);
            r.Comparisons.push_back(offset);
            QString label;
            if (std::abs(base - rothBase) > 1e-9 && roth)
                label = std::abs(offset) < 1e-9 ? QStringLiteral("Current Rates")
                                                : (offset < 0 ? QStringLiteral("Decrease by ") : QStringLiteral("Increase by ")) +
                                                      solutionsPercent(std::abs(offset));
            else
                label = solutionsPercent(base + offset) + (std::abs(offset) < 1e-9 ? kCurrent : QString());
            bar(label);
        }
        break;
    }
    case SavingsSol::cvRetireAge: {
        const int age = person.RetireAgeInt();
        engine::TDBAccount* db = solutionsDBAct(person);
        const int option = db ? db->ActiveOptionIdx() : -1;
        TScopeRestore restore{[&, age, option] {
            person.SetRetireAgeInt(age);
            if (db && db->ActiveOptionIdx() != option)
                db->SetActiveOptionIdx(option);
            solutionsSavings(aCalcs, aCS, 0);
        }};
        person.SetRetireAgeInt(age - 1);
        person.SetRetireAgeInt(age);
        solutionsSavings(aCalcs, aCS, 0);
        const double now = person.CurrentAge();
        for (int e = age - 2; e <= age + 2; ++e) {
            const core::DateTime d = core::CalculateDateOfRetire(person.DOB(), e, person.RetireMonth());
            const double reached = engine::TRetirePersonBase::CalcRetireAge(person.DOB(), d);
            // A retirement date moved into the past retires now: it is still the current choice and
            // keeps its bar, whose value (the age as set) adopts nothing new when clicked.
            const bool passed = !(reached > now);
            if (passed && e != age)
                continue;
            person.SetRetireAgeInt(e);
            const double fractional = passed ? reached : person.RetireAgeDbl();
            r.Comparisons.push_back(fractional);
            if (db && db->ActiveOptionIdx() != option)
                db->SetActiveOptionIdx(option);
            // A passed date's figure is for retiring now, so its caption names the age reached then.
            const int shown = passed ? static_cast<int>(person.RetireAgeDbl()) : e;
            bar(core::GetYearsDescription(shown, aPrinting, false, true) + (static_cast<int>(fractional) == age ? kCurrent : QString()));
        }
        break;
    }
    case SavingsSol::cvRetireIncomeNeeded: {
        engine::TRetireNeedBase* model = values.IncomeModels().ActiveModel();
        if (!model)
            break;
        const double p = model->PercentOffset();
        TScopeRestore restore{[model, p] { model->SetPercentOffset(p); }};
        for (double o : {p - 10, p - 5, p, p + 5, p + 10}) {
            model->SetPercentOffset(o);
            r.Comparisons.push_back(o);
            QString label;
            if (o == p)
                label = p != 0 ? QStringLiteral("Current Goal [%1]").arg(solutionsPercent(p, 2)) : QStringLiteral("Current Goal");
            else
                label = solutionsPercent(o, 2);
            bar(label);
        }
        break;
    }
    case SavingsSol::cvLifeExpect: {
        const double o = person.RetireLifeExpectOffset();
        TScopeRestore restore{[&person, o] { person.SetRetireLifeExpectOffset(o); }};
        const double age = person.RetireLifeExpectAgeCalc();
        for (double c : {o - 10, o - 5, o, o + 5, o + 10}) {
            if (!(age - o + c < 120))
                continue;
            person.SetRetireLifeExpectOffset(c);
            r.Comparisons.push_back(c);
            bar(core::GetYearsDescription(person.RetireLifeExpectAgeCalc(), true, false, true) +
                (std::abs(c - o) < 0.01 ? kCurrent : QString()));
        }
        break;
    }
    case SavingsSol::cvInflation: {
        engine::TRetireCalcSettings& settings = values.Settings();
        const double pre = settings.PreRetireCOLA();
        const double post = settings.RetireCOLA();
        TScopeRestore restore{[&settings, pre, post] {
            settings.SetPreRetireCOLA(pre);
            settings.SetRetireCOLA(post);
        }};
        const bool one = std::abs(pre - post) < 0.01;
        r.TwoInflations = !one;
        double offset = -std::min(1.0, one ? pre : std::min(pre, post));
        for (int n = 0; n < 5; ++n, offset += 0.5) {
            const double a = std::max(pre + offset, 0.0);
            const double b = one ? a : std::max(post + offset, 0.0);
            settings.SetPreRetireCOLA(a);
            settings.SetRetireCOLA(b);
            r.Comparisons.push_back(offset);
            const bool current = std::abs(a - pre) < 0.01 && std::abs(b - post) < 0.01;
            const QString label = one ? solutionsPercent(a, 2)
                                      : QStringLiteral("%1 / %2").arg(solutionsPercent(a, 2), solutionsPercent(b, 2));
            bar(label + (current ? kCurrent : QString()));
        }
        break;
    }
    case SavingsSol::cvAddSavingsPreRetireROR:
    case SavingsSol::cvAddSavingsRetireROR: {
        const bool pre = aSolution == SavingsSol::cvAddSavingsPreRetireROR;
        const double base = pre ? values.PreRetireROR() : values.RetireROR();
        auto set = [&values, pre](double v) { pre ? values.SetPreRetireROR(v) : values.SetRetireROR(v); };
        TScopeRestore restore{[set, base] { set(base); }};
        double offset = -1.0;
        for (int n = 0; n < 5 && base + offset <= 12; ++n, offset += 0.5) {
            set(base + offset);
            r.Comparisons.push_back(offset);
            bar(solutionsPercent(base + offset) + (std::abs(offset) < 1e-9 ? kCurrent : QString()));
        }
        break;
    }
    }
    return r;
}

bool AdoptSavingsBar(engine::TRetireCalcs& aCalcs, TClientSpouse aCS, TRetireSavingsSolution aSolution, bool aAdvanced, int aIndex,
                     const std::vector<double>& aComparisons)
{
    engine::TRetirePerson& person = aCalcs.Person(aCS);
    engine::TRetireSavingValues& values = aCalcs.RetireValues();
    if (aSolution == SavingsSol::cvDBOption) {
        engine::TDBAccount* db = solutionsDBAct(person);
        if (!db)
            return false;
        db->SetActiveOptionVisibleIdx(aIndex);
        return true;
    }
    if (aSolution == SavingsSol::cvWaiting || aIndex < 0 || aIndex >= static_cast<int>(aComparisons.size()))
        return false;
    const double v = aComparisons[static_cast<std::size_t>(aIndex)];
    switch (aSolution) {
    case SavingsSol::cvDCAccumROR:
        if (engine::TDCAccount* dc = solutionsDCAct(person))
            dc->SetAccumROR(dc->AccumROR() + v);
        break;
    case SavingsSol::cvDCPayoutROR:
        if (engine::TDCAccount* dc = solutionsDCAct(person))
            dc->Payout().SetPayoutROR(dc->Payout().PayoutROR() + v);
        break;
    case SavingsSol::cvRetireAge: {
        core::DateTime d = core::CalculateDate(person.DOB(), v);
        d = core::DayOf(d) < 16 ? core::LastDayOfMonth(core::IncMonth(d, -1)) : core::LastDayOfMonth(d);
        const int age = static_cast<int>(core::CalculateAge(person.DOB(), d));
        const int month = core::MonthOf(d);
        if (age == person.RetireAgeInt() && month == person.RetireMonth())
            return false;
        person.SetRetireAgeInt(age);
        person.SetRetireMonth(month);
        break;
    }
    case SavingsSol::cvRetireIncomeNeeded: {
        engine::TRetireNeedBase* model = values.IncomeModels().ActiveModel();
        if (!model)
            return false;
        if (aAdvanced)
            model->SetPercentOffset(v);
        else
            model->ChangeIncomeLevel(v);
        break;
    }
    case SavingsSol::cvLifeExpect: {
        const double le = person.RetireLifeExpectAgeCalc() - person.RetireLifeExpectOffset();
        switch (person.RetireLifeExpectMethod()) {
        case plans::TLifeExpectMethod::lemAge: person.SetRetireLifeExpectAgeData(le + v); break;
        case plans::TLifeExpectMethod::lemPercentile:
            person.SetRetireLifeExpectProb(100 * engine::TLifeExpectancyValues::GetProbabilityOfLifeExpect(le + v, person.RetireAgeDbl()));
            break;
        case plans::TLifeExpectMethod::lemIRSTablesPlusYears:
            person.SetRetireLifeExpectAddYears(v + person.RetireLifeExpectAddYears());
            break;
        case plans::TLifeExpectMethod::lemIRSTables:
            person.SetRetireLifeExpectMethod(plans::TLifeExpectMethod::lemIRSTablesPlusYears);
            person.SetRetireLifeExpectAddYears(v);
            break;
        }
        break;
    }
    case SavingsSol::cvInflation: {
        engine::TRetireCalcSettings& settings = values.Settings();
        settings.SetPreRetireCOLA(std::max(v + settings.PreRetireCOLA(), 0.0));
        settings.SetRetireCOLA(std::max(settings.RetireCOLA() + v, 0.0));
        break;
    }
    case SavingsSol::cvAddSavingsPreRetireROR: values.SetPreRetireROR(values.PreRetireROR() + v); break;
    case SavingsSol::cvAddSavingsRetireROR: values.SetRetireROR(values.RetireROR() + v); break;
    default: return false;
    }
    return true;
}

} // namespace qarn::quickgap
