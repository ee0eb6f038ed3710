// The TSP life-cycle (L) funds: each holds the five individual funds in proportions that change
// quarter by quarter until its target year. The quarterly tables ship as a data file; the two
// pseudo-funds "Custom GFCSI" and "Mixed" stand for allocations the adviser enters.
#pragma once

#include "core/date_time.h"
#include "federal/tsp/tsp_types.h"

#include <QString>

#include <memory>
#include <vector>

namespace qarn::federal {

struct TFedTSPValues {
    int Year = 0;
    int Quarter = 1;
    double G = 0, F = 0, C = 0, S = 0, I = 0; // percent
};

class TTSPAllocQuarter {
public:
    explicit TTSPAllocQuarter(const TFedTSPValues& aAlloc);
    core::DateTime Date; // first day of the quarter
    int Year = 0, Quarter = 0;
    double G = 0, F = 0, C = 0, S = 0, I = 0; // fractions
    double GetTotal() const { return G + F + C + S + I; }
    double Diff(const TTSPAllocQuarter& aOther) const;
    double GetAllocByFundType(TGFCSIFundType aType) const;
};

class TBaseTSPLifeCycleFund {
public:
    // An L fund; aFirstBirthYear..aLastBirthYear is the window in which it is the default fund
    // (0 for none).
    TBaseTSPLifeCycleFund(int aID, QString aName, int aFirstBirthYear = 0, int aLastBirthYear = 0);
    virtual ~TBaseTSPLifeCycleFund() = default;

    int ID() const { return id_; }
    const QString& Name() const { return name_; }
    virtual bool IsCustom() const { return false; }
    virtual bool IsMixed() const { return false; }
    virtual bool HasExpired() const;
    bool IsActive() const { return !HasExpired(); }
    virtual bool IsDefault(int aBirthYear) const;
    int EndYear() const { return allocs_.empty() ? 0 : allocs_.back().Year; }

    const std::vector<TTSPAllocQuarter>& Allocs() const { return allocs_; }
    void AddQuarter(const TFedTSPValues& aRow) { allocs_.emplace_back(aRow); }
    // Index of the quarter that applies on the date: the first quarter before the table, the
    // last after it; -1 without a table.
    int QuarterIndex(core::DateTime aDate) const;
    // Throws std::out_of_range for a fund without a table.
    const TTSPAllocQuarter& GetTSPValuesForDate(core::DateTime aDate) const;
    double GetGFCSIValueForDate(core::DateTime aDate, TGFCSIFundType aType) const;
    bool AllocationChangeOccurs(core::DateTime aFirst, core::DateTime aSecond) const;
    int FindClosesMatchIdx(const TTSPAllocQuarter& aAlloc) const;

private:
    int id_;
    QString name_;
    int firstBirthYear_, lastBirthYear_;
    std::vector<TTSPAllocQuarter> allocs_;
};

// Each fund is a class of its own whose ID and name are known without an instance (ClassID,
// ClassName); its quarters are filled from the shipped table when the registry is built.
class TTSPIncome : public TBaseTSPLifeCycleFund {
public:
    static constexpr int ClassID = 3;
    static QString ClassName() { return QStringLiteral("L Income"); }
    TTSPIncome() : TBaseTSPLifeCycleFund(ClassID, ClassName()) {}
    bool HasExpired() const override { return false; }
    bool IsDefault(int) const override { return false; }
};

class TTSPCustom : public TBaseTSPLifeCycleFund {
public:
    static constexpr int ClassID = 1;
    static QString ClassName() { return QStringLiteral("Custom GFCSI"); }
    TTSPCustom() : TBaseTSPLifeCycleFund(ClassID, ClassName()) {}
    bool IsCustom() const override { return true; }
};

class TTSPMixed : public TBaseTSPLifeCycleFund {
public:
    static constexpr int ClassID = 2;
    static QString ClassName() { return QStringLiteral("Mixed"); }
    TTSPMixed() : TBaseTSPLifeCycleFund(ClassID, ClassName()) {}
    bool IsCustom() const override { return true; }
    bool IsMixed() const override { return true; }
};

// An L fund with its target year as ID, named "L <year>", the default fund of the birth years
// kFirstBirthYear..kLastBirthYear while it is active (0: never a default).
template <int kTargetYear, int kFirstBirthYear, int kLastBirthYear> class TTSPLFund : public TBaseTSPLifeCycleFund {
public:
    static constexpr int ClassID = kTargetYear;
    static QString ClassName() { return QStringLiteral("L %1").arg(kTargetYear); }
    TTSPLFund() : TBaseTSPLifeCycleFund(ClassID, ClassName(), kFirstBirthYear, kLastBirthYear) {}
};

using TTSPL2010 = TTSPLFund<2010, 0, 0>;
using TTSPL2020 = TTSPLFund<2020, 0, 0>;
using TTSPL2025 = TTSPLFund<2025, 1958, 1964>;
using TTSPL2030 = TTSPLFund<2030, 1965, 1969>;
using TTSPL2035 = TTSPLFund<2035, 1970, 1974>;
using TTSPL2040 = TTSPLFund<2040, 1975, 1979>;
using TTSPL2045 = TTSPLFund<2045, 1980, 1984>;
using TTSPL2050 = TTSPLFund<2050, 1985, 1989>;
using TTSPL2055 = TTSPLFund<2055, 1990, 1994>;
using TTSPL2060 = TTSPLFund<2060, 1995, 1999>;
using TTSPL2065 = TTSPLFund<2065, 2000, 2004>;
using TTSPL2070 = TTSPLFund<2070, 2005, 2009>;
// Born 2010 or later: the newest fund, not L Income.
using TTSPL2075 = TTSPLFund<2075, 2010, 2014>;

class TBaseTSPLifeCycleFunds {
public:
    int Count() const { return static_cast<int>(funds_.size()); }
    TBaseTSPLifeCycleFund* Items(int i) const { return funds_.at(i).get(); }
    void Add(std::unique_ptr<TBaseTSPLifeCycleFund> aFund) { funds_.push_back(std::move(aFund)); }
    // By ID ascending; GetDefault answers the first match in this order.
    void SortByID();
    TBaseTSPLifeCycleFund* ByID(int aID) const;
    bool IDExists(int aID) const { return ByID(aID) != nullptr; }
    // The default fund of a birth year; L Income when no L fund's window holds it.
    TBaseTSPLifeCycleFund* GetDefault(int aBirthYear) const;
    // The L fund with the latest target year.
    TBaseTSPLifeCycleFund* LastLCF() const;

private:
    std::vector<std::unique_ptr<TBaseTSPLifeCycleFund>> funds_;
};

// The registry of every fund with the shipped tables, built on first use.
const TBaseTSPLifeCycleFunds& TSPLifeCycleFunds();
// Fills a registry from the text of the allocation file (tests use their own tables); throws
// EQARNError on a malformed line or a fund whose quarters are not consecutive.
void LoadTSPLifeCycleFunds(TBaseTSPLifeCycleFunds& aFunds, const QString& aCSV);

} // namespace qarn::federal
