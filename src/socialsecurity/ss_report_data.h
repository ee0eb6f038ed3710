// What the Social Security reports read: the scenarios to print with their descriptions and
// claiming steps, the data and calculations rows with the earnings tables and their notes, the
// fixed texts, the comparison grids and the chart pictures, as the pipelines of the templates.
#pragma once

#include "settings/report_defs.h"
#include "socialsecurity/ss_calcs.h"
#include "socialsecurity/ss_report_grids.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace qarn::report {
class DataPipeline;
class JitPipeline;
} // namespace qarn::report

namespace qarn::settings {
class TSetupSocialSecurity;
}

namespace qarn::socialsecurity {

// Row types of the data and calculations rows (the ordinals the templates test).
enum class TSSReportRowType { prtHeader, prtSubHeader, prt3rdHeader, prt4thHeader, prtPrompt, prtGridHeader, prtNote };

struct TSSReportRow {
    TSSReportRowType RecType = TSSReportRowType::prtPrompt;
    QString Prompt;
    QString Data1;
    QString Data2;
};

struct TScenaroActionDescrip {
    int ScenarioID = 0;
    TClientSpouse CS = TClientSpouse::csClient;
    int Number = 0;
    QString Action;
    bool OnlyOneInGroup = false;
};

enum class TSSHistoricalIncomeNote { sshinNone, sshinLowEarnings, sshinHighEarnings, sshinHisoricalIncome };
QString HistoricalIncomeNoteMark(TSSHistoricalIncomeNote aNote);

class TSSHistoricalIncomeRow {
public:
    int ParentRecID = -1;
    void AssignRowValue(int aParentRecID, int aSlot, int aYear, bool aProjected, double aEarnings, TSSHistoricalIncomeNote aFootnote);
    int GetYear(int aSlot) const { return slot(aSlot).Year; }
    double GetEarnings(int aSlot) const { return slot(aSlot).Earnings; }
    TSSHistoricalIncomeNote GetFootnote(int aSlot) const { return slot(aSlot).Footnote; }
    bool GetProjectedEarnings(int aSlot) const { return slot(aSlot).Projected; }

private:
    struct Slot {
        int Year = -1;
        double Earnings = -1;
        TSSHistoricalIncomeNote Footnote = TSSHistoricalIncomeNote::sshinNone;
        bool Projected = false;
    };
    const Slot& slot(int aSlot) const;
    std::array<Slot, 5> slots_{};
};

// Sizes of the chart pictures the report asks the pages for (pixels at 96 per inch).
struct TSSReportPictureSizes {
    static constexpr int ScenarioWidth = 960, ScenarioHeight = 360;
    static constexpr int CompareWidth = 960, CompareHeight = 400;
};

class TdmSSReporting {
public:
    // Whether a report of the print request is chosen, and its printable width.
    using TReportInfo = std::function<void(int aReportID, bool& aSelected, double& aPrintableWidth)>;
    // Draws the named chart of scenario aIndex of aScenarios (or of the comparison) as picture
    // bytes; empty when no page draws it.
    using TDrawPicture = std::function<QByteArray(const QString& aImageName, int aIndex, const std::vector<TSSScenario*>& aScenarios)>;

    TdmSSReporting(TSocialSecurityData& aData, TSocialSecurityCalcs& aCalcs, const settings::TSetupSocialSecurity& aConfig,
                   settings::TColor aHeaderFontColor);
    ~TdmSSReporting();
    TdmSSReporting(const TdmSSReporting&) = delete;
    TdmSSReporting& operator=(const TdmSSReporting&) = delete;

    void PreparePrint();
    void BeforePrint(const TReportInfo& aGetReportInfo);
    // After the print: the highest-income scenario added for it gets its own save identifier back.
    void RestoreHighestIncome();
    TDrawPicture DrawPicture;

    std::vector<report::DataPipeline*> Pipelines() const;
    report::DataPipeline* Pipeline(const QString& aName) const;

    const std::vector<TSSScenario*>& Scenarios() const { return FScenarios; }
    const QStringList& ScenarioDescrip() const { return FScenarioDescrip; }
    const std::vector<TScenaroActionDescrip>& ActionDescrips() const { return FActionDescrips; }
    const std::vector<TSSReportRow>& ReportData() const { return FReportData; }
    const std::vector<TSSHistoricalIncomeRow>& HistoricalIncomeRows() const { return FHistoricalIncomeRows; }
    const QStringList& HistoricalIncomeNotes() const { return FHistoricalIncomeNotes; }
    const TSSIncomeGridReportRecords& IncomeGridData() const { return FIncomeGridData; }
    const TSSAccumGridReportRecords& AccumGridData() const { return FAccumGridData; }
    const QString& UnderstandingSS() const { return FUnderstandingSS; }
    const QString& SSTaxation() const { return FSSTaxation; }
    // The placeholders of the strategy and footer texts filled in (case ignored, every place).
    QString ReplaceReportPlaceholders(QString aText) const;

private:
    struct PictureCache {
        std::vector<std::pair<int, QByteArray>> items;
        const QByteArray* byIndex(int i) const;
    };
    void getPersonDescripValues(TSSPersonScenario& aPerson, QString& aAge, QString& aStart, core::Money& aTotal, QString& aSuffix) const;
    void addActionDescrips(const TSSPersonScenario& aPerson, int aScenarioID);
    void buildRows();
    enum class Mode { Together, Client, Spouse };
    void addBenefitMethodData(Mode aMode);
    void addHistoricalIncomeRows(const TSSPerson& aPerson, int aParent);
    TSSReportRow& addRow(TSSReportRowType aType, const QString& aPrompt, const QString& a1 = {}, const QString& a2 = {});
    QString fraText(const TSSPerson& aPerson) const;
    QByteArray picture(const QString& aImageName, int aIndex, PictureCache& aCache);
    void createPipelines();

    TSocialSecurityData& FData;
    TSocialSecurityCalcs& FCalcs;
    const settings::TSetupSocialSecurity& FConfig;
    settings::TColor FHeaderFontColor;
    std::vector<TSSScenario*> FScenarios;
    struct {
        TSSScenario* scenario = nullptr;
        int id = -1;
    } FHighest;
    QStringList FScenarioDescrip;
    std::vector<TScenaroActionDescrip> FActionDescrips;
    std::vector<TSSReportRow> FReportData;
    std::vector<TSSHistoricalIncomeRow> FHistoricalIncomeRows;
    QStringList FHistoricalIncomeNotes;
    bool FNoteEstimated = false, FNoteHigh = false;
    PictureCache FScenarioIncomeCharts, FScenarioCompareIncomeCharts, FScenarioCompareCashFlowCharts;
    QString FUnderstandingSS, FSSTaxation, FSSTaxationFooter;
    TSSIncomeGridReportRecords FIncomeGridData;
    TSSAccumGridReportRecords FAccumGridData;
    std::vector<std::unique_ptr<report::JitPipeline>> pipelines_;
};

} // namespace qarn::socialsecurity
