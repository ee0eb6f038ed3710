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

class TTSPIncome : public TBaseTSPLifeCycleFund {
public:
    TTSPIncome() : TBaseTSPLifeCycleFund(3, QStringLiteral("L Income")) {}
    bool HasExpired() const override { return false; }
    bool IsDefault(int) const override { return false; }
};

class TTSPCustom : public TBaseTSPLifeCycleFund {
public:
    TTSPCustom() : TBaseTSPLifeCycleFund(1, QStringLiteral("Custom GFCSI")) {}
    bool IsCustom() const override { return true; }
};

class TTSPMixed : public TBaseTSPLifeCycleFund {
public:
    TTSPMixed() : TBaseTSPLifeCycleFund(2, QStringLiteral("Mixed")) {}
    bool IsCustom() const override { return true; }
    bool IsMixed() const override { return true; }
};

class TBaseTSPLifeCycleFunds {
public:
    int Count() const { return static_cast<int>(funds_.size()); }
    TBaseTSPLifeCycleFund* Items(int i) const { return funds_.at(i).get(); }
    void Add(std::unique_ptr<TBaseTSPLifeCycleFund> aFund) { funds_.push_back(std::move(aFund)); }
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
