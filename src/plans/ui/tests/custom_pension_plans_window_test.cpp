// The custom plan editor against a real client database: create, edit, hide, rename and delete.
#include "plans/custom_pension_plans.h"
#include "plans/pension_plan.h"
#include "plans/ui/custom_pension_plans_window.h"
#include "testsupport/db/test_databases.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::plans;

namespace {

struct Editor {
    std::unique_ptr<db::TDBAccess> access = testsupport::OpenClientDatabase(QStringLiteral("custom_editor.fdb"));
    TdmCustomPensionPlans store{*access, [] { return 0; }};
    QStringList names;   // answers of the name prompt, in turn
    QStringList asked;   // captions of the questions asked
    int answer = QMessageBox::Yes;
    std::unique_ptr<TfrmCustomPensionPlans> window = make();

    std::unique_ptr<TfrmCustomPensionPlans> make()
    {
        auto w = std::make_unique<TfrmCustomPensionPlans>(store);
        w->OnAskName = [this](const QString&, const QString&, const QString&) -> std::optional<QString> {
            if (names.isEmpty())
                return std::nullopt;
            return names.takeFirst();
        };
        w->OnAsk = [this](const QString& caption, const QString&, int) {
            asked << caption;
            return answer;
        };
        return w;
    }
};

TEST(CustomPlanEditor, CreatesEditsHidesAndDeletesAPlan)
{
    Editor e;
    EXPECT_EQ(e.window->PlanID(), -1);
    e.names = {QStringLiteral("Acme 401(k)")};
    ASSERT_TRUE(e.window->NewPlan());
    const int id = e.window->PlanID();
    EXPECT_GT(id, 9999999);
    EXPECT_TRUE(e.window->ModifiedPlan());

    e.window->MatchPercent()->setValue(50);
    e.window->MatchMaxPercent()->setValue(6);
    e.window->SalaryPercent()->setValue(2);
    e.window->TierMethod()->setCurrentIndex(static_cast<int>(TEmployerTierMethod::etmPercentMatching));
    e.window->TierGrid()->setRowCount(1);
    e.window->TierGrid()->setItem(0, 0, new QTableWidgetItem(QStringLiteral("3")));
    e.window->TierGrid()->setItem(0, 1, new QTableWidgetItem(QStringLiteral("100")));
    EXPECT_TRUE(e.window->DataChanged());
    ASSERT_TRUE(e.window->Save());
    EXPECT_FALSE(e.window->DataChanged());

    auto plan = e.store.LoadDCPlan(id);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->PlanName, QStringLiteral("Acme 401(k)"));
    EXPECT_EQ(plan->ERContrib().MatchPercent, 50);
    EXPECT_EQ(plan->ERContrib().Percent, 2);
    ASSERT_EQ(plan->ERContrib().TierCount(), 1);
    EXPECT_DOUBLE_EQ(plan->ERContrib().Tiers().Items(0)->High(), 0.03);

    // A second window shows what was stored.
    auto again = e.make();
    again->LoadPensionPlan(id);
    EXPECT_EQ(again->MatchPercent()->value(), 50);
    EXPECT_FALSE(again->DataChanged());

    e.window->VisibleCheck()->setChecked(false);
    e.window->Save();
    EXPECT_EQ(e.store.GetPlanName(id), QStringLiteral("(No Plan)"));

    e.names = {QStringLiteral("ACME 401(K)"), QStringLiteral("Sample Ohio Public Employees Plan (Traditional)"),
               QStringLiteral("Acme Savings")};
    e.answer = QMessageBox::Ok;
    ASSERT_TRUE(e.window->RenamePlan());
    EXPECT_EQ(e.asked, (QStringList{QStringLiteral("Custom Plan Already Exists"), QStringLiteral("Pension Plan Already Exists")}));
    EXPECT_EQ(e.window->PlanCombo()->currentText(), QStringLiteral("Acme Savings"));

    e.answer = QMessageBox::Yes;
    ASSERT_TRUE(e.window->DeletePlan());
    EXPECT_EQ(e.window->PlanCombo()->count(), 0);
    EXPECT_FALSE(e.store.PlanNameExists(QStringLiteral("Acme Savings")));
}

TEST(CustomPlanEditor, RefusedNamesAndUnsavedEdits)
{
    Editor e;
    e.names = {QStringLiteral("First")};
    ASSERT_TRUE(e.window->NewPlan());
    const int first = e.window->PlanID();
    e.names = {QStringLiteral("first")};
    e.answer = QMessageBox::Cancel;
    EXPECT_FALSE(e.window->NewPlan()); // taken in other letter case, then cancelled
    EXPECT_EQ(e.window->PlanCombo()->count(), 1);

    e.names = {QStringLiteral("Second")};
    ASSERT_TRUE(e.window->NewPlan());
    e.window->SalaryPercent()->setValue(4);
    // Switching plans with unsaved edits and cancelling keeps the edits on screen.
    e.answer = QMessageBox::Cancel;
    e.window->PlanCombo()->setCurrentIndex(e.window->PlanCombo()->findData(first));
    EXPECT_EQ(e.window->SalaryPercent()->value(), 4);
    EXPECT_TRUE(e.window->DataChanged());
    e.answer = QMessageBox::Yes; // saves the edited plan, then shows the other
    const int second = e.window->PlanID();
    e.window->PlanCombo()->setCurrentIndex(e.window->PlanCombo()->findData(first));
    EXPECT_EQ(e.window->PlanID(), first);
    EXPECT_EQ(e.store.LoadDCPlan(second)->ERContrib().Percent, 4);
}

TEST(CustomPlanEditor, ProfitSharingClassesAndSafeHarborPresets)
{
    Editor e;
    e.names = {QStringLiteral("Classes")};
    ASSERT_TRUE(e.window->NewPlan());
    const int id = e.window->PlanID();
    e.window->ProfitSharingMethod()->setCurrentIndex(2);
    QTableWidget* g = e.window->ClassGrid();
    g->setRowCount(3);
    const char* names[] = {"A", "", "a"};
    for (int r = 0; r < 3; ++r) {
        g->setItem(r, 0, new QTableWidgetItem(QString::fromLatin1(names[r])));
        g->setItem(r, 1, new QTableWidgetItem(QStringLiteral("4")));
    }
    e.answer = QMessageBox::Cancel;
    EXPECT_FALSE(e.window->Save()); // asked first; cancel stores nothing
    e.answer = QMessageBox::Yes;
    ASSERT_TRUE(e.window->Save());
    auto plan = e.store.LoadDCPlan(id);
    ASSERT_EQ(plan->ERContrib().ProfitSharing.EmployeeClasses.Count(), 1);
    EXPECT_EQ(plan->ERContrib().ProfitSharing.EmployeeClasses.Items(0)->EmployeeClass, QStringLiteral("A"));

    e.window->ApplySafeHarbor(1);
    EXPECT_TRUE(e.window->DataChanged());
    ASSERT_TRUE(e.window->Save());
    plan = e.store.LoadDCPlan(id);
    EXPECT_EQ(plan->ERContrib().ProfitSharing.Method, TEmployerProfitSharingMethod::epsmNone);
    EXPECT_EQ(plan->ERContrib().TierMethod, TEmployerTierMethod::etmPercentMatching);
    TAccumDate d;
    d.Salary = core::Money::fromUnits(1000);
    d.YTDSalary = d.Salary;
    // 100% of the first 3% and 50% between 3% and 5% on a 5% contribution.
    EXPECT_EQ(plan->ERContrib().PaycheckContribution(d, core::Money::fromUnits(50), {}, core::Money::fromUnits(360000)),
              core::Money::fromUnits(40));
}

} // namespace
