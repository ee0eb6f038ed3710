// The maximum-allowable-contribution worksheet: for a 403(b) account, a 457(b) account or both,
// the numbered lines of the 402(g)(7), includable-compensation, 415(c) and MAC sections, a short
// overview, the list of inputs used and the result amounts.
#pragma once

#include "calculators/mac/mea_historic_457.h"
#include "calculators/mac/mea_input_class.h"

#include <QString>

#include <vector>

namespace qarn::calculators::mac {

enum class TMEAPrintItemRowType { mpirtHeader, mpirtSubHeader, mpirtLine, mpirtSignOff };

struct TMEAPrintItem {
    TMEAPrintItemRowType RowType = TMEAPrintItemRowType::mpirtLine;
    int Number = 0;
    QString Value;
    QString Text;
    bool BoldValue = false;
    bool Underline = false;
    float CustomBottomOffset = 0.0f;
    bool Shading = false;
    int GroupID = 0;
};

class TMEAPrintItems {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    const TMEAPrintItem& operator[](int aIndex) const { return items_.at(aIndex); }
    void AddHeader(const QString& aText);
    void AddSubHeader(const QString& aText);
    TMEAPrintItem& Add(const QString& aText, const QString& aValue);
    void Clear() { items_.clear(); }
    int GroupID = 0;

private:
    std::vector<TMEAPrintItem> items_;
};

enum class TMEAInputRowType { mitData, mitSubHeader, mit457HistoricalWIthContrib, mit457HistoricalNoContrib, mitEmloyHistory, mitContribs };

struct TMEAInput {
    TMEAInputRowType RowType = TMEAInputRowType::mitData;
    QString Caption;
    QString FootnoteNumber;
    QString Value;
    bool Indent = false;
};

class TMEAInputs {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    const TMEAInput& operator[](int aIndex) const { return items_.at(aIndex); }
    TMEAInput& Add(const QString& aCaption, const QString& aValue);
    TMEAInput& Add(TMEAInputRowType aRowType);
    TMEAInput& Add(const QString& aCaption);
    void Clear() { items_.clear(); }

private:
    std::vector<TMEAInput> items_;
};

class TdmMEA {
public:
    explicit TdmMEA(TMEAInputClass& aInput) : input_(&aInput) {}

    TMEAInputClass& MEAInput() { return *input_; }
    void SetMEAInput(TMEAInputClass& aInput) { input_ = &aInput; }
    // The stored 457 history of the MAC row (first 457 year and its text) shown on the report.
    void SetStoredHistory(int aStart457Year, const QByteArray& aHistoric457Contrib);

    void Calculate();

    DateTime EndDate() const { return endDate_; }
    // Set when the calculation year is after the limit tables: which year's limits were used.
    const QString& LimitsNote() const { return limitsNote_; }
    double BasicLimit() const { return basicLimit_; }
    double CatchupAmount() const { return catchupAmount_; }
    // The age 60-63 catch-up of the year when the client is 60 to 63 at its end, else 0; it
    // replaces the age-50 catch-up in both accounts.
    double Age60To63CatchupAmount() const { return age60CatchupAmount_; }
    double Four03b_402gLimit() const { return f403b_402gLimit_; }
    double Four03b_IncludableComp() const { return f403b_IncludableComp_; }
    double Four03b_415cLimit() const { return f403b_415cLimit_; }
    double Four03b_MAC() const { return f403b_MAC_; }
    double Four03b_EEThisYearContrib() const { return f403b_EEThisYearContrib_; }
    double Four03b_EENetAllowable() const { return f403b_EENetAllowable_; }
    double Four57_IncludableComp() const { return f457_IncludableComp_; }
    double Four57_DoubleUpLimit() const { return f457_DoubleUpLimit_; }
    double Four57_MAC() const { return f457_MAC_; }
    double Four57_EEThisYearContrib() const { return f457_EEThisYearContrib_; }
    double Four57_EENetAllowable() const { return f457_EENetAllowable_; }
    const TMEA457HistoricComps& Four57_HistoricContrib() const { return f457_HistoricContrib_; }
    double Four57_UnusedContrib() const { return f457_UnusedContrib_; }

    const TMEAPrintItems& OverviewLeftColumn() const { return overviewLeft_; }
    const TMEAPrintItems& OverviewRightColumn() const { return overviewRight_; }
    const TMEAPrintItems& CalcsLeftColumn() const { return calcsLeft_; }
    const TMEAPrintItems& CalcsRightColumn() const { return calcsRight_; }
    const TMEAInputs& Inputs() const { return inputs_; }

private:
    double mandatoryContribution();
    // What the age 60-63 catch-up adds to the age-50 one (0 when the client is not 60 to 63).
    double higherCatchUp() const;
    QString higherCatchUpCaption(int aCatchUpLine) const;
    double retirementPlanERContribution();
    struct OverviewLines {
        QString title, limitCaption;
        double limit, mac, planned, netAllowable;
        QString newElectiveCaption;
    };
    // The short overview of one account (the same seven lines for both accounts).
    void addOverview(TMEAPrintItems& aOverview, const OverviewLines& aLines) const;
    void build403b(TMEAPrintItems& aOverview, TMEAPrintItems& aCalcs);
    void build457(TMEAPrintItems& aOverview, TMEAPrintItems& aCalcs);
    void buildInputs();

    TMEAInputClass* input_;
    int start457Year_ = 0;
    QByteArray historic457_;
    DateTime endDate_;
    QString limitsNote_;
    double basicLimit_ = 0, catchupAmount_ = 0, age60CatchupAmount_ = 0, f403b_402gLimit_ = 0, f403b_IncludableComp_ = 0,
           f403b_415cLimit_ = 0, f403b_MAC_ = 0, f403b_EEThisYearContrib_ = 0, f403b_EENetAllowable_ = 0, f457_IncludableComp_ = 0,
           f457_DoubleUpLimit_ = 0, f457_MAC_ = 0, f457_EEThisYearContrib_ = 0, f457_EENetAllowable_ = 0, f457_UnusedContrib_ = 0;
    TMEA457HistoricComps f457_HistoricContrib_;
    TMEAPrintItems overviewLeft_, overviewRight_, calcsLeft_, calcsRight_;
    TMEAInputs inputs_;
};

} // namespace qarn::calculators::mac
