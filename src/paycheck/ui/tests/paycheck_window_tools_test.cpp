// The Paycheck window's tools against what the client's paycheck has: the net-taxable solver
// withholds as the employer file does, so it is offered only once the paycheck has one; the
// summer pay dialog's amount refuses a typed value past its limit with the limit's message.
#include "paycheck/ui/paycheck_dialogs.h"
#include "support/paycheck_window_fixture.h"
#include "testsupport/answering_reporter.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/typing.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>

#include <gtest/gtest.h>

namespace qarn::paycheck::ui {
namespace {

using namespace windowtest;

TEST_F(PaycheckWindowTest, TheNetTaxableSolverIsOfferedOnlyWithAnEmployerFile)
{
    {
        TfrmPayCalc first(*master);
        bool show = false;
        first.LoadClient(show); // makes the paycheck row
    }
    testsupport::Exec(*access, QStringLiteral("update PaycheckInfo set Employer_Id = null"));
    master->LoadFile(master->ClientID());
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    ASSERT_EQ(pay(w, IT::pitCurrent).Employer(), nullptr);
    EXPECT_FALSE(w.NetTaxableSolverAction()->isEnabled());

    testsupport::AnsweringReporter asking(false);
    core::setReporter(&asking);
    QComboBox* employer = w.InputFrame()->EmployerBox();
    employer->setCurrentIndex(employer->findData(employerID));
    emit employer->activated(employer->currentIndex());
    core::setReporter(&reporter);
    ASSERT_NE(pay(w, IT::pitCurrent).Employer(), nullptr);
    EXPECT_TRUE(w.NetTaxableSolverAction()->isEnabled()) << "also while the pay is still 0";
}

// Typed past the percent limit, the amount is refused with the limit's message and keeps what it
// had, instead of dropping the digit that went past the limit (75 becoming 7).
TEST(SummerPayDialog, AnAmountPastTheLimitGivesTheLimitsMessageAndKeepsItsValue)
{
    core::CollectingReporter reports;
    core::setReporter(&reports);
    TfrmSummerPay d(nullptr);
    clients::TSummerPay sp;
    sp.SetActive(true);
    sp.SetMethod(core::TSummerPaySubtractMethod::spsmPercent);
    sp.SetSubtractValue(10);
    d.SetValues(sp);
    d.show();
    QApplication::setActiveWindow(&d);
    const char* const refused =
        "The value entered (\"75.0000%\") is outside of the permitted range (between 0.0000% and 50.0000%). The value has been "
        "reset to previous value.";
    struct Case {
        const char* typed;
        Qt::Key leaving;
        double kept;
        const char* message;
    } cases[] = {{"75", Qt::Key_Tab, 10, refused}, {"75", Qt::Key_Return, 10, refused}, {"45", Qt::Key_Tab, 45, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        reports.clear();
        testsupport::TypeOver(d.AmountBox(), QString::fromLatin1(c.typed));
        testsupport::PressKey(d.AmountBox(), c.leaving);
        QApplication::processEvents();
        const auto said = reports.messages();
        EXPECT_EQ(said.empty() ? std::string() : said.back().text.toStdString(), c.message);
        EXPECT_DOUBLE_EQ(d.AmountBox()->value(), c.kept);
        EXPECT_TRUE(d.isVisible()) << "a refused entry does not close the dialog";
    }
    core::setReporter(nullptr);
}

} // namespace
} // namespace qarn::paycheck::ui
