#include "quickgap/option_values_at_ages.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/format.h"
#include "core/number_text.h"
#include "engine/pension/db_account.h"
#include "engine/pension/db_account_options.h"
#include "engine/pension/db_account_parts.h"
#include "engine/pension/db_retire_eligibility.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "plans/db_cola.h"
#include "plans/pension_plan.h"

#include <algorithm>
#include <cmath>

namespace qarn::quickgap {

using core::DateTime;
using core::Money;

namespace {

QString ageValuesMoney(Money aValue) { return core::Format(QStringLiteral("%.0m"), {aValue}); }
QString ageValuesMoney(double aValue) { return ageValuesMoney(Money::fromDouble(aValue)); }
QString ageValuesYears(double aYears) { return core::GetYearsDescription(aYears, true, false, true); }
// One fixed number of decimals, so that a row's columns line up (85.40% beside 54.71%).
QString ageValuesPercent(double aPercent) { return core::Format(QStringLiteral("%.2f%%"), {aPercent}); }

// The day before the anniversary aMonths away of the day after aDate.
DateTime ageValuesAnniversary(DateTime aDate, int aMonths) { return core::IncMonth(aDate + 1.0, aMonths) - 1.0; }

} // namespace

TSurvivorAnnuity* TSurvivorAnnuities::Add(double aMonthlyAnnuity, double aMonthlyCost)
{
    auto item = std::make_unique<TSurvivorAnnuity>();
    item->FMonthlyAnnuity = Money::fromRaw(std::llround(aMonthlyAnnuity * Money::Scale));
    item->FMonthlyCost = Money::fromRaw(std::llround(aMonthlyCost * Money::Scale));
    FItems.push_back(std::move(item));
    return FItems.back().get();
}

QString TRetirementAgeValues::GetDisplayValueByIdx(int aIdx) const
{
    if (aIdx >= rarComparisonFirst) {
        const engine::TPensionComparison* c = FComparisons.ByID(aIdx - rarComparisonFirst);
        return c ? c->Value : QStringLiteral("N/A");
    }
    if (aIdx >= rarSurvivorFirst) {
        const int i = (aIdx - rarSurvivorFirst) / 4;
        if (i >= FSurvivorAnnuities.Count())
            return QStringLiteral("Not Available");
        const TSurvivorAnnuity& s = FSurvivorAnnuities.Items(i);
        switch ((aIdx - rarSurvivorFirst) % 4) {
        case 0: return ageValuesMoney(s.AnnualAnnuity());
        case 1: return ageValuesMoney(s.AnnualCost());
        case 2: return ageValuesMoney(s.MonthlyAnnuity());
        default: return ageValuesMoney(s.MonthlyCost());
        }
    }
    switch (aIdx) {
    case rarDate: return core::DateToStr(FDate);
    case rarAge: return ageValuesYears(FAge);
    case rarYOS: return ageValuesYears(FYOS);
    case rarFAS: return ageValuesMoney(FFAS);
    case rarPercentCrediting: return ageValuesPercent(FPercentCrediting);
    case rarPrePenalty: return ageValuesMoney(FPrePenaltyAnnuity);
    case rarPenaltyDollar: return ageValuesMoney(FPenaltyDollar);
    case rarPenaltyPercent: return ageValuesPercent(FPenaltyPercent);
    case rarDelayedDate: return FDelayedDate > DateTime() ? core::DateToStr(FDelayedDate) : QStringLiteral("N/A");
    case rarAnnualAnnuity: return ageValuesMoney(AnnualAnnuity());
    case rarAnnualChange: return FIsCurrent ? QStringLiteral("N/A") : ageValuesMoney(AnnualAnnuityChange());
    case rarMonthlyAnnuity: return ageValuesMoney(FMonthlyAnnuity1);
    case rarMonthlyChange: return FIsCurrent ? QStringLiteral("N/A") : ageValuesMoney(FMonthlyAnnuityChange);
    case rarPercentChange: return ageValuesPercent(FPercentageChange);
    default: return {};
    }
}

TRetirementAgeValues* TRetirementAgeValuesList::Add(bool aIsCurrent)
{
    FItems.push_back(std::make_unique<TRetirementAgeValues>(aIsCurrent));
    return FItems.back().get();
}

TRetirementAgeValues* TRetirementAgeValuesList::Add(bool aIsCurrent, DateTime aDate, double aAge, DateTime aDelayedDate, double aYOS,
                                                    double aFAS, Money aPrePenaltyValue, Money aPenaltyDollar, double aPenaltyPercent,
                                                    double aPercentageChange, Money aMonthlyValue, Money aMonthlyChange,
                                                    double aPercentCrediting)
{
    TRetirementAgeValues* v = Add(aIsCurrent);
    v->FDate = aDate;
    v->FAge = aAge;
    v->FDelayedDate = aDelayedDate;
    v->FYOS = aYOS;
    v->FFAS = aFAS;
    v->FPrePenaltyAnnuity = aPrePenaltyValue;
    v->FPenaltyDollar = aPenaltyDollar;
    v->FPenaltyPercent = aPenaltyPercent;
    v->FPercentageChange = aPercentageChange;
    v->FMonthlyAnnuity1 = aMonthlyValue.toDouble();
    v->FMonthlyAnnuityChange = aMonthlyChange;
    v->FPercentCrediting = aPercentCrediting;
    return v;
}

void TRetirementAgeValuesList::Clear()
{
    FItems.clear();
    OptionNames.clear();
    FComparisons.Clear();
}

bool TRetirementAgeValuesList::PenaltyOccurs() const
{
    return std::any_of(FItems.begin(), FItems.end(), [](const auto& v) { return v->PenaltyDollar() > Money(); });
}

int TRetirementAgeValuesList::CurrentColumnIdx() const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<std::size_t>(i)]->IsCurrent())
            return i;
    return -1;
}

TRetirementAgeResult CalcRetirementAgeValues(engine::TRetireCalcs& aCalcs, core::TClientSpouse aCS, const TRetirementAgeOptions& aOptions,
                                             TRetirementAgeValuesList& aList)
{
    TRetirementAgeResult r;
    aList.Clear();
    if (static_cast<int>(aCS) >= aCalcs.PersonCount())
        return r;
    engine::TRetirePerson& person = aCalcs.Person(aCS);
    engine::TDBAccount* act = person.PensionActType() == 1 ? person.DBAct() : nullptr;
    if (!act || !act->PrimaryOption())
        return r;
    r.HasDBPlan = true;

    const Money baseMonthly = act->PrimaryOption()->MonthlyValue();
    const double base = baseMonthly.toDouble();
    const int activeIdx = act->ActiveOptionIdx();
    const DateTime planned = person.RetireDate();
    r.PlannedDate = planned;
    engine::TDBActDeferredRetireData& deferred = act->DeferredRetire().Data();
    const int election = deferred.Election();
    deferred.SetElection(0);

    struct Restore {
        engine::TRetirePerson& person;
        engine::TDBAccount* act;
        engine::TDBActDeferredRetireData& deferred;
        int election, activeIdx;
        engine::TRetirePerson::TRetireChoice choice;
        ~Restore()
        {
            deferred.SetElection(election);
            person.SetRetireChoice(choice);
            act->SetActiveOptionIdx(activeIdx);
            act->Invalidate();
            person.Update();
        }
    } restore{person, act, deferred, election, activeIdx, person.RetireChoice()};

    // The plan's key dates.
    engine::TDBRetireAgeElgibilityOptions normalOptions;
    act->CalcNormalRetireOptions(normalOptions);
    DateTime normal = normalOptions.SameLeaveAndBenefitDate;
    DateTime earliest;
    const bool earlyAllowed = act->DBPlan() && act->DBPlan()->EarlyRetire.Allowed;
    if (earlyAllowed) {
        engine::TDBRetireAgeElgibilityOptions earlyOptions;
        act->CalcEarlyRetireOptions(earlyOptions);
        earliest = earlyOptions.SameLeaveAndBenefitDate;
    }

    const DateTime today = core::LastDayOfMonth(core::Clock::today());
    std::vector<DateTime> dates;
    if (earliest > DateTime()) {
        r.EarliestShown = earliest >= today;
        if (earliest < today)
            earliest = today;
        if (aOptions.ShowKeyYears)
            dates.push_back(earliest);
    } else {
        earliest = normal;
    }
    r.NormalShown = normal >= today;
    if (normal < today)
        normal = today;
    if (aOptions.ShowKeyYears && normalOptions.SameLeaveAndBenefitAge.toDouble() <= 85)
        dates.push_back(normal);
    dates.push_back(planned);
    const int wholeAge = static_cast<int>(person.RetireAgeDbl());
    for (int f = 1; dates.size() < 9; ++f) {
        if (f > aOptions.YearsBefore && f > aOptions.YearsAfter)
            break;
        if (f <= aOptions.YearsBefore) {
            const DateTime d = ageValuesAnniversary(planned, -12 * f);
            if (d > earliest)
                dates.push_back(d);
        }
        if (f <= aOptions.YearsAfter && wholeAge + f <= 85)
            dates.push_back(ageValuesAnniversary(planned, 12 * f));
    }
    while (dates.size() > 9)
        dates.pop_back();
    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    r.EarliestDate = earliest;
    r.NormalDate = normal;

    aList.PrimaryOptionName = act->PrimaryOption()->Name();
    const int visible = act->Options().VisibleCount();
    for (int i = 1; i < visible; ++i)
        aList.OptionNames.append(act->Options().VisibleOptions(i)->Name());
    act->SetActiveOptionIdx(0);
    auto chartOption = [&]() -> engine::TDBActBaseOption* {
        if (aOptions.ChartUseSelectedOption && activeIdx >= 0 && activeIdx < act->Options().Count())
            return act->Options().Items(activeIdx);
        return act->PrimaryOption();
    };
    const Money plannedPrimary = act->PrimaryOption()->MonthlyValue();
    r.PlannedChart = chartOption()->MonthlyValue();
    if (aOptions.ShowComparisons)
        aList.Comparisons().Assign(act->Comparisons());

    for (const DateTime d : dates) {
        person.SetRetireDate(d);
        act->Invalidate();
        const DateTime start = act->DistStartDate();
        DateTime delayed;
        const Money primary = act->PrimaryOption()->MonthlyValue();
        if (person.RetireDate() < start) {
            delayed = start;
            if (primary > Money())
                r.ShowDelayedDate = true;
        }
        const Money change = primary - plannedPrimary;
        const double percent = base > 0 ? (primary.toDouble() / base - 1) * 100 : 0;
        TRetirementAgeValues* v = aList.Add(d == planned, d, person.RetireAgeDbl(), delayed, person.RetireYOS(), act->FAS().toDouble(),
                                            act->PrePenaltyValue(), act->EarlyRetire().PenaltyValue(), act->EarlyRetire().PenaltyPercent(),
                                            percent, primary, change, act->CreditingValue());
        TRetirementAgeColumn column;
        if (d == planned) {
            column.Caption = QStringLiteral("Planned Retirement");
            column.ChartLabel = QStringLiteral("Planned\nRetirement");
            if (d == normal && r.NormalShown)
                r.Footnotes.append(
                    QStringLiteral("The Planned Retirement date is the same date as the earliest retirement date without a penalty."));
            else if (d == earliest && r.EarliestShown)
                r.Footnotes.append(
                    QStringLiteral("The Planned Retirement date is the same date as the earliest retirement date with a penalty."));
        } else if (d == normal && r.NormalShown) {
            column.Caption = column.ChartLabel = QStringLiteral("Normal");
        } else if (d == earliest && r.EarliestShown) {
            column.Caption = column.ChartLabel = QStringLiteral("Earliest");
        } else {
            const int months = core::CountMonthsBetween(planned, d);
            const QString text = core::MonthsToYearsText(std::abs(months));
            const QString word = months < 0 ? QStringLiteral(" Before") : QStringLiteral(" After");
            column.Caption = text + QStringLiteral(" ") + word;
            column.ChartLabel = text + QStringLiteral("\n") + word.trimmed();
        }
        v->SetCaption(column.Caption);
        v->SetIsCurrent(d == planned);
        if (aOptions.ShowComparisons)
            v->Comparisons().Assign(act->Comparisons());
        for (int i = 1; i < visible; ++i) {
            engine::TDBActBaseOption* o = act->Options().VisibleOptions(i);
            v->SurvivorAnnuities().Add(o->MonthlyValue().toDouble(), o->MonthlyCost().toDouble());
        }
        column.ChartValue = chartOption()->MonthlyValue();
        r.Columns.push_back(column);
    }
    return r;
}

void TDBOptionDisplayGridData::DataChanged()
{
    FIndexes.clear();
    if (!DBAct)
        return;
    auto add = [this](int aID, int aGroup) { FIndexes.push_back({aID, aGroup}); };
    if (ShowDate)
        add(rarDate, 0);
    add(rarAge, 0);
    add(rarYOS, 0);
    if (ShowCalcValues) {
        add(rarFAS, 0);
        add(rarPercentCrediting, 0);
        if (ShowPenalties) {
            add(rarPrePenalty, 0);
            if (ShowPenaltyDollar)
                add(rarPenaltyDollar, 0);
            if (ShowPenaltyPercent)
                add(rarPenaltyPercent, 0);
        }
    }
    if (ShowDelayedDate)
        add(rarDelayedDate, 0);
    int group = 1;
    const engine::TPensionComparisons& comparisons = FData.Comparisons();
    if (ShowPensionComparisons && comparisons.Count() > 0) {
        for (int i = 0; i < comparisons.Count(); ++i)
            add(rarComparisonFirst + comparisons.Items(i).ID, comparisons.CategoryIdx(&comparisons.Items(i)) + 1);
        group = comparisons.CategoryCount() + 1;
    }
    if (DisplayValues != TDBPlanGridData::dbpgdMonthly) {
        add(rarAnnualAnnuity, group);
        add(rarAnnualChange, group);
    }
    if (DisplayValues != TDBPlanGridData::dbpgdAnnual) {
        add(rarMonthlyAnnuity, group);
        add(rarMonthlyChange, group);
    }
    add(rarPercentChange, group);
    if (ShowAltOptions) {
        for (int i = 0; i < FData.OptionNames.size(); ++i) {
            ++group;
            if (DisplayValues != TDBPlanGridData::dbpgdMonthly) {
                add(rarSurvivorFirst + 4 * i, group);
                add(rarSurvivorFirst + 4 * i + 1, group);
            }
            if (DisplayValues != TDBPlanGridData::dbpgdAnnual) {
                add(rarSurvivorFirst + 4 * i + 2, group);
                add(rarSurvivorFirst + 4 * i + 3, group);
            }
        }
    }
}

QString TDBOptionDisplayGridData::RowHeader(int aID) const
{
    static const char* const headers[] = {"Date",
                                          "Age",
                                          "Years of Service",
                                          "Final Average Salary",
                                          "Percent Crediting",
                                          "Pre-Penalty Value",
                                          "Early Retirement Penalty ($)",
                                          "Early Retirement Penalty (%)",
                                          "Delayed Start Date",
                                          "Initial Annual Annuity",
                                          "Annual Change",
                                          "Initial Monthly Annuity",
                                          "Monthly Change",
                                          "Percent Change"};
    if (aID >= 0 && aID <= rarPercentChange) {
        if (DBAct && DBAct->DBPlan() && (aID == rarFAS || aID == rarPercentCrediting))
            return DBAct->DBPlan()->Terms().Term(aID == rarFAS ? plans::TDBPlanTerminology::dbptFAS
                                                               : plans::TDBPlanTerminology::dbptPercentCrediting);
        return QString::fromLatin1(headers[aID]);
    }
    if (aID >= rarComparisonFirst) {
        if (!DBAct)
            return {};
        const engine::TPensionComparison* c = DBAct->Comparisons().ByID(aID - rarComparisonFirst);
        return c ? c->Title : QString();
    }
    if (aID >= rarSurvivorFirst) {
        static const char* const kinds[] = {"Initial Annual Annuity", "Initial Annual Cost", "Initial Monthly Annuity",
                                            "Initial Monthly Cost"};
        return QString::fromLatin1(kinds[(aID - rarSurvivorFirst) % 4]);
    }
    return {};
}

QString TDBOptionDisplayGridData::GetValue(int aRecord, int aItem) const
{
    if (aRecord < 0 || aRecord >= GetRecordCount())
        return {};
    const TCategoryItem& row = Row(aRecord);
    if (aItem == 0)
        return QString::number(row.CategoryIdx);
    if (aItem == 1) {
        const QString h = RowHeader(row.ItemID);
        if (h.isNull() && !(row.ItemID >= rarComparisonFirst))
            return QStringLiteral("Unknown row header: %1").arg(aRecord);
        return h;
    }
    const int column = aItem - 2;
    if (column >= FData.Count())
        return QStringLiteral("Column information not found");
    return FData.Items(column).GetDisplayValueByIdx(row.ItemID);
}

QString TDBOptionDisplayGridData::GetCategoryName(int aCategory) const
{
    const int categories = FData.Comparisons().CategoryCount();
    if (aCategory == 0)
        return QStringLiteral("Calculations");
    if (aCategory >= 1 && aCategory <= categories)
        return FData.Comparisons().Category(aCategory - 1);
    if (aCategory == categories + 1)
        return FData.PrimaryOptionName;
    const int option = aCategory - categories - 2;
    if (option >= 0 && option < FData.OptionNames.size())
        return FData.OptionNames.at(option);
    return QStringLiteral("Unknown Values: %1").arg(aCategory);
}

} // namespace qarn::quickgap
