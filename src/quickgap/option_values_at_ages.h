// The benefit of a defined-benefit plan's options at a few retirement dates around the planned
// one (the plan's earliest and normal dates and whole years before and after), the texts of each
// value by row identifier, and the rows and headers of the grid that shows them.
#pragma once

#include "core/date_time.h"
#include "core/money.h"
#include "core/shared_enums.h"
#include "engine/pension/pension_account.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace qarn::engine {
class TDBAccount;
class TRetireCalcs;
} // namespace qarn::engine

namespace qarn::quickgap {

class TSurvivorAnnuity {
public:
    core::Money MonthlyCost() const { return FMonthlyCost; }
    core::Money MonthlyAnnuity() const { return FMonthlyAnnuity; }
    core::Money AnnualAnnuity() const { return FMonthlyAnnuity * 12.0L; }
    core::Money AnnualCost() const { return FMonthlyCost * 12.0L; }

private:
    friend class TSurvivorAnnuities;
    core::Money FMonthlyCost;
    core::Money FMonthlyAnnuity;
};

class TSurvivorAnnuities {
public:
    TSurvivorAnnuity* Add(double aMonthlyAnnuity, double aMonthlyCost);
    int Count() const { return static_cast<int>(FItems.size()); }
    const TSurvivorAnnuity& Items(int i) const { return *FItems.at(static_cast<std::size_t>(i)); }

private:
    std::vector<std::unique_ptr<TSurvivorAnnuity>> FItems;
};

// Row identifiers of the values.
enum TRetirementAgeRow {
    rarDate = 0,
    rarAge,
    rarYOS,
    rarFAS,
    rarPercentCrediting,
    rarPrePenalty,
    rarPenaltyDollar,
    rarPenaltyPercent,
    rarDelayedDate,
    rarAnnualAnnuity,
    rarAnnualChange,
    rarMonthlyAnnuity,
    rarMonthlyChange,
    rarPercentChange,
    rarSurvivorFirst = 100,
    rarComparisonFirst = 50000
};

class TRetirementAgeValues {
public:
    explicit TRetirementAgeValues(bool aIsCurrent) : FIsCurrent(aIsCurrent) {}

    double MonthlyAnnuity() const { return FMonthlyAnnuity1; }
    double AnnualAnnuity() const { return FMonthlyAnnuity1 * 12; }
    double AnnualAnnuityChange() const { return FMonthlyAnnuityChange.toDouble() * 12; }
    core::Money AnnualAnnuityPrePenalty() const { return FPrePenaltyAnnuity; }
    double Age() const { return FAge; }
    core::DateTime Date() const { return FDate; }
    core::DateTime DelayedDate() const { return FDelayedDate; }
    core::Money PenaltyDollar() const { return FPenaltyDollar; }
    double PenaltyPercent() const { return FPenaltyPercent; }
    core::Money MonthlyAnnuityChange() const { return FMonthlyAnnuityChange; }
    double FAS() const { return FFAS; }
    double YOS() const { return FYOS; }
    TSurvivorAnnuities& SurvivorAnnuities() { return FSurvivorAnnuities; }
    const TSurvivorAnnuities& SurvivorAnnuities() const { return FSurvivorAnnuities; }
    bool IsCurrent() const { return FIsCurrent; }
    void SetIsCurrent(bool aValue) { FIsCurrent = aValue; }
    double PercentageChange() const { return FPercentageChange; }
    double PercentCrediting() const { return FPercentCrediting; }
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& aValue) { FCaption = aValue; }
    engine::TPensionComparisons& Comparisons() { return FComparisons; }
    const engine::TPensionComparisons& Comparisons() const { return FComparisons; }

    // The text of one value by row identifier.
    QString GetDisplayValueByIdx(int aIdx) const;

private:
    friend class TRetirementAgeValuesList;
    double FMonthlyAnnuity1 = 0;
    core::Money FPrePenaltyAnnuity;
    double FAge = 0;
    core::DateTime FDate;
    core::DateTime FDelayedDate;
    core::Money FPenaltyDollar;
    double FPenaltyPercent = 0;
    core::Money FMonthlyAnnuityChange;
    double FFAS = 0;
    double FYOS = 0;
    TSurvivorAnnuities FSurvivorAnnuities;
    bool FIsCurrent = false;
    double FPercentageChange = 0;
    double FPercentCrediting = 0;
    QString FCaption;
    engine::TPensionComparisons FComparisons;
};

class TRetirementAgeValuesList {
public:
    TRetirementAgeValues* Add(bool aIsCurrent);
    TRetirementAgeValues* Add(bool aIsCurrent, core::DateTime aDate, double aAge, core::DateTime aDelayedDate, double aYOS, double aFAS,
                              core::Money aPrePenaltyValue, core::Money aPenaltyDollar, double aPenaltyPercent, double aPercentageChange,
                              core::Money aMonthlyValue, core::Money aMonthlyChange, double aPercentCrediting);
    void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }
    TRetirementAgeValues& Items(int i) const { return *FItems.at(static_cast<std::size_t>(i)); }

    QString PrimaryOptionName;
    QStringList OptionNames;
    engine::TPensionComparisons& Comparisons() { return FComparisons; }
    const engine::TPensionComparisons& Comparisons() const { return FComparisons; }
    bool PenaltyOccurs() const;
    int CurrentColumnIdx() const;

private:
    std::vector<std::unique_ptr<TRetirementAgeValues>> FItems;
    engine::TPensionComparisons FComparisons;
};

// The choices of the page that decide which dates are computed.
struct TRetirementAgeOptions {
    bool ShowKeyYears = true;
    int YearsBefore = 3;
    int YearsAfter = 3;
    bool ShowComparisons = true;
    // The chart follows the selected option instead of the primary one.
    bool ChartUseSelectedOption = true;
};

// One column: the date's values are in the list at the same index.
struct TRetirementAgeColumn {
    QString Caption;
    QString ChartLabel;
    core::Money ChartValue;
};

struct TRetirementAgeResult {
    bool HasDBPlan = false;
    core::DateTime PlannedDate, EarliestDate, NormalDate;
    bool EarliestShown = false, NormalShown = false;
    bool ShowDelayedDate = false;
    core::Money PlannedChart;
    std::vector<TRetirementAgeColumn> Columns;
    QStringList Footnotes;
};

// Fills aList for person aCS at each chosen date; the person's retirement date, the account's
// deferred-retirement election and active option are as they were afterwards.
TRetirementAgeResult CalcRetirementAgeValues(engine::TRetireCalcs& aCalcs, core::TClientSpouse aCS, const TRetirementAgeOptions& aOptions,
                                             TRetirementAgeValuesList& aList);

enum class TDBPlanGridData { dbpgdAnnualAndMonthly, dbpgdAnnual, dbpgdMonthly };

// The grid's rows over a computed list: which row identifiers show, in which group, under
// which header.
class TDBOptionDisplayGridData {
public:
    struct TCategoryItem {
        int ItemID = 0;
        int CategoryIdx = 0;
    };

    TRetirementAgeValuesList& Data() { return FData; }
    TDBPlanGridData DisplayValues = TDBPlanGridData::dbpgdMonthly;
    bool ShowAltOptions = true;
    bool ShowDate = true;
    bool ShowCalcValues = true;
    bool ShowDelayedDate = false;
    bool ShowPenalties = true;
    bool ShowPensionComparisons = true;
    bool ShowPenaltyDollar = true;
    bool ShowPenaltyPercent = true;
    engine::TDBAccount* DBAct = nullptr;

    // Rebuilds the rows from the flags and the data.
    void DataChanged();
    int GetRecordCount() const { return static_cast<int>(FIndexes.size()); }
    const TCategoryItem& Row(int aRecord) const { return FIndexes.at(static_cast<std::size_t>(aRecord)); }
    // Item 0 the group, item 1 the row header, items from 2 on the dates' values.
    QString GetValue(int aRecord, int aItem) const;
    QString RowHeader(int aID) const;
    // "Calculations", the comparison categories, the primary option's name, the other options.
    QString GetCategoryName(int aCategory) const;

private:
    TRetirementAgeValuesList FData;
    std::vector<TCategoryItem> FIndexes;
};

} // namespace qarn::quickgap
