// The interest calculator window on a real client database: it opens on the client's row,
// solves the chosen value, shows the hypothetical return beside it, saves its row and prints
// the figures it shows.
#include "calculators/interest/ui/interest_window.h"

#include "calculators/hypothetical_return/ui/hypothetical_return_frame.h"
#include "calculators/interest/interest_data.h"
#include "clients/client_data_store.h"
#include "core/format.h"
#include "core/reporter.h"
#include "db/db_dataset.h"
#include "platform/report/data_pipeline.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/report/shipped_template_pdf.h"

#include <QAreaSeries>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace qarn::calculators::interest {
namespace {

class InterestWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::setReporter(&reporter);
        access = testsupport::OpenClientDatabase(
            QStringLiteral("%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        master = std::make_unique<clients::TdmMaster>(*access);
        ASSERT_TRUE(master->LoginAgent(false, false, {}, {}));
        master->LoadFile(0);
    }
    void TearDown() override
    {
        master.reset();
        access.reset();
        core::setReporter(nullptr);
    }
    core::CollectingReporter reporter;
    std::unique_ptr<db::TDBAccess> access;
    std::unique_ptr<clients::TdmMaster> master;
};

TEST_F(InterestWindowTest, SolvesTheFutureValueShowsTheHypotheticalReturnSavesAndPrints)
{
    {
        TfrmChildInterest w(*master);
        bool show = false;
        w.LoadClient(show);
        w.SetInput("PresentValue", 10000.0);
        w.SetInput("InterestRate", 6.0);
        w.SetInput("NumberOfYears", 10.0);
        w.SetInput("DepositsAYear", 12);
        w.SetInput("AmountOfDeposit", 100.0);
        EXPECT_EQ(w.ResultLabel()->text(), core::FormatCurr(QStringLiteral("$#,0.00;($#,0.00)"), w.Calc1().FutureValue));
        EXPECT_GT(w.Calc1().FutureValue.toDouble(), 30000);
        EXPECT_EQ(w.Grid()->rowCount(), 11); // the opening row and ten years
        EXPECT_EQ(w.ReportType(), QStringLiteral("INTCALC"));
        EXPECT_EQ(w.CoverTitle(), QStringLiteral("Hypothetical Accumulation Report"));
        // Beside it, the same deposits at a gross 0% less 2% expenses.
        hypothetical_return::TframeHypotheticalReturn& hr = w.HypotheticalReturn();
        EXPECT_TRUE(hr.Caption().contains(QStringLiteral("grow over a specified period")));
        EXPECT_EQ(hr.DataModuleName(), QStringLiteral("dmHypotheticalAccumulation"));
        EXPECT_EQ(hr.Values().NumYears(), 10);
        EXPECT_LT(hr.Values().FutureValue(), 10000 + 12000);

        ASSERT_TRUE(w.PreparePrint());
        const QString text = testsupport::PdfTextOf(
            testsupport::ShippedTemplatePdf(QStringLiteral("interest/interest_illustration.template.json"), w.ReportPipelines()));
        EXPECT_TRUE(text.contains(QStringLiteral("Hypothetical Future Value Illustration")));
        EXPECT_TRUE(text.contains(QStringLiteral("Calculated Account Value")));
        EXPECT_TRUE(text.contains(core::FormatCurr(QStringLiteral("$#,0.00;($#,0.00)"), w.Calc1().FutureValue))) << text.toStdString();
        const QString hyp = testsupport::PdfTextOf(
            testsupport::ShippedTemplatePdf(QStringLiteral("interest/interest_hypothetical.template.json"), w.ReportPipelines()));
        EXPECT_TRUE(hyp.contains(core::FormatFloat(QStringLiteral("$,0;-$,0"), hr.Values().FutureValue())));

        // A payout switches the frame's disclaimer and the report data's name.
        w.SetInput("TypeOfFund_ID", 1);
        EXPECT_EQ(hr.DataModuleName(), QStringLiteral("dmHypotheticalPayout"));
        EXPECT_TRUE(hr.Caption().contains(QStringLiteral("stream of hypothetical distributions")));
        EXPECT_TRUE(w.DataChanged());
        w.SaveClient();
        EXPECT_FALSE(w.DataChanged());
    }
    EXPECT_EQ(testsupport::QueryInt(*access, QStringLiteral("select TypeOfFund_ID from InterestCalcInfo")), 1);
    EXPECT_EQ(testsupport::QueryInt(*access, QStringLiteral("select cast(PresentValue as integer) from InterestCalcInfo")), 10000);
}

TEST_F(InterestWindowTest, AnAccumulationAndDistributionSolvesBothPhasesAndAFailedPayoutIsShown)
{
    TfrmChildInterest w(*master);
    bool show = false;
    w.LoadClient(show);
    w.SetInput("PresentValue", 100000.0);
    w.SetInput("InterestRate", 5.0);
    w.SetInput("NumberOfYears", 10.0);
    w.SetInput("InterestRateDist", 4.0);
    w.SetInput("NumberOfYearsDist", 20.0);
    w.SetInput("DepositsAYearDist", 12);
    w.SetInput("TypeOfFund_ID", 3);
    w.EnablePrinting(); // as the shell does once the window is up
    EXPECT_EQ(w.ReportType(), QStringLiteral("INTCALCAD"));
    EXPECT_FALSE(w.CalcFieldCombo()->isVisibleTo(&w));
    EXPECT_GT(w.DistCalc().DepValue.toDouble(), 900);
    EXPECT_TRUE(w.PrintAvailable());
    ASSERT_TRUE(w.PreparePrint());
    EXPECT_EQ(w.DataModule().Pipeline(QStringLiteral("plYearsDist"))->recordCount(), w.DistCalc().Years().Count());
    const QString text = testsupport::PdfTextOf(
        testsupport::ShippedTemplatePdf(QStringLiteral("interest/interest_accum_dist.template.json"), w.ReportPipelines()));
    EXPECT_TRUE(text.contains(QStringLiteral("Estimated Balance at Start of Distribution")));
    EXPECT_TRUE(text.contains(QStringLiteral("Calculated Distribution Amount")));

    // A payout that must end above its starting value cannot be solved.
    w.SetInput("FutureValueDist", 9000000.0);
    EXPECT_EQ(w.ErrorHeading()->text(), QStringLiteral("Error in Distribution Calculation"));
    EXPECT_FALSE(w.PrintAvailable());
}

TEST_F(InterestWindowTest, GridEditsRecalculateAndASecondAccountComparesThem)
{
    TfrmChildInterest w(*master);
    bool show = false;
    w.LoadClient(show);
    w.resize(1200, 800);
    w.show();
    w.SetInput("TypeOfFund_ID", 0);
    w.SetInput("Calculation_ID", static_cast<int>(TIntCalcCalculateInterestField::cifFutureValue));
    w.SetInput("PresentValue", 10000.0);
    w.SetInput("InterestRate", 5.0);
    w.SetInput("NumberOfYears", 10.0);
    w.SetInput("DepositsAYear", 12);
    w.SetInput("AmountOfDeposit", 100.0);
    QTableWidget* g = w.Grid();
    ASSERT_EQ(g->horizontalHeaderItem(1)->text(), QStringLiteral("Interest Rate"));
    EXPECT_FALSE(g->item(0, 1)->flags() & Qt::ItemIsEditable) << "the opening row";
    ASSERT_TRUE(g->item(3, 1)->flags() & Qt::ItemIsEditable);
    const Money before = w.Calc1().Years()[10].EndBalance();

    // Year 3's rate to 8 %, carried down: the account grows faster; the footnote says so.
    w.ResultTabs()->setCurrentIndex(1);
    w.CarryBox()->setChecked(true);
    g->item(3, 1)->setText(QStringLiteral("8"));
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(w.Calc1().Years()[10].ROR(), 8);
    EXPECT_GT(w.Calc1().Years()[10].EndBalance(), before);
    EXPECT_TRUE(w.Grid()->item(3, 1)->font().bold());
    EXPECT_TRUE(w.Footnote()->isVisibleTo(&w));
    EXPECT_TRUE(w.Footnote()->text().contains(QStringLiteral("caluclations above"))) << "the grid tab's wording";
    w.ResultTabs()->setCurrentIndex(2);
    EXPECT_TRUE(w.Footnote()->text().contains(QStringLiteral("included in the chart above")));
    EXPECT_FALSE(w.CarryBox()->isVisibleTo(&w)) << "carrying is a grid choice";
    w.ResultTabs()->setCurrentIndex(1);

    // Account 2 starts as a copy; the gain column is account 1 less account 2.
    w.ShowSecondAccount(true);
    ASSERT_TRUE(w.SecondAccountShown());
    g = w.Grid();
    ASSERT_EQ(g->columnCount(), 10);
    EXPECT_EQ(g->horizontalHeaderItem(9)->text(), QStringLiteral("Account  #1 Gain"));
    EXPECT_EQ(g->item(10, 9)->text(), QStringLiteral("$0.00"));
    g->item(2, 5)->setText(QStringLiteral("6")); // account 2's rate from year 2 on
    QCoreApplication::processEvents();
    const Money gain = w.Calc1().Years()[10].EndBalance() - w.Calc2().Years()[10].EndBalance();
    EXPECT_EQ(w.Grid()->item(10, 9)->text(), core::FormatCurr(QStringLiteral("$#,0.00;($#,0.00)"), gain));
    EXPECT_NE(gain, Money());

    // Save to File writes the rows.
    const QString file = QDir(QDir::tempPath()).filePath(QStringLiteral("interest_grid_%1.TXT").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(w.ExportGrid(w.Grid(), file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("Account  #1 Gain")));
    f.close();
    QFile::remove(file);

    // An area for series 1, then back to a line.
    w.SetSeriesArea(0, true);
    EXPECT_TRUE(qobject_cast<QAreaSeries*>(w.ShownSeries(0)));
    w.SetSeriesArea(0, false);
    EXPECT_FALSE(qobject_cast<QAreaSeries*>(w.ShownSeries(0)));

    // The calculate action drops account 2; accumulation & distribution marks where the payout starts.
    w.SetInput("InterestRateDist", 4.0);
    w.SetInput("NumberOfYearsDist", 20.0);
    w.SetInput("TypeOfFund_ID", 3);
    EXPECT_FALSE(w.SecondAccountShown());
    EXPECT_TRUE(w.DistributionMarker()->isVisible());
    EXPECT_EQ(w.DistributionMarker()->text(), QStringLiteral("Distributions"));
    if (const QString dir = qEnvironmentVariable("QARN_LOOK_DIR"); !dir.isEmpty()) {
        QCoreApplication::processEvents();
        w.grab().save(dir + QStringLiteral("/interest_ad.png"));
        w.ResultTabs()->setCurrentIndex(2);
        QCoreApplication::processEvents();
        w.grab().save(dir + QStringLiteral("/interest_ad_chart.png"));
    }
}

} // namespace
} // namespace qarn::calculators::interest
