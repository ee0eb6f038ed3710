// The program's own report-language functions (category "Custom"): registered by name with the
// report engine's function registry at start-up and removed at exit, plus the plain C++ forms
// of those that report data modules call directly.
#pragma once

#include "platform/report/report_function_registry.h"

#include <QString>

#include <functional>

namespace qarn::report {
class DataPipeline;
class ReportBand;
class ReportComponent;
} // namespace qarn::report

namespace qarn::reports {

// Base of every function of this program.
class TetdCustomFunctions : public report::ReportFunction {
public:
    QString Category() const override { return QStringLiteral("Custom"); }
};

// Registers all 33 functions in the registry (the engine's global one by default).
void RegisterReportFunctions(report::ReportFunctionRegistry& registry = report::ReportFunctionRegistry::global());
void UnregisterReportFunctions(report::ReportFunctionRegistry& registry = report::ReportFunctionRegistry::global());
// The registered names in registration order.
QStringList ReportFunctionNames();

// The chart-image drawer the print centre hands over around each generation run.
class IDrawChartImage {
public:
    virtual ~IDrawChartImage() = default;
    virtual void DrawChartImage(const QString& aName, report::ReportComponent* aDrawImage) = 0;
};
void SetDrawChartImage(IDrawChartImage* aDrawer);
void ClearDrawChartImage();
// Failures inside the drawer are swallowed.
void UpdateChartImage(const QString& aName, report::ReportComponent* aDrawImage);

// Phrase-book lookup for GetValueInBook, set by the program (the phrase books live in the
// database layer); without one the function answers an empty text.
void SetPhraseBookLookup(std::function<QString(const QString& aBookType, const QString& aKeyValue)> aLookup);
QString GetValueInBook(const QString& aBookType, const QString& aKeyValue);

int GetDBPipelineRecordCount(const report::DataPipeline* aDBPipeline);
bool IsLastRecord(const report::DataPipeline* aDBPipeline);
bool IsFirstRecord(const report::DataPipeline* aDBPipeline);
int GetClassCount(const report::ReportBand& aBand, const QString& aClassName);
report::ReportComponent* GetObjectByClassAndIndex(const report::ReportBand& aParent, const QString& aClassName, int aIndex);
void ClearRichTextSelAttr(report::ReportComponent& aRichText);
QString FormatSimple(const QString& aFormatStr, const QString& aParam);
QString FormatMoney(double aValue, bool aShowPennies);
void SetReportVariable(const QString& aName, const core::Variant& aValue);

} // namespace qarn::reports
