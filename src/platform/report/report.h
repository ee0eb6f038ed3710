// A report template in memory: page setup, units, bands with their objects, the data pipeline
// its detail band runs over, detail columns, and the events the program attaches.
#pragma once

#include "platform/report/page_setup.h"
#include "platform/report/report_band.h"
#include "platform/report/report_units.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace qarn::report {

class DataPipeline;
class TextMeasurer;

// A break of the detail records: a header before the first record of each value of the
// break expression and a footer after its last.
struct ReportGroup {
    explicit ReportGroup(Report* report);
    QString name;
    std::shared_ptr<const ReportExpression> breakOn; // a field name or any binding expression
    // The group starts on a new page when it does not fit on the rest of this one.
    bool keepTogether = false;
    bool newPage = false;       // every group after the first starts a new page
    bool reprintHeader = false; // the header prints again at the top of each page the group continues on
    std::unique_ptr<ReportBand> header, footer;
};

enum class ColumnTraversal { DownThenAcross, AcrossThenDown };

// A named set of fonts and colours; colours may be expressions over the report definition
// ("plReportDef.TitleFontColor") resolved when the report prints.
struct ReportStyle {
    QString fontName;
    double fontSize = 0;                        // 0: not set
    int bold = -1, italic = -1, underline = -1; // -1: not set
    QString fontColor, backColor, penColor;     // colour texts ("#rrggbb") or expressions
};

class Report {
public:
    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    QString name;
    QString documentName;
    // Text of a section: the caption of its outline entry.
    QString caption;
    QString parameters;
    ReportUnits units = ReportUnits::Inches;
    PageSetup page;

    // The detail band prints once per record; no pipeline prints it once.
    QString pipelineName;
    DataPipeline* pipeline = nullptr; // not owned; resolved from pipelineName when empty
    // Records the detail band prints at most; 0 = until the pipeline ends.
    int maxRecords = 0;

    // Detail columns: count, width and left positions, in report units as texts.
    int columns = 1;
    double columnWidth = 0;
    QStringList columnPositions;
    ColumnTraversal columnTraversal = ColumnTraversal::DownThenAcross;

    // Outermost first.
    std::vector<std::unique_ptr<ReportGroup>> groups;
    ReportGroup& addGroup();

    std::map<QString, ReportStyle> styles; // by name as written
    // Report properties given by expressions ("columns", "columnwidth", "columnpositions") and
    // procedure calls, both before the report prints.
    PropertyBindings bindings;
    EventCalls calls;

    ReportBand* band(BandKind kind) const;
    ReportBand& addBand(BandKind kind); // the existing band when there is one
    void removeBand(BandKind kind);
    std::vector<ReportBand*> bands() const;
    // The bands and the group bands.
    std::vector<ReportBand*> allBands() const;

    // First object of that user name (case ignored), bands in print order, looking into every
    // sub-report before going on.
    ReportComponent* findUserObject(const QString& userName) const;
    // Every object, depth first through sub-reports.
    void forEachComponent(const std::function<void(ReportComponent&)>& visit) const;

    // The sub-report object that holds this report, or none for a top-level report.
    ReportComponent* owner() const { return owner_; }
    Report* rootReport();

    // Text measurement of the report's printer; the shared Qt measurer when none is set.
    void setTextMeasurer(TextMeasurer* measurer) { measurer_ = measurer; }
    TextMeasurer& textMeasurer() const;

    double toUnits(double microns) const { return FromMicrons(microns, units); }
    double fromUnits(double value) const { return ToMicrons(value, units); }
    // Bottom of the printable page above the footer, microns.
    double pageBottom() const;

    std::function<void(Report&)> beforePrint;
    std::function<void(Report&)> afterPrint;

private:
    friend class ReportComponent;
    std::vector<std::unique_ptr<ReportBand>> bands_;
    ReportComponent* owner_ = nullptr;
    TextMeasurer* measurer_ = nullptr;
};

} // namespace qarn::report
