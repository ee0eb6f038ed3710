// The MAC window on a real client database: editing, saving and reopening; what the display
// shows by calculation type and year; the missing-income message; the result dialog; the unused
// 457 dialog; and the three reports printing the worksheet's figures.
#include "calculators/mac/ui/mac_window.h"

#include "calculators/mac/mea_annual_dollar_limit.h"
#include "calculators/mac/mea_info_row.h"
#include "calculators/mac/ui/mac_calculate_dialog.h"
#include "calculators/mac/ui/mac_unused457_dialog.h"
#include "clients/client_data_store.h"
#include "clients/sample_client.h"
#include "core/format.h"
#include "db/db_dataset.h"
#include "quickgap/ui/calc_years_dialog.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/grid_columns.h"
#include "testsupport/keyboard_walk.h"
#include "testsupport/modal_answerer.h"
#include "testsupport/report/shipped_template_pdf.h"
#include "testsupport/window/client_file.h"
#include "testsupport/window/window_report_pdf.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace qarn::calculators::mac {
namespace {

QString dollars(double v) { return core::Format(QStringLiteral("%.0m"), {v}); }

class MACWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db::TDBDataset& client = master->GetCSDataset(core::TClientSpouse::csClient);
        client.Edit();
        client.FieldByName(QStringLiteral("RetireAge")).SetAsInteger(65);
        client.FieldByName(QStringLiteral("RetireMonth")).SetAsInteger(6);
        client.FieldByName(QStringLiteral("DOB")).SetAsDateTime(core::EncodeDate(1962, 3, 1));
        client.FieldByName(QStringLiteral("AnnualIncome")).SetAsFloat(80000);
        client.FieldByName(QStringLiteral("DOE")).SetAsDateTime(core::EncodeDate(2000, 1, 1));
        client.Post();
    }
    std::unique_ptr<TfrmChildMEA> open()
    {
        auto w = std::make_unique<TfrmChildMEA>(*master);
        bool show = false;
        w->LoadClient(show);
        EXPECT_TRUE(show);
        w->resize(1000, 760);
        w->show();
        QCoreApplication::processEvents();
        return w;
    }
    static void chooseType(TfrmChildMEA& w, int type)
    {
        w.PlanTypes()->setCurrentIndex(type);
        emit w.PlanTypes()->activated(type);
    }
    void look(QWidget& widget, const QString& name)
    {
        if (const QString dir = qEnvironmentVariable("QARN_LOOK_DIR"); !dir.isEmpty())
            widget.grab().save(dir + QStringLiteral("/") + name);
    }

    testsupport::TestClientFile file;
    db::TDBAccess* access = &file.Access();
    clients::TdmMaster* master = &file.Master();
    core::FixedClock clock = testsupport::ClockAt(2026, 6, 1);
};

TEST_F(MACWindowTest, EditsAreStoredAndComeBackOnReopening)
{
    {
        auto w = open();
        EXPECT_EQ(w->CalcYear(), 2026);
        EXPECT_EQ(w->DerivedText(0), QStringLiteral("64 Years, 9 Months"));
        EXPECT_EQ(w->DerivedText(1), QStringLiteral("1 years"));
        EXPECT_EQ(w->DerivedText(2), QStringLiteral("2027"));
        w->TypeValue(QStringLiteral("EEThisYearOp403bPercent"), 10);
        EXPECT_DOUBLE_EQ(static_cast<QDoubleSpinBox*>(w->Editor(QStringLiteral("EEThisYearOp403bDollar")))->value(), 8000);
        chooseType(*w, 2);
        w->MatchedYes(true)->click();
        EXPECT_EQ(w->ERCaption(true, 0), QStringLiteral("% Matching"));
        EXPECT_EQ(w->ERCaption(true, 1), QStringLiteral("Max %"));
        w->TypeValue(QStringLiteral("EEThisYear457Dollar"), 6000);
        w->TypeValue(QStringLiteral("ER457Match"), 50);
        w->TypeValue(QStringLiteral("ER457MaxMatch"), 5);
        EXPECT_DOUBLE_EQ(w->Inputs().ERThisYear457().toDouble(), 3000) << "the lesser of 5 % of income and half the employee dollars";
        EXPECT_DOUBLE_EQ(w->Inputs().EEThisYear403b().toDouble(), 8000);
        w->TypeValue(QStringLiteral("The402gLimit"), 1500);
        w->PartTime()->click();
        w->TypeValue(QStringLiteral("PartTimeRate"), 75);
        EXPECT_TRUE(w->DataChanged());
        w->SaveClient();
        EXPECT_FALSE(w->DataChanged());
    }
    EXPECT_EQ(testsupport::QueryInt(*access, QStringLiteral("select count(*) from MEAInfo")), 1);
    auto again = open();
    EXPECT_DOUBLE_EQ(static_cast<QDoubleSpinBox*>(again->Editor(QStringLiteral("EEThisYearOp403bPercent")))->value(), 10);
    EXPECT_DOUBLE_EQ(static_cast<QDoubleSpinBox*>(again->Editor(QStringLiteral("ER457MaxMatch")))->value(), 5);
    EXPECT_DOUBLE_EQ(static_cast<QDoubleSpinBox*>(again->Editor(QStringLiteral("The402gLimit")))->value(), 1500);
    EXPECT_EQ(again->PlanTypes()->currentIndex(), 2);
    EXPECT_TRUE(again->MatchedYes(true)->isChecked());
    EXPECT_TRUE(again->PartTime()->isChecked());
    EXPECT_EQ(again->Inputs().WorkPercent(), 75);
    EXPECT_DOUBLE_EQ(again->Inputs().ERThisYear457().toDouble(), 3000);

    // Switching the plan back to unmatched empties both amounts.
    again->MatchedNo(true)->click();
    EXPECT_EQ(again->ERCaption(true, 0), QStringLiteral("Annual Dollar"));
    EXPECT_DOUBLE_EQ(again->Row().Float("ER457Match"), 0);
    EXPECT_DOUBLE_EQ(again->Row().Float("ER457MaxMatch"), 0);
}

// What the window works out into its row as it opens (an unmatched employer contribution from
// its percent of the income, here 5 % of 80,000) is no change: an untouched window asks nothing.
// One client, one retirement date: born in July 1966, retiring at 65 in June, the client's record
// (and Quick Gap) retires on 30 June 2032, the first June after the 65th birthday; MAC's retirement
// year and the years to it follow that date, not the year of the birthday (2031).
TEST_F(MACWindowTest, TheRetirementYearIsTheClientsRetirementDate)
{
    db::TDBDataset& client = master->GetCSDataset(core::TClientSpouse::csClient);
    client.Edit();
    client.FieldByName(QStringLiteral("DOB")).SetAsDateTime(core::EncodeDate(1966, 7, 15));
    client.Post();
    ASSERT_EQ(master->ClientRetireDate(), core::EncodeDate(2032, 6, 30));
    auto w = open();
    EXPECT_EQ(w->DerivedText(1), QStringLiteral("6 years"));
    EXPECT_EQ(w->DerivedText(2), QStringLiteral("2032"));
}

// The first start's sample client opens MAC on her pay, as Quick Gap and Social Security do.
TEST_F(MACWindowTest, TheSampleClientOpensOnHerPay)
{
    clients::CompleteSampleClient(*master);
    auto w = open();
    EXPECT_DOUBLE_EQ(static_cast<QDoubleSpinBox*>(w->Editor(QStringLiteral("AnnualIncome")))->value(), 78000);
}

TEST_F(MACWindowTest, OpeningTheWindowIsNoChange)
{
    {
        auto w = open();
        w->SaveClient();
    }
    testsupport::Exec(*access, QStringLiteral("update MEAInfo set ERIsOp403bMatched = 'No', EROp403bMaxMatch = 5, EROp403bMatch = 0"));
    auto again = open();
    EXPECT_DOUBLE_EQ(again->Row().Float("EROp403bMatch"), 4000);
    EXPECT_FALSE(again->DataChanged());
    again->TypeValue(QStringLiteral("The402gLimit"), 1500);
    EXPECT_TRUE(again->DataChanged());
}

TEST_F(MACWindowTest, TheDisplayFollowsTheCalculationTypeAndTheYear)
{
    auto w = open();
    EXPECT_TRUE(w->Pages()->isTabVisible(2));
    EXPECT_FALSE(w->Item(QStringLiteral("EE457DoubleUp"))->isVisible()) << "403(b) only";
    chooseType(*w, 1);
    EXPECT_FALSE(w->Pages()->isTabVisible(2)) << "no 402(g)(7) tab without a 403(b)";
    EXPECT_TRUE(w->Item(QStringLiteral("EE457DoubleUp"))->isVisible()) << "2026 is a double-up year";
    EXPECT_EQ(w->DerivedText(3), QStringLiteral("2024-2026"));
    w->Pages()->setCurrentIndex(3);
    EXPECT_FALSE(w->Item(QStringLiteral("EERow403bDollar"))->isVisible());
    EXPECT_TRUE(w->Item(QStringLiteral("EERow457Dollar"))->isVisible());
    w->SetCalcYear(2023);
    w->Pages()->setCurrentIndex(0);
    EXPECT_FALSE(w->Item(QStringLiteral("EE457DoubleUp"))->isVisible()) << "2023 is before the double-up years";
    look(*w, QStringLiteral("mac_window_457.png"));
}

TEST_F(MACWindowTest, AnEmploymentDateBeforeTheFifteenthBirthdayMovesToIt)
{
    auto w = open();
    w->Check(QStringLiteral("CalcYOS"))->click();
    ASSERT_FALSE(w->Item(QStringLiteral("DOE"))->isHidden());
    EXPECT_DOUBLE_EQ(w->Inputs().EndOfYearYOS(), 27) << "2000 through 2026";
    auto* doe = qobject_cast<QDateEdit*>(w->Editor(QStringLiteral("DOE")));
    ASSERT_NE(doe, nullptr);
    doe->setDate(QDate(1970, 5, 1));
    QString shown;
    bool guarded = false;
    {
        testsupport::ModalAnswerer answer([&shown, &guarded, &w](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown = box->windowTitle() + QStringLiteral(": ") + box->text();
                guarded = w->InOwnModalLoop();
                box->accept();
            }
        });
        emit doe->editingFinished();
        // The box waits until the editor's focus-out has run its course.
        EXPECT_TRUE(shown.isEmpty());
        for (int i = 0; i < 50 && shown.isEmpty(); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(shown, QStringLiteral("Employment Date Range Error: The Date of Employment (5/1/1970) is less than the minimum "
                                    "allowed. Date set to the minimum value."));
    // The box is the window's own loop: a program opened meanwhile, before which the window
    // gives way, closes it once the box is answered, not under it.
    EXPECT_TRUE(guarded);
    EXPECT_EQ(doe->date(), QDate(1977, 3, 1));
    EXPECT_EQ(master->GetCSDataset(core::TClientSpouse::csClient).FieldByName(QStringLiteral("DOE")).AsDateTime(),
              core::EncodeDate(1977, 3, 1));
}

TEST_F(MACWindowTest, TheYearsOfServiceDialogKeepsATieredSchedule)
{
    const int person = master->PersonID(core::TClientSpouse::csClient);
    const auto storedRows = [&](int aKind) {
        return testsupport::QueryInt(
            *access,
            QStringLiteral("select count(*) from EmploymentHistoryInfo where Person_Id=%1 and HistoryKind_Id=%2").arg(person).arg(aKind));
    };
    auto w = open();
    w->Check(QStringLiteral("CalcYOS"))->click();
    ASSERT_FALSE(w->Item(QStringLiteral("DOE"))->isHidden());
    EXPECT_DOUBLE_EQ(w->Inputs().EndOfYearYOS(), 27);
    QString title;
    {
        testsupport::ModalAnswerer answer([&](QWidget* modal) {
            auto* d = qobject_cast<quickgap::TfrmCalcYears*>(modal);
            if (!d || !title.isEmpty())
                return;
            title = d->windowTitle();
            EXPECT_FALSE(d->RowShown(QStringLiteral("# of Years of Service")));
            EXPECT_TRUE(d->RowShown(QStringLiteral("Initial Date of Employment with Current Employer")));
            EXPECT_EQ(d->Grid()->item(0, quickgap::TfrmCalcYears::colEnd)->text(), QStringLiteral("12/31/2026"));
            // Full time through 2009, half time from 2010.
            d->InsertRow(1);
            d->SetCell(0, quickgap::TfrmCalcYears::colEnd, QDate(2009, 12, 31));
            d->SetCell(1, quickgap::TfrmCalcYears::colStart, QDate(2010, 1, 1));
            d->SetCell(1, quickgap::TfrmCalcYears::colPercent, 50.0);
            EXPECT_EQ(d->FooterText(), QStringLiteral("18.5"));
            look(*d, QStringLiteral("mac_years_of_service.png"));
            d->OKButton()->click();
        });
        w->EditYearsOfService();
    }
    EXPECT_EQ(title, QStringLiteral("Calculate Years of Service"));
    EXPECT_EQ(storedRows(0), 2) << "employment history";
    EXPECT_EQ(storedRows(1), 2) << "plan-participation history";
    EXPECT_DOUBLE_EQ(w->Inputs().EndOfYearYOS(), 18.5);
    w->SaveClient();
    w.reset();

    w = open();
    EXPECT_EQ(w->StoredHistory().Count(), 2);
    EXPECT_DOUBLE_EQ(w->Inputs().EndOfYearYOS(), 18.5) << "the stored schedule counts after reopening";
    w->Pages()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    look(*w, QStringLiteral("mac_retirement_system_tiered.png"));
    ASSERT_TRUE(w->PreparePrint());
    const QString data = testsupport::PdfTextOf(testsupport::WindowReportPdf(*master, *w, QStringLiteral("1411"))).simplified();
    for (const QString& text : {QStringLiteral("Employment History"), QStringLiteral("1/1/2000"), QStringLiteral("12/31/2009"),
                                QStringLiteral("1/1/2010"), QStringLiteral("12/31/2026"), QStringLiteral("50%")})
        EXPECT_TRUE(data.contains(text)) << text.toStdString() << "\n" << data.toStdString();

    // A new date of employment asks whether the schedule still holds; No keeps it, Yes deletes it.
    auto* doe = qobject_cast<QDateEdit*>(w->Editor(QStringLiteral("DOE")));
    ASSERT_NE(doe, nullptr);
    for (const auto& [date, answerYes] : {std::pair{QDate(2001, 1, 1), false}, std::pair{QDate(2002, 1, 1), true}}) {
        QString asked;
        doe->setDate(date);
        {
            testsupport::ModalAnswerer answer([&, yes = answerYes](QWidget* modal) {
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    asked = box->text();
                    box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
                }
            });
            emit doe->editingFinished();
            EXPECT_TRUE(asked.isEmpty()) << "asked inside the editor's focus-out";
            for (int i = 0; i < 50 && asked.isEmpty(); ++i)
                QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        EXPECT_EQ(asked, QStringLiteral("Do you wish to delete the tiered employment schedule?"));
        EXPECT_EQ(storedRows(0), answerYes ? 0 : 2);
        EXPECT_EQ(storedRows(1), answerYes ? 0 : 2);
    }
    EXPECT_DOUBLE_EQ(w->Inputs().EndOfYearYOS(), 25) << "2002 through 2026 in full";
}

TEST_F(MACWindowTest, WithoutGrossIncomeNothingIsCalculated)
{
    auto w = open();
    w->TypeValue(QStringLiteral("AnnualIncome"), 0);
    QString shown;
    {
        testsupport::ModalAnswerer answer([&shown](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown = box->windowTitle() + QStringLiteral(": ") + box->text();
                box->accept();
            }
        });
        w->CalculateButton()->click();
        for (int i = 0; i < 50 && shown.isEmpty(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(shown, QStringLiteral("No Value for Gross Income: Unable to calculate MAC. A value for gross income must be entered."));
    EXPECT_EQ(w->DataError(), TMEADataError::mdeGrossIncome);
    EXPECT_EQ(w->ResultDialog(), nullptr);
}

TEST_F(MACWindowTest, TheResultDialogAndTheReportsShowTheWorksheetsFigures)
{
    auto w = open();
    chooseType(*w, 2);
    w->TypeValue(QStringLiteral("EEThisYearOp403bDollar"), 12000);
    w->TypeValue(QStringLiteral("EEThisYear457Dollar"), 9000);
    w->TypeValue(QStringLiteral("EETotalOp403b"), 40000);
    w->Check(QStringLiteral("EE457DoubleUp"))->click();
    w->TypeValue(QStringLiteral("Unused457Contrib"), 5000);
    QString values[8];
    bool shown457 = false;
    {
        testsupport::ModalAnswerer answer([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<TfrmMEACalculate*>(modal)) {
                for (int i = 0; i < 8; ++i)
                    values[i] = dialog->Value(i);
                shown457 = dialog->RowShown(7);
                look(*dialog, QStringLiteral("mac_result.png"));
                dialog->accept();
            }
        });
        w->CalculateButton()->click();
    }
    TdmMEA& calc = w->Calculation();
    EXPECT_EQ(values[0], QStringLiteral("$24,500"));
    EXPECT_EQ(values[4], dollars(calc.Four03b_MAC()));
    EXPECT_EQ(values[7], dollars(calc.Four57_MAC()));
    EXPECT_TRUE(shown457);
    EXPECT_DOUBLE_EQ(calc.Four57_MAC(), 24500 + 8000) << "64 at the end of 2026: the catch-up beats the double-up";

    ASSERT_TRUE(w->PreparePrint());
    struct Report {
        const char* id;
        std::vector<QString> figures;
    } reports[] = {
        {"1189",
         {QStringLiteral("403(b) Calculation Overview"), QStringLiteral("457 Calculation Overview"), dollars(calc.Four03b_MAC()),
          dollars(calc.Four57_MAC()), dollars(calc.Four03b_EENetAllowable()), QStringLiteral("Acknowledgement"),
          QStringLiteral("403(b) and/or governmental 457(b) plans")}},
        {"1190",
         {QStringLiteral("403(b) Account"), QStringLiteral("457(b) Account"), dollars(calc.Four03b_415cLimit()),
          QStringLiteral("Remaining 457(b) Maximum Allowable Contribution")}},
        {"1411",
         {QStringLiteral("Gross Annual Income"), QStringLiteral("$80,000"), QStringLiteral("Client's Date of Birth 3/1/1962"),
          QStringLiteral("457 Contribution History")}},
    };
    for (const Report& r : reports) {
        const QByteArray pdf = testsupport::WindowReportPdf(*master, *w, QString::fromLatin1(r.id));
        ASSERT_FALSE(pdf.isEmpty()) << r.id;
        const QString text = testsupport::PdfTextOf(pdf).simplified();
        for (const QString& figure : r.figures)
            EXPECT_TRUE(text.contains(figure)) << r.id << ": " << figure.toStdString() << "\n" << text.toStdString();
        if (const QString dir = qEnvironmentVariable("QARN_LOOK_DIR"); !dir.isEmpty()) {
            QFile out(dir + QStringLiteral("/mac_%1.pdf").arg(QString::fromLatin1(r.id)));
            if (out.open(QIODevice::WriteOnly))
                out.write(pdf);
        }
    }
    QString name = QStringLiteral("MAC Worksheet for %MACYear%");
    EXPECT_EQ(w->GetEnableReport(QStringLiteral("2002mac"), QString(), name, {}), core::TQARNReportEnabled::treTrue);
    EXPECT_EQ(name, QStringLiteral("MAC Worksheet for 2026"));
    EXPECT_EQ(w->GetEnableReport(QStringLiteral("RMD"), QString(), name, {}), core::TQARNReportEnabled::treUnassigned);
    for (int i = 0; i < 4; ++i) {
        w->Pages()->setCurrentIndex(i);
        QCoreApplication::processEvents();
        look(*w, QStringLiteral("mac_window_%1.png").arg(i));
    }
}

// Days after the limit tables end: the window opens on their last year, the adviser can pick the
// current year, and the window, the result dialog and the printed worksheet say which year's
// limits were used.
TEST_F(MACWindowTest, OnFifthJanuary2027TheWindowOpensCalculatesAndPrints)
{
    core::Clock::setFixed(core::EncodeDate(2027, 1, 5));
    auto w = open();
    EXPECT_EQ(w->CalcYear(), 2027) << "the current year, on the last table year's limits";
    const QString note = QStringLiteral("2026 limits used: 2027 limits are not in the tables");
    EXPECT_EQ(w->LimitsNoteText(), note);
    QString shown, dialogNote, value;
    {
        testsupport::ModalAnswerer answer([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<TfrmMEACalculate*>(modal)) {
                dialogNote = dialog->LimitsNote();
                value = dialog->Value(0);
                look(*dialog, QStringLiteral("mac_result_2027.png"));
                dialog->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown = box->windowTitle() + QStringLiteral(": ") + box->text();
                box->accept();
            }
        });
        w->CalculateButton()->click();
    }
    EXPECT_TRUE(shown.isEmpty()) << shown.toStdString();
    EXPECT_EQ(dialogNote, note);
    EXPECT_EQ(value, QStringLiteral("$24,500"));
    EXPECT_DOUBLE_EQ(w->Calculation().Four03b_MAC(), 24500 + 8000) << "65 at the end of 2027: the age-50 catch-up";
    look(*w, QStringLiteral("mac_window_2027.png"));
    ASSERT_TRUE(w->PreparePrint());
    for (const char* id : {"1189", "1190", "1411"}) {
        const QByteArray pdf = testsupport::WindowReportPdf(*master, *w, QString::fromLatin1(id));
        ASSERT_FALSE(pdf.isEmpty()) << id;
        const QString text = testsupport::PdfTextOf(pdf).simplified();
        EXPECT_TRUE(text.contains(note)) << id << "\n" << text.toStdString();
        if (const QString dir = qEnvironmentVariable("QARN_LOOK_DIR"); !dir.isEmpty()) {
            QFile out(dir + QStringLiteral("/mac_2027_%1.pdf").arg(QString::fromLatin1(id)));
            if (out.open(QIODevice::WriteOnly))
                out.write(pdf);
        }
    }
}

// Years after the tables: on 2 January 2031 a client born 1 March 1964 (retiring at 65, in 2029) is
// 67 years 9 months at the end of the year, past the ages 60 to 63, so only the age-50 catch-up of
// the last table year (2026: $8,000, IRC 414(v)(2)(B)(i) as indexed by IRS Notice 2025-67) applies;
// on the table year's own calendar he was 62 and got $11,250. No year is left until retirement.
TEST_F(MACWindowTest, AfterTheTablesTheCurrentYearAndItsAgesAreCalculated)
{
    core::Clock::setFixed(core::EncodeDate(2031, 1, 2));
    db::TDBDataset& client = master->GetCSDataset(core::TClientSpouse::csClient);
    client.Edit();
    client.FieldByName(QStringLiteral("DOB")).SetAsDateTime(core::EncodeDate(1964, 3, 1));
    client.Post();
    auto w = open();
    EXPECT_EQ(w->CalcYear(), 2031);
    EXPECT_EQ(w->LimitsNoteText(), QStringLiteral("2026 limits used: 2031 limits are not in the tables"));
    EXPECT_EQ(w->DerivedText(0), QStringLiteral("67 Years, 9 Months"));
    EXPECT_EQ(w->DerivedText(1), QStringLiteral("0 years (retirement passed)"));
    look(*w, QStringLiteral("mac_window_2031.png"));
    testsupport::ModalAnswerer answer([](QWidget* modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->accept();
    });
    w->CalculateButton()->click();
    EXPECT_DOUBLE_EQ(w->Calculation().Four03b_MAC(), 24500 + 8000);
    ASSERT_TRUE(w->PreparePrint());
    const QString text = testsupport::PdfTextOf(testsupport::WindowReportPdf(*master, *w, QStringLiteral("1189"))).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("2031"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Age 60 to 63"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("-1 years"))) << text.toStdString();
}

// Tab goes through every field of both dialogs in the order they show.
TEST_F(MACWindowTest, TheDialogsByKeyboard)
{
    TfrmMEAUnused457Contrib unused(nullptr, 1997, 2008);
    unused.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(testsupport::TabOrderReport(&unused), "") << "unused 457";
    auto w = open();
    chooseType(*w, 2);
    w->TypeValue(QStringLiteral("EEThisYearOp403bDollar"), 12000);
    std::string faults = "not shown";
    {
        testsupport::ModalAnswerer answer([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<TfrmMEACalculate*>(modal)) {
                faults = testsupport::TabOrderReport(dialog);
                dialog->accept();
            }
        });
        w->CalculateButton()->click();
    }
    EXPECT_EQ(faults, "") << "calculations";
}

TEST_F(MACWindowTest, TheUnused457DialogEditsTheHistory)
{
    {
        TfrmMEAUnused457Contrib dialog(nullptr, 2003, 2008);
        EXPECT_EQ(dialog.FirstYear()->minimum(), 1997);
        EXPECT_EQ(dialog.FirstYear()->maximum(), 2007);
        EXPECT_EQ(dialog.Grid()->rowCount(), 5) << "2003 to 2007";
        EXPECT_TRUE(dialog.Grid()->isColumnHidden(TfrmMEAUnused457Contrib::colComp));
        EXPECT_EQ(dialog.Grid()->minimumWidth(), 250);
        dialog.FirstYear()->setValue(1990);
        dialog.UpdateYearList();
        EXPECT_EQ(dialog.Start457Year(), 1997);
        EXPECT_EQ(dialog.Grid()->rowCount(), 11);
        EXPECT_FALSE(dialog.Grid()->isColumnHidden(TfrmMEAUnused457Contrib::colComp));
        EXPECT_EQ(dialog.Grid()->item(5, TfrmMEAUnused457Contrib::colComp)->text(), QStringLiteral("N/A")) << "2002";
        EXPECT_FALSE(dialog.SetCell(5, TfrmMEAUnused457Contrib::colComp, 1000));
        ASSERT_TRUE(dialog.SetCell(2, TfrmMEAUnused457Contrib::colComp, 20000)); // 1999: 25 % is $5,000
        ASSERT_TRUE(dialog.SetCell(2, TfrmMEAUnused457Contrib::colContrib, 3000));
        EXPECT_EQ(dialog.Grid()->item(2, TfrmMEAUnused457Contrib::colUnused)->text(), QStringLiteral("$2,000"));
        EXPECT_EQ(dialog.FooterText(), QStringLiteral("Total Unused: ") + core::FormatFloat(QStringLiteral("$,0"), dialog.TotalUnused()));
    }

    auto w = open();
    chooseType(*w, 1);
    {
        testsupport::ModalAnswerer answer([](QWidget* modal) {
            if (auto* dialog = qobject_cast<TfrmMEAUnused457Contrib*>(modal)) {
                dialog->FirstYear()->setValue(2023);
                dialog->UpdateYearList();
                dialog->SetCell(0, TfrmMEAUnused457Contrib::colContrib, 20000); // 2023: $22,500
                dialog->SetCell(1, TfrmMEAUnused457Contrib::colContrib, 23000); // 2024: $23,000
                dialog->accept();
            }
        });
        w->EditUnused457Contributions();
    }
    EXPECT_EQ(w->Row().Integer("START457YEAR"), 2023);
    EXPECT_DOUBLE_EQ(w->Row().Float("Unused457Contrib"), 2500 + 0 + 23500) << "2023, 2024 and the whole of 2025";
    EXPECT_EQ(w->Row().Blob("HISTORIC457CONTRIB"), QByteArray("Year2023=20000\r\nYear2024=23000\r\nYear2025=0\r\n"));
    EXPECT_DOUBLE_EQ(w->Inputs().Unused457Contribs().toDouble(), 26000);
}

// The unused 457 grid shows its captions and figures whole at the size it opens with, with or
// without the compensation column; the shown dialog, its spin in focus, is freed safely.
TEST_F(MACWindowTest, TheUnused457GridsColumnsAreWhole)
{
    for (int first : {2003, 1990}) {
        SCOPED_TRACE(first);
        TfrmMEAUnused457Contrib dialog(nullptr, first, 2008);
        dialog.UpdateYearList();
        dialog.show();
        QApplication::processEvents();
        EXPECT_EQ(testsupport::CutColumns(dialog.Grid()), "");
    }
}

} // namespace
} // namespace qarn::calculators::mac
