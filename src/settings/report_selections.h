// The report selections remembered per calculator: the default selection of each report type and
// category, and named selections per calculator, with their stored INI form.
#pragma once

#include "core/mem_ini.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace qarn::settings {

struct TCalculatorReportConfig {
    QString ReportType;
    QString Category;
    QStringList CheckedReportIDs;
    QStringList ReportIdOrder;
    bool HasSelectedReports() const { return !CheckedReportIDs.isEmpty(); }
    bool OrderSet() const { return !ReportIdOrder.isEmpty(); }
};

class TCalculatorReportConfigs {
public:
    // The entry with that type and category (without regard to case), appended when absent.
    TCalculatorReportConfig& Add(const QString& aReportType, const QString& aCategory);
    TCalculatorReportConfig* GetByTypeAndCat(const QString& aReportType, const QString& aCategory) const;
    int Count() const { return static_cast<int>(FItems.size()); }
    TCalculatorReportConfig& Items(int i) const { return *FItems[i]; }
    void Clear() { FItems.clear(); }
    QString Values() const;
    // "Count" in section P, then sections P0, P1, ...
    void LoadFromIni(const core::MemIni& ini, const QString& prefix);
    void SaveToIni(core::MemIni& ini, const QString& prefix) const;

private:
    std::vector<std::unique_ptr<TCalculatorReportConfig>> FItems;
};

struct TNamedCalculatorReportConfig {
    QString Name;
    bool CanModify = true;
    TCalculatorReportConfigs Configs;
};

class TNamedCalculatorReportConfigs {
public:
    int IndexOf(const QString& aName) const;
    TNamedCalculatorReportConfig* GetByName(const QString& aName) const;
    TNamedCalculatorReportConfig& CreateNew(const QString& aName, bool aCanModify);
    void DeleteByName(const QString& aName);
    int Count() const { return static_cast<int>(FItems.size()); }
    TNamedCalculatorReportConfig& Items(int i) const { return *FItems[i]; }

private:
    std::vector<std::unique_ptr<TNamedCalculatorReportConfig>> FItems;
};

struct TCalculatorNamedReportConfigs {
    QString CalcName;
    TNamedCalculatorReportConfigs Configs;
};

class TCalculatorNamedReportConfigsList {
public:
    TCalculatorNamedReportConfigs& Add(const QString& aCalcName);
    // The last entry of that name.
    TCalculatorNamedReportConfigs* GetByCalcType(const QString& aName) const;
    int Count() const { return static_cast<int>(FItems.size()); }
    TCalculatorNamedReportConfigs& Items(int i) const { return *FItems[i]; }
    void Clear() { FItems.clear(); }
    // Section "CustomConfig" and its numbered sections; entries read merge into existing ones.
    void LoadFromIni(const core::MemIni& ini, bool aCanModify);
    void SaveToIni(core::MemIni& ini) const;

private:
    std::vector<std::unique_ptr<TCalculatorNamedReportConfigs>> FItems;
};

} // namespace qarn::settings
