// The RMD calculator window on a real client database: it opens on the active client's row,
// recalculates when an input is left, and saves its row with the client.
#include "calculators/rmd/ui/rmd_calculator_window.h"

#include "calculators/rmd/rmd_data.h"
#include "clients/client_data_store.h"
#include "core/format.h"
#include "core/reporter.h"
#include "core/ui/banded_header.h"
#include "core/ui/help_context.h"
#include "core/ui/report_graphics.h"
#include "db/db_dataset.h"
#include "platform/report/data_pipeline.h"
#include "platform/report/report_pictures.h"
#include "testsupport/caption_ampersands.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/keyboard_walk.h"
#include "testsupport/report/shipped_template_pdf.h"
#include "testsupport/typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QXYSeries>

#include <gtest/gtest.h>

namespace qarn::calculators::rmd {
namespace {

class RMDWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::setReporter(&reporter);
        access = testsupport::OpenClientDatabase(
            QStringLiteral("%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        master = std::make_unique<clients::TdmMaster>(*access);
        ASSERT_TRUE(master->LoginAgent(false, false, {}, {}));
        master->LoadFile(0);
        testsupport::Exec(*access, QStringLiteral("update PersonInfo set DOB = '1950-03-01' where Client_Id = %1").arg(master->ClientID()));
    }
    // Loads the client and shows the window active, as the program does, so that focus moves.
    static void loadShown(TfrmRMDCalculator& w)
    {
        bool show = false;
        w.LoadClient(show);
        w.show();
        QApplication::setActiveWindow(&w);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        master.reset();
        access.reset();
        core::setReporter(nullptr);
    }
    QString cell(TfrmRMDCalculator& w, int row, const QString& header)
    {
        for (int c = 0; c < w.Grid()->columnCount(); ++c)
            if (w.Grid()->horizontalHeaderItem(c)->text() == header)
                return w.Grid()->item(row, c) ? w.Grid()->item(row, c)->text() : QString();
        return QStringLiteral("<no column %1>").arg(header);
    }
    QDoubleSpinBox* balanceEditor(TfrmRMDCalculator& w)
    {
        for (auto* e : w.findChildren<QDoubleSpinBox*>())
            if (e->maximum() == 999999999 && e->isEnabled() && e->value() == 0 && e->prefix() == QStringLiteral("$"))
                return e;
        return nullptr;
    }

    core::CollectingReporter reporter;
    std::unique_ptr<db::TDBAccess> access;
    std::unique_ptr<clients::TdmMaster> master;
    core::FixedClock clock = testsupport::ClockAt(2026, 6, 15);
};

TEST_F(RMDWindowTest, OpensOnTheClientsRowRecalculatesWhenAnInputIsLeftAndSavesWithTheClient)
{
    {
        TfrmRMDCalculator w(*master);
        bool show = false;
        w.LoadClient(show);
        EXPECT_TRUE(show);
        ASSERT_GE(w.Grid()->rowCount(), 1);
        EXPECT_EQ(cell(w, 0, QStringLiteral("Year")), QStringLiteral("2026"));
        EXPECT_EQ(cell(w, 0, QStringLiteral("Client's Age")), QStringLiteral("76"));
        // A new row of a client without a spouse names a beneficiary born in 1980 who is not the
        // spouse, so the owner's Uniform Lifetime divisor applies (23.7 at 76), not the joint one.
        EXPECT_EQ(cell(w, 0, QStringLiteral("RMD Factor")), QStringLiteral("23.7"));
        EXPECT_EQ(cell(w, 0, QStringLiteral("RMD")), QStringLiteral("$0"));
        // The computed life expectancy is written into its field.
        EXPECT_GT(w.DataModule().dsqRMD().FieldByName(QStringLiteral("LifeExpectancy")).AsFloat(), 5);

        w.DataModule().dsqRMD().Edit();
        w.DataModule().dsqRMD().FieldByName(QStringLiteral("ActValue")).SetAsFloat(100000);
        w.UpdateCalcs();
        ASSERT_GT(w.Grid()->rowCount(), 10);
        EXPECT_EQ(cell(w, 0, QStringLiteral("BOY Balance")), QStringLiteral("$100,000"));
        EXPECT_EQ(cell(w, 0, QStringLiteral("RMD")), QStringLiteral("$4,219"));
        EXPECT_TRUE(w.DataChanged());
        w.BeforeSave();
        w.SaveClient();
        EXPECT_FALSE(w.DataChanged());
    }
    EXPECT_EQ(testsupport::QueryInt(*access, QStringLiteral("select cast(ActValue as integer) from RMDInfo")), 100000);
    EXPECT_EQ(testsupport::QueryInt(*access, QStringLiteral("select count(*) from RMDInfo")), 1);

    TfrmRMDCalculator again(*master);
    bool show = false;
    again.LoadClient(show);
    EXPECT_EQ(cell(again, 0, QStringLiteral("RMD")), QStringLiteral("$4,219"));
    // Beneficiary columns follow the "Has Beneficiary" box (off for a new row of a client without
    // a spouse).
    EXPECT_TRUE(again.Grid()->isColumnHidden(2));
    for (QCheckBox* box : again.findChildren<QCheckBox*>())
        if (box->text() == QLatin1String("Has Beneficiary"))
            box->click();
    EXPECT_FALSE(again.Grid()->isColumnHidden(2));
}

// Opening the window and going through its fields without typing changes nothing: the program has
// nothing to ask about (the life expectancies it computes are no change of the adviser's), and
// the window shows the same values after the question would have been answered No.
TEST_F(RMDWindowTest, OpeningAndGoingThroughTheFieldsIsNoChange)
{
    TfrmRMDCalculator w(*master);
    loadShown(w);
    EXPECT_FALSE(w.DataChanged());
    auto shown = [&w] {
        QStringList texts;
        for (QAbstractSpinBox* e : w.findChildren<QAbstractSpinBox*>())
            if (e->isVisible())
                texts << e->text();
        return texts;
    };
    const QStringList before = shown();
    for (QWidget* field : testsupport::TabFields(&w)) {
        field->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    w.FinishEditing();
    EXPECT_FALSE(w.DataChanged());
    w.CancelDataChanges(); // the "No" of the question
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), before);
    EXPECT_FALSE(w.DataChanged());
    // Saved with the client, the computed life expectancy is stored.
    w.BeforeSave();
    w.SaveClient();
    EXPECT_GT(testsupport::QueryInt(*access, QStringLiteral("select cast(LifeExpectancy as integer) from RMDInfo")), 5);
}

// A deposit increase in dollars above the largest percent is cleared when the method becomes a
// percent: read as 1,254 % a year it grew the account out of every range and the window threw.
TEST_F(RMDWindowTest, ADollarIncreaseIsClearedWhenTheMethodBecomesAPercent)
{
    TfrmRMDCalculator w(*master);
    loadShown(w);
    QComboBox* method = nullptr;
    for (QComboBox* c : w.findChildren<QComboBox*>())
        if (c->findText(QStringLiteral("Annually by %")) >= 0)
            method = c;
    ASSERT_NE(method, nullptr);
    method->setCurrentIndex(method->findText(QStringLiteral("Annually by $")));
    QDoubleSpinBox* increase = nullptr;
    for (QDoubleSpinBox* e : w.findChildren<QDoubleSpinBox*>())
        if (e->maximum() == 9999.99)
            increase = e;
    ASSERT_NE(increase, nullptr);
    for (QDoubleSpinBox* deposit : w.findChildren<QDoubleSpinBox*>())
        if (deposit->isEnabled() && deposit->prefix() == QStringLiteral("$") && deposit != increase)
            deposit->setValue(1740);
    testsupport::TypeOver(increase, QStringLiteral("1254.25"));
    testsupport::PressKey(increase, Qt::Key_Tab);
    ASSERT_EQ(w.DataModule().dsqRMD().FieldByName(QStringLiteral("ActDepIncValue")).AsFloat(), 1254.25);
    EXPECT_NO_THROW(method->setCurrentIndex(method->findText(QStringLiteral("Annually by %"))));
    EXPECT_EQ(w.DataModule().dsqRMD().FieldByName(QStringLiteral("ActDepIncValue")).AsFloat(), 0);
    EXPECT_EQ(increase->value(), 0);
    EXPECT_EQ(increase->suffix(), QStringLiteral("%"));
}

// The configuration panel comes out with the focus on its choices and slides back when the focus goes elsewhere.
TEST_F(RMDWindowTest, TheConfigPanelHidesWhenTheFocusLeavesIt)
{
    TfrmRMDCalculator w(*master);
    loadShown(w);
    QToolButton* config = nullptr;
    for (auto* b : w.findChildren<QToolButton*>())
        if (b->text() == QStringLiteral("Config"))
            config = b;
    ASSERT_NE(config, nullptr);
    config->click();
    ASSERT_TRUE(w.ConfigPanel()->isVisible());
    EXPECT_TRUE(w.ConfigPanel()->isAncestorOf(QApplication::focusWidget()));
    w.Grid()->setFocus();
    EXPECT_FALSE(w.ConfigPanel()->isVisible());
}

// The year grid heads its columns with their bands, and its pop-up menu fits the columns.
// A retirement age typed past the editor's limits is refused with the range named, not clamped.
TEST_F(RMDWindowTest, AnOutOfRangeRetirementAgeIsRefusedWithAMessage)
{
    TfrmRMDCalculator w(*master);
    loadShown(w);
    QSpinBox* age = nullptr;
    for (auto* e : w.findChildren<QSpinBox*>())
        if (e->minimum() == 50 && e->maximum() == 75)
            age = e;
    ASSERT_NE(age, nullptr);
    const int before = age->value();
    reporter.clear();
    testsupport::TypeOver(age, QStringLiteral("95"));
    testsupport::PressKey(age, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_FALSE(reporter.messages().empty());
    EXPECT_TRUE(reporter.messages().back().text.contains(QStringLiteral("outside of the permitted range")));
    EXPECT_EQ(age->value(), before);
}

TEST_F(RMDWindowTest, TheYearGridHasItsBandsAndABestFitMenu)
{
    TfrmRMDCalculator w(*master);
    bool show = false;
    w.LoadClient(show);
    auto* header = dynamic_cast<core::ui::TBandedHeader*>(w.Grid()->horizontalHeader());
    ASSERT_NE(header, nullptr);
    const auto band = [&](const char* column) {
        for (int c = 0; c < w.Grid()->columnCount(); ++c)
            if (w.Grid()->horizontalHeaderItem(c)->text() == QLatin1String(column))
                return w.GridBandCaptions().value(w.GridBands().at(static_cast<std::size_t>(c)));
        return QString();
    };
    EXPECT_EQ(band("Year"), QStringLiteral("End-of-Year Values"));
    EXPECT_EQ(band("RMD Factor"), QStringLiteral("End-of-Year Values"));
    EXPECT_EQ(band("BOY Balance"), QStringLiteral("Account Values"));
    EXPECT_EQ(band("EOY Balance"), QStringLiteral("Account Values"));
    EXPECT_GT(header->sizeHint().height(), 2 * header->fontMetrics().height()) << "room for the band over the captions";

    ASSERT_EQ(w.GridMenu()->actions().size(), 1);
    EXPECT_EQ(w.GridMenu()->actions().at(0)->text(), QStringLiteral("Apply Best Fit"));
    w.Grid()->setColumnWidth(0, 5);
    w.GridMenu()->actions().at(0)->trigger();
    EXPECT_GT(w.Grid()->columnWidth(0), 5);
}

TEST_F(RMDWindowTest, PrintsTheInputsSummaryYearsAndChartWithTheModelsFigures)
{
    TfrmRMDCalculator w(*master);
    bool show = false;
    w.LoadClient(show);
    QDoubleSpinBox* balance = balanceEditor(w);
    ASSERT_NE(balance, nullptr);
    balance->setValue(250000);
    emit balance->editingFinished();
    for (QCheckBox* box : w.findChildren<QCheckBox*>())
        if (box->text() == QLatin1String("Has Beneficiary"))
            box->click();
    ASSERT_TRUE(w.PreparePrint());

    // Inputs: the groups' enabled items; the 1986 balance of a non-403(b) account and the
    // deposits past the RMD age are left out.
    TRMDPrompts& prompts = w.ReportData().Prompts();
    QStringList labels;
    for (int i = 0; i < prompts.Count(); ++i)
        labels << prompts.Items(i)->FPromptLabel;
    EXPECT_EQ(labels.first(), QStringLiteral("Client Data"));
    EXPECT_TRUE(labels.contains(QStringLiteral("Beneficiary Data")));
    EXPECT_TRUE(labels.contains(QStringLiteral("Balances as of 12/31/2025")));
    EXPECT_FALSE(labels.contains(QStringLiteral("Account Balance as of 12/31/1986")));
    EXPECT_FALSE(labels.contains(QStringLiteral("Deposit Value")));
    const int bal = labels.indexOf(QStringLiteral("Balances as of 12/31/2025"));
    EXPECT_EQ(prompts.Items(bal)->FPromptValue, QStringLiteral("$250,000"));
    EXPECT_EQ(prompts.Items(labels.indexOf(QStringLiteral("Has Beneficiary")))->FPromptValue, QStringLiteral("Yes"));
    // Summary rows: the remaining RMD is delivered through plRMDCalcs, not the quick rows.
    EXPECT_EQ(w.ReportData().QuickCalcs().Count(), 7);
    EXPECT_EQ(w.ReportData().Pipeline(QStringLiteral("plRMDQuickCalcs"))->recordCount(), 6);

    engine::TRMDAccount& a = w.RMDAccount();
    ASSERT_GT(a.YearCount(), 5);
    report::DataPipeline* years = w.ReportData().Pipeline(QStringLiteral("plRMDYears"));
    EXPECT_EQ(years->recordCount(), a.YearCount());
    EXPECT_EQ(years->fieldValue(QStringLiteral("Age")).toString(),
              QStringLiteral("%1/%2").arg(static_cast<int>(a.Year(0).ClientAge)).arg(static_cast<int>(a.Year(0).BeneAge)));

    QString name;
    EXPECT_EQ(w.GetEnableReport(QStringLiteral("rmd"), {}, name, {}), core::TQARNReportEnabled::treTrue);
    EXPECT_EQ(w.GetEnableReport(QStringLiteral("RMDX"), {}, name, {}), core::TQARNReportEnabled::treUnassigned);

    const QString money0 = core::FormatCurr(QStringLiteral("$#,0;($#,0)"), a.Year(0).StdRMD.RMD);
    const QString eoyLast = core::FormatCurr(QStringLiteral("$#,0;($#,0)"), a.Year(a.YearCount() - 1).StdRMD.EOYValue);
    const QString yearsText = testsupport::PdfTextOf(
        testsupport::ShippedTemplatePdf(QStringLiteral("rmd/rmd_years.template.json"), w.ReportPipelines()));
    EXPECT_TRUE(yearsText.contains(QStringLiteral("RMD Hypothetical Cash Flow Analysis")));
    EXPECT_TRUE(yearsText.contains(money0)) << money0.toStdString();
    EXPECT_TRUE(yearsText.contains(eoyLast)) << eoyLast.toStdString();

    const QString summaryText = testsupport::PdfTextOf(
        testsupport::ShippedTemplatePdf(QStringLiteral("rmd/rmd_summary.template.json"), w.ReportPipelines()));
    EXPECT_TRUE(summaryText.contains(QStringLiteral("$250,000")));
    EXPECT_TRUE(summaryText.contains(QStringLiteral("Total Required Minimum Distribution")));
    EXPECT_TRUE(summaryText.contains(core::Format(QStringLiteral("%.0m"), {a.Year(0).StdRMD.RMD})));
    EXPECT_TRUE(summaryText.contains(QStringLiteral("RMD Remaining this Year")));

    // The chart pictures are vectors, and drawing them leaves the chart as it was.
    const QByteArray picture = w.ReportData().Pipeline(QStringLiteral("plRMDPictures"))->pictureData(QStringLiteral("imgRMD_Dist"));
    EXPECT_TRUE(report::IsVectorPicture(picture));
    EXPECT_EQ(w.Chart()->legend()->alignment(), Qt::AlignBottom);
    int shown = 0;
    for (QAbstractSeries* s : w.Chart()->series())
        shown += s->isVisible() && (s->name() == QStringLiteral("Account Value") || s->name() == QStringLiteral("Annual Distribution"));
    EXPECT_EQ(shown, 2);
}

// The printed explanation names the age at which this client's RMDs start, as the report's own
// summary and years do: 72 before 1951, 73 for 1951-1959, 75 from 1960 (SECURE 2.0 Act, sec. 107).
TEST_F(RMDWindowTest, ThePrintedExplanationNamesTheClientsStartAge)
{
    const struct {
        const char* dob;
        int startAge;
    } cases[] = {{"1950-03-01", 72}, {"1955-08-20", 73}, {"1962-04-10", 75}};
    for (const auto& c : cases) {
        testsupport::Exec(*access, QStringLiteral("update PersonInfo set DOB = '%1' where Client_Id = %2")
                                       .arg(QString::fromLatin1(c.dob))
                                       .arg(master->ClientID()));
        master->LoadFile(master->ClientID());
        TfrmRMDCalculator w(*master);
        bool show = false;
        w.LoadClient(show);
        ASSERT_TRUE(w.PreparePrint());
        const QString text = w.ReportData().Pipeline(QStringLiteral("plRMDConfig"))->fieldValue(QStringLiteral("Descrip")).toString();
        EXPECT_TRUE(text.contains(QStringLiteral("reaches %1 years of age").arg(c.startAge))) << c.dob;
        EXPECT_TRUE(text.contains(QStringLiteral("from age %1 regardless").arg(c.startAge))) << c.dob;
        const QString printed = testsupport::PdfTextOf(
            testsupport::ShippedTemplatePdf(QStringLiteral("rmd/rmd_summary.template.json"), w.ReportPipelines()));
        EXPECT_TRUE(printed.simplified().contains(QStringLiteral("reaches %1 years of age").arg(c.startAge))) << c.dob;
    }
}

// A beneficiary other than the spouse thirty years younger than an owner who dies in 2027 takes
// yearly RMDs and empties the account in 2037, the tenth year after the death (IRC 401(a)(9)(H)):
// the grid, the chart and the printed years end there with nothing left.
TEST_F(RMDWindowTest, TheTenYearRuleShowsInTheGridChartAndPrint)
{
    TfrmRMDCalculator w(*master);
    bool show = false;
    w.LoadClient(show);
    db::TDBDataset& ds = w.DataModule().dsqRMD();
    ds.Edit();
    ds.FieldByName(QStringLiteral("ActValue")).SetAsFloat(100000);
    ds.FieldByName(QStringLiteral("LifeExpectancy")).SetAsFloat(1); // to the end of 2027
    ds.FieldByName(QStringLiteral("HasBene")).SetAsBoolean(true);
    ds.FieldByName(QStringLiteral("BenesDOB")).SetAsDateTime(core::EncodeDate(1980, 3, 1));
    w.RMDAccount().SetCalcClientsLifeExpect(false);
    w.UpdateCalcs();
    ASSERT_EQ(w.Grid()->rowCount(), 12);
    EXPECT_EQ(cell(w, 1, QStringLiteral("Year")), QStringLiteral("2027"));
    EXPECT_EQ(cell(w, 2, QStringLiteral("Client's Age")), QString());
    EXPECT_EQ(cell(w, 2, QStringLiteral("RMD Factor")), QStringLiteral("38.1")); // single life at 48, in 2028
    EXPECT_EQ(cell(w, 10, QStringLiteral("RMD Factor")), QStringLiteral("30.1"));
    EXPECT_EQ(cell(w, 11, QStringLiteral("Year")), QStringLiteral("2037"));
    EXPECT_EQ(cell(w, 11, QStringLiteral("EOY Balance")), QStringLiteral("$0"));
    EXPECT_NE(cell(w, 11, QStringLiteral("RMD")), QStringLiteral("$0"));
    for (QAbstractSeries* series : w.Chart()->series())
        if (series->name() == QStringLiteral("Account Value"))
            EXPECT_EQ(static_cast<QXYSeries*>(series)->count(), 12);
    ASSERT_TRUE(w.PreparePrint());
    const QString yearsText = testsupport::PdfTextOf(
        testsupport::ShippedTemplatePdf(QStringLiteral("rmd/rmd_years.template.json"), w.ReportPipelines()));
    EXPECT_TRUE(yearsText.contains(QStringLiteral("2037")));
    EXPECT_FALSE(yearsText.contains(QStringLiteral("2038")));
    if (const QString look = qEnvironmentVariable("QARN_LOOK_DIR"); !look.isEmpty()) {
        w.resize(1500, 900);
        w.show();
        QCoreApplication::processEvents();
        w.grab().save(look + QStringLiteral("/rmd_ten_year.png"));
        if (auto* pages = w.findChild<QTabWidget*>()) {
            pages->setCurrentIndex(1);
            QCoreApplication::processEvents();
            w.grab().save(look + QStringLiteral("/rmd_ten_year_chart.png"));
        }
        QFile pdf(look + QStringLiteral("/rmd_ten_year_years.pdf"));
        if (pdf.open(QIODevice::WriteOnly))
            pdf.write(testsupport::ShippedTemplatePdf(QStringLiteral("rmd/rmd_years.template.json"), w.ReportPipelines()));
    }
}

// A client without a spouse is not given a spouse as beneficiary: the calculator starts with
// "Beneficiary is Spouse" unticked, and so does not apply the spouse's rules to the years.
TEST_F(RMDWindowTest, AClientWithoutASpouseHasNoSpouseBeneficiary)
{
    ASSERT_FALSE(master->HasSpouse());
    TfrmRMDCalculator w(*master);
    bool show = false;
    w.LoadClient(show);
    EXPECT_FALSE(w.RMDAccount().BeneIsSpouse());
    EXPECT_FALSE(w.DataModule().dsqRMD().FieldByName(QStringLiteral("BeneIsSpouse")).AsBoolean());
    // Nor any beneficiary to begin with: the box starts unticked, the beneficiary's column hidden.
    EXPECT_FALSE(w.RMDAccount().HasBene());
    for (QCheckBox* box : w.findChildren<QCheckBox*>())
        if (box->text() == QLatin1String("Has Beneficiary"))
            EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(w.Grid()->isColumnHidden(2));
}

TEST_F(RMDWindowTest, TheClassAnswersForTheProgramList)
{
    const clients::TCalculateFormClass cls = RMDCalculatorClass();
    EXPECT_EQ(cls->ClassGetName(), QStringLiteral("Required Minimum Distribution"));
    EXPECT_EQ(cls->ClassGetShortName(), QStringLiteral("RMD"));
    EXPECT_EQ(cls->CalculatorOrder, 1100);
    EXPECT_EQ(cls->CalcType, core::TQARNCalcType::tctRMD);
    RegisterRMDCalculator();
    RegisterRMDCalculator();
    EXPECT_EQ(clients::CalculateFormClassList().IndexOf(cls), 0);
}

// F1 opens the window's own help topic.
TEST_F(RMDWindowTest, TheWindowHasItsHelpTopic)
{
    TfrmRMDCalculator w(*master);
    EXPECT_EQ(core::HelpContextOf(&w), 1141);
}

TEST_F(RMDWindowTest, CaptionsShowTheirAmpersands)
{
    TfrmRMDCalculator w(*master);
    EXPECT_EQ(testsupport::AmpersandsMeantAsText(&w), QStringList());
}

} // namespace
} // namespace qarn::calculators::rmd
