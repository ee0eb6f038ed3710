#include "reports/print/custom_reports.h"

#include "core/command_line.h"
#include "core/file_helpers.h"
#include "core/ini_text_escape.h"
#include "core/program_folders.h"
#include "core/text_literal.h"
#include "reports/print/print_window.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace qarn::reports {

namespace {

using qarn::core::S;

report::PageOrientation customPageOrientation(int value)
{
    return value == 1 ? report::PageOrientation::Landscape : report::PageOrientation::Portrait;
}

core::DateTime lastWrite(const QString& file)
{
    core::DateTime created, written, accessed;
    core::GetFileTimes(file, created, written, accessed);
    return written;
}

} // namespace

QString TQARNCustomReports::CustomSupportPath()
{
    const QString value = core::GetCmdLineSwitchValue(S("/CustomReports")).trimmed();
    if (!value.isEmpty() && QFileInfo(value).isDir())
        return core::IncludeTrailingPathDelimiter(value);
    return core::IncludeTrailingPathDelimiter(core::GetCommonAppDataDir()) + S("Reports/");
}

QString TQARNCustomReports::INIFileName() { return CustomSupportPath() + S("LKP") + S("Reports.INI"); }

QString TQARNCustomReports::INIFileMask()
{
    const QString name = INIFileName();
    return name.left(name.size() - QFileInfo(name).suffix().size() - 1) + S("*.INI");
}

void TQARNCustomReports::GetCustomReportINIFiles(QStringList& aFileNames)
{
    const QFileInfo mask(INIFileMask());
    QDir dir(mask.path());
    if (!dir.exists())
        return;
    // Names compare without regard to case, as on the system the lists come from.
    QStringList names = dir.entryList({mask.fileName()}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        aFileNames.append(dir.filePath(name));
}

std::unique_ptr<core::MemIni> TQARNCustomReports::CreateINIFile(const QString& aFileName)
{
    auto ini = std::make_unique<core::MemIni>(aFileName);
    ini->LoadFromFile(aFileName);
    return ini;
}

QString TQARNCustomReports::TemplateFileName(const QString& aFile)
{
    const QString name = aFile.trimmed();
    if (name.isEmpty() || QDir::isAbsolutePath(name) || name.startsWith(QLatin1Char('\\')))
        return {};
    const QString folder = QDir::cleanPath(CustomSupportPath());
    const QString full = QDir::cleanPath(folder + QLatin1Char('/') + QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (!full.startsWith(folder + QLatin1Char('/')))
        return {};
    // A link that points out of the folder counts as outside too.
    const QFileInfo info(full);
    if (!info.isFile())
        return {};
    const QString real = info.canonicalFilePath();
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    if (real.isEmpty() || !real.startsWith(realFolder + QLatin1Char('/')))
        return {};
    return full;
}

QString TQARNCustomReports::ThumbnailFileName(const QString& aReportID)
{
    const QFileInfo file(aReportID);
    QString name = aReportID;
    if (!file.suffix().isEmpty())
        name.chop(file.suffix().size() + 1);
    return CustomSupportPath() + name + S(".png");
}

void TQARNCustomReports::LoadCustomReportList(TQARNCalculatorReport& aCalcReport, TCalculatorReport* aCover, TQARNReportIcons* aIcons)
{
    QStringList files;
    GetCustomReportINIFiles(files);
    for (const QString& file : files) {
        const auto ini = CreateINIFile(file);
        LoadReportListFromINIFile(aCalcReport, *ini, S("*"), aIcons);
        LoadReportListFromINIFile(aCalcReport, *ini, aCalcReport.ReportType, aIcons);
        ConfigCoverPageFromINIFile(*ini, aCover);
    }
}

void TQARNCustomReports::LoadReportListFromINIFile(TQARNCalculatorReport& aCalcReport, const core::MemIni& aINI, const QString& aSection,
                                                   TQARNReportIcons* aIcons)
{
    const bool generic = aSection == QLatin1String("*");
    if (generic && aINI.ReadBool(S("*"), S("Exclude_") + aCalcReport.ReportType, false))
        return;
    const int count = aINI.ReadInteger(aSection, S("Count"), 0);
    for (int n = 1; n <= count; ++n) {
        const QString sec = QStringLiteral("%1_%2").arg(aSection).arg(n);
        const QString remove = aINI.ReadString(sec, S("RemoveReport"), {});
        if (!remove.isEmpty()) {
            aCalcReport.RemoveReportByID(remove);
            continue;
        }
        const QString categoryName = aINI.ReadString(sec, S("CATEGORY"), {});
        const QString replace = aINI.ReadString(sec, S("ReplaceReport"), {});
        QString name = aINI.ReadString(sec, S("Name"), {});
        const QString params = core::URLDecodeText(aINI.ReadString(sec, S("Params"), {}));
        const QString properties = core::URLDecodeText(aINI.ReadString(sec, S("Properties"), {}));
        const QString file = aINI.ReadString(sec, S("File"), {});
        const int index = aINI.ReadInteger(sec, S("Index"), 999);
        const QString fullName = TemplateFileName(file);
        if (fullName.isEmpty())
            continue;
        const core::DateTime revised = lastWrite(fullName);

        auto fill = [&](TCalculatorReport& r) {
            r.SetValues(file, properties, name, params, revised, aINI.ReadBool(sec, S("Required"), false),
                        aINI.ReadBool(sec, S("Standalone"), false), aINI.ReadString(sec, S("GroupName"), {}),
                        TQARNReportSource::trsFileReport, aINI.ReadBool(sec, S("Visible"), true),
                        aINI.ReadBool(sec, S("ClearParentMargins"), false), aINI.ReadBool(sec, S("IsParentReport"), false),
                        aINI.ReadString(sec, S("ParentReport_ID"), {}), aINI.ReadBool(sec, S("FixedOrientation"), true),
                        customPageOrientation(aINI.ReadInteger(sec, S("Orientation"), 0)), aINI.ReadBool(sec, S("AllowTOC"), true));
            r.INIFileName = aINI.FileName();
            r.ReportFileName = file;
            r.SectionName = sec;
            const QString thumb = ThumbnailFileName(file);
            if (aIcons && QFileInfo(thumb).isFile())
                aIcons->Add2(file, file, thumb, nullptr, r.Orientation);
        };

        if (!replace.isEmpty()) {
            TCalculatorReport* target = aCalcReport.GetReportByID(replace);
            if (target)
                fill(*target);
            continue;
        }
        if (generic) {
            for (int c = 0; c < aCalcReport.Categories().Count(); ++c)
                fill(*aCalcReport.Categories().Items(c)->Reports().Add());
            continue;
        }
        if (TPrintWindow* window = PrintWindowOf(&aCalcReport)) {
            // The window may name the report after what it shows.
            if (window->GetEnableReport(aCalcReport.ReportType, categoryName, name, properties.split(S("\r\n"))) !=
                TQARNReportEnabled::treTrue)
                continue;
        }
        TQARNReportCategory* category = aCalcReport.Categories().ByName(categoryName);
        if (!category) {
            const int defs = aINI.ReadInteger(S("CATEGORIES"), S("COUNT"), 0);
            int at = -1;
            for (int j = 1; j <= defs; ++j) {
                const QString def = QStringLiteral("CATEGORY_%1").arg(j);
                if (aINI.ReadString(def, S("NAME"), {}).compare(categoryName, Qt::CaseInsensitive) == 0) {
                    at = aINI.ReadInteger(def, S("Index"), -1);
                    break;
                }
            }
            category = at >= 0 ? aCalcReport.Categories().Insert(std::min(at, aCalcReport.Categories().Count()), categoryName)
                               : aCalcReport.Categories().Add(categoryName);
        }
        TQARNReports& reports = category->Reports();
        TCalculatorReport* r = reports.Count() < index ? reports.Add() : reports.Insert(std::max(index, 0));
        fill(*r);
    }
}

void TQARNCustomReports::ConfigCoverPageFromINIFile(const core::MemIni& aINI, TCalculatorReport* aCover)
{
    if (!aCover || !aINI.SectionExists(S("ReplaceCover")))
        return;
    const QString file = aINI.ReadString(S("ReplaceCover"), S("FileName"), {});
    const QString fullName = TemplateFileName(file);
    if (file.isEmpty() || fullName.isEmpty())
        return;
    aCover->SetValues(file, S("COVER"), S("Cover Page"), {}, lastWrite(fullName), aINI.ReadBool(S("ReplaceCover"), S("Required"), false),
                      false, {}, TQARNReportSource::trsFileReport, true, false, false, {}, true,
                      customPageOrientation(aINI.ReadInteger(S("ReplaceCover"), S("Orientation"), 0)), true);
    aCover->ReportFileName = file;
}

} // namespace qarn::reports
