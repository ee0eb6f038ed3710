// The custom plan editor against a real client database: create, edit, hide, rename and delete.
#include "plans/ui/custom_pension_plans_window.h"

#include "plans/custom_pension_plans.h"
#include "plans/pension_plan.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/grid_columns.h"
#include "testsupport/keyboard_walk.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::plans;

namespace {

struct Editor {
    std::unique_ptr<db::TDBAccess> access = testsupport::OpenClientDatabase(QStringLiteral("custom_editor.fdb"));
    TdmCustomPensionPlans store{*access, [] { return 0; }};
    QStringList names; // answers of the name prompt, in turn
    QStringList asked; // captions of the questions asked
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

// The name dialog shows its title and the longest name whole, and the tip that holds back a longer
// one leaves its OK and Cancel free.
TEST(CustomPlanEditor, TheNameDialogHoldsTheLongestName)
{
    const QString longest(plans::kCustomPlanNameBytes, QLatin1Char('n'));
    const std::unique_ptr<QInputDialog> dialog = TfrmCustomPensionPlans::MakeNameDialog(nullptr, longest);
    dialog->show();
    QApplication::processEvents();
    auto* edit = dialog->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(longest));
    EXPECT_GE(dialog->width(), dialog->fontMetrics().horizontalAdvance(dialog->windowTitle()) + 120) << "room for the title";
    edit->setFocus();
    edit->end(false);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_N, Qt::NoModifier, QStringLiteral("n"));
    QApplication::sendEvent(edit, &key);
    EXPECT_EQ(edit->text(), longest) << "the 51st character is held back";
    QWidget* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            tip = w;
    ASSERT_NE(tip, nullptr);
    const QRect tipRect(tip->mapToGlobal(QPoint()), tip->size());
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        EXPECT_FALSE(QRect(b->mapToGlobal(QPoint()), b->size()).intersects(tipRect)) << b->text().toStdString();
}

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

// Plans made, renamed and deleted under the names typed are the stored plans, and the editor
// opened again lists them as they are stored.
TEST(CustomPlanEditor, NewRenamedAndDeletedPlansAreTheStoredPlans)
{
    Editor e;
    const auto stored = [&] {
        return testsupport::QueryText(*e.access, QStringLiteral("select list(CustomPlanName, '|') from (select CustomPlanName from "
                                                                "CustomPlanInfo order by CustomPlanName)"));
    };
    const auto listed = [](const TfrmCustomPensionPlans& w) {
        QStringList names;
        for (int i = 0; i < w.PlanCombo()->count(); ++i)
            names << w.PlanCombo()->itemText(i);
        names.sort();
        return names.join(QLatin1Char('|'));
    };
    ASSERT_EQ(stored(), QString());
    e.names = {QStringLiteral("Acme 401(k)")};
    ASSERT_TRUE(e.window->NewPlan());
    const int first = e.window->PlanID();
    e.names = {QStringLiteral("Birch 403(b)")};
    ASSERT_TRUE(e.window->NewPlan());
    const int second = e.window->PlanID();
    e.names = {QStringLiteral("Cedar 457")};
    ASSERT_TRUE(e.window->NewPlan());
    EXPECT_EQ(stored(), QStringLiteral("Acme 401(k)|Birch 403(b)|Cedar 457"));

    e.window->PlanCombo()->setCurrentIndex(e.window->PlanCombo()->findData(first));
    ASSERT_EQ(e.window->PlanID(), first);
    e.names = {QStringLiteral("Acme Savings")};
    ASSERT_TRUE(e.window->RenamePlan());
    e.window->PlanCombo()->setCurrentIndex(e.window->PlanCombo()->findData(second));
    ASSERT_EQ(e.window->PlanID(), second);
    e.answer = QMessageBox::Yes;
    ASSERT_TRUE(e.window->DeletePlan());
    EXPECT_EQ(stored(), QStringLiteral("Acme Savings|Cedar 457"));
    EXPECT_EQ(listed(*e.window), stored());
    EXPECT_EQ(e.store.GetPlanName(first), QStringLiteral("Acme Savings"));

    auto again = e.make();
    again->LoadPensionPlan(-1);
    EXPECT_EQ(listed(*again), QStringLiteral("Acme Savings|Cedar 457"));
    again->LoadPensionPlan(first);
    EXPECT_EQ(again->PlanCombo()->currentText(), QStringLiteral("Acme Savings"));
}

// A plan made with New and left as the editor shows it is stored as shown: a plan with the
// default type and the editor's defaults, which the client's file can use.
TEST(CustomPlanEditor, ANewPlanIsStoredWithTheEditorsDefaults)
{
    Editor e;
    e.names = {QStringLiteral("Left As Shown")};
    ASSERT_TRUE(e.window->NewPlan());
    EXPECT_FALSE(e.window->DataChanged());
    const int type = e.window->FundTypeCombo()->currentData().toInt();
    auto plan = e.store.LoadDCPlan(e.window->PlanID());
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->PlanName, QStringLiteral("Left As Shown"));
    EXPECT_EQ(plan->ContribLimits().FundClassID(), type);
    EXPECT_EQ(e.store.GetPlanName(e.window->PlanID()), QStringLiteral("Left As Shown"));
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

#include "core/mem_ini.h"
#include "plans/ui/collapsible_group.h"
#include "plans/vocabulary/retire_fund_types.h"
#include "settings/config_registry.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

TEST(CustomPlanEditor, StandardLimitsShowTheFundTypesValuesAndCustomLimitsRoundTrip)
{
    Editor e;
    e.names = {QStringLiteral("Limits")};
    ASSERT_TRUE(e.window->NewPlan());
    auto& w = *e.window;
    w.FundTypeCombo()->setCurrentIndex(w.FundTypeCombo()->findData(2));
    const TBaseRetireFundTypeClass fund = RetireFunds().GetByID(2);
    ASSERT_TRUE(w.StandardLimits()->isChecked());
    EXPECT_EQ(w.EELimit()->value(), fund->AnnualEEContribLimit().toDouble());
    EXPECT_EQ(w.LimitYear()->value(), fund->ContribLimitYear());
    EXPECT_FALSE(w.EELimit()->isEnabled());
    EXPECT_FALSE(w.EEAllowed()->isEnabled());
    core::MemIni standard;
    standard.SetText(w.SaveSettingsToText());
    EXPECT_FALSE(standard.ValueExists(QStringLiteral("DC"), QStringLiteral("EEAnnualLimit")));

    w.StandardLimits()->setChecked(false);
    EXPECT_TRUE(w.EELimit()->isEnabled());
    w.EELimit()->setValue(12345);
    w.EEAllowed()->setChecked(false); // no employee contributions: their fields and the account tab go
    EXPECT_FALSE(w.EELimit()->isEnabled());
    EXPECT_FALSE(w.Tabs()->isTabEnabled(3));
    w.Tabs()->setCurrentIndex(1);
    w.ERAllowed()->setChecked(false);
    EXPECT_FALSE(w.Tabs()->isTabEnabled(1));
    EXPECT_EQ(w.Tabs()->currentIndex(), 0);
    ASSERT_TRUE(w.Save());

    auto again = e.make();
    again->LoadPensionPlan(w.PlanID());
    EXPECT_FALSE(again->StandardLimits()->isChecked());
    EXPECT_EQ(again->EELimit()->value(), 12345);
    EXPECT_FALSE(again->EEAllowed()->isChecked());
    EXPECT_FALSE(again->ERAllowed()->isChecked());
    core::MemIni custom;
    custom.SetText(again->SaveSettingsToText());
    for (const char* key : {"EEHigherCatchUpMinDollar", "EEHigherCatchUpMinPercentOfBase", "EEContribsStop70Half", "IndexERContribLimits"})
        EXPECT_TRUE(custom.ValueExists(QStringLiteral("DC"), QString::fromLatin1(key))) << key;
    // Turning standard limits off keeps the values they showed.
    EXPECT_EQ(custom.ReadFloat(QStringLiteral("DC"), QStringLiteral("EEHigherCatchUpMinDollar"), 0),
              fund->AnnualEEHigherCatchUpMinDollar().toDouble());
    EXPECT_EQ(custom.ReadFloat(QStringLiteral("DC"), QStringLiteral("EEHigherCatchUpMinPercentOfBase"), 0),
              fund->AnnualEEHigherCatchUpMinPercentOfBase());
}

TEST(CustomPlanEditor, FundTypeDecidesTheRothTabAndTheMethodGroups)
{
    Editor e;
    e.names = {QStringLiteral("Fund types")};
    ASSERT_TRUE(e.window->NewPlan());
    auto& w = *e.window;
    for (int i = 0; i < w.FundTypeCombo()->count(); ++i) {
        w.FundTypeCombo()->setCurrentIndex(i);
        const TBaseRetireFundTypeClass fund = RetireFunds().GetByID(w.FundTypeCombo()->itemData(i).toInt());
        ASSERT_TRUE(fund);
        EXPECT_FALSE(fund->Custom());
        EXPECT_EQ(w.Tabs()->isTabEnabled(2), fund->SupportsRoth()) << fund->FundName().toStdString();
        const bool simple = fund->ID() == 8;
        EXPECT_EQ(w.ElectionGroup()->isHidden(), !simple);
        EXPECT_EQ(w.SafeHarborButton()->isHidden(), simple);
        for (int g = TfrmCustomPensionPlans::lgMatching; g <= TfrmCustomPensionPlans::lgTiered; ++g)
            EXPECT_EQ(w.Group(TfrmCustomPensionPlans::TLayoutGroup(g))->isHidden(), simple);
    }
}

TEST(CustomPlanEditor, GroupsCollapseToTheActiveMethodsAndTheChoiceIsKept)
{
    qarn::settings::Config()->INIFile().EraseSection(QStringLiteral("CustomRetirePlan"));
    Editor e;
    e.names = {QStringLiteral("Groups")};
    ASSERT_TRUE(e.window->NewPlan());
    auto& w = *e.window;
    w.FundTypeCombo()->setCurrentIndex(w.FundTypeCombo()->findData(2));
    w.ApplySafeHarbor(1); // tiered matching only
    using G = TfrmCustomPensionPlans;
    for (int g = 0; g < G::lgCount; ++g)
        EXPECT_EQ(w.Group(G::TLayoutGroup(g))->Expanded(), g == G::lgTiered) << g;
    w.MatchPercent()->setValue(50); // a method made active later opens at the next application
    w.ApplyGroupCollapsing();
    EXPECT_TRUE(w.Group(G::lgMatching)->Expanded());
    // The true-up note for mixed methods shows once the box is checked with a tier method active.
    w.TrueUp()->setChecked(true);
    EXPECT_FALSE(w.TrueUpYOSNote()->isHidden());

    // Clicking a caption folds the group while collapsing is allowed.
    w.Group(G::lgTiered)->CaptionButton()->click();
    EXPECT_FALSE(w.Group(G::lgTiered)->Expanded());
    w.AllowCollapseAction()->setChecked(false);
    for (int g = 0; g < G::lgCount; ++g)
        EXPECT_TRUE(w.Group(G::TLayoutGroup(g))->Expanded()) << g;
    w.Group(G::lgTiered)->CaptionButton()->click();
    EXPECT_TRUE(w.Group(G::lgTiered)->Expanded());
    w.AutoCollapseAction()->setChecked(false);
    e.answer = QMessageBox::No;
    e.window.reset();
    const core::MemIni& ini = qarn::settings::Config()->INIFile();
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("CustomRetirePlan"), QStringLiteral("AllowGroupCollapse"), true));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("CustomRetirePlan"), QStringLiteral("AutoCollapseGroups"), true));
    auto next = e.make();
    EXPECT_FALSE(next->AllowCollapseAction()->isChecked());
}

TEST(CustomPlanEditor, OldServiceRequirementsShowTheNoteUntilSaved)
{
    Editor e;
    const QString old = QStringLiteral("[Main]\nVersion=1\nPlanType=2\nDCPlanType=2\n[DC]\nERPercent=3\nERPercentYOSRequired=2\n");
    const int id = e.store.CreatePlan(QStringLiteral("Old rules"), true, old);
    e.window = e.make();
    e.window->LoadPensionPlan(id);
    EXPECT_TRUE(!e.window->NoteGroup()->isHidden());
    EXPECT_TRUE(e.window->DataChanged());
    EXPECT_TRUE(e.window->NoteLabel()->text().endsWith(QLatin1String("(When changes are saved to this plan this message will go away).")));
    ASSERT_TRUE(e.window->Save());
    EXPECT_FALSE(!e.window->NoteGroup()->isHidden());
    auto again = e.make();
    again->LoadPensionPlan(id);
    EXPECT_FALSE(!again->NoteGroup()->isHidden());
    EXPECT_FALSE(again->DataChanged());
}

// The tier and class grids show their captions whole in the editor as it opens.
TEST(CustomPlanEditor, TheTierAndClassGridsColumnsAreWhole)
{
    Editor e;
    e.names = {QStringLiteral("Grids")};
    ASSERT_TRUE(e.window->NewPlan());
    e.window->TierMethod()->setCurrentIndex(static_cast<int>(TEmployerTierMethod::etmPercentMatching));
    e.window->ProfitSharingMethod()->setCurrentIndex(2);
    e.window->show();
    QApplication::processEvents();
    for (QTableWidget* g : {e.window->TierGrid(), e.window->ClassGrid()}) {
        SCOPED_TRACE(g->horizontalHeaderItem(0)->text().toStdString());
        for (QWidget* p = g; p; p = p->parentWidget()) // the grid's tab shown
            if (auto* pages = qobject_cast<QStackedWidget*>(p->parentWidget()))
                pages->setCurrentWidget(p);
        QApplication::processEvents();
        ASSERT_TRUE(g->isVisible());
        EXPECT_EQ(testsupport::CutColumns(g), "");
    }
    e.answer = QMessageBox::No;
}

} // namespace

// Tab goes through every field of the editor, on each of its pages, in the order they show.
TEST(CustomPlanEditor, TabGoesThroughEveryPageInOrder)
{
    Editor e;
    e.names = {QStringLiteral("Acme 401(k)")};
    ASSERT_TRUE(e.window->NewPlan());
    std::vector<std::string> faults;
    QTimer::singleShot(0, e.window.get(), [&] {
        QTabWidget* tabs = e.window->findChild<QTabWidget*>();
        for (int i = 0; tabs && i < tabs->count(); ++i) {
            if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                continue;
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            if (const std::string report = testsupport::TabOrderReport(e.window.get()); !report.empty())
                faults.push_back(tabs->tabText(i).toStdString() + ": " + report);
        }
        e.window->close();
    });
    e.window->ShowModal();
    EXPECT_EQ(faults, std::vector<std::string>());
}
