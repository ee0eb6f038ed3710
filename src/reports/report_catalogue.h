// The report catalogue of a print request: one entry per working window, its report categories
// and in each the report templates on offer, with the attributes that decide how a template is
// offered and printed; and the selection-change list handed to a window.
#pragma once

#include "core/date_time.h"
#include "core/variant.h"
#include "platform/report/page_setup.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace qarn::reports {

using qarn::report::PageOrientation;

enum class TQARNReportSource { trsReportCalculator, trsReportGroup, trsDBReport, trsFileReport, trsCalculatorReport };
enum class TQARNReportEnabled { treUnassigned, treTrue, treFalse };

class TCalculatorReport {
public:
    TCalculatorReport() = default;

    QString RadioGroup;
    QString Caption;
    TQARNReportSource ReportSource = TQARNReportSource::trsReportCalculator;
    QString ReportID;
    QString Properties;
    bool PrintStandalone = false;
    bool Visible = false;
    QString SectionName;
    QString Params;
    QString INIFileName;
    QString ReportFileName;
    QString CustomReportSettings;
    bool CustomPrinterCfg = false;
    bool ClearParentMargins = false;
    QString ParentReportID;
    bool IsParentReport = false;
    bool FixedOrientation = false;
    core::DateTime RevisedDate{};
    PageOrientation Orientation = PageOrientation::Portrait;
    bool IncludeInTOC = true;
    bool AllowTOC = false;
    bool Required = false;

    void SetValues(const QString& aReportID, const QString& aProperties, const QString& aCaption, const QString& aParams,
                   core::DateTime aRevisedDate, bool aRequired, bool aPrintStandalone, const QString& aRadioGroup,
                   TQARNReportSource aReportSource, bool aVisible, bool aClearParentMargins, bool aIsParentReport,
                   const QString& aParentReportID, bool aFixedOrientation, PageOrientation aOrientation, bool aAllowTOC);
    void Assign(const TCalculatorReport& aReport) { *this = aReport; }
};

// A caption without its braced tag: "Title {tag}" gives "Title".
QString CleanReportCaption(const QString& aCaption);

class TQARNReports {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TCalculatorReport* Items(int index) const { return items_.at(static_cast<size_t>(index)).get(); }
    int Add(std::unique_ptr<TCalculatorReport> AItem);
    TCalculatorReport* Add();
    TCalculatorReport* Insert(int Index);
    void Insert(int Index, std::unique_ptr<TCalculatorReport> aReport);
    int GetReportIdxByID(const QString& aID) const;
    TCalculatorReport* GetReportByID(const QString& aID) const;
    bool RemoveByID(const QString& aReportID);
    bool GetHasStandaloneReports() const;
    void Move(int from, int to);

private:
    std::vector<std::unique_ptr<TCalculatorReport>> items_;
};

class TQARNReportCategory {
public:
    explicit TQARNReportCategory(const QString& aName) : Name(aName) {}
    QString Name;
    TQARNReports& Reports() { return reports_; }
    const TQARNReports& Reports() const { return reports_; }
    bool HasReports() const { return reports_.Count() > 0; }
    bool HasStandaloneReports() const { return reports_.GetHasStandaloneReports(); }
    bool OnlyRequiedReports() const;
    void SortReportList(const QStringList& aReportIDs);
    void GetRadioGroupNames(QStringList& aStrs) const;

private:
    TQARNReports reports_;
};

class TQARNReportCategories {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TQARNReportCategory* Items(int index) const { return items_.at(static_cast<size_t>(index)).get(); }
    TQARNReportCategory* Add(const QString& aName);
    TQARNReportCategory* Insert(int aIdx, const QString& aName);
    TQARNReportCategory* ByName(const QString& aName) const;
    int IndexByName(const QString& aName) const;
    bool CategoryExists(const QString& aName) const { return IndexByName(aName) >= 0; }
    void Clear() { items_.clear(); }

private:
    std::vector<std::unique_ptr<TQARNReportCategory>> items_;
};

class TQARNCalculatorReport {
public:
    // aCalculator: the working window that offered the reports, or none.
    TQARNCalculatorReport(QObject* aCalculator, const QString& aReportType, const QString& aDescription)
        : Calculator(aCalculator), ReportType(aReportType), Description(aDescription)
    {}

    QPointer<QObject> Calculator;
    QString ReportType;
    QString Description;
    TQARNReportCategories& Categories() { return categories_; }
    const TQARNReportCategories& Categories() const { return categories_; }

    bool HasReports() const;
    int ReportCount() const;
    PageOrientation PrimaryOrientation() const;
    TCalculatorReport* GetReportByID(const QString& aReportID) const;
    bool RemoveReportByID(const QString& aReportID);

private:
    TQARNReportCategories categories_;
};

class TQARNCalculatorReports {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TQARNCalculatorReport* Items(int index) const { return items_.at(static_cast<size_t>(index)).get(); }
    int Add(std::unique_ptr<TQARNCalculatorReport> AItem);
    TQARNCalculatorReport* Add(QObject* aCalculator, const QString& aReportType, const QString& aDescription);
    void Clear() { items_.clear(); }
    TCalculatorReport* FindReportByID(const QString& aReportID) const;
    TQARNCalculatorReport* GetCalculatorByID(const QString& aReportID) const;
    TQARNReportCategory* GetRptCategoryByID(const QString& aReportID) const;
    bool HasRadioGroups() const;

private:
    std::vector<std::unique_ptr<TQARNCalculatorReport>> items_;
};

class TSelectedReport {
public:
    TSelectedReport(const core::Variant& aReportID, bool aSelected);
    core::Variant ReportID;
    core::VariantType ReportIDVarType;
    bool Selected;
    bool SameReportID(const core::Variant& aReportID) const;
};

class TSelectedReports {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TSelectedReport* Items(int index) const { return items_.at(static_cast<size_t>(index)).get(); }
    TSelectedReport* Add(const core::Variant& aReportID, bool aSelected);

private:
    std::vector<std::unique_ptr<TSelectedReport>> items_;
};

} // namespace qarn::reports
