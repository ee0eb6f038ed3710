// Report templates kept as files: the custom folder, its "LKPReports*.INI" list files and how
// their entries add, replace or remove reports of a working window's catalogue entry and
// replace the cover page.
#pragma once

#include "core/mem_ini.h"
#include "reports/report_catalogue.h"
#include "reports/report_icons.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace qarn::reports {

class TQARNCustomReports {
public:
    // /CustomReports when it names an existing folder, else the common data folder's "Reports/";
    // always with a trailing separator.
    static QString CustomSupportPath();
    static QString INIFileName();
    static QString INIFileMask();
    static void GetCustomReportINIFiles(QStringList& aFileNames);
    static std::unique_ptr<core::MemIni> CreateINIFile(const QString& aFileName);

    // The full name of a template file named in a list, or empty when the name leaves the
    // custom folder (an absolute path or "..") or names no file.
    static QString TemplateFileName(const QString& aFile);
    // The thumbnail of a file report: the same name with the extension ".png".
    static QString ThumbnailFileName(const QString& aReportID);

    // Applies every list file to the entry; icons (when given) receive the thumbnails, the
    // cover (when given) a replacement cover page.
    static void LoadCustomReportList(TQARNCalculatorReport& aCalcReport, TCalculatorReport* aCover = nullptr,
                                     TQARNReportIcons* aIcons = nullptr);
    static void LoadReportListFromINIFile(TQARNCalculatorReport& aCalcReport, const core::MemIni& aINI, const QString& aSection,
                                          TQARNReportIcons* aIcons = nullptr);
    static void ConfigCoverPageFromINIFile(const core::MemIni& aINI, TCalculatorReport* aCover);
};

} // namespace qarn::reports
