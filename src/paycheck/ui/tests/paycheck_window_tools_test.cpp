// The Paycheck window's tools against what the client's paycheck has: the net-taxable solver
// withholds as the employer file does, so it is offered only once the paycheck has one.
#include "support/paycheck_window_fixture.h"
#include "testsupport/answering_reporter.h"
#include "testsupport/db/test_databases.h"

#include <QAction>
#include <QComboBox>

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

} // namespace
} // namespace qarn::paycheck::ui
