// The monthly returns of the five TSP funds kept in the settings, their calendar-year returns and
// the average annual return of a fund over the last N years. The history can be replaced by the
// list the remote TSP history service returns.
#pragma once

#include "core/date_time.h"
#include "federal/tsp/tsp_types.h"
#include "settings/base_config.h"

#include <QString>

#include <vector>

namespace qarn::remote {
class TROMessage;
class TROTransportChannel;
} // namespace qarn::remote

namespace qarn::federal {

struct TTSPValues {
    double SRate = 0, IRate = 0, CRate = 0, FRate = 0, GRate = 0; // percent
    bool HasSRate = false, HasIRate = false;
    int Date = 0; // day number
    int Year = 0;
    double GetRate(TGFCSIFundType aType) const;
    bool HasRate(TGFCSIFundType aType) const;
};

class TTSPValuesList {
public:
    TTSPValues& Add();
    TTSPValues& Add(core::DateTime aDate, double aG, double aF, double aC, double aS, double aI, bool aHasS, bool aHasI);
    void Sort();
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    const TTSPValues& Items(int i) const { return items_.at(i); }
    const std::vector<TTSPValues>& All() const { return items_; }

private:
    std::vector<TTSPValues> items_;
};

class TTSPHistoricalData : public settings::TBaseConfig {
public:
    static const settings::TBaseConfigClass& ClassInfo();
    explicit TTSPHistoricalData(core::MemIni* aINIFile);
    const settings::TBaseConfigClass& ConfigClass() const override { return ClassInfo(); }

    // Reads the kept history; without one the shipped history stands in (not saved until changed).
    void LoadSettings(core::MemIni& aINIFile) override;
    void SaveSettings(core::MemIni& aINIFile) override;

    bool HasTSPData() const { return hasData_; }
    bool DataChanged() const { return dataChanged_; }
    const TTSPValuesList& MonthlyData() const { return monthly_; }
    const TTSPValuesList& AnnualData() const { return annual_; }

    // The average annual return of the fund over the last aYears years of months (all of them for
    // aYears < 1), percent to 4 decimals; 0 without a month that has the fund's rate.
    double GetHistoricalAverage(TGFCSIFundType aFundType, int aYears) const;

    // Replaces the history with the service's list. Nothing is replaced unless the whole list
    // arrived and every month checks out; a failure is reported and the kept history stays.
    // Answers whether the history was replaced.
    bool UpdateHistoricalData(remote::TROTransportChannel& aChannel, remote::TROMessage& aMessage);

    // The history shipped with the program.
    static void LoadShippedHistory(TTSPValuesList& aList);
    // Replaces the monthly list (checked as a service list is) and rebuilds the years.
    void SetMonthlyData(const TTSPValuesList& aList);

private:
    void rebuildAnnual();
    bool hasData_ = false, dataChanged_ = false;
    TTSPValuesList monthly_, annual_;
};

// The settings class of the TSP annuity interest-rate service: nothing of its own beyond what
// every settings object keeps.
class TTSPAnnuityInterestRateConfig : public settings::TBaseConfig {
public:
    QARN_SETTINGS_CLASS(TTSPAnnuityInterestRateConfig)
    explicit TTSPAnnuityInterestRateConfig(core::MemIni* aIF = nullptr) : TBaseConfig(aIF) {}
};

// Registers "TSPHistoricalData" and "TSPAnnuity" with the settings registry (once, at start-up).
void RegisterTSPSettings();
// The program's TSP history; a private object with the shipped history when the registry has none.
TTSPHistoricalData& TSPHistoricalData();

// The checks a replacement history must pass: at least one month, every date valid and distinct,
// every rate a finite number above -100 percent. Answers the first problem, empty when none.
QString CheckTSPHistory(const TTSPValuesList& aList);

} // namespace qarn::federal
