// Per-report printer choices and their registry storage.
#include "reports/report_printer_settings.h"

#include "core/errors.h"
#include "core/ini_text_escape.h"
#include "platform/registry/registry.h"

namespace qarn::reports {

namespace {
// A stored text that does not decode is kept as it is rather than lost.
QString decodeOrKeep(const QString& text)
{
    try {
        return core::URLDecodeText(text);
    } catch (const core::EQARNError&) {
        return text;
    }
}
} // namespace

TReportPrinterSettings* TReportPrinterSettingsList::Add(const QString& aReportID, bool aActive, const QString& aPrinterSettings)
{
    TReportPrinterSettings* entry = ByID(aReportID);
    if (!entry) {
        items_.push_back(std::make_unique<TReportPrinterSettings>());
        entry = items_.back().get();
        entry->ReportID = aReportID;
    }
    entry->Active = aActive;
    entry->PrinterSettings = aPrinterSettings;
    return entry;
}

int TReportPrinterSettingsList::IndexByID(const QString& aReportID) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->ReportID.compare(aReportID, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TReportPrinterSettings* TReportPrinterSettingsList::ByID(const QString& aReportID) const
{
    const int i = IndexByID(aReportID);
    return i < 0 ? nullptr : Items(i);
}

void TReportPrinterSettingsList::LoadSettings(bool aDefault, bool aList)
{
    DefaultPrinterName.clear();
    DefaultPrinterSettings.clear();
    items_.clear();
    if (!aDefault && !aList)
        return;
    platform::TRegistry registry(platform::RegRoot::CurrentUser, true);
    if (!registry.OpenKeyReadOnly(kPrinterSettingsKey))
        return;
    for (const QString& name : registry.GetValueNames()) {
        const QString stored = registry.ReadStringDef(name, QString());
        if (stored.isEmpty())
            continue;
        if (name.compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0) {
            if (aDefault) {
                const qsizetype comma = stored.indexOf(QLatin1Char(','));
                if (comma >= 0) {
                    DefaultPrinterName = decodeOrKeep(stored.left(comma));
                    DefaultPrinterSettings = stored.mid(comma + 1);
                }
            }
            continue;
        }
        if (!aList || name.compare(QLatin1String("Cover"), Qt::CaseInsensitive) == 0)
            continue;
        bool active = true;
        QString text = stored;
        if (stored.size() >= 2 && stored[1] == QLatin1Char(',')) {
            const int digit = stored[0].isDigit() ? stored[0].digitValue() : -1;
            active = digit > 0;
            if (digit >= 0)
                text = decodeOrKeep(stored.mid(2));
        }
        Add(name, active, text);
    }
}

void TReportPrinterSettingsList::SaveSettings(bool aDefault, bool aList) const
{
    platform::TRegistry registry(platform::RegRoot::CurrentUser);
    if (!registry.OpenKey(kPrinterSettingsKey, aDefault || aList))
        return;
    for (const QString& name : registry.GetValueNames())
        registry.DeleteValue(name);
    if (aDefault && !DefaultPrinterName.isEmpty())
        registry.WriteString(QStringLiteral("Default"),
                             core::URLEncodeText(DefaultPrinterName) + QLatin1Char(',') + DefaultPrinterSettings);
    if (aList)
        for (const auto& entry : items_)
            registry.WriteString(entry->ReportID, (entry->Active ? QStringLiteral("1,") : QStringLiteral("0,")) +
                                                      core::URLEncodeText(entry->PrinterSettings));
}

} // namespace qarn::reports
