// The report-template store: the reports database (LKPReports.FDB, table Reports) on a
// connection of its own. It reads a working window's catalogue from it, loads single templates,
// adds the disclaimer page, answers thumbnails, and serves the cover values of the current print.
#pragma once

#include "core/date_time.h"
#include "core/errors.h"
#include "db/db_connection.h"
#include "reports/report_catalogue.h"
#include "reports/report_icons.h"
#include "settings/connection_params.h"
#include "settings/reports_setup.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace qarn::report {
class JitPipeline;
}
namespace qarn::settings {
class TINIFileConfig;
}

namespace qarn::reports {

class TPrintWindow;

QARN_DECLARE_ERROR(EReportTemplateError, core::EQARNError);

// Ids of the fixed templates.
inline const QString kCoverPortraitID = QStringLiteral("1206");
inline const QString kCoverLandscapeID = QStringLiteral("1447");
inline const QString kDisclaimerPortraitID = QStringLiteral("1450");
inline const QString kDisclaimerLandscapeID = QStringLiteral("1393");
inline constexpr const char* ReportsDatabaseFileName = "LKPReports.FDB";

// Puts the shipped reports database into the program-data folder, or a newer build of it over
// an older copy (db::InstallSupportDatabaseFile); the installed file's path.
QString InstallReportsDatabase(const QString& programDataDir);

class TdmQARNPrint {
public:
    TdmQARNPrint();
    ~TdmQARNPrint();
    TdmQARNPrint(const TdmQARNPrint&) = delete;
    TdmQARNPrint& operator=(const TdmQARNPrint&) = delete;

    // Where the database is; by default LKPReports.FDB in the program-data folder.
    void SetConnection(const settings::ConnectionParams& params);
    // The connection the program's settings name: the support folder's file, or the custom
    // reports database connection where that one applies.
    // True when that is another database than before (the connection was closed).
    bool UseConnectionSettings(settings::TINIFileConfig& aConfig);
    void OpenConnection();
    db::TDBConnection& Connection();
    bool HasPreviewImages();

    // The settings the disclaimer and cover read; the program's "Reports" settings by default.
    void SetReportSetup(settings::TReportsSetup* setup) { FReportSetup = setup; }
    settings::TReportsSetup& ReportSetup() const;

    static QString GetDefaultReportListSQL(bool aFieldsOnly, bool aByCategory);
    void LoadDBReports(TQARNCalculatorReport& aCalcReport, TPrintWindow* aCalculator, const QString& aReportType, bool aAllReports);
    QByteArray LoadDBReport(int aReportID, core::DateTime& aRevisedDate);
    void LoadCustomDisclaimer(TQARNCalculatorReport& aCalcReport, report::PageOrientation aOrientation);
    bool ReportIDExists(const QString& aReportID);
    bool ReportHasPreview(const QString& aReportID);
    void GetCoverPageInfo(TQARNReportIcons& aCoverIcons, bool aIncludeIcons);
    // The cover-page properties of that id; null when the database has none.
    std::unique_ptr<TQARNReportIcon> GetCoverPageProp(const QString& aReportID);
    core::DateTime LastUpdated();

    TQARNReportIcons& ReportIcons() { return FReportIcons; }

    // Cover values of the current print.
    QString CoverTitle, CoverSubTitle;
    bool ShowClientInfoOnCover = true;
    QString CoverDisclaimer() const { return FCoverDisclaimer; }
    const QByteArray& CoverImage() const { return FCoverImage; }
    void BeforePrint() { FCustomCoverImage.clear(); }
    // The cover pipeline plReportCover over these values.
    std::unique_ptr<report::JitPipeline> CreateCoverPipeline();
    // The method-configuration pipeline plCalcMethodConfig: one record of five Boolean fields that
    // no calculation fills, so a template that names them prints them unassigned.
    static std::unique_ptr<report::JitPipeline> CreateCalcMethodConfigPipeline();

private:
    db::TDBConnection FConnection;
    settings::ConnectionParams FParams;
    QString FDescription = QStringLiteral("reports database"); // names it in a failure
    settings::TReportsSetup* FReportSetup = nullptr;
    TQARNReportIcons FReportIcons;
    int FHasPreviewImages = -1; // unknown until connected
    QString FCoverDisclaimer;
    QByteArray FCoverImage;
    QByteArray FCustomCoverImage;
};

// The program's store, created on first use and connected as the program's settings say.
TdmQARNPrint& dmQARNPrint();

} // namespace qarn::reports
