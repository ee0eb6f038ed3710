// The printer chosen for each report and the main printer, kept in the user's registry under
// "\Software\Kestrel Forge, Inc.\Printer".
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace qarn::reports {

inline const QString kPrinterSettingsKey = QStringLiteral("\\Software\\Kestrel Forge, Inc.\\Printer");

struct TReportPrinterSettings {
    QString ReportID;
    QString PrinterSettings;
    bool Active = false;
};

class TReportPrinterSettingsList {
public:
    QString DefaultPrinterName;
    QString DefaultPrinterSettings; // URL-encoded device settings, kept as stored

    int Count() const { return static_cast<int>(items_.size()); }
    TReportPrinterSettings* Items(int index) const { return items_.at(static_cast<size_t>(index)).get(); }
    TReportPrinterSettings* Add(const QString& aReportID, bool aActive, const QString& aPrinterSettings);
    int IndexByID(const QString& aReportID) const;
    TReportPrinterSettings* ByID(const QString& aReportID) const;
    void Remove(int index) { items_.erase(items_.begin() + index); }
    void Clear() { items_.clear(); }

    void LoadSettings(bool aDefault, bool aList);
    void SaveSettings(bool aDefault, bool aList) const;

private:
    std::vector<std::unique_ptr<TReportPrinterSettings>> items_;
};

} // namespace qarn::reports
