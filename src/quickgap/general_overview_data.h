// The printed General Overview: what the page shows, as already formatted lines in three lists
// (income needs, income sources, shortfall solutions) and four single values, read by the report
// through one pipeline per list and one for the values.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::report {
class DataPipeline;
class JitPipeline;
} // namespace qarn::report

namespace qarn::quickgap {

enum class TGeneralValueType { gvtIncomeNeeded, gvtIncomeSource, gvtSavingsSolution };

struct TGeneralReportLine {
    QString Notation;
    QString Caption;
    QString Indent;
    bool ShowTotalLine = false;
    bool ShowPlusSign = false;
    QString Value1;
    QString Value2;
    bool BoldLine = false;
};

class TdmRetireGeneralOverview {
public:
    TdmRetireGeneralOverview();
    ~TdmRetireGeneralOverview();

    // Empties the lists; the average need reads "N/A" until set.
    void Clear();
    TGeneralReportLine* AddNotation(TGeneralValueType aType, const QString& aNotation);
    // An indented caption goes to Indent, otherwise to Caption.
    TGeneralReportLine* AddLine(TGeneralValueType aType, bool aIndent, const QString& aCaption, const QString& aValue1,
                                const QString& aValue2);
    TGeneralReportLine* AddLine(TGeneralValueType aType, bool aIndent, const QString& aCaption, const QString& aValue1)
    {
        return AddLine(aType, aIndent, aCaption, aValue1, QString());
    }
    // Only when the list holds at least two lines.
    void AddPlusToLastLine(TGeneralValueType aType);
    void AddTotalLineToLastLine(TGeneralValueType aType);
    // The line pipelines take their lists' counts.
    void BeforePrint();

    const std::vector<TGeneralReportLine>& Lines(TGeneralValueType aType) const { return lines(aType); }
    QString IncomeNeedAllYears = QStringLiteral("N/A");
    QString AvgShortfallFirstYear;
    QString AvgShortfallAllYears;

    // The page draws the report picture "Gap_GeneralValues" of the pictures pipeline.
    std::function<QByteArray(const QString& aName)> DrawPicture;

    std::vector<report::DataPipeline*> Pipelines() const;
    report::JitPipeline* Pipeline(const QString& aName) const;

private:
    std::vector<TGeneralReportLine>& lines(TGeneralValueType aType) { return FLines[static_cast<int>(aType)]; }
    const std::vector<TGeneralReportLine>& lines(TGeneralValueType aType) const { return FLines[static_cast<int>(aType)]; }
    std::vector<TGeneralReportLine> FLines[3];
    std::vector<std::unique_ptr<report::JitPipeline>> FPipelines;
};

} // namespace qarn::quickgap
