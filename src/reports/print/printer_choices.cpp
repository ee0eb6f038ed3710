#include "reports/print/printer_choices.h"

#include "core/mem_ini.h"
#include "platform/report/page_setup.h"

#include <QCoreApplication>

#include <memory>

namespace qarn::reports {

namespace {
const QString kSection = QStringLiteral("Printer");

std::unique_ptr<TReportPrinterSettingsList>& sharedList()
{
    static std::unique_ptr<TReportPrinterSettingsList> list;
    return list;
}
} // namespace

bool TPrinterCatalogue::applyPaper(report::PageSetup& page, const QString& paper) const
{
    if (paper.isEmpty())
        return false;
    return ApplyPaper ? ApplyPaper(page, paper) : report::ApplyPaperName(page, paper);
}

TMainPrinterSettings& MainPrinterSettings()
{
    static TMainPrinterSettings settings;
    return settings;
}

TReportPrinterSettingsList* SharedPrinterSettingsList(bool aCreate)
{
    auto& list = sharedList();
    if (!list && aCreate)
        list = std::make_unique<TReportPrinterSettingsList>();
    return list.get();
}

void LoadPrinterPersistence(core::MemIni* aIni, bool& aRememberMain, bool& aRememberReports)
{
    aRememberMain = false;
    aRememberReports = true;
    if (aIni) {
        const bool old = aIni->ValueExists(kSection, QStringLiteral("RememberMainPrinter"));
        aRememberMain = aIni->ReadBool(kSection, old ? QStringLiteral("RememberMainPrinter") : QStringLiteral("PersistMainPrinter"), false);
        aRememberReports = aIni->ReadBool(kSection, QStringLiteral("PersistReportSeetings"), true);
        if (old)
            aIni->DeleteKey(kSection, QStringLiteral("RememberMainPrinter"));
    }
    if (!SharedPrinterSettingsList(false) && (aRememberMain || aRememberReports)) {
        TReportPrinterSettingsList* list = SharedPrinterSettingsList(true);
        list->LoadSettings(aRememberMain, aRememberReports);
        MainPrinterSettings().PrinterName = list->DefaultPrinterName;
        MainPrinterSettings().DeviceSettings = list->DefaultPrinterSettings;
    }
}

void SavePrinterPersistence(core::MemIni* aIni, bool aRememberMain, bool aRememberReports)
{
    if (!aIni)
        return;
    aIni->WriteBool(kSection, QStringLiteral("PersistMainPrinter"), aRememberMain);
    aIni->WriteBool(kSection, QStringLiteral("PersistReportSeetings"), aRememberReports);
}

void SavePrinterSettingsAtProgramEnd()
{
    TMainPrinterSettings& main = MainPrinterSettings();
    if (main.FlagsKept) {
        TReportPrinterSettingsList* list = SharedPrinterSettingsList(true);
        if (main.RememberMain && !main.DeviceSettings.isEmpty()) {
            list->DefaultPrinterName = main.PrinterName;
            list->DefaultPrinterSettings = main.DeviceSettings;
        } else {
            list->DefaultPrinterName.clear();
            list->DefaultPrinterSettings.clear();
        }
        list->SaveSettings(main.RememberMain, main.RememberReports);
    }
    ResetPrinterChoices();
}

void RegisterPrinterSettingsProgramEnd()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qAddPostRoutine(&SavePrinterSettingsAtProgramEnd);
}

void ResetPrinterChoices()
{
    sharedList().reset();
    MainPrinterSettings() = TMainPrinterSettings{};
}

} // namespace qarn::reports
