// The Average Values and Accounts at Retirement pages over the reference household's projection:
// the points their charts show, their options and stored settings, the client's fixed-income
// choice, and their report pictures.
#include "core/format.h"
#include "core/mem_ini.h"
#include "core/ui/chart_depth.h"
#include "core/ui/report_graphics.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/tests/support/reference_household.h"
#include "engine/retire_account.h"
#include "platform/report/data_pipeline.h"
#include "quickgap/fed_pen_data.h"
#include "quickgap/ui/account_retire_values_page.h"
#include "quickgap/ui/average_values_page.h"
#include "quickgap/ui/tests/painted_image.h"
#include "settings/config_registry.h"
#include "settings/register_settings_classes.h"
#include "testsupport/label_heights.h"
#include "testsupport/report/shipped_template_pdf.h"
#include "testsupport/window/client_file.h"

#include <QAbstractButton>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPdfWriter>
#include <QPieSeries>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedBarSeries>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace qarn::quickgap {
namespace {

using core::Money;

class ResultChartPages : public ::testing::Test {
protected:
    // One client file for the suite, made by the first test (it is named after its test).
    void SetUp() override
    {
        if (file)
            return;
        settings::registerSettingsClasses();
        file = new testsupport::TestClientFile;
        household = new engine::test::ReferenceHousehold;
        penData = new TdmFedPenData(file->Master(), false, *household->calcs);
    }
    static void TearDownTestSuite()
    {
        delete penData;
        delete household;
        delete file;
        penData = nullptr;
        household = nullptr;
        file = nullptr;
    }
    static engine::TRetireCalcs& calcs() { return *household->calcs; }
    // For a look at the pages: QARN_LOOK_DIR names a folder to keep pictures in.
    static void look(QWidget& aPage, const QString& aName)
    {
        const QString dir = qEnvironmentVariable("QARN_LOOK_DIR");
        if (dir.isEmpty())
            return;
        aPage.resize(1200, 760);
        aPage.show();
        if (auto* button = aPage.findChild<QAbstractButton*>(QStringLiteral("btnChartOptions")))
            button->setChecked(true);
        QCoreApplication::processEvents();
        aPage.grab().save(dir + QLatin1Char('/') + aName);
    }
    static core::MemIni& agentIni() { return settings::Config()->INIFile(); }

    static testsupport::TestClientFile* file;
    static engine::test::ReferenceHousehold* household;
    static TdmFedPenData* penData;
};
testsupport::TestClientFile* ResultChartPages::file = nullptr;
engine::test::ReferenceHousehold* ResultChartPages::household = nullptr;
TdmFedPenData* ResultChartPages::penData = nullptr;

TEST_F(ResultChartPages, AccountsAtRetirementChartEveryPositiveBalanceOnTheFirstRetirementDate)
{
    const auto page = std::make_unique<TfrmAccountValuesAtRetirement>(nullptr, calcs(), *penData, false, nullptr);
    page->UpdateDisplay(false);
    const TAccountValuesAtRetirement& v = page->Values();
    ASSERT_GE(v.Points.size(), 3u) << "the IRA, the Roth IRA, the savings and the 401(k)";
    double sum = 0;
    for (const TRetireBalancePoint& p : v.Points) {
        EXPECT_GT(p.Value, 0) << p.Name.toStdString();
        EXPECT_EQ(p.Value, std::round(p.Act->GetBalanceAtDate(true, calcs().FirstRetiredDate()).toDouble()));
        sum += p.Value;
    }
    EXPECT_NEAR(sum, v.Total.toDouble(), 1.0 * static_cast<double>(v.Points.size()));
    // The two retire on different dates: the title names the first retirement, so does the subtitle.
    EXPECT_TRUE(v.Title.startsWith(QStringLiteral("Estimated Account Balances at First Retirement in March, 2038")))
        << v.Title.toStdString();
    EXPECT_EQ(v.SubTitle, core::Format(QStringLiteral("Estimated Total Balances at First Retirement: %.0m"), {v.Total}));
    EXPECT_TRUE(AccountValuesPointLabel(calcs(), v.Points.front()).startsWith(QStringLiteral("Client: ")) ||
                AccountValuesPointLabel(calcs(), v.Points.front()).startsWith(QStringLiteral("Spouse: ")));

    // Pie: one slice per account, the each-colour choice disabled; bars of one colour otherwise.
    page->SetChartType(false);
    auto* pie = qobject_cast<QPieSeries*>(page->Chart()->series().value(0));
    ASSERT_NE(pie, nullptr);
    EXPECT_EQ(pie->count(), static_cast<int>(v.Points.size()));
    EXPECT_FALSE(page->EachDiffColor()->isEnabled());
    page->SetChartType(true);
    auto* bars = qobject_cast<QStackedBarSeries*>(page->Chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->count(), 1);
    EXPECT_TRUE(page->EachDiffColor()->isEnabled());
    page->EachDiffColor()->setChecked(true);
    bars = qobject_cast<QStackedBarSeries*>(page->Chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->count(), static_cast<int>(v.Points.size()));
    look(*page, QStringLiteral("accounts_at_retirement_bars.png"));
    page->SetChartType(false);
    look(*page, QStringLiteral("accounts_at_retirement_pie.png"));

    EXPECT_TRUE(AccountValuesAtRetirementShown(calcs()));
    engine::TRetireCalcs bare(false);
    EXPECT_FALSE(AccountValuesAtRetirementShown(bare)) << "no savings and no balances: the page is not offered";
}

TEST_F(ResultChartPages, AccountsAtRetirementReadsUnknownSettingsAsTheirDefaults)
{
    const QString section = QStringLiteral("TfrmAccountValuesAtRetirement");
    agentIni().WriteInteger(section, QStringLiteral("ChartType"), 2);
    agentIni().WriteInteger(section, QStringLiteral("LegendAlign"), 7);
    {
        TfrmAccountValuesAtRetirement page(nullptr, calcs(), *penData, false, nullptr);
        EXPECT_FALSE(page.BarChart());
    }
    EXPECT_EQ(agentIni().ReadInteger(section, QStringLiteral("ChartType"), -1), 0);
    EXPECT_EQ(agentIni().ReadInteger(section, QStringLiteral("LegendAlign"), -1), 3);
}

TEST_F(ResultChartPages, AverageValuesBarsRunFromTheShortfallThroughTheAccountsToTheNeed)
{
    const auto page = std::make_unique<TfrmDBCalcAverageValues>(nullptr, calcs(), *penData, false, nullptr);
    page->BarButton()->setChecked(true);
    page->UpdateDisplay(false);
    const TAvgValues& v = page->Values();
    const QStringList& names = page->PointNames();
    ASSERT_GE(names.size(), 4);
    EXPECT_TRUE(names.back().startsWith(QStringLiteral("Total Need<br><b>"))) << names.back().toStdString();
    EXPECT_EQ(names.front().startsWith(QStringLiteral("Shortfall")), v.AvgShortfall > Money());
    const std::vector<TAvgValuesAccount> acts = AvgChartAccounts(v);
    for (std::size_t i = 1; i < acts.size(); ++i)
        EXPECT_LE(acts[i - 1].Income, acts[i].Income) << "smallest first";
    // The bar figures are the averages period's own, and the types split the income.
    const engine::TRetireAverageValuesTimePeriod& avg = calcs().RetireValues().Averages();
    Money incomes;
    for (const TAvgValuesAccount& a : acts) {
        EXPECT_EQ(a.Income, core::MoneyRoundCurrency(avg.IncomeByAccount(a.Act, {}, {plans::TRetireAccountRequestType::rartTransfer},
                                                                         plans::TRetireIncomeTaxType::rittAfterTax, true)));
        incomes += a.Income;
    }
    EXPECT_EQ(v.Totals[aitFixed] + v.Totals[aitFlexible], incomes);
    EXPECT_GT(v.Totals[aitFixed], Money()) << "Social Security and the pension";
    EXPECT_NEAR(v.Percents[aitFixed] + v.Percents[aitFlexible], 100.0, 0.11);
    EXPECT_EQ(page->SubFooter(), AvgIncomeTypeSubFooter(v, false));
    look(*page, QStringLiteral("average_values_bars.png"));
    // On the page of a 1280x800 main window the note and every option show whole.
    for (bool options : {false, true}) {
        page->resize(640, 420);
        page->show();
        page->findChild<QAbstractButton*>(QStringLiteral("btnChartOptions"))->setChecked(options);
        QCoreApplication::processEvents();
        EXPECT_EQ(testsupport::SqueezedLabels(*page).join(QStringLiteral("; ")), QString()) << "options " << options;
    }
    auto* panel = page->findChild<QScrollArea*>(QStringLiteral("dpnlChartOptions"));
    ASSERT_NE(panel, nullptr);
    EXPECT_GE(panel->viewport()->width(), panel->widget()->minimumSizeHint().width()) << "its longest option is whole";

    // The pie by income type with the shortfall as a type.
    page->PieChartData()->setCurrentIndex(1);
    page->IncludeShortfall()->setChecked(true);
    page->PieButton()->setChecked(true);
    auto* pie = qobject_cast<QPieSeries*>(page->Chart()->series().value(0));
    ASSERT_NE(pie, nullptr);
    EXPECT_EQ(pie->count(), page->Values().AvgShortfall > Money() ? 3 : 2) << page->PointNames().join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(page->LegendLocation()->isEnabled());
    EXPECT_FALSE(page->ShowIncomeByType()->isEnabled());
    EXPECT_TRUE(page->SubFooter().isEmpty());
    look(*page, QStringLiteral("average_values_pie.png"));
}

// The printed bars name each account whole beside its bar, wrapped at blanks, however long its
// name (an account named for an owner with the longest names New Client takes).
TEST_F(ResultChartPages, AverageValuesPrintsLongAccountNamesWhole)
{
    TfrmDBCalcAverageValues page(nullptr, calcs(), *penData, false, nullptr);
    page.BarButton()->setChecked(true);
    page.UpdateDisplay(false);
    const QString name = QStringLiteral("Sample California Teachers Plan (Maximiliana-Wilhelmina-Mo)");
    engine::TRetireAccount* renamed = nullptr;
    QString before;
    // An account that takes the name it is given (an IRA, say).
    for (const TAvgValuesAccount& a : AvgChartAccounts(page.Values()))
        if (!renamed) {
            before = a.Act->Name();
            a.Act->SetName(name);
            if (a.Act->ShortName() == name)
                renamed = a.Act;
            else
                a.Act->SetName(before);
        }
    ASSERT_NE(renamed, nullptr);
    core::TQARNReportGraphics graphics;
    core::TQARNReportGraphic* g = graphics.Add(QStringLiteral("Gap_AvgValues"), QRect(0, 0, 800, 500));
    EXPECT_TRUE(page.GetReportGraphic(*g));
    renamed->SetName(before);
    QByteArray pdf;
    {
        QBuffer out(&pdf);
        out.open(QIODevice::WriteOnly);
        QPdfWriter writer(&out);
        QPainter painter(&writer);
        painter.drawPicture(0, 0, g->Metafile());
    }
    // The name may wrap at its blanks.
    const QString text = testsupport::PdfTextOf(pdf).simplified();
    for (const char* part : {"Sample California Teachers Plan", "(Maximiliana-Wilhelmina-Mo)"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << ": " << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("..."))) << text.toStdString();
}

TEST_F(ResultChartPages, ManualFixedIncomeChoicesAreTheClientsAndChangeTheSplit)
{
    const auto page = std::make_unique<TfrmDBCalcAverageValues>(nullptr, calcs(), *penData, false, nullptr);
    page->LoadData();
    page->UpdateDisplay(false);
    EXPECT_FALSE(page->GetDataChanged());
    const Money fixedBefore = page->Values().Totals[aitFixed];
    page->FixedIncomeMethod()->setCurrentIndex(1);
    QTableWidget* grid = page->FixedIncomeGrid();
    ASSERT_GT(grid->rowCount(), 2);
    int row = -1;
    for (int r = 0; r < grid->rowCount() && row < 0; ++r)
        if (grid->item(r, 0)->checkState() == Qt::Checked)
            row = r;
    ASSERT_GE(row, 0);
    const QString unique = grid->item(row, 2)->text();
    grid->item(row, 0)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(page->GetDataChanged());
    page->UpdateDisplay(false);
    EXPECT_LT(page->Values().Totals[aitFixed], fixedBefore);
    page->SaveData();
    EXPECT_FALSE(page->GetDataChanged());
    EXPECT_EQ(penData->Settings().ReadInteger(QStringLiteral("TfrmDBCalcAverageValues"), QStringLiteral("FixedIncomeActMethod"), 0), 1);
    EXPECT_FALSE(penData->Settings().ReadBool(QStringLiteral("TfrmDBCalcAverageValues"), unique + QStringLiteral("_FixedIncome"), true));
    penData->Settings().EraseSection(QStringLiteral("TfrmDBCalcAverageValues"));
}

// "View 3-D" draws the same chart with depth, bars or pie, on screen and printed: the title keeps its
// subtitle of the total balances; the choice is kept in the agent's settings.
TEST_F(ResultChartPages, AccountsAtRetirementView3DDrawsTheSameChartWithDepthAndIsKept)
{
    const QString section = QStringLiteral("TfrmAccountValuesAtRetirement");
    agentIni().WriteBool(section, QStringLiteral("View3D"), false);
    auto printed = [&](TfrmAccountValuesAtRetirement& aPage) {
        core::TQARNReportGraphics graphics;
        core::TQARNReportGraphic* g = graphics.Add(QStringLiteral("Gap_AccountValues"), QRect(0, 0, 800, 500));
        EXPECT_TRUE(aPage.GetReportGraphic(*g));
        return test::PictureImage(g->Metafile());
    };
    {
        TfrmAccountValuesAtRetirement page(nullptr, calcs(), *penData, false, nullptr);
        for (const bool bar : {false, true}) {
            SCOPED_TRACE(bar ? "bars" : "pie");
            page.SetChartType(bar);
            page.UpdateDisplay(false);
            ASSERT_FALSE(page.View3D()->isHidden());
            const QString title = page.Chart()->title();
            ASSERT_TRUE(title.contains(QStringLiteral("Estimated Total Balances at "))) << title.toStdString();
            const QImage flat = printed(page);
            page.View3D()->setChecked(true);
            EXPECT_FALSE(page.findChild<QChartView*>(QStringLiteral("chrtAccountValues"))->isHidden());
            ASSERT_NE(page.DepthChart(), nullptr);
            page.Chart()->resize(800, 500);
            QCoreApplication::processEvents();
            EXPECT_FALSE(page.DepthChart()->Faces().empty());
            EXPECT_EQ(page.Chart()->title(), title);
            const QImage depth = printed(page);
            EXPECT_FALSE(test::IsBlank(depth));
            EXPECT_NE(depth, flat);
            page.View3D()->setChecked(bar);
        }
    }
    EXPECT_TRUE(agentIni().ReadBool(section, QStringLiteral("View3D"), false));
    TfrmAccountValuesAtRetirement again(nullptr, calcs(), *penData, false, nullptr);
    again.LoadSettings();
    EXPECT_TRUE(again.View3D()->isChecked());
    EXPECT_NE(again.DepthChart(), nullptr);
    again.View3D()->setChecked(false);
    EXPECT_EQ(again.DepthChart(), nullptr);
    agentIni().WriteBool(section, QStringLiteral("View3D"), false);
}

// Average Values offers "View 3-D" among its chart options: bars and pie drawn with depth, on
// screen and printed; the choice is kept in the agent's settings.
TEST_F(ResultChartPages, AverageValuesView3DDrawsBarsAndPieWithDepthAndIsKept)
{
    const QString section = QStringLiteral("TfrmDBCalcAverageValues");
    agentIni().WriteBool(section, QStringLiteral("View3D"), false);
    auto printed = [&](TfrmDBCalcAverageValues& aPage) {
        core::TQARNReportGraphics graphics;
        core::TQARNReportGraphic* g = graphics.Add(QStringLiteral("Gap_AvgValues"), QRect(0, 0, 800, 500));
        EXPECT_TRUE(aPage.GetReportGraphic(*g));
        return test::PictureImage(g->Metafile());
    };
    {
        TfrmDBCalcAverageValues page(nullptr, calcs(), *penData, false, nullptr);
        auto* options = page.findChild<QScrollArea*>(QStringLiteral("dpnlChartOptions"));
        ASSERT_NE(options, nullptr);
        EXPECT_EQ(options->findChild<QCheckBox*>(QStringLiteral("lcbView3D")), page.View3D());
        for (QRadioButton* type : {page.BarButton(), page.PieButton()}) {
            SCOPED_TRACE(type->text().toStdString());
            type->setChecked(true);
            const QImage flat = printed(page);
            EXPECT_EQ(core::TChartDepth::Of(page.Chart()), nullptr);
            page.View3D()->setChecked(true);
            ASSERT_NE(core::TChartDepth::Of(page.Chart()), nullptr);
            const QImage depth = printed(page);
            EXPECT_FALSE(test::IsBlank(depth));
            EXPECT_NE(depth, flat);
            page.View3D()->setChecked(type == page.PieButton());
        }
    }
    EXPECT_TRUE(agentIni().ReadBool(section, QStringLiteral("View3D"), false));
    TfrmDBCalcAverageValues again(nullptr, calcs(), *penData, false, nullptr);
    again.LoadSettings();
    EXPECT_TRUE(again.View3D()->isChecked());
    EXPECT_NE(core::TChartDepth::Of(again.Chart()), nullptr);
    agentIni().WriteBool(section, QStringLiteral("View3D"), false);
}

TEST_F(ResultChartPages, EachPageDrawsOnlyItsOwnReportPicture)
{
    TfrmDBCalcAverageValues avg(nullptr, calcs(), *penData, false, nullptr);
    TfrmAccountValuesAtRetirement acts(nullptr, calcs(), *penData, false, nullptr);
    avg.BarButton()->setChecked(true);
    for (TfrmDBCalcBaseFrame* page : {static_cast<TfrmDBCalcBaseFrame*>(&avg), static_cast<TfrmDBCalcBaseFrame*>(&acts)}) {
        core::TQARNReportGraphics graphics;
        core::TQARNReportGraphic* mine = graphics.Add(page->PageClass()->CalcReportPageName, QRect(0, 0, 960, 640));
        core::TQARNReportGraphic* other = graphics.Add(QStringLiteral("Gap_Overview"), QRect(0, 0, 960, 640));
        EXPECT_TRUE(page->GetReportGraphic(*mine));
        EXPECT_FALSE(mine->Metafile().boundingRect().isEmpty()) << page->PageClass()->PageName.toStdString();
        EXPECT_FALSE(page->GetReportGraphic(*other));
        // The page's report reads the same picture through the page's pipeline.
        const std::vector<report::DataPipeline*> pipelines = page->ReportPipelines();
        ASSERT_EQ(pipelines.size(), 1u);
        EXPECT_FALSE(pipelines[0]->pictureData(page->PageClass()->CalcReportPageName).isEmpty());
    }
    // The report's bar chart of many bars shows the values as marks; the page goes back to names with values.
    EXPECT_TRUE(avg.PointNames().value(0).contains(QStringLiteral("<b>")));
}

TEST(AverageValuesText, TheSubFooterNamesEachTypesShare)
{
    TAvgValues v;
    v.LastType = aitFlexible;
    EXPECT_EQ(AvgIncomeTypeSubFooter(v, false), QStringLiteral("Of the Income 0% is Fixed Income, and 0% is Flexible Income."));
    v.Percents[0] = 60;
    v.Percents[1] = 40;
    EXPECT_EQ(AvgIncomeTypeSubFooter(v, false), QStringLiteral("Of the Income 60% is Fixed Income, and 40% is Flexible Income."));
    v.LastType = aitShortfall;
    v.Percents[0] = 50;
    v.Percents[1] = 37.5;
    v.Percents[2] = 12.5;
    EXPECT_EQ(AvgIncomeTypeSubFooter(v, true),
              QStringLiteral("50% is Fixed Income, 37.5% is Flexible Income, and 12.5% is Income Shortfall."));
    v.AvgNeed = Money::fromUnits(5000);
    v.PercentShortfall = 12.345;
    EXPECT_EQ(AvgShortfallMark(v), QStringLiteral("Represents 12.35% of\rmonthly income needed."));
    v.PercentShortfall = 0;
    EXPECT_TRUE(AvgShortfallMark(v).isEmpty());
}

} // namespace
} // namespace qarn::quickgap
