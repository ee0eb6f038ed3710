// The comparison in the 1040 analysis's mode: Current and one proposed column with the whole-
// and partial-year scenarios, the Client and Spouse buttons while the spouse has a paycheck, and
// the Reset of the proposed column.
#include "support/paycheck_window_fixture.h"

#include <QToolButton>

namespace qarn::paycheck::ui {
namespace {

using namespace windowtest;

TEST_F(PaycheckWindowTest, ComparisonFor1040ShowsOneProposalAndSwitchesPersons)
{
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    enterCurrentPaycheck(w);
    TframePayCalcs f(nullptr, w.PayCalc(), TPaycheckIllFor::pif1040);
    f.SetActivePerson(TClientSpouse::csClient);
    EXPECT_TRUE(f.ColumnVisible(TPaycheckCalcColumn::pcsProposed1));
    EXPECT_FALSE(f.ColumnVisible(TPaycheckCalcColumn::pcsProposed2));
    EXPECT_EQ(f.ScenarioCombo(TPaycheckCalcColumn::pcsProposed1)->count(), 5);
    EXPECT_FALSE(f.PersonButton(TClientSpouse::csClient)->isVisibleTo(&f));
    EXPECT_TRUE(f.ActivePaycheckReset()->isVisibleTo(&f));
    EXPECT_EQ(f.ActivePaycheckReset()->toolTip(), "Reset values in active paycheck");

    // The Reset copies Current into the proposal; not offered while it shows Quick Max.
    f.SetProp1Scenario(IT::pitProposed1);
    f.ReloadEditors();
    TPaycheck& proposal = pay(w, IT::pitProposed1);
    proposal.SetIncome(Money::fromDouble(3500));
    ASSERT_TRUE(f.ActivePaycheckReset()->isEnabled());
    f.ActivePaycheckReset()->click();
    EXPECT_EQ(proposal.Income(), pay(w, IT::pitCurrent).Income());
    f.SetProp1Scenario(IT::pitMaximum);
    f.ReloadEditors();
    EXPECT_FALSE(f.ActivePaycheckReset()->isEnabled());
    f.SetProp1Scenario(IT::pitProposed1);
    f.ReloadEditors();
    f.SetAllControlsDisabled(true);
    EXPECT_FALSE(f.ActivePaycheckReset()->isEnabled());
    EXPECT_FALSE(f.PersonButton(TClientSpouse::csClient)->isEnabled());
    f.SetAllControlsDisabled(false);
    EXPECT_TRUE(f.ActivePaycheckReset()->isEnabled());

    // With a spouse paycheck the buttons choose whose paychecks show.
    w.PayCalc().SetHasSpousePaycheck(true);
    w.PayCalc().AssignNewEmployerFile(TClientSpouse::csSpouse, employerID);
    w.PayCalc().Paycheck(TClientSpouse::csSpouse, IT::pitProposed1).SetIncome(Money::fromDouble(2200));
    f.SetHasSpousePaycheck(true);
    EXPECT_TRUE(f.PersonButton(TClientSpouse::csSpouse)->isVisibleTo(&f));
    f.PersonButton(TClientSpouse::csSpouse)->click();
    EXPECT_EQ(f.ActivePerson(), TClientSpouse::csSpouse);
    EXPECT_DOUBLE_EQ(static_cast<QDoubleSpinBox*>(f.Row(QStringLiteral("Income"))->Editors[1])->value(), 2200);
    f.SetActivePerson(TClientSpouse::csClient);
    EXPECT_TRUE(f.PersonButton(TClientSpouse::csClient)->isChecked());
    f.PersonButton(TClientSpouse::csSpouse)->click();
    f.SetHasSpousePaycheck(false);
    EXPECT_EQ(f.ActivePerson(), TClientSpouse::csClient);

    // The Paycheck window's own frame has neither.
    EXPECT_FALSE(w.ComparisonFrame()->ActivePaycheckReset()->isVisibleTo(w.ComparisonFrame()));
    EXPECT_FALSE(w.ComparisonFrame()->PersonButton(TClientSpouse::csSpouse)->isVisibleTo(w.ComparisonFrame()));
}

} // namespace
} // namespace qarn::paycheck::ui

namespace qarn::paycheck::ui {
namespace {

using namespace windowtest;

// On 5 January 2027, past the 2026 tax tables: the paycheck is worked out and both taxes say
// which year's table they were worked from.
TEST_F(PaycheckWindowTest, PastTheTablesYearTheTaxesNameTheirTable)
{
    core::Clock::setFixed(core::EncodeDate(2027, 1, 5));
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    enterCurrentPaycheck(w);
    TframePayCalcs f(nullptr, w.PayCalc(), TPaycheckIllFor::pifPaycheck);
    f.SetActivePerson(TClientSpouse::csClient);
    f.UpdateVisiblePrompts();
    EXPECT_GT(pay(w, IT::pitCurrent).FedTaxCalc(), Money());
    EXPECT_EQ(f.Row(QStringLiteral("FedTax"))->Caption->text(), QStringLiteral("Federal Taxation (2026 table)"));
    EXPECT_TRUE(f.Row(QStringLiteral("StateTax"))->Caption->text().endsWith(QStringLiteral("(2026 table)")))
        << f.Row(QStringLiteral("StateTax"))->Caption->text().toStdString();
}

} // namespace
} // namespace qarn::paycheck::ui

namespace qarn::paycheck::ui {
namespace {

using namespace windowtest;

// The itemising buttons beside the Section 125 and after-tax editors show only with their editor:
// not for a column that is not shown, nor while Proposed 1 shows labels.
TEST_F(PaycheckWindowTest, ItemisingButtonsShowOnlyWithTheirEditor)
{
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    enterCurrentPaycheck(w);
    auto itemsShown = [](const TframePayCalcs& aFrame, int aColumn) {
        int shown = 0;
        for (const QToolButton* b : aFrame.findChildren<QToolButton*>())
            if (b->property("itemsOf").isValid() && b->property("column").toInt() == aColumn && b->isVisibleTo(&aFrame))
                ++shown;
        return shown;
    };
    TframePayCalcs f1040(nullptr, w.PayCalc(), TPaycheckIllFor::pif1040);
    f1040.SetActivePerson(TClientSpouse::csClient);
    f1040.SetProp1Scenario(IT::pitProposed1);
    f1040.UpdateVisiblePrompts();
    EXPECT_EQ(itemsShown(f1040, 1), 2);
    EXPECT_EQ(itemsShown(f1040, 2), 0); // the 1040 shows no Proposed 2

    TframePayCalcs* f = w.ComparisonFrame();
    EXPECT_EQ(itemsShown(*f, 2), 2);
    f->SetColumnVisible(C::pcsProposed2, false);
    f->UpdateVisiblePrompts();
    EXPECT_EQ(itemsShown(*f, 2), 0);
    f->SetProp1Scenario(IT::pitMaximum);
    f->UpdateVisiblePrompts();
    EXPECT_EQ(itemsShown(*f, 1), 0); // Quick Max is worked out, not typed
}

} // namespace
} // namespace qarn::paycheck::ui
