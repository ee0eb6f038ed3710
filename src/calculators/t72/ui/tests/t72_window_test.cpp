// The 72(t) window on a real client database: the amount to distribute follows the account
// value, the direction switches the editors and the header, the rate request fills the rate,
// the pages follow the rate table, and the report prints the calculation's figures.
#include "calculators/t72/ui/t72_window.h"

#include "calculators/t72/seventy2t_setup.h"
#include "calculators/t72/t72_data.h"
#include "calculators/t72/ui/t72_calc_pages.h"
#include "calculators/t72/ui/t72_setup_page.h"
#include "clients/client_data_store.h"
#include "core/format.h"
#include "core/reporter.h"
#include "db/db_dataset.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/modal_answerer.h"
#include "testsupport/report/shipped_template_pdf.h"
#include "testsupport/window/client_file.h"
#include "testsupport/window/window_report_pdf.h"

#include <QAbstractButton>
#include <QChartView>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineSeries>
#include <QMessageBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qarn::calculators::t72 {
namespace {

class FakeRates : public I72tRateService {
public:
    bool GetRateList(DateTime, std::vector<T72RateRecord>& aRates, QString& aError) override
    {
        ++calls;
        aRates = records;
        aError = error;
        return error.isEmpty();
    }
    std::vector<T72RateRecord> records;
    QString error;
    int calls = 0;
};

class T72WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::Exec(*access, QStringLiteral("update PersonInfo set DOB = '1970-06-15' where Client_Id = %1").arg(master->ClientID()));
        keptRates = Seventy2tSetup().Rates;
    }
    void TearDown() override { Seventy2tSetup().Rates = keptRates; }
    std::unique_ptr<TfrmChild72t> open()
    {
        auto w = std::make_unique<TfrmChild72t>(*master);
        w->SetRateService(&service);
        bool show = false;
        w->LoadClient(show);
        EXPECT_TRUE(show);
        return w;
    }
    static void type(QDoubleSpinBox* e, double v)
    {
        e->setValue(v);
        emit e->editingFinished();
    }

    testsupport::TestClientFile file;
    core::CollectingReporter& reporter = file.Messages();
    db::TDBAccess* access = &file.Access();
    clients::TdmMaster* master = &file.Master();
    core::FixedClock clock = testsupport::ClockAt(2026, 12, 10);
    FakeRates service;
    T72Rates keptRates;
};

TEST_F(T72WindowTest, TheDistributionFollowsTheAccountValueAndTheDirectionSwitchesTheEditors)
{
    auto w = open();
    type(w->ActValueEditor(), 250000);
    EXPECT_DOUBLE_EQ(w->DistributionEditor()->value(), 250000);
    type(w->DistributionEditor(), 100000);
    EXPECT_DOUBLE_EQ(w->DataModule().dsq72t().FieldByName(QStringLiteral("ActValue")).AsFloat(), 250000);
    type(w->RateEditor(), 5);
    w->RefreshResults();
    TSeventy2Calc& c = w->Calculation();
    EXPECT_EQ(w->ResultText(4), core::FormatFloat(QStringLiteral("$#,0.00"), c.DistAmortized().toDouble()));
    EXPECT_GT(c.DistAmortized().toDouble(), 0);
    EXPECT_TRUE(w->ResultText(2).contains(QStringLiteral("Required Annual Distributions")));

    w->show();
    w->BalanceMethod()->click();
    EXPECT_FALSE(w->ActValueEditor()->isVisible());
    EXPECT_FALSE(w->DistributionEditor()->isVisible());
    EXPECT_TRUE(w->IncomeEditor()->isVisible());
    EXPECT_TRUE(w->ResultText(2).contains(QStringLiteral("Required Balance for Income")));
    EXPECT_EQ(w->DataModule().CalcMethod(), T72tCalcMethod::s2tcmCalcBalance);
    w->SaveClient();
    EXPECT_EQ(testsupport::QueryInt(*access, QStringLiteral("select CalcMethod_ID from Seventy2tInfo")), 1);
}

TEST_F(T72WindowTest, TheRateRequestUsesTheTableDownloadsOnceAndReportsAMissingMonth)
{
    Seventy2tSetup().Rates.Clear();
    Seventy2tSetup().UseRateFloor = false; // the plain rule; the floor has its own test
    struct FloorBack {
        ~FloorBack() { Seventy2tSetup().UseRateFloor = true; }
    } floorBack;
    auto w = open();
    ASSERT_EQ(w->CalcPages().size(), 2u);
    EXPECT_EQ(w->Pages()->tabText(0), QStringLiteral("Chart"));
    EXPECT_EQ(w->Pages()->tabText(1), QStringLiteral("Historical Rates"));
    EXPECT_FALSE(w->Pages()->isTabEnabled(1)) << "no stored rate";

    service.records = {{1, core::EncodeDate(2026, 10, 1), 4.62, QStringLiteral("October 2026")},
                       {2, core::EncodeDate(2026, 11, 1), 4.4, QStringLiteral("November 2026")}};
    w->RequestCurrentRate();
    EXPECT_EQ(service.calls, 1);
    EXPECT_DOUBLE_EQ(w->RateEditor()->value(), 4.62) << "the higher of the two months before this one";
    w->RefreshResults();
    EXPECT_TRUE(w->Pages()->isTabEnabled(1));
    auto* history = static_cast<Tframe72tRateHistory*>(w->CalcPages()[1]);
    EXPECT_EQ(static_cast<QLineSeries*>(history->Chart()->chart()->series().value(0))->count(), 2);

    EXPECT_TRUE(w->RateNoteText().isEmpty());

    // A month the service does not have either: not found, and no older month stands in (its
    // rate may exceed what the rule allows now); the message says how to load a rate file.
    auto answered = [&](const std::function<void()>& aRequest) {
        QString shown;
        testsupport::ModalAnswerer answer([&shown](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown = box->windowTitle() + QStringLiteral(": ") + box->text() + QStringLiteral(" | ") + box->informativeText();
                box->accept();
            }
        });
        aRequest();
        return shown;
    };
    Seventy2tSetup().Rates.Clear();
    service.records = {{2, core::EncodeDate(2026, 11, 1), 4.4, QStringLiteral("November 2026")}};
    QString shown = answered([&] { w->RequestCurrentRate(); });
    EXPECT_EQ(service.calls, 2);
    EXPECT_DOUBLE_EQ(w->RateEditor()->value(), 4.62) << "the rate stays";
    EXPECT_EQ(shown, QStringLiteral("Rate not Found: Rate for December, 2026 not found. | ") + RateFileHint());

    // Nothing at all to go by: the same message, and the rate stays.
    Seventy2tSetup().Rates.Clear();
    service.records.clear();
    shown = answered([&] { w->RequestCurrentRate(); });
    EXPECT_EQ(service.calls, 3);
    EXPECT_DOUBLE_EQ(w->RateEditor()->value(), 4.62);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Rate not Found: Rate for December, 2026 not found.")));

    service.error = QStringLiteral("The rate service is not available.");
    shown = answered([&] { w->RequestCurrentRate(); });
    ASSERT_FALSE(reporter.messages().empty());
    EXPECT_EQ(reporter.messages().back().text, service.error);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Rate not Found: Rate for December, 2026 not found.")));
    EXPECT_EQ(Seventy2tSetup().Rates.Count(), 0) << "a failed download leaves the table";
}

// On 5 January 2027 the shipped table (it ends with March 2025) and no rate service: no rate of an
// older month stands in (it may exceed 120 % of the mid-term rate of the two months before), the
// message says the rate is not found and how to load a rate file, and with the floor option (on
// by default) offers the 5 % of Notice 2022-6; a newer rate file then gives the plain rule again.
TEST_F(T72WindowTest, PastTheTableTheRateIsNotFoundTheFloorIsOfferedAndANewerRateFileCanBeLoaded)
{
    core::Clock::setFixed(core::EncodeDate(2027, 1, 5));
    Seventy2tSetup().Rates.LoadSeed();
    service.error = QStringLiteral("The rate service is not available.");
    struct FloorBack {
        ~FloorBack() { Seventy2tSetup().UseRateFloor = true; }
    } floorBack;
    auto w = open();
    type(w->ActValueEditor(), 250000);
    type(w->RateEditor(), 4.1);
    const QString look = qEnvironmentVariable("QARN_LOOK_DIR");
    auto request = [&](bool aUseFloor) {
        QString shown;
        testsupport::ModalAnswerer answer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return;
            shown = box->text() + QStringLiteral(" | ") + box->informativeText();
            QAbstractButton* use = nullptr;
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QStringLiteral("Use 5%"))
                    use = b;
            if (!look.isEmpty() && use)
                box->grab().save(look + QStringLiteral("/t72_rate_not_found.png"));
            if (aUseFloor && use)
                use->click();
            else
                box->reject();
        });
        w->RequestCurrentRate();
        return shown;
    };
    const QString offered = request(false);
    EXPECT_TRUE(offered.startsWith(QStringLiteral("Rate for January, 2027 not found. | ") + RateFileHint())) << offered.toStdString();
    EXPECT_TRUE(offered.endsWith(FloorOfferText())) << offered.toStdString();
    EXPECT_DOUBLE_EQ(w->RateEditor()->value(), 4.1) << "declined: the rate stays";
    request(true);
    EXPECT_DOUBLE_EQ(w->RateEditor()->value(), 5.0);
    EXPECT_EQ(w->RateNoteText(),
              QStringLiteral("5% rate floor of IRS Notice 2022-6 used: no rate for November 2026 and December 2026 in the rate table"));
    w->RefreshResults();
    EXPECT_GT(w->Calculation().DistAmortized().toDouble(), 0);

    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("rates.txt")), bad = dir.filePath(QStringLiteral("bad.txt"));
    for (const auto& [name, text] :
         {std::pair{good, QByteArray("2026 11 4.38\n2026 12 4.21\n")}, std::pair{bad, QByteArray("2026 11 4.38\n2026 12 four\n")}}) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    Tfrm72tSetup page;
    page.LoadSettings();
    EXPECT_TRUE(page.UseRateFloor()->isChecked()) << "the floor is the default";
    QString shown;
    {
        testsupport::ModalAnswerer answer([&shown](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown = box->windowTitle() + QStringLiteral(": ") + box->text();
                box->accept();
            }
        });
        EXPECT_FALSE(page.LoadRateFile(bad));
        EXPECT_EQ(shown, QStringLiteral("Rate File Error: Line 2 of the rate file bad.txt was not loaded because it is not a year, a "
                                        "month and a rate: \"2026 12 four\". No rates were loaded."));
        EXPECT_TRUE(page.LoadRateFile(good));
    }
    EXPECT_TRUE(page.TableText().endsWith(QStringLiteral("and December 2026."))) << page.TableText().toStdString();
    if (!look.isEmpty()) {
        page.resize(700, 300);
        page.grab().save(look + QStringLiteral("/t72_setup_page.png"));
        w->resize(1100, 700);
        w->show();
        QCoreApplication::processEvents();
        w->grab().save(look + QStringLiteral("/t72_window_2027.png"));
    }
    w->RequestCurrentRate();
    EXPECT_DOUBLE_EQ(w->RateEditor()->value(), 5.0) << "4.38 is below the floor";
    EXPECT_EQ(w->RateNoteText(), QStringLiteral("5% rate floor of IRS Notice 2022-6 used"));
    page.UseRateFloor()->setChecked(false);
    page.SaveSettings();
    w->RequestCurrentRate();
    EXPECT_DOUBLE_EQ(w->RateEditor()->value(), 4.38);
    EXPECT_TRUE(w->RateNoteText().isEmpty());
}

TEST_F(T72WindowTest, TheReportPrintsTheCalculationsFigures)
{
    auto w = open();
    type(w->ActValueEditor(), 250000);
    type(w->RateEditor(), 5);
    ASSERT_TRUE(w->PreparePrint());

    const QByteArray pdf = testsupport::WindowReportPdf(*master, *w, QStringLiteral("1152"));
    ASSERT_FALSE(pdf.isEmpty());
    const QString text = testsupport::PdfTextOf(pdf);
    TSeventy2Calc& c = w->Calculation();
    for (const QString& figure : {core::CurrToStrCurrency(c.DistAmortized()), core::CurrToStrCurrency(c.DistAnnuitized()),
                                  core::CurrToStrCurrency(c.DistByLifeExpect()), QStringLiteral("$250,000"), QStringLiteral("6/15/1970"),
                                  QStringLiteral("Divided by Life Expectancy"), QStringLiteral("Amortized")})
        EXPECT_TRUE(text.contains(figure)) << figure.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("..."))) << "the chart's labels print whole\n" << text.toStdString();
    // Since Notice 2022-6 a rate up to 5 % is reasonable whatever the mid-term rate is.
    for (const QString& rule : {QStringLiteral("may not exceed the greater of 5% and 120% of the federal mid-term rate"),
                                QStringLiteral("is limited to the greater of 5% and 120% of the mid-term Adjusted Federal Rate")})
        EXPECT_TRUE(text.simplified().contains(rule)) << rule.toStdString() << "\n" << text.toStdString();
    if (const QString dir = qEnvironmentVariable("QARN_LOOK_DIR"); !dir.isEmpty()) {
        QFile out(dir + QStringLiteral("/t72.pdf"));
        if (out.open(QIODevice::WriteOnly))
            out.write(pdf);
        w->resize(1100, 760);
        w->show();
        QCoreApplication::processEvents();
        w->grab().save(dir + QStringLiteral("/t72_window.png"));
    }
}

} // namespace
} // namespace qarn::calculators::t72
