// Report-language functions, measured with a fixed-pitch measurer (no display needed).
#include "reports/report_functions.h"

#include "platform/report/data_pipeline.h"
#include "platform/report/db_pipeline.h"
#include "platform/report/report.h"
#include "platform/report/report_generator.h"
#include "platform/report/text_measurer.h"
#include "reports/circle_text.h"
#include "reports/report_layout_functions.h"
#include "reports/report_text_fitting.h"
#include "reports/report_variables.h"
#include "reports/truncated_names.h"

#include <gtest/gtest.h>

using namespace qarn::report;
using namespace qarn::reports;
using qarn::core::Variant;

namespace {

class ReportFunctionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        report_.setTextMeasurer(&measurer_);
        band_ = &report_.addBand(BandKind::Detail);
        label_ = &band_->add(ComponentClass::Label, QStringLiteral("lblName"));
        label_->width = 10.5 * charWidth();
        TruncatedNames().Clear();
        NamedTruncatedNames().Clear();
    }
    double charWidth() const { return measurer_.textWidth(ReportFont{}, QStringLiteral("x")); }

    FixedPitchTextMeasurer measurer_;
    Report report_;
    ReportBand* band_ = nullptr;
    ReportComponent* label_ = nullptr;
};

} // namespace

TEST_F(ReportFunctionsTest, EllipsisShortensAndRecords)
{
    const QString longText = QStringLiteral("abcdefghijklmnopqrst");
    EXPECT_EQ(FormatTextWithEllipse(report_, *label_, longText), QStringLiteral("abcdefg..."));
    ASSERT_NE(TruncatedNames().FindByOriginalName(longText), nullptr);
    EXPECT_EQ(FormatTextWithEllipse(report_, *label_, QString()), QString());
    // The same text fitting a wider label removes its earlier entry.
    label_->width = 30 * charWidth();
    EXPECT_EQ(FormatTextWithEllipse(report_, *label_, longText), longText);
    EXPECT_EQ(TruncatedNames().Count(), 0);
    // Nothing fits: "..." is all that is left.
    label_->width = charWidth();
    EXPECT_EQ(FormatTextWithEllipse(report_, *label_, longText), QStringLiteral("..."));
    ResetTruncatedLabels();
    EXPECT_EQ(TruncatedNames().Count(), 0);
}

// A word-wrapping label takes a name on the lines it may have before shortening it: two when it
// grows with its text, else the lines its box holds.
TEST_F(ReportFunctionsTest, WrappingLabelsShortenOnlyPastTheirLines)
{
    const QString twoLines = QStringLiteral("Regional Tier 2"), threeLines = QStringLiteral("Regional Teachers Tier 2");
    const double line = measurer_.lineHeight(ReportFont{});
    struct Case {
        const char* what;
        bool stretch;
        double heightInLines;
        QString text;
        bool whole;
    } cases[] = {
        {"a growing label: two lines whole", true, 1, twoLines, true},
        {"a growing label: three lines shortened", true, 1, threeLines, false},
        {"a box of one line", false, 1, twoLines, false},
        {"a box of three lines", false, 3, threeLines, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        label_->wordWrap = true;
        label_->stretch = c.stretch;
        label_->height = c.heightInLines * line;
        const QString shown = FormatNamedTextWithEllipse(report_, *label_, QStringLiteral("Rows"), c.text);
        if (c.whole) {
            EXPECT_EQ(shown.toStdString(), c.text.toStdString());
        } else {
            EXPECT_TRUE(shown.endsWith(QStringLiteral("..."))) << shown.toStdString();
            EXPECT_LE(measurer_.wrapText(ReportFont{}, shown, label_->width).size(), qsizetype(c.stretch ? 2 : c.heightInLines));
        }
        NamedTruncatedNames().Clear();
    }
}

TEST_F(ReportFunctionsTest, NamedEllipsisMakesShortNamesUnique)
{
    const QString a = QStringLiteral("abcdefgh Account One"), b = QStringLiteral("abcdefgh Account Two"),
                  c = QStringLiteral("abcdefgh Account Three");
    EXPECT_EQ(FormatNamedTextWithEllipse(report_, *label_, "RetireGrid", a), QStringLiteral("abcdefg..."));
    EXPECT_EQ(FormatNamedTextWithEllipse(report_, *label_, "RetireGrid", b), QStringLiteral("abcdef2..."));
    EXPECT_EQ(FormatNamedTextWithEllipse(report_, *label_, "retiregrid", c), QStringLiteral("abcdef3..."));
    // Printed again (the next page, a second pass), each keeps the form its legend lists.
    EXPECT_EQ(FormatNamedTextWithEllipse(report_, *label_, "RetireGrid", b), QStringLiteral("abcdef2..."));
    EXPECT_EQ(FormatNamedTextWithEllipse(report_, *label_, "RetireGrid", a), QStringLiteral("abcdefg..."));
    const TNamedTruncatedNames* set = NamedTruncatedNames().GetByName(QStringLiteral("RETIREGRID"));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->TruncatedNames().Count(), 3);
    EXPECT_EQ(set->TruncatedNames().FindByOriginalName(c)->NewName, QStringLiteral("abcdef3..."));
    EXPECT_TRUE(
        set->Text().startsWith(QStringLiteral("RetireGrid\r\n---------------------------\r\n  abcdefgh Account One: abcdefg...\r\n")));
}

TEST_F(ReportFunctionsTest, MeasurementAndMemoFitting)
{
    label_->caption = QStringLiteral("12345");
    EXPECT_NEAR(ppGetLabelWidth(*label_), 5 * charWidth() / kMicronsPerInch, 1e-9);
    ReportComponent& memo = band_->add(ComponentClass::Memo, QStringLiteral("mmoFooter"));
    memo.width = 12 * charWidth();
    memo.lines = {QStringLiteral("one two three four five six")};
    memo.top = 50000;
    memo.height = 1000;
    EXPECT_EQ(GetMemoLineCount(memo), 3);
    const double bottom = memo.top + memo.height;
    AdjustFooterMemo(memo);
    EXPECT_NEAR(memo.height, 3 * measurer_.lineHeight(memo.font) + 1, 1e-9);
    EXPECT_NEAR(memo.top + memo.height, bottom, 1e-9);
}

TEST_F(ReportFunctionsTest, ColumnLayouts)
{
    ReportComponent& sub = band_->add(ComponentClass::SubReport, QStringLiteral("subGrid"));
    ConfigBPReportColumns(report_, QStringLiteral("SUBGRID"), 3, 1.23456);
    EXPECT_EQ(sub.subReport()->columns, 3);
    EXPECT_DOUBLE_EQ(sub.subReport()->columnWidth, 1.2345);
    EXPECT_EQ(sub.subReport()->columnPositions, (QStringList{"0", "1.2345", "2.469"}));
    EXPECT_EQ(sub.subReport()->page.marginLeft, 0);
    ConfigBPReportColumns(report_, QStringLiteral("missing"), 2, 1.0); // nothing happens

    ConfigRetireAccumBandClmHeader(sub, 0.5, 2, 3, 4);
    EXPECT_EQ(sub.subReport()->columns, 10);
    EXPECT_EQ(sub.subReport()->columnPositions, (QStringList{"0", "0.5", "1.5", "3"}));

    AssignReportColumns(report_, 2.5, QStringLiteral("0"));
    EXPECT_EQ(report_.columnPositions, (QStringList{"0", "2.5"}));
    EXPECT_EQ(report_.columns, 2);
    EXPECT_DOUBLE_EQ(GetContribAnalysisColumnWidth(3), 2.5);
    EXPECT_THROW(GetContribAnalysisColumnWidth(0), EReportError);
}

TEST_F(ReportFunctionsTest, BalancingHidesEmptyTextsAndTheirDividers)
{
    ReportComponent* texts[4];
    ReportComponent* dividers[3];
    for (int i = 0; i < 4; ++i) {
        texts[i] = &band_->add(ComponentClass::RichText, QStringLiteral("rt%1").arg(i));
        texts[i]->left = i * 2 * kMicronsPerInch;
        texts[i]->width = 1.5 * kMicronsPerInch;
    }
    for (int i = 0; i < 3; ++i)
        dividers[i] = &band_->add(ComponentClass::Line, QStringLiteral("ln%1").arg(i));
    texts[0]->richText = QStringLiteral("A fairly long first column text");
    texts[1]->richText = QStringLiteral("Short");
    BGBalanceRichTexts(texts, dividers, 0.1);
    EXPECT_TRUE(texts[0]->visible && texts[1]->visible && dividers[0]->visible);
    EXPECT_FALSE(texts[2]->visible || texts[3]->visible || dividers[1]->visible || dividers[2]->visible);
    // 31 and 5 characters: the short one is below half the average (18 / 2 = 9), so 5 * 1.2 = 6.
    const double available = 7.5 - 0.6;
    EXPECT_NEAR(texts[0]->width / kMicronsPerInch, 31.0 / 37.0 * available, 1e-9);
    EXPECT_NEAR(texts[1]->left / kMicronsPerInch, 31.0 / 37.0 * available + 0.2, 1e-9);
    EXPECT_NEAR(dividers[0]->left / kMicronsPerInch, 31.0 / 37.0 * available + 0.1, 1e-9);
}

TEST_F(ReportFunctionsTest, PipelinesClassesAndFormatting)
{
    JitPipeline jit(QStringLiteral("plRows"), 3);
    MemoryRowSource rows({QStringLiteral("A")});
    rows.addRow({1});
    rows.addRow({2});
    DBPipeline db(QStringLiteral("plDB"), &rows);
    EXPECT_EQ(GetDBPipelineRecordCount(nullptr), 0);
    EXPECT_EQ(GetDBPipelineRecordCount(&jit), 3);
    EXPECT_EQ(GetDBPipelineRecordCount(&db), 2);
    jit.first();
    db.first();
    EXPECT_TRUE(IsFirstRecord(&jit));
    EXPECT_TRUE(IsFirstRecord(&db));
    EXPECT_FALSE(IsLastRecord(&db));
    db.next();
    jit.next();
    jit.next();
    EXPECT_TRUE(IsLastRecord(&db));
    EXPECT_TRUE(IsLastRecord(&jit));
    EXPECT_FALSE(IsFirstRecord(&db));

    band_->add(ComponentClass::Label, QStringLiteral("lbl2"));
    band_->add(ComponentClass::Line, QStringLiteral("ln"));
    EXPECT_EQ(GetClassCount(*band_, QStringLiteral("label")), 2);
    EXPECT_EQ(GetObjectByClassAndIndex(*band_, QStringLiteral("Label"), 1)->userName, QStringLiteral("lbl2"));
    EXPECT_EQ(GetObjectByClassAndIndex(*band_, QStringLiteral("Label"), 2), nullptr);

    EXPECT_EQ(FormatMoney(1234.56, false), QStringLiteral("$1,235"));
    EXPECT_EQ(FormatMoney(1234.56, true), QStringLiteral("$1,234.56"));
    EXPECT_EQ(FormatSimple(QStringLiteral("Age %s"), QStringLiteral("62")), QStringLiteral("Age 62"));
    EXPECT_THROW(FormatSimple(QStringLiteral("%d"), QStringLiteral("x")), qarn::core::EQARNError);
    EXPECT_EQ(ppMMToScrrenPixels(25400, report_), 96);
}

TEST_F(ReportFunctionsTest, RegistryCallsByName)
{
    ReportFunctionRegistry registry;
    RegisterReportFunctions(registry);
    EXPECT_EQ(registry.Names().size(), 33);
    EXPECT_EQ(registry.Find(QStringLiteral("IsFristRecord"))->GetSignature(),
              QStringLiteral("function IsFirstRecord(aDBPipeline: TppDataPipeline): boolean;"));
    EXPECT_FALSE(registry.Find(QStringLiteral("ResetTruncatedLabels"))->IsFunction());
    EXPECT_EQ(registry.Find(QStringLiteral("MaxFloat"))->Category(), QStringLiteral("Custom"));
    EXPECT_DOUBLE_EQ(registry.Call(QStringLiteral("MaxFloat"), {Variant(1.5), Variant(2.5)}).value().toDouble(), 2.5);
    EXPECT_EQ(registry.Call(QStringLiteral("FindReportComponent"), {&report_, Variant("LBLNAME")}).as<ReportComponent>(), label_);
    EXPECT_EQ(registry.Call(QStringLiteral("GetDBPipelineRecordCount"), {Variant(5)}).value().toInt(), 0);
    ReportVariables().Clear();
    registry.Call(QStringLiteral("SetReportVariable"), {Variant("Total"), Variant(42)});
    EXPECT_EQ(ReportVariables().GetByName(QStringLiteral("total"))->Value.toInt(), 42);
    EXPECT_THROW(registry.Call(QStringLiteral("NoSuchFunction"), {}), EReportError);
    UnregisterReportFunctions(registry);
    EXPECT_TRUE(registry.Names().isEmpty());
}

TEST_F(ReportFunctionsTest, ChartDrawerFailuresAreSwallowed)
{
    struct Throwing : IDrawChartImage {
        int calls = 0;
        void DrawChartImage(const QString&, ReportComponent*) override
        {
            ++calls;
            throw std::runtime_error("no chart");
        }
    } drawer;
    UpdateChartImage(QStringLiteral("chart1"), nullptr); // no drawer: nothing
    SetDrawChartImage(&drawer);
    EXPECT_NO_THROW(UpdateChartImage(QStringLiteral("chart1"), nullptr));
    EXPECT_EQ(drawer.calls, 1);
    ClearDrawChartImage();
}

TEST_F(ReportFunctionsTest, CircleTextStaysInsideTheCircle)
{
    ReportComponent& box = band_->add(ComponentClass::PaintBox, QStringLiteral("pbCircle"));
    box.width = box.height = 2 * kMicronsPerInch; // 192 screen pixels
    PMaxDrawMainCircle(report_, box, 14, 10, QStringLiteral("Your Gap"),
                       QStringLiteral("The income you need beyond your pension and Social Security each month"));
    ASSERT_GE(box.canvas.size(), 3u);
    EXPECT_EQ(box.canvas[0].kind, CanvasOp::Kind::Ellipse);
    EXPECT_EQ(box.canvas[1].text, QStringLiteral("Your Gap"));
    QString body;
    const double r = 96, cx = 96.5, cy = 96.5;
    for (size_t i = 1; i < box.canvas.size(); ++i) {
        const CanvasOp& op = box.canvas[i];
        for (double x : {op.x, op.x + op.w})
            EXPECT_LE(std::hypot(x - cx, op.y + op.h / 2 - cy), r + 1) << op.text.toStdString();
        if (i > 1)
            body += (body.isEmpty() ? "" : " ") + op.text;
    }
    EXPECT_EQ(body, QStringLiteral("The income you need beyond your pension and Social Security each month"));

    ReportComponent& centred = band_->add(ComponentClass::PaintBox, QStringLiteral("pbCentred"));
    centred.width = centred.height = kMicronsPerInch;
    PMaxCircleVCenterText(report_, centred, QStringLiteral("62%"));
    ASSERT_EQ(centred.canvas.size(), 2u);
    EXPECT_NEAR(centred.canvas[1].y + centred.canvas[1].h / 2, 48, 8); // about the middle
}
