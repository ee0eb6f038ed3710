// The template format's logic: bound properties (pipeline fields, report-language function
// calls, small expressions), procedure calls before printing, named styles resolved from the
// report definition, the table shorthand and pictures named by resource or pipeline field.
#include "core/format.h"
#include "platform/report/data_pipeline.h"
#include "platform/report/page_archive.h"
#include "platform/report/report_expression.h"
#include "platform/report/report_function_registry.h"
#include "platform/report/report_generator.h"
#include "platform/report/report_language.h"
#include "platform/report/report_pictures.h"
#include "platform/report/template_codec.h"
#include "platform/report/text_measurer.h"
#include "support/sample_reports.h"
#include "testsupport/fixed_clock.h"

#include <QHash>

#include <gtest/gtest.h>

using namespace qarn::report;
using namespace qarn::report::testing;
using qarn::core::Variant;

namespace {

constexpr double kFeatureIn = kMicronsPerInch;

// A function and a procedure of the kind the program registers, for templates to call.
class Twice : public ReportFunction {
public:
    QString Category() const override { return QStringLiteral("Test"); }
    QString GetSignature() const override { return QStringLiteral("function Twice(aValue: double): double;"); }
    void ExecuteFunction(ReportParams& p) override { p[1] = Variant(p[0].value().toDouble() * 2); }
};

class Record : public ReportFunction {
public:
    static inline QStringList calls;
    QString Category() const override { return QStringLiteral("Test"); }
    QString GetSignature() const override { return QStringLiteral("procedure Record(aReport: TppReport; aText: string);"); }
    bool IsFunction() const override { return false; }
    void ExecuteFunction(ReportParams& p) override
    {
        const Report* r = p[0].as<Report>();
        calls << (r ? r->name : QStringLiteral("?")) + QLatin1Char(':') + p[1].value().toString();
    }
};

class TemplateFeatures : public ::testing::Test {
protected:
    void SetUp() override
    {
        ReportFunctionRegistry::global().Register(QStringLiteral("Twice"), std::make_unique<Twice>());
        ReportFunctionRegistry::global().Register(QStringLiteral("Record"), std::make_unique<Record>());
        Record::calls.clear();
        data_ = MakeFieldPipeline(QStringLiteral("plData"), [this](const QString& f) -> Variant {
            if (f.compare(QLatin1String("HasSpouse"), Qt::CaseInsensitive) == 0)
                return hasSpouse_;
            if (f.compare(QLatin1String("Income"), Qt::CaseInsensitive) == 0)
                return 41250.0;
            if (f.compare(QLatin1String("Columns"), Qt::CaseInsensitive) == 0)
                return 3;
            if (f.compare(QLatin1String("Birthday"), Qt::CaseInsensitive) == 0)
                return qarn::core::EncodeDate(1970, 1, 20);
            return Variant();
        });
        reportDef_ = std::make_unique<JitPipeline>(QStringLiteral("plReportDef"), 1);
        // Colours of the report definition are numbers with red in the low byte.
        reportDef_->addField(QStringLiteral("TitleFontColor"), FieldKind::Number, [](int) { return Variant(0x67553C); });
        reportDef_->addField(QStringLiteral("HorzLineColor"), FieldKind::Number, [](int) { return Variant(0x0000FF); });
        reportDef_->addPictureField(QStringLiteral("ReportBranding"), [](int) { return SamplePng(8, 4, Qt::blue); });
        pipelines_.add(data_.get());
        pipelines_.add(reportDef_.get());
    }
    void TearDown() override
    {
        ReportFunctionRegistry::global().Unregister(QStringLiteral("Twice"));
        ReportFunctionRegistry::global().Unregister(QStringLiteral("Record"));
        ReportPictures::global().remove(QStringLiteral("LOGO"));
    }

    PageArchive generate(Report& report)
    {
        report.setTextMeasurer(&measurer_);
        PageArchive archive;
        ReportGenerator generator(&pipelines_);
        EXPECT_TRUE(generator.generate(report, archive));
        return archive;
    }

    bool hasSpouse_ = false;
    FixedPitchTextMeasurer measurer_;
    std::unique_ptr<JitPipeline> data_, reportDef_;
    PipelineRegistry pipelines_;
};

// A scope with one pipeline and nothing else, for expressions alone.
class PipelineScope : public ExpressionScope {
public:
    explicit PipelineScope(DataPipeline* p) : p_(p) {}
    DataPipeline* findPipeline(const QString& name) const override
    {
        return p_ && p_->name().compare(name, Qt::CaseInsensitive) == 0 ? p_ : nullptr;
    }
    DataPipeline* defaultPipeline() const override { return p_; }
    Report* report() const override { return nullptr; }
    ReportBand* band() const override { return nullptr; }
    ReportComponent* self() const override { return nullptr; }
    bool pageValue(const QString&, Variant&) const override { return false; }

private:
    DataPipeline* p_;
};

} // namespace

TEST_F(TemplateFeatures, ExpressionsEvaluateFieldsCallsAndOperators)
{
    const PipelineScope scope(data_.get());
    const struct {
        const char* text;
        Variant expected;
    } cases[] = {
        {"plData.Income", 41250.0},
        {"Income", 41250.0}, // a field of the report's own pipeline needs no pipeline name
        {"Twice(plData.Income) - 500", 82000.0},
        {"1 + 2 * 3", Variant(std::int64_t{7})},
        {"(1 + 2) * 3 = 9", true},
        {"10 / 4", 2.5},
        {"not plData.HasSpouse and 'a' <> 'b'", true},
        {"plData.HasSpouse or 2 >= 3", false},
        {"'It''s ' + 'done'", "It's done"},
        {"'Year ' + 2031", "Year 2031"},
        {"-Twice(2)", -4.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ReportValue v = ReportExpression::Parse(QLatin1String(c.text))->evaluate(scope);
        ASSERT_FALSE(v.isObject());
        EXPECT_EQ(v.value(), c.expected) << v.value().toString().toStdString();
    }
    for (const char* bad : {"", "1 +", "Twice(1", "'open", "a.b.c", "1 2", "plData.",
                            "((((((((((((((((((((((((((("
                            "(((((((((((((((((((((((((((((((((((((((1"})
        EXPECT_THROW(ReportExpression::Parse(QLatin1String(bad)), EReportExpressionError) << bad;
    for (const char* failing : {"Unknown", "plNone.Field", "1 / 0", "NoSuchFunction(1)", "'x' * 2"})
        EXPECT_THROW(ReportExpression::Parse(QLatin1String(failing))->evaluate(PipelineScope(nullptr)), EReportError) << failing;
}

TEST_F(TemplateFeatures, BoundPropertiesAndCallsFollowTheData)
{
    auto report = TemplateFromJson(R"T({"name": "rptBound",
        "bind": {"columns": "plData.Columns"},
        "beforeprint": ["Record(Report, 'start')"],
        "bands": [{"kind": "detail", "height": 1, "beforeprint": ["Record(Report, Twice(2))"], "objects": [
            {"class": "Label", "name": "lblIncome", "width": 2, "height": 0.2,
             "bind": {"text": "'Income: ' + Twice(plData.Income)", "font.bold": "plData.Income > 1000",
                      "font.color": "plReportDef.TitleFontColor"}},
            {"class": "Label", "name": "lblSpouse", "caption": "Spouse", "top": 0.3, "width": 2, "height": 0.2,
             "bind": {"visible": "plData.HasSpouse", "width": "Twice(1.5)"}},
            {"class": "Line", "name": "lnRule", "top": 0.6, "width": 7, "height": 0.1,
             "bind": {"pencolor": "plReportDef.HorzLineColor", "linestyle": "'dash'"}}]},
          {"kind": "summary", "height": 0.3, "bind": {"visible": "plData.HasSpouse"}, "objects": [
            {"class": "Label", "name": "lblEnd", "caption": "Joint summary", "width": 2, "height": 0.2}]}]})T");
    PageArchive single = generate(*report);
    EXPECT_EQ(PageTexts(single.page(0)), QStringList{QStringLiteral("Income: 82500")});
    const ArchivePage firstPage = single.page(0);
    const DisplayItem* income = FindText(firstPage, QStringLiteral("Income: 82500"));
    ASSERT_NE(income, nullptr);
    EXPECT_TRUE(income->font.bold);
    EXPECT_EQ(income->font.color, QColor(0x3C, 0x55, 0x67));
    EXPECT_EQ(report->columns, 3);
    const DisplayItem& rule = firstPage.items.back();
    EXPECT_EQ(rule.kind, DisplayItem::Kind::Line);
    EXPECT_EQ(rule.pen, QColor(255, 0, 0));
    EXPECT_EQ(rule.penStyle, static_cast<quint8>(PenStyle::Dash));
    // Once in each of the two passes.
    EXPECT_EQ(Record::calls, (QStringList{"rptBound:start", "rptBound:4", "rptBound:start", "rptBound:4"}));

    hasSpouse_ = true;
    PageArchive joint = generate(*report);
    EXPECT_EQ(PageTexts(joint.page(0)), (QStringList{"Income: 82500", "Spouse", "Joint summary"}));
    EXPECT_NEAR(FindText(joint.page(0), QStringLiteral("Spouse"))->rect.width(), 3 * kFeatureIn, 1.0);

    // The bindings survive saving: the saved text loads to the same template.
    const QByteArray saved = SaveTemplate(*report);
    EXPECT_EQ(SaveTemplate(*LoadTemplate(saved)), saved);
}

// A data text or memo whose text is bound prints the bound text (a field shortened to fit, a
// field with words around it); without the binding it prints its field.
TEST_F(TemplateFeatures, ABoundTextWinsOverTheDataFieldsText)
{
    auto report = TemplateFromJson(R"T({"name": "rptBoundData", "bands": [{"kind": "detail", "height": 1, "objects": [
        {"class": "DBText", "name": "txtBound", "pipeline": "plData", "field": "Income", "width": 2, "height": 0.2,
         "bind": {"text": "'About ' + Twice(plData.Income)"}},
        {"class": "DBMemo", "name": "memBound", "pipeline": "plData", "field": "Income", "top": 0.3, "width": 2, "height": 0.2,
         "bind": {"text": "'Memo ' + plData.Columns"}},
        {"class": "DBText", "name": "txtField", "pipeline": "plData", "field": "Income", "format": "$,0", "top": 0.6,
         "width": 2, "height": 0.2}]}]})T");
    EXPECT_EQ(PageTexts(generate(*report).page(0)), (QStringList{"About 82500", "Memo 3", "$41,250"}));
}

TEST_F(TemplateFeatures, BindingErrorsNameTheObjectAndProperty)
{
    auto load = [](const char* object) {
        return TemplateFromJson(QByteArray(R"T({"name": "rptBad", "bands": [{"kind": "detail", "height": 1, "objects": [)T") + object +
                                "]}]}");
    };
    EXPECT_THROW(load(R"T({"class": "Label", "name": "lblX", "bind": {"colour": "1"}})T"), ETemplateError);
    try {
        load(R"T({"class": "Label", "name": "lblX", "bind": {"text": "Twice(1"}})T");
        FAIL() << "no error";
    } catch (const ETemplateError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("lblX"))) << e.message().toStdString();
    }
    auto report = load(R"T({"class": "Label", "name": "lblX", "bind": {"text": "plData.NoSuchField + 1"}})T");
    data_.reset(new JitPipeline(QStringLiteral("plData"), 1)); // a pipeline that knows its fields
    pipelines_.add(data_.get());
    PageArchive archive;
    ReportGenerator generator(&pipelines_);
    try {
        generator.generate(*report, archive);
        FAIL() << "no error";
    } catch (const EReportError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("\"lblX\", property \"text\""))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("NoSuchField")));
    }
    EXPECT_TRUE(archive.isEmpty());
}

TEST_F(TemplateFeatures, NamedStylesComeFromTheReportDefinition)
{
    const QByteArray sheet = R"T({"styles": {
        "Title": {"font": {"name": "Arial", "size": 14, "bold": true, "color": "plReportDef.TitleFontColor"}},
        "Rule": {"pencolor": "plReportDef.HorzLineColor"},
        "Shade": {"backcolor": "#eeeeee"}}})T";
    const QByteArray text = MergeTemplateStyles(R"T({"format": "qarn-report-template", "version": 2, "name": "rptStyled",
        "styles": {"Shade": {"backcolor": "#ddeeff"}},
        "bands": [{"kind": "detail", "height": 1, "objects": [
            {"class": "Label", "name": "lblTitle", "caption": "Plan", "style": "Title", "width": 3, "height": 0.3},
            {"class": "Label", "name": "lblSmall", "caption": "Small", "style": "title", "top": 0.4, "width": 3,
             "height": 0.3, "font": {"size": 8, "color": "#008000"}},
            {"class": "Label", "name": "lblShaded", "caption": "Shaded", "style": "Shade", "top": 0.7, "width": 3, "height": 0.2},
            {"class": "Line", "name": "lnRule", "style": "Rule", "top": 0.95, "width": 7}]}]})T",
                                                sheet);
    auto report = LoadTemplate(text);
    const ArchivePage page = generate(*report).page(0);
    const DisplayItem* title = FindText(page, QStringLiteral("Plan"));
    EXPECT_EQ(title->font.name, QStringLiteral("Arial"));
    EXPECT_EQ(title->font.size, 14.0);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->font.color, QColor(0x3C, 0x55, 0x67));
    // The object's own font keys win over its style's.
    const DisplayItem* small = FindText(page, QStringLiteral("Small"));
    EXPECT_EQ(small->font.size, 8.0);
    EXPECT_TRUE(small->font.bold);
    EXPECT_EQ(small->font.color, QColor(0, 0x80, 0));
    // The template's own style wins over the style sheet's.
    EXPECT_EQ(report->findUserObject(QStringLiteral("lblShaded"))->backColor, QColor(0xdd, 0xee, 0xff));
    EXPECT_EQ(page.items.back().pen, QColor(255, 0, 0));
    const QByteArray saved = SaveTemplate(*report);
    EXPECT_EQ(SaveTemplate(*LoadTemplate(saved)), saved);
    EXPECT_THROW(TemplateFromJson(R"T({"bands": [{"kind": "detail", "objects": [
        {"class": "Label", "name": "lblX", "style": "Missing"}]}]})T"),
                 ETemplateError);
}

TEST_F(TemplateFeatures, TableShorthandExpandsToHeadingsAndCells)
{
    JitPipeline years(QStringLiteral("plYears"), 3);
    years.addField(QStringLiteral("Year"), FieldKind::Number, [](int rec) { return Variant(2030 + rec); });
    years.addField(QStringLiteral("Income"), FieldKind::Number, [](int rec) { return Variant(50000.0 + rec * 1000); });
    pipelines_.add(&years);
    auto report = TemplateFromJson(R"T({"name": "rptYears", "pipeline": "plYears",
        "bands": [{"kind": "detail", "height": 0.2, "objects": [
            {"class": "Table", "name": "tbl", "left": 0.5, "gap": 0.1,
             "header": {"height": 0.3, "font": {"bold": true}},
             "detail": {"height": 0.2},
             "columns": [
                {"caption": "Year", "field": "Year", "width": 0.8},
                {"caption": "Income", "field": "Income", "width": 1.2, "format": "$,0", "align": "right"},
                {"name": "Twice", "caption": "Doubled", "expression": "Twice(plYears.Income)", "width": 1.2,
                 "align": "right", "headeralign": "center"}]}]}]})T");
    ASSERT_NE(report->band(BandKind::Header), nullptr);
    EXPECT_NEAR(report->band(BandKind::Header)->height, 0.3 * kFeatureIn, 1.0);
    const ReportComponent* heading = report->findUserObject(QStringLiteral("tblHdrTwice"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->alignment, TextAlignment::Center);
    EXPECT_TRUE(heading->font.bold);
    const ArchivePage page = generate(*report).page(0);
    EXPECT_EQ(PageTexts(page), (QStringList{"Year", "Income", "Doubled", "2030", "$50,000", "100000", "2031", "$51,000", "102000", "2032",
                                            "$52,000", "104000"}));
    const double left = report->page.marginLeft;
    EXPECT_NEAR(FindText(page, QStringLiteral("Income"))->rect.left(), left + 1.4 * kFeatureIn, 1.0);
    EXPECT_NEAR(FindText(page, QStringLiteral("100000"))->rect.left(), left + 2.7 * kFeatureIn, 1.0);
    EXPECT_EQ(static_cast<TextAlignment>(FindText(page, QStringLiteral("$51,000"))->align), TextAlignment::Right);
    const QByteArray saved = SaveTemplate(*report);
    EXPECT_EQ(SaveTemplate(*LoadTemplate(saved)), saved);
}

// A packed table's hidden columns leave no gap: the columns after them, headings and cells, move
// left by the hidden ones' room; an unpacked table keeps each column where it was designed.
TEST_F(TemplateFeatures, APackedTableClosesTheGapsOfItsHiddenColumns)
{
    JitPipeline years(QStringLiteral("plYears"), 1);
    years.addField(QStringLiteral("Year"), FieldKind::Number, [](int) { return Variant(2030); });
    years.addField(QStringLiteral("Income"), FieldKind::Number, [](int) { return Variant(500.0); });
    pipelines_.add(&years);
    for (const bool pack : {true, false}) {
        hasSpouse_ = false;
        auto report = TemplateFromJson(QStringLiteral(R"T({"name": "rptYears", "pipeline": "plYears",
            "bands": [{"kind": "detail", "height": 0.2, "objects": [
                {"class": "Table", "name": "tbl", "left": 0.5, "gap": 0.1, "pack": %1,
                 "header": {"height": 0.3},
                 "columns": [
                    {"caption": "Year", "field": "Year", "width": 0.8},
                    {"caption": "Spouse", "field": "Income", "width": 1.0, "bind": {"visible": "plData.HasSpouse"},
                     "headerbind": {"visible": "plData.HasSpouse"}},
                    {"caption": "Total", "field": "Income", "width": 1.2}]}]}]})T")
                                           .arg(pack ? QStringLiteral("true") : QStringLiteral("false"))
                                           .toUtf8());
        const double left = report->page.marginLeft;
        const double total = left + (pack ? 1.4 : 2.5) * kFeatureIn;
        PageArchive archive = generate(*report);
        EXPECT_EQ(PageTexts(archive.page(0)), (QStringList{"Year", "Total", "2030", "500"})) << pack;
        EXPECT_NEAR(FindText(archive.page(0), QStringLiteral("Total"))->rect.left(), total, 1.0) << pack;
        EXPECT_NEAR(FindText(archive.page(0), QStringLiteral("500"))->rect.left(), total, 1.0) << pack;
        // Shown, every column is at its designed place; a saved template packs as before.
        hasSpouse_ = true;
        archive = generate(*report);
        EXPECT_NEAR(FindText(archive.page(0), QStringLiteral("Total"))->rect.left(), left + 2.5 * kFeatureIn, 1.0) << pack;
        const QByteArray saved = SaveTemplate(*report);
        EXPECT_EQ(SaveTemplate(*LoadTemplate(saved)), saved);
        hasSpouse_ = false;
        archive = generate(*LoadTemplate(saved));
        EXPECT_NEAR(FindText(archive.page(0), QStringLiteral("Total"))->rect.left(), total, 1.0) << pack;
    }
}

// Column headings in the page header head the table's rows: the pages its rows continue on
// repeat them, a page the summary goes on to after the last row prints without them.
TEST_F(TemplateFeatures, TableHeadingsPrintOnlyOverTheTablesRows)
{
    JitPipeline years(QStringLiteral("plYears"), 12);
    years.addField(QStringLiteral("Year"), FieldKind::Number, [](int rec) { return Variant(2030 + rec); });
    pipelines_.add(&years);
    auto report = TemplateFromJson(R"T({"name": "rptYears", "pipeline": "plYears",
        "page": {"width": 8.5, "height": 3, "margins": [0.5, 0.5, 0.5, 0.5]},
        "bands": [{"kind": "header", "height": 0.2, "objects": [
            {"class": "Label", "name": "lblTitle", "caption": "Years", "width": 2, "height": 0.2}]},
          {"kind": "detail", "height": 0.2, "objects": [
            {"class": "Table", "name": "tbl", "header": {"top": 0.2, "height": 0.3, "band": "header"},
             "columns": [{"caption": "Year", "field": "Year", "width": 0.8}]}]},
          {"kind": "summary", "height": 1.2, "keeptogether": true, "objects": [
            {"class": "Label", "name": "lblSummary", "caption": "Summary", "width": 2, "height": 0.2}]}]})T");
    const PageArchive archive = generate(*report);
    ASSERT_EQ(archive.pageCount(), 3);
    const QStringList first = PageTexts(archive.page(0)), second = PageTexts(archive.page(1));
    EXPECT_EQ(first.mid(0, 3), (QStringList{"Years", "Year", "2030"}));
    EXPECT_EQ(second.mid(0, 3), (QStringList{"Years", "Year", "2037"}));
    EXPECT_EQ(PageTexts(archive.page(2)), (QStringList{"Years", "Summary"}));
}

// A shaded heading keeps its text clear of its box's edges: a caption exactly as wide as its column
// wraps instead of touching both sides, and its lines are drawn inside the box; the unshaded cells
// below still start at the column's edge.
TEST_F(TemplateFeatures, ShadedHeadingsKeepTheirTextClearOfTheBoxEdges)
{
    JitPipeline years(QStringLiteral("plYears"), 1);
    years.addField(QStringLiteral("Income"), FieldKind::Number, [](int) { return Variant(4100.0); });
    pipelines_.add(&years);
    // 15 characters of a 10-point fixed-pitch font are 1.25 inches wide, as wide as the column.
    auto report = TemplateFromJson(R"T({"name": "rptYears", "pipeline": "plYears",
        "bands": [{"kind": "detail", "height": 0.2, "objects": [
            {"class": "Table", "name": "tbl", "left": 0.5,
             "header": {"height": 0.4, "font": {"size": 10}, "wordwrap": true},
             "detail": {"height": 0.2, "font": {"size": 10}},
             "columns": [{"caption": "Social Security", "field": "Income", "width": 1.25}]}]}]})T");
    const double left = report->page.marginLeft + 0.5 * kFeatureIn, right = left + 1.25 * kFeatureIn;
    EXPECT_EQ(PageTexts(generate(*report).page(0)), (QStringList{"Social Security", "4100"})) << "unshaded, the caption fits";

    ReportComponent* heading = report->findUserObject(QStringLiteral("tblHdrIncome"));
    ASSERT_NE(heading, nullptr);
    heading->transparent = false;
    heading->backColor = QColor(0xb0, 0xc4, 0xde);
    const ArchivePage page = generate(*report).page(0);
    EXPECT_EQ(PageTexts(page), (QStringList{"Social", "Security", "4100"}));
    for (const char* line : {"Social", "Security"}) {
        const DisplayItem* text = FindText(page, QString::fromLatin1(line));
        ASSERT_NE(text, nullptr) << line;
        EXPECT_GT(text->rect.left(), left + 500) << line;
        EXPECT_LT(text->rect.right(), right - 500) << line;
    }
    EXPECT_NEAR(FindText(page, QStringLiteral("4100"))->rect.left(), left, 1.0);
}

TEST_F(TemplateFeatures, PicturesNamedByResourceOrPipelineField)
{
    ReportPictures::global().add(QStringLiteral("Logo"), SamplePng(4, 4, Qt::red));
    auto report = TemplateFromJson(R"T({"name": "rptPictures", "bands": [{"kind": "detail", "height": 2, "objects": [
        {"class": "Image", "name": "imgLogo", "picture": "resource:LOGO", "width": 1, "height": 1},
        {"class": "Image", "name": "imgBrand", "picture": "plReportDef.ReportBranding", "left": 2, "width": 1, "height": 1},
        {"class": "Image", "name": "imgMissing", "picture": "resource:NOT_THERE", "left": 4, "width": 1, "height": 1}]}]})T");
    const ArchivePage page = generate(*report).page(0);
    ASSERT_EQ(page.items.size(), 2u); // a picture that is not there prints nothing
    EXPECT_EQ(page.items[0].data, SamplePng(4, 4, Qt::red));
    EXPECT_EQ(page.items[1].data, SamplePng(8, 4, Qt::blue));
    // The template holds the names, not the pictures.
    EXPECT_FALSE(SaveTemplate(*report).contains("\"image\""));
}

// Phrases and written-out dates come from the report language the program installs; without
// one, or for a phrase its book lacks, the template prints the wording it was designed with.
TEST_F(TemplateFeatures, PhrasesAndWrittenOutDatesFollowTheReportLanguage)
{
    const auto clock = qarn::testsupport::ClockAt(2026, 1, 5);
    auto report = TemplateFromJson(R"T({"name": "rptLetter", "bands": [{"kind": "detail", "height": 2, "objects": [
        {"class": "SystemVariable", "name": "sysDate", "variable": "printdate", "format": "longdate", "width": 3, "height": 0.2},
        {"class": "SystemVariable", "name": "sysShort", "variable": "printdate", "top": 0.2, "width": 3, "height": 0.2},
        {"class": "Label", "name": "lblClosing", "caption": "Sincerely,", "top": 0.4, "width": 3, "height": 0.2,
         "bind": {"text": "Phrase('Letters', 'Closing', 'Sincerely,')"}},
        {"class": "Label", "name": "lblMissing", "top": 0.6, "width": 3, "height": 0.2,
         "bind": {"text": "Phrase('Letters', 'NotInTheBook', 'Kind regards')"}},
        {"class": "Memo", "name": "memBody", "top": 0.8, "width": 6, "height": 0.4, "stretch": true,
         "bind": {"text": "Phrase('Letters', 'Wishes', 'Happy birthday!') + #13#10#13#10 + 'Thank you.'"}},
        {"class": "DBText", "name": "txtBirthday", "pipeline": "plData", "field": "Birthday", "format": "daymonth",
         "top": 1.3, "width": 3, "height": 0.2},
        {"class": "DBText", "name": "txtMonth", "pipeline": "plData", "field": "Birthday", "format": "month",
         "top": 1.45, "width": 3, "height": 0.15},
        {"class": "SystemVariable", "name": "sysPage", "variable": "pagesetdesc", "top": 1.6, "width": 3, "height": 0.2}]}]})T");

    EXPECT_EQ(PageTexts(generate(*report).page(0)), (QStringList{"January 5, 2026", "1/5/2026", "Sincerely,", "Kind regards",
                                                                 "Happy birthday!", "Thank you.", "January 20", "January", "Page 1 of 1"}));

    const QHash<QString, QString> spanish{{"Letters/Closing", "Atentamente,"},
                                          {"Letters/Wishes", QString::fromUtf8("¡Feliz cumpleaños!")},
                                          {"General/Page", QString::fromUtf8("Página")},
                                          {"General/PageOf", "de"}};
    ReportLanguage language;
    language.phrase = [&](const QString& book, const QString& key) { return spanish.value(book + '/' + key); };
    language.longDate = [](qarn::core::DateTime d) { return qarn::core::FormatDateTime(QStringLiteral("d.m.yyyy"), d); };
    language.dayMonth = [](qarn::core::DateTime d) { return qarn::core::FormatDateTime(QStringLiteral("d.m."), d); };
    language.monthName = [](qarn::core::DateTime) { return QStringLiteral("M1"); };
    SetReportLanguage(language);
    const QStringList texts = PageTexts(generate(*report).page(0));
    SetReportLanguage({});
    EXPECT_EQ(texts, (QStringList{"5.1.2026", "1/5/2026", "Atentamente,", "Kind regards", QString::fromUtf8("¡Feliz cumpleaños!"),
                                  "Thank you.", "20.1.", "M1", QString::fromUtf8("Página 1 de 1")}));

    for (const char* bad : {"#", "#0", "#70000", "#55296", "Phrase('Letters', 'Closing')"})
        EXPECT_ANY_THROW(ReportExpression::Parse(QLatin1String(bad))->evaluate(PipelineScope(nullptr))) << bad;
}
