#include "settings/reports_setup.h"

#include "core/private_files.h"
#include "core/program_folders.h"
#include "platform/registry/registry_ini_file.h"
#include "settings/ini_file_config.h"
#include "settings/settings_text_codec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <mutex>

namespace qarn::settings {

namespace {
using M = IniBindings::Missing;
const QString kReports = QStringLiteral("Reports");
const QString kFolders = QStringLiteral("Report Folders"); // in this computer's settings of the user

std::mutex g_supportMutex;
QString g_customSupportPath;

QString defaultReportFolder() { return core::GetMyDocumentsDir() + QStringLiteral("Reports"); }

// The folder when it exists or can be made, else the default folder (made when possible).
QString usableFolder(const QString& folder)
{
    if (QDir(folder).exists() || core::MakePrivatePath(folder))
        return folder;
    const QString fallback = defaultReportFolder();
    core::MakePrivatePath(fallback);
    return fallback;
}
} // namespace

void TReportsSetup::SetCustomSupportPath(const QString& path)
{
    std::lock_guard lock(g_supportMutex);
    g_customSupportPath = path;
}

TReportsSetup::TReportsSetup(core::MemIni* aINIFile) : TBaseConfig(aINIFile)
{
    const TDesktopGeometry screen = DesktopGeometry();
    BackupPath = (QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath()) +
                 QStringLiteral("/Backup Reports");
    DefaultReportPath = LastReportPath = defaultReportFolder();
    auto& b = FBindings;
    const QString s = kReports;
    b.Bool(s, "ShowTitleOnCover", ShowReportTitleOnCover, true);
    b.Bool(s, "CoverHasFaxNumber", CoverHasFaxNumber, true);
    b.Bool(s, "AlwaysSelectCoverPage", AlwaysSelectCoverPage, true);
    b.Enum(s, "CoverPageLayout", CoverPageLayout, TReportCoverPageLayout::rcplAuto, 3, TReportCoverPageLayout::rcplAuto);
    b.Enum(s, "ReportDefaultLocation", ReportDefaultLocation, TReportDefaultLocation::rdlSpecificPath, 2,
           TReportDefaultLocation::rdlSpecificPath);
    // Folders are this computer's: the agent's settings may be shared by every workstation of an
    // office, and another one's folder is not where this adviser saves (nor, perhaps, anywhere here).
    b.add(
        {}, [this](const core::MemIni&) { loadReportFolders(); },
        [this](core::MemIni& ini) {
            ini.DeleteKey(kReports, "DefaultReportPath");
            ini.DeleteKey(kReports, "LastReprotPath");
            auto reg = OpenUserRegistry();
            reg->WriteString(kFolders, "DefaultReportPath", DefaultReportPath);
            reg->WriteString(kFolders, "LastReportPath", LastReportPath);
        });
    b.Bool(s, "Editable", AllowEditReports, false);
    b.Bool(s, "Backup", Backup, true);
    b.Int(s, "PreviewWindowState", PreviewWindowState, 2);
    b.Int(s, "PreviewPagePercent", PreviewPagePercent, 100);
    b.Int(s, "PreviewPageView", PreviewPageView, 2);
    b.Int(s, "PreviewFormWidth", PreviewFormWidth, screen.firstMonitor.width());
    b.Int(s, "PreviewFormHeight", PreviewFormHeight, screen.firstMonitor.height());
    b.add([this] { PreviewFormTop = PreviewFormLeft = 0; },
          [this](const core::MemIni& ini) {
              const TMainFormPostion& main = INIFileConfig().MainForm();
              PreviewFormTop = ini.ReadInteger(kReports, "PreviewFormTop", main.Top());
              PreviewFormLeft = ini.ReadInteger(kReports, "PreviewFormLeft", main.Left());
          },
          [this](core::MemIni& ini) {
              ini.WriteInteger(kReports, "PreviewFormTop", PreviewFormTop);
              ini.WriteInteger(kReports, "PreviewFormLeft", PreviewFormLeft);
          });
    b.Bool(s, "OutlineVisible", OutlineVisible, true);
    b.Bool(s, "ForceDirectDraw", ForceDirectDraw, true);
    b.Bool(s, "AllowTransparentImages", AllowTransparentImages, false, M::KeepHeld);
    b.Bool(s, "AutoName", AutoNameReports, false);
    b.Bool(s, "AutoGeneratePreview", AutoGeneratePreview, true);
    b.Bool(s, "PrintDirectlyToPrinter", PrintDirectlyToPrinter, false);
    b.Bool(s, "PrintCoverPage", PrintCoverPage, false, M::KeepHeld);
    b.Bool(s, "FooterShowContinue", FooterShowContinue, false);
    b.Enum(s, "FooterContinueLocation", FooterContinueLocation, TReportFooterContinuePos::rfcpLeft, 2, TReportFooterContinuePos::rfcpLeft);
    b.Enum(s, "DisclaimerPageInclusion", DisclaimerPageInclusion, TDisclaimerPageOption::dpoRequired, 3,
           TDisclaimerPageOption::dpoRequired);
    b.Enum(s, "DisclaimerPageLocation", DisclaimerPageLocation, TDisclaimerPageLocation::dplFirst, 2, TDisclaimerPageLocation::dplFirst);
    b.Bool(s, "UseDefaultPageDisclaimer", UseDefaultPageDisclaimer, true);
    b.Text(s, "DisclaimerHeader", CustomPageDisclaimerHeader, "Disclaimer");
    b.add([this] { CustomPageDisclaimerText.clear(); },
          [this](core::MemIni& ini) {
              // An older rich-text disclaimer becomes plain text once.
              if (ini.ValueExists(kReports, "DisclaimerPageText")) {
                  const QByteArray rtf = ini.ReadBinaryStream(kReports, "DisclaimerPageText");
                  CustomPageDisclaimerText = RichTextToPlainText(DecodeSettingsText(rtf));
                  ini.DeleteKey(kReports, "DisclaimerPageText");
                  ini.DeleteKey(kReports, "DisclaimerPageText2");
                  ini.WriteBinaryStream(kReports, "DisclaimerPageText2", EncodeSettingsText(CustomPageDisclaimerText));
                  CustomDisclaimerUpdated = !UseDefaultPageDisclaimer;
              } else {
                  CustomPageDisclaimerText = DecodeSettingsText(ini.ReadBinaryStream(kReports, "DisclaimerPageText2"));
                  CustomDisclaimerUpdated = false;
              }
              if (ini.ValueExists(kReports, "ConfigCount")) {
                  ini.WriteInteger("ReportConfig", "Count", ini.ReadInteger(kReports, "ConfigCount", 0));
                  ini.DeleteKey(kReports, "ConfigCount");
              }
          },
          [this](core::MemIni& ini) {
              ini.WriteBinaryStream(kReports, "DisclaimerPageText2", EncodeSettingsText(CustomPageDisclaimerText));
          });
    b.add(
        [this] {
            FDefaultConfigs.Clear();
            FCustomConfigs.Clear();
        },
        [this](const core::MemIni& ini) {
            FDefaultConfigs.Clear();
            FDefaultConfigs.LoadFromIni(ini, "ReportConfig");
            FCustomConfigs.Clear();
            FCustomConfigs.LoadFromIni(ini, true);
            QString support;
            {
                std::lock_guard lock(g_supportMutex);
                support = g_customSupportPath;
            }
            const QString edition = QFileInfo(support).dir().filePath("LKP_ReportSettings.INI");
            if (!support.isEmpty() && QFileInfo::exists(edition)) {
                core::MemIni editionIni;
                editionIni.LoadFromFile(edition);
                FCustomConfigs.LoadFromIni(editionIni, false);
            }
        },
        [this](core::MemIni& ini) {
            FDefaultConfigs.SaveToIni(ini, "ReportConfig");
            FCustomConfigs.SaveToIni(ini);
        });
    b.Bool(s, "AllowArchiveToFile", AllowArchiveToFile, false);
    b.Bool(s, "AutoSelectDefaultReports", AutoSelectDefaultReports, true);
    b.Bool(s, "ShowPreview", ShowReportPreview, true);
    b.Enum(s, "PreviewTime", PreviewTime, TReportPreviewTime::rptFast, 4, TReportPreviewTime::rptFast);
    b.add([this] { AfterCreatePDFAction = TAfterCreatePDFAction::acpaNone; },
          [this](core::MemIni& ini) {
              if (ini.ValueExists(kReports, "OpenPDF")) {
                  AfterCreatePDFAction = ini.ReadBool(kReports, "OpenPDF", false) ? TAfterCreatePDFAction::acpaOpenFile
                                                                                  : TAfterCreatePDFAction::acpaNone;
                  ini.DeleteKey(kReports, "OpenPDF");
              } else {
                  const int v = ini.ReadInteger(kReports, "AfterCreatePDFAction", 0);
                  AfterCreatePDFAction = v >= 0 && v <= 2 ? static_cast<TAfterCreatePDFAction>(v) : TAfterCreatePDFAction::acpaNone;
              }
          },
          [this](core::MemIni& ini) { ini.WriteInteger(kReports, "AfterCreatePDFAction", static_cast<int>(AfterCreatePDFAction)); });
    b.Int(s, "LanguageID", LanguageID, 16);
    b.Enum(s, "DefaultFileName", DefaultFileNameMethod, TReportDefaultFileNaming::rdfnFirstLast, 4,
           TReportDefaultFileNaming::rdfnFirstLast);
    b.Bool(s, "DefaultNameUseImportID", DefaultNameUseImportID, false);
    b.add(
        {}, [this](const core::MemIni& ini) { FReportDefs.LoadSettings(ini); },
        [this](core::MemIni& ini) { FReportDefs.SaveSettings(ini); });
    b.SetDefaults();
}

void TReportsSetup::loadReportFolders()
{
    auto reg = OpenUserRegistry();
    const QString stored = reg->ReadString(kFolders, "DefaultReportPath", QString()).trimmed();
    DefaultReportPath = usableFolder(stored.isEmpty() ? defaultReportFolder() : stored);
    if (reg->ValueExists(kFolders, "LastReportPath"))
        LastReportPath = usableFolder(reg->ReadString(kFolders, "LastReportPath", QString()));
    else
        LastReportPath = DefaultReportPath;
}

void TReportsSetup::LoadSettings(core::MemIni& aINIFile)
{
    ForceDirectDraw = true;
    FBindings.Load(aINIFile);
}

void TReportsSetup::SaveSettings(core::MemIni& aINIFile) { FBindings.Save(aINIFile); }

QString TReportsSetup::ActiveReportPath() const
{
    if (ReportDefaultLocation == TReportDefaultLocation::rdlLastPath && !LastReportPath.isEmpty() && QDir(LastReportPath).exists())
        return LastReportPath;
    return DefaultReportPath;
}

TReportArchiveSetup::TReportArchiveSetup(core::MemIni* aINIFile) : TBaseConfig(aINIFile)
{
    FBindings.Bool(kReports, "AlwaysPrintToArchive", AlwaysPrintToArchive, true);
    FBindings.Bool(kReports, "ArchivePreviewedReports", ArchivePreviewedReports, false);
}

QString RichTextToPlainText(const QString& rtf)
{
    if (!rtf.trimmed().startsWith(QLatin1String("{\\rtf")))
        return rtf;
    QString out;
    int depth = 0;
    int skipDepth = -1; // inside a destination group such as {\*\...} or {\fonttbl ...}
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const QChar c = rtf[i];
        if (c == QLatin1Char('{')) {
            ++depth;
            continue;
        }
        if (c == QLatin1Char('}')) {
            if (depth == skipDepth)
                skipDepth = -1;
            --depth;
            continue;
        }
        if (c == QLatin1Char('\\')) {
            const QChar next = i + 1 < rtf.size() ? rtf[i + 1] : QChar();
            if (next == QLatin1Char('\\') || next == QLatin1Char('{') || next == QLatin1Char('}')) {
                if (skipDepth < 0)
                    out += next;
                ++i;
                continue;
            }
            if (next == QLatin1Char('\'')) {
                if (skipDepth < 0)
                    out += QChar(rtf.mid(i + 2, 2).toInt(nullptr, 16));
                i += 3;
                continue;
            }
            if (next == QLatin1Char('*')) {
                skipDepth = depth;
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            while (j < rtf.size() && rtf[j].isLetter())
                ++j;
            const QString word = rtf.mid(i + 1, j - i - 1);
            while (j < rtf.size() && (rtf[j].isDigit() || rtf[j] == QLatin1Char('-')))
                ++j;
            if (j < rtf.size() && rtf[j] == QLatin1Char(' '))
                ++j;
            if (word == QLatin1String("fonttbl") || word == QLatin1String("colortbl") || word == QLatin1String("stylesheet") ||
                word == QLatin1String("info") || word == QLatin1String("pict"))
                skipDepth = depth;
            else if (skipDepth < 0 && (word == QLatin1String("par") || word == QLatin1String("line")))
                out += QStringLiteral("\r\n");
            else if (skipDepth < 0 && word == QLatin1String("tab"))
                out += QLatin1Char('\t');
            i = j - 1;
            continue;
        }
        if (skipDepth >= 0 || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            continue;
        out += c;
    }
    return out.trimmed();
}

} // namespace qarn::settings
