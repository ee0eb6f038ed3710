// How the agent prints: cover page, report folders and names, preview, disclaimer, footer, what
// follows a PDF, remembered report selections and the page colours; and the archive switches.
#pragma once

#include "settings/base_config.h"
#include "settings/ini_bindings.h"
#include "settings/report_defs.h"
#include "settings/report_selections.h"

namespace qarn::settings {

enum class TReportDefaultLocation { rdlSpecificPath, rdlLastPath };
enum class TReportCoverPageLayout { rcplAuto, rcplLandscape, rcplPortrait };
enum class TReportPreviewTime { rptSlow, rptMedium, rptFast, rptInstant };
enum class TDisclaimerPageOption { dpoRequired, dpoOptional, dpoDoNotShow };
enum class TDisclaimerPageLocation { dplFirst, dplLast };
enum class TAfterCreatePDFAction { acpaNone, acpaOpenFile, acpaOpenFolder };
enum class TReportDefaultFileNaming { rdfnFirstLast, rdfnLastFirstID, rdfnFirstLastID, rdfnIDLastFirst };
enum class TReportFooterContinuePos { rfcpLeft, rfcpRight };

class TReportsSetup : public TBaseConfig {
public:
    QARN_SETTINGS_CLASS(TReportsSetup)
    explicit TReportsSetup(core::MemIni* aINIFile);
    void LoadSettings(core::MemIni& aINIFile) override;
    void SaveSettings(core::MemIni& aINIFile) override;

    // The folder of the custom-report support files, where the edition's "LKP_ReportSettings.INI"
    // may lie; the report subsystem sets it.
    static void SetCustomSupportPath(const QString& path);

    bool ShowReportTitleOnCover = true;
    bool CoverHasFaxNumber = true;
    bool AlwaysSelectCoverPage = true;
    TReportCoverPageLayout CoverPageLayout = TReportCoverPageLayout::rcplAuto;
    TReportDefaultLocation ReportDefaultLocation = TReportDefaultLocation::rdlSpecificPath;
    QString DefaultReportPath;
    QString LastReportPath;
    bool AllowEditReports = false;
    bool Backup = true;
    QString BackupPath;
    int PreviewWindowState = 2;
    int PreviewPagePercent = 100;
    int PreviewPageView = 2;
    int PreviewFormWidth = 0, PreviewFormHeight = 0, PreviewFormTop = 0, PreviewFormLeft = 0;
    bool OutlineVisible = true;
    bool ForceDirectDraw = true;
    bool AllowTransparentImages = false;
    bool AutoNameReports = false;
    bool AutoGeneratePreview = true;
    bool PrintDirectlyToPrinter = false;
    bool PrintCoverPage = false;
    bool FooterShowContinue = false;
    TReportFooterContinuePos FooterContinueLocation = TReportFooterContinuePos::rfcpLeft;
    TDisclaimerPageOption DisclaimerPageInclusion = TDisclaimerPageOption::dpoRequired;
    TDisclaimerPageLocation DisclaimerPageLocation = TDisclaimerPageLocation::dplFirst;
    bool UseDefaultPageDisclaimer = true;
    QString CustomPageDisclaimerHeader = QStringLiteral("Disclaimer");
    QString CustomPageDisclaimerText;
    bool CustomDisclaimerUpdated = false;
    bool AllowArchiveToFile = false;
    bool AutoSelectDefaultReports = true;
    bool ShowReportPreview = true;
    TReportPreviewTime PreviewTime = TReportPreviewTime::rptFast;
    TAfterCreatePDFAction AfterCreatePDFAction = TAfterCreatePDFAction::acpaNone;
    int LanguageID = 16;
    TReportDefaultFileNaming DefaultFileNameMethod = TReportDefaultFileNaming::rdfnFirstLast;
    bool DefaultNameUseImportID = false;

    TCalculatorReportConfigs& DefaultConfigs() { return FDefaultConfigs; }
    TCalculatorNamedReportConfigsList& CustomConfigs() { return FCustomConfigs; }
    TReportDefs& ReportDefs() { return FReportDefs; }
    // The last folder when so chosen and it still exists, else the default folder.
    QString ActiveReportPath() const;

private:
    void loadReportFolders();
    IniBindings FBindings;
    TCalculatorReportConfigs FDefaultConfigs;
    TCalculatorNamedReportConfigsList FCustomConfigs;
    TReportDefs FReportDefs;
};

class TReportArchiveSetup : public TBaseConfig {
public:
    QARN_SETTINGS_CLASS(TReportArchiveSetup)
    explicit TReportArchiveSetup(core::MemIni* aINIFile);
    void LoadSettings(core::MemIni& aINIFile) override { FBindings.Load(aINIFile); }
    void SaveSettings(core::MemIni& aINIFile) override { FBindings.Save(aINIFile); }
    bool AlwaysPrintToArchive = true;
    bool ArchivePreviewedReports = false;

private:
    IniBindings FBindings;
};

// The plain text of a rich-text (RTF) document: paragraphs become line breaks.
QString RichTextToPlainText(const QString& rtf);

} // namespace qarn::settings
