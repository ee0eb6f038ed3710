// How often each report was printed while the print centre was open, per report type and cover,
// and the rows that record it in PrintEventLog and PrintEventLogReports when the page is left.
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace qarn::db {
class TDBAccess;
}

namespace qarn::reports {

class TQARNPrintReportCount {
public:
    explicit TQARNPrintReportCount(const QString& aReportID) : ReportID(aReportID) {}
    QString ReportID;
    int PrintCount = 1;
    void IncCount() { ++PrintCount; }
};

class TQARNReportTypeReportCounts {
public:
    TQARNReportTypeReportCounts(const QString& aReportType, const QString& aCoverID) : ReportType(aReportType), CoverID(aCoverID) {}
    QString ReportType;
    QString CoverID;
    int Count() const { return static_cast<int>(items_.size()); }
    TQARNPrintReportCount* Items(int i) const { return items_.at(static_cast<size_t>(i)).get(); }
    // Counts the report once more (a new count of 1 when it is not listed yet).
    TQARNPrintReportCount* Add(const QString& aReportID);
    TQARNPrintReportCount* FindByReportID(const QString& aReportID) const;

private:
    std::vector<std::unique_ptr<TQARNPrintReportCount>> items_;
};

class TQARNCalculatorREportCountLog {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TQARNReportTypeReportCounts* Items(int i) const { return items_.at(static_cast<size_t>(i)).get(); }
    void Add(const QString& aReportType, const QString& aCoverID, const QString& aReportID);
    // Merges another log: every report id it lists counts once more here.
    void Add(const TQARNCalculatorREportCountLog& aLog);
    TQARNReportTypeReportCounts* FindByReportType(const QString& aReportType, const QString& aCoverID) const;
    void Clear() { items_.clear(); }
    bool IsEmpty() const { return items_.empty(); }

private:
    TQARNReportTypeReportCounts& findOrAdd(const QString& aReportType, const QString& aCoverID);
    std::vector<std::unique_ptr<TQARNReportTypeReportCounts>> items_;
};

// Writes the log in one transaction and empties it; an empty log writes nothing. A failing
// statement leaves the log as it was and raises.
void WritePrintEventLog(db::TDBAccess& access, TQARNCalculatorREportCountLog& aLog);

} // namespace qarn::reports
