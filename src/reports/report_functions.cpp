// The report-language functions: plain forms and their registered wrappers.
#include "reports/report_functions.h"

#include "core/format.h"
#include "core/number_text.h"
#include "core/startup_hooks.h"
#include "platform/report/data_pipeline.h"
#include "platform/report/db_pipeline.h"
#include "platform/report/report.h"
#include "reports/circle_text.h"
#include "reports/report_layout_functions.h"
#include "reports/report_text_fitting.h"
#include "reports/report_variables.h"

#include <algorithm>

namespace qarn::reports {

using namespace qarn::report;

namespace {

IDrawChartImage* gDrawer = nullptr;
std::function<QString(const QString&, const QString&)> gPhraseBook;

// A function described by its signature and body.
class TetdFunction : public TetdCustomFunctions {
public:
    TetdFunction(QString signature, bool isFunction, std::function<void(ReportParams&)> body)
        : signature_(std::move(signature)), isFunction_(isFunction), body_(std::move(body))
    {}
    QString GetSignature() const override { return signature_; }
    bool IsFunction() const override { return isFunction_; }
    void ExecuteFunction(ReportParams& aParams) override { body_(aParams); }

private:
    QString signature_;
    bool isFunction_;
    std::function<void(ReportParams&)> body_;
};

const ReportValue& at(const ReportParams& p, size_t i)
{
    static const ReportValue none;
    return i < p.size() ? p[i] : none;
}

QString text(const ReportParams& p, size_t i) { return at(p, i).value().toString(); }
double number(const ReportParams& p, size_t i) { return at(p, i).value().isEmpty() ? 0.0 : at(p, i).value().toDouble(); }
int integer(const ReportParams& p, size_t i) { return at(p, i).value().isEmpty() ? 0 : at(p, i).value().toInt(); }
bool flag(const ReportParams& p, size_t i) { return !at(p, i).value().isEmpty() && at(p, i).value().toBool(); }
template <typename T> T* object(const ReportParams& p, size_t i) { return at(p, i).as<T>(); }

void result(ReportParams& p, size_t i, ReportValue v)
{
    if (p.size() <= i)
        p.resize(i + 1);
    p[i] = std::move(v);
}

// Sub-reports and reports are both accepted where a report is expected.
Report* reportArg(const ReportParams& p, size_t i)
{
    if (Report* r = object<Report>(p, i))
        return r;
    if (ReportComponent* c = object<ReportComponent>(p, i))
        return c->subReport();
    return nullptr;
}

struct Entry {
    const char* name;
    const char* signature;
    bool isFunction;
    std::function<void(ReportParams&)> body;
};

const std::vector<Entry>& entries()
{
    static const std::vector<Entry> list = {
        {"GetDBPipelineRecordCount", "function GetDBPipelineRecordCount(aDBPipeline: TppCustomDataPipeline): integer;", true,
         [](ReportParams& p) { result(p, 1, core::Variant(GetDBPipelineRecordCount(object<DataPipeline>(p, 0)))); }},
        {"IsLastRecord", "function IsLastRecord(aDBPipeline: TppDataPipeline): boolean;", true,
         [](ReportParams& p) { result(p, 1, core::Variant(IsLastRecord(object<DataPipeline>(p, 0)))); }},
        {"IsFristRecord", "function IsFirstRecord(aDBPipeline: TppDataPipeline): boolean;", true,
         [](ReportParams& p) { result(p, 1, core::Variant(IsFirstRecord(object<DataPipeline>(p, 0)))); }},
        {"FindReportComponent", "function FindReportComponent(aReport: TppCommunicator; aName: String): TppCommunicator;", true,
         [](ReportParams& p) {
             Report* r = reportArg(p, 0);
             result(p, 2, r ? ReportValue(r->findUserObject(text(p, 1))) : ReportValue(static_cast<ReportComponent*>(nullptr)));
         }},
        {"GetClassCount", "function GetClassCount(aBand: TppBand; aClassName: String): integer;", true,
         [](ReportParams& p) {
             const ReportBand* band = object<ReportBand>(p, 0);
             result(p, 2, core::Variant(band ? GetClassCount(*band, text(p, 1)) : 0));
         }},
        {"GetObjectByClassAndIndex",
         "function GetObjectByClassAndIndex(aParent: TppBand; aClassName: string; aIndex: integer): TppComponent;", true,
         [](ReportParams& p) {
             const ReportBand* band = object<ReportBand>(p, 0);
             result(p, 3, ReportValue(band ? GetObjectByClassAndIndex(*band, text(p, 1), integer(p, 2)) : nullptr));
         }},
        {"ClearRichTextSelAttr", "procedure ClearRichTextSelAttr(aRichText: TppDBRichText);", false,
         [](ReportParams& p) {
             if (auto* c = object<ReportComponent>(p, 0))
                 ClearRichTextSelAttr(*c);
         }},
        {"ConfigBPReportColumns",
         "procedure ConfigBPReportColumns(aReport: TppReport; aSubReportName: string; aColumnCount: integer; aWidth: double);", false,
         [](ReportParams& p) {
             if (Report* r = reportArg(p, 0))
                 ConfigBPReportColumns(*r, text(p, 1), integer(p, 2), number(p, 3));
         }},
        {"ppGetSpTextWidth", "function ppGetSpTextWidth(aFont: TFont; aCaption: String): integer;", true,
         [](ReportParams& p) {
             const ReportFont* font = object<ReportFont>(p, 0);
             result(p, 2, core::Variant(font ? ppGetSpTextWidth(*font, text(p, 1)) : 0));
         }},
        {"ppGetLabelWidth", "function ppGetLabelWidth(aLabel: TppCustomText): single;", true,
         [](ReportParams& p) {
             const auto* c = object<ReportComponent>(p, 0);
             result(p, 1, core::Variant(c ? ppGetLabelWidth(*c) : 0.0));
         }},
        {"ppGetLabelHeight", "function ppGetLabelHeight(aLabel: TppCustomText): single;", true,
         [](ReportParams& p) {
             const auto* c = object<ReportComponent>(p, 0);
             result(p, 1, core::Variant(c ? ppGetLabelHeight(*c) : 0.0));
         }},
        {"ConfigReportHeader",
         "procedure ConfigReportHeader(aHeader: TppComponent; aLine: TppLine; aCustomer: TppCustomText; aDate: TppSystemVariable);", false,
         [](ReportParams& p) {
             auto* header = object<ReportComponent>(p, 0);
             auto* line = object<ReportComponent>(p, 1);
             auto* date = object<ReportComponent>(p, 3);
             if (header && line && date)
                 ConfigReportHeader(*header, *line, object<ReportComponent>(p, 2), *date);
         }},
        {"GetMemoLineCount", "function GetMemoLineCount(aMemo: TppMemo): integer;", true,
         [](ReportParams& p) {
             const auto* c = object<ReportComponent>(p, 0);
             result(p, 1, core::Variant(c ? GetMemoLineCount(*c) : 0));
         }},
        {"ConfigRetireAccumBandClmHeader",
         "procedure ConfigRetireAccumBandClmHeader(aReport:TppSubReport; aWidth:double; aBand2ClmCount, aBand3ClmCount, aBand4ClmCount: integer);",
         false,
         [](ReportParams& p) {
             if (auto* c = object<ReportComponent>(p, 0))
                 ConfigRetireAccumBandClmHeader(*c, number(p, 1), integer(p, 2), integer(p, 3), integer(p, 4));
         }},
        {"AdjustFooterMemo", "procedure AdjustFooterMemo(aMemo: TppCustomMemo);", false,
         [](ReportParams& p) {
             if (auto* c = object<ReportComponent>(p, 0))
                 AdjustFooterMemo(*c);
         }},
        {"FormatTextWithEllipse", "function FormatTextWithEllipse(aReport: TppCustomReport; aLabel: TppLabel; aText: String): string;",
         true,
         [](ReportParams& p) {
             Report* r = reportArg(p, 0);
             auto* label = object<ReportComponent>(p, 1);
             result(p, 3, core::Variant(r && label ? FormatTextWithEllipse(*r, *label, text(p, 2)) : text(p, 2)));
         }},
        {"FormatNamedTextWithEllipse",
         "function FormatNamedTextWithEllipse(aReport: TppCustomReport; aLabel: TppLabel; aName, aText: String): string;", true,
         [](ReportParams& p) {
             Report* r = reportArg(p, 0);
             auto* label = object<ReportComponent>(p, 1);
             result(p, 4, core::Variant(r && label ? FormatNamedTextWithEllipse(*r, *label, text(p, 2), text(p, 3)) : text(p, 3)));
         }},
        {"AssignReportColumns",
         "procedure AssignReportColumns(aReport: TppCustomReport; aColumnWith: double; aColumnWidthCommaText: String);", false,
         [](ReportParams& p) {
             if (Report* r = reportArg(p, 0))
                 AssignReportColumns(*r, number(p, 1), text(p, 2));
         }},
        {"GetValueInBook", "function GetValueInBook(aBookType: string; aKeyValue: string): string;", true,
         [](ReportParams& p) { result(p, 2, core::Variant(GetValueInBook(text(p, 0), text(p, 1)))); }},
        {"FormatSimple", "function FormatSimple(aFormatStr: string; aParam: string): string;", true,
         [](ReportParams& p) { result(p, 2, core::Variant(FormatSimple(text(p, 0), text(p, 1)))); }},
        {"ResetTruncatedLabels", "procedure ResetTruncatedLabels;", false, [](ReportParams&) { ResetTruncatedLabels(); }},
        {"MaxFloat", "function MaxFloat(aValue1, aValue2: double): double;", true,
         [](ReportParams& p) { result(p, 2, core::Variant(std::max(number(p, 0), number(p, 1)))); }},
        {"FormatMoney", "function FormatMoney(aValue: double; aShowPennies: boolean): string;", true,
         [](ReportParams& p) { result(p, 2, core::Variant(FormatMoney(number(p, 0), flag(p, 1)))); }},
        {"TrimmedPercent", "function TrimmedPercent(aValue: double; aMaxDecimals: integer): string;", true,
         [](ReportParams& p) { result(p, 2, core::Variant(core::TrimmedPercent(number(p, 0), integer(p, 1)))); }},
        {"ConfigContribAnalysisBandClmHeader",
         "procedure ConfigContribAnalysisBandClmHeader(aReport, aReportDescrip:TppSubReport; aWidth:double; aBand2ClmCount, aBand3ClmCount, aBand4ClmCount: integer);",
         false,
         [](ReportParams& p) {
             auto* a = object<ReportComponent>(p, 0);
             auto* b = object<ReportComponent>(p, 1);
             if (a && b)
                 ConfigContribAnalysisBandClmHeader(*a, *b, number(p, 2), integer(p, 3), integer(p, 4), integer(p, 5));
         }},
        {"GetContribAnalysisColumnWidth", "function GetContribAnalysisColumnWidth(aColumns: integer): double;", true,
         [](ReportParams& p) { result(p, 1, core::Variant(GetContribAnalysisColumnWidth(integer(p, 0)))); }},
        {"BGBalanceRichTexts",
         "procedure BGBalanceRichTexts(aRichText1, aRichText2, aRichText3, aRichText4: TppDBRichText; aDivider1, aDivider2, aDivider3: TppLine; aHMargin: double);",
         false,
         [](ReportParams& p) {
             ReportComponent* texts[4] = {object<ReportComponent>(p, 0), object<ReportComponent>(p, 1), object<ReportComponent>(p, 2),
                                          object<ReportComponent>(p, 3)};
             ReportComponent* dividers[3] = {object<ReportComponent>(p, 4), object<ReportComponent>(p, 5), object<ReportComponent>(p, 6)};
             BGBalanceRichTexts(texts, dividers, number(p, 7));
         }},
        {"PMaxDrawMainCircle",
         "procedure PMaxDrawMainCircle(aReport: TppCustomReport; aPB: TppPaintBox; aHeaderFontSize, aBodyFontSize: integer; aHeader, aBody: string);",
         false,
         [](ReportParams& p) {
             Report* r = reportArg(p, 0);
             auto* box = object<ReportComponent>(p, 1);
             if (r && box)
                 PMaxDrawMainCircle(*r, *box, integer(p, 2), integer(p, 3), text(p, 4), text(p, 5));
         }},
        {"PMaxCircleVCenterText", "procedure PMaxCircleVCenterText(aReport: TppCustomReport; aPB: TppPaintBox; aBody: string);", false,
         [](ReportParams& p) {
             Report* r = reportArg(p, 0);
             auto* box = object<ReportComponent>(p, 1);
             if (r && box)
                 PMaxCircleVCenterText(*r, *box, text(p, 2));
         }},
        {"GetPageBottom", "function GetPageBottom(aReport: TppCustomReport): integer;", true,
         [](ReportParams& p) {
             Report* r = reportArg(p, 0);
             result(p, 1, core::Variant(r ? GetPageBottom(*r) : 0));
         }},
        {"ppMMToScrrenPixels", "function ppMMToScrrenPixels(aMMValue: integer; aReport: TppReport): integer;", true,
         [](ReportParams& p) {
             Report* r = reportArg(p, 1);
             result(p, 2, core::Variant(r ? ppMMToScrrenPixels(integer(p, 0), *r) : 0));
         }},
        {"SetReportVariable", "procedure SetReportVariable(aName: string; aValue: variant);", false,
         [](ReportParams& p) { SetReportVariable(text(p, 0), at(p, 1).value()); }},
        {"UpdateChartImage", "procedure UpdateChartImage(aName: string; aDrawImage: TppDrawImage);", false,
         [](ReportParams& p) { UpdateChartImage(text(p, 0), object<ReportComponent>(p, 1)); }},
    };
    return list;
}

} // namespace

void RegisterReportFunctions(ReportFunctionRegistry& registry)
{
    for (const Entry& e : entries())
        registry.Register(QLatin1String(e.name), std::make_unique<TetdFunction>(QLatin1String(e.signature), e.isFunction, e.body));
}

void UnregisterReportFunctions(ReportFunctionRegistry& registry)
{
    for (const Entry& e : entries())
        registry.Unregister(QLatin1String(e.name));
}

QStringList ReportFunctionNames()
{
    QStringList names;
    for (const Entry& e : entries())
        names << QLatin1String(e.name);
    return names;
}

void SetDrawChartImage(IDrawChartImage* aDrawer) { gDrawer = aDrawer; }
void ClearDrawChartImage() { gDrawer = nullptr; }

void UpdateChartImage(const QString& aName, ReportComponent* aDrawImage)
{
    if (!gDrawer)
        return;
    try {
        gDrawer->DrawChartImage(aName, aDrawImage);
    } catch (...) {
        // A chart that cannot be drawn prints empty; the report goes on.
    }
}

void SetPhraseBookLookup(std::function<QString(const QString&, const QString&)> aLookup)
{
    core::NoteStartupHook("reports::SetPhraseBookLookup", bool(aLookup));
    gPhraseBook = std::move(aLookup);
}

QString GetValueInBook(const QString& aBookType, const QString& aKeyValue)
{
    return gPhraseBook ? gPhraseBook(aBookType, aKeyValue) : QString();
}

int GetDBPipelineRecordCount(const DataPipeline* aDBPipeline)
{
    if (const auto* db = dynamic_cast<const DBPipeline*>(aDBPipeline))
        return db->source() ? db->source()->recordCount() : 0;
    if (const auto* jit = dynamic_cast<const JitPipeline*>(aDBPipeline))
        return std::max(0, jit->recordCount());
    return 0;
}

bool IsLastRecord(const DataPipeline* aDBPipeline)
{
    if (const auto* db = dynamic_cast<const DBPipeline*>(aDBPipeline))
        return db->source() && db->source()->recordCount() == db->source()->recNo();
    // Record numbers of a just-in-time pipeline count from 0, so the last one is the count less one.
    if (const auto* jit = dynamic_cast<const JitPipeline*>(aDBPipeline))
        return jit->recordCount() > 0 && jit->recordNo() == jit->recordCount() - 1;
    return false;
}

bool IsFirstRecord(const DataPipeline* aDBPipeline)
{
    if (const auto* db = dynamic_cast<const DBPipeline*>(aDBPipeline))
        return db->source() && db->source()->bof();
    if (const auto* jit = dynamic_cast<const JitPipeline*>(aDBPipeline))
        return jit->recordNo() == 0;
    return false;
}

int GetClassCount(const ReportBand& aBand, const QString& aClassName)
{
    return static_cast<int>(std::count_if(aBand.objects().begin(), aBand.objects().end(),
                                          [&](const auto& c) { return c->className().compare(aClassName, Qt::CaseInsensitive) == 0; }));
}

ReportComponent* GetObjectByClassAndIndex(const ReportBand& aParent, const QString& aClassName, int aIndex)
{
    int seen = 0;
    for (const auto& c : aParent.objects())
        if (c->className().compare(aClassName, Qt::CaseInsensitive) == 0 && seen++ == aIndex)
            return c.get();
    return nullptr;
}

void ClearRichTextSelAttr(ReportComponent& aRichText)
{
    aRichText.selAttributes.bold = false;
    aRichText.selAttributes.italic = false;
    aRichText.selAttributes.underline = false;
    aRichText.selAttributes.strikeOut = false;
}

QString FormatSimple(const QString& aFormatStr, const QString& aParam) { return core::Format(aFormatStr, {aParam}); }

QString FormatMoney(double aValue, bool aShowPennies)
{
    return core::Format(aShowPennies ? QStringLiteral("%m") : QStringLiteral("%.0m"), {aValue});
}

void SetReportVariable(const QString& aName, const core::Variant& aValue) { ReportVariables().GetByName(aName)->Value = aValue; }

} // namespace qarn::reports
