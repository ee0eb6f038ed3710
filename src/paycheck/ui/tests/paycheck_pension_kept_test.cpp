// The client's own pension contribution in the Paycheck window, where the employer file lets the
// adviser give one: what was typed stays when the same employer file is changed and saved while
// the window is open, and is stored; choosing another employer file takes that file's default.
#include "clients/employer_store.h"
#include "support/paycheck_window_fixture.h"
#include "testsupport/db/test_databases.h"

#include <QDoubleSpinBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace qarn::paycheck::ui {
namespace {

using namespace windowtest;
using core::TContribMethod;

class PaycheckPensionKeptTest : public PaycheckWindowTest {
protected:
    // The employer file asks the adviser for the client's pension by the given method.
    void askForThePension(int aEmployerID, TContribMethod aMethod, double aPercent, double aDollar)
    {
        clients::TEmployer e;
        clients::dmEmployer().LoadEmployer(aEmployerID, e);
        e.SetPensionContribMethod(aMethod);
        e.SetPensionValueOverride(true);
        e.SetPensionCalcPercentAfterSubSec125(false);
        e.SetPensionPlanPercent(aPercent);
        e.SetPensionPlanDollar(aDollar);
        clients::dmEmployer().SaveEmployer(e);
    }
    // The pension field the window shows, found by its caption.
    static QDoubleSpinBox* pensionField(TfrmPayCalc& w)
    {
        for (QLabel* l : w.InputFrame()->findChildren<QLabel*>())
            if (l->text() == QLatin1String("Pension") && l->buddy() && l->buddy()->isVisibleTo(w.InputFrame()))
                return qobject_cast<QDoubleSpinBox*>(l->buddy());
        return nullptr;
    }
    static double own(const TPaycheck& p, TContribMethod m)
    {
        return m == TContribMethod::cmPercent ? p.PensionPercent() : p.PensionDollar().toDouble();
    }
    static void choose(TfrmPayCalc& w, int aEmployerID)
    {
        QComboBox* box = w.InputFrame()->EmployerBox();
        box->setCurrentIndex(box->findData(aEmployerID));
        emit box->activated(box->currentIndex());
    }
};

TEST_F(PaycheckPensionKeptTest, TheTypedContributionStaysWhenTheEmployerFileIsSavedAndAnotherFileTakesItsDefault)
{
    struct Case {
        TContribMethod method;
        double byDefault, typed, otherDefault;
        Money typedPays; // a 3,000 paycheck
    } const cases[] = {
        {TContribMethod::cmPercent, 4, 6, 3, Money::fromUnits(180)},
        {TContribMethod::cmDollar, 25, 40, 30, Money::fromUnits(40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method));
        // Each case chooses files of its own, so that none is the client's file already.
        const int n = static_cast<int>(c.method);
        employerID = clients::dmEmployer().CreateNewEmployer(QStringLiteral("Springfield Schools %1").arg(n), employerID);
        askForThePension(employerID, c.method, 4, 25);
        const int otherID = clients::dmEmployer().CreateNewEmployer(QStringLiteral("Capital City Schools %1").arg(n), employerID);
        askForThePension(otherID, c.method, 3, 30);
        {
            TfrmPayCalc w(*master);
            bool show = false;
            w.LoadClient(show);
            enterCurrentPaycheck(w);
            QDoubleSpinBox* field = pensionField(w);
            ASSERT_NE(field, nullptr);
            EXPECT_DOUBLE_EQ(field->value(), c.byDefault);
            type(field, c.typed);
            EXPECT_EQ(pay(w, IT::pitCurrent).PensionDollarCalc(), c.typedPays);

            saveAnotherChangeOfTheEmployerFile(w);
            field = pensionField(w);
            ASSERT_NE(field, nullptr);
            EXPECT_DOUBLE_EQ(field->value(), c.typed);
            EXPECT_DOUBLE_EQ(own(pay(w, IT::pitCurrent), c.method), c.typed);
            EXPECT_EQ(pay(w, IT::pitCurrent).PensionDollarCalc(), c.typedPays);
            EXPECT_EQ(label(w, "Pension", C::pcsCurrent), money(c.typedPays));

            clients::SaveClientFile(*access, [&] {
                w.BeforeSave();
                master->SaveData();
            });
            w.ClearDataChangeFlag();
        }
        master->LoadFile(master->ClientID());
        TfrmPayCalc again(*master);
        bool show = false;
        again.LoadClient(show);
        QDoubleSpinBox* field = pensionField(again);
        ASSERT_NE(field, nullptr);
        EXPECT_DOUBLE_EQ(field->value(), c.typed);

        choose(again, otherID);
        field = pensionField(again);
        ASSERT_NE(field, nullptr);
        EXPECT_DOUBLE_EQ(field->value(), c.otherDefault);
        EXPECT_DOUBLE_EQ(own(pay(again, IT::pitCurrent), c.method), c.otherDefault);
    }
}

} // namespace
} // namespace qarn::paycheck::ui
