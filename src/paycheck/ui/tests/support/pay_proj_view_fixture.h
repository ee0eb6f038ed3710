// The Account Projections view's tests: the window tests' client with projection inputs in the
// person's row (a 403(b) balance, rates of return, raises, a life expectancy by age), and the
// window opened on the view.
#pragma once

#include "paycheck/ui/pay_proj_view.h"
#include "support/paycheck_window_fixture.h"

#include <QApplication>

namespace qarn::paycheck::ui::windowtest {

class PayProjWindowTest : public PaycheckWindowTest {
protected:
    void SetUp() override
    {
        PaycheckWindowTest::SetUp();
        testsupport::Exec(*access, QStringLiteral("update PersonInfo set DCBalance = 40000, PayProjAccumROR = 6, PayProjPayoutROR = 4, "
                                                  "PayProjCOLA = 2, Raises = 3, LifeExpectMethod = 2, LifeExpectAge = 88"));
        master->LoadFile(master->ClientID());
    }
    // Runs the queued redraws.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    TfrmPaycheckProjections* open(TfrmPayCalc& w)
    {
        bool show = false;
        w.LoadClient(show);
        enterCurrentPaycheck(w);
        w.ShowProjections();
        TfrmPaycheckProjections* v = w.Projections();
        v->AfterCreate();
        settle();
        return v;
    }
};

} // namespace qarn::paycheck::ui::windowtest
