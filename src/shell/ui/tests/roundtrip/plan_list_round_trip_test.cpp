// A round trip through the custom plan list as an adviser makes it in the program: plans made,
// renamed and deleted in the editor the ribbon's "Retirement Plans..." opens, their names typed
// into its name prompt; the stored plans follow, Quick Gap's plan list offers them, and both
// stay so after the program is started anew.
#include "clients/ui/calculate_form.h"
#include "plans/ui/custom_pension_plans_window.h"
#include "program_fixture.h"
#include "quickgap/ui/qg_client_data_frame.h"
#include "quickgap/ui/qg_person_data_fields.h"
#include "quickgap/ui/quick_gap_window.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/typing.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>

namespace qarn::shell {
namespace {

using roundtrip::ProgramFixture;

class PlanListRoundTrip : public ProgramFixture {
protected:
    // The custom plan editor the ribbon opens (a modal window), worked in by aWork, then closed;
    // the names it asks for are typed into its prompt from aNames in turn.
    void inPlanEditor(QStringList aNames, const std::function<void(plans::TfrmCustomPensionPlans&)>& aWork)
    {
        answerDialog = [&](QDialog* modal) {
            auto* prompt = qobject_cast<QInputDialog*>(modal);
            auto* name = prompt ? prompt->findChild<QLineEdit*>() : nullptr;
            if (!name || aNames.isEmpty())
                return false;
            name->setFocus(Qt::TabFocusReason);
            name->selectAll();
            testsupport::TypeKeys(name, aNames.takeFirst());
            prompt->accept();
            return true;
        };
        bool worked = false;
        testsupport::ModalAnswerer inEditor([&](QWidget* modal) {
            auto* editor = qobject_cast<plans::TfrmCustomPensionPlans*>(modal);
            if (!editor || worked)
                return;
            worked = true;
            aWork(*editor);
            editor->SetModalResult(core::mrOk);
        });
        window->EditCustomRetirePlan(-1);
        answerDialog = nullptr;
        EXPECT_TRUE(worked) << "the editor opened";
    }
    static QString listed(const QComboBox& aCombo)
    {
        QStringList names;
        for (int i = 0; i < aCombo.count(); ++i)
            names << aCombo.itemText(i);
        names.sort();
        return names.join(QLatin1Char('|'));
    }
    QString stored() const
    {
        return testsupport::QueryTextOn(database, QStringLiteral("select list(CustomPlanName, '|') from (select CustomPlanName from "
                                                                 "CustomPlanInfo order by CustomPlanName)"));
    }
    // Which of the names the client's plan list in Quick Gap offers.
    QStringList offeredByQuickGap(const QStringList& aNames)
    {
        auto* gap = qobject_cast<quickgap::TfrmQuickGap*>(open("TfrmQuickGap"));
        EXPECT_NE(gap, nullptr);
        QStringList offered;
        if (!gap)
            return offered;
        auto* combo =
            gap->DataEntry().Person(core::TClientSpouse::csClient).Editor(QStringLiteral("icbRetirePlan"))->findChild<QComboBox*>();
        for (const QString& n : aNames)
            if (combo && combo->findText(n) >= 0)
                offered << n;
        window->CloseChildren();
        return offered;
    }
};

TEST_F(PlanListRoundTrip, PlansMadeRenamedAndDeletedAreTheStoredPlansOfferedAlsoAfterARestart)
{
    const QStringList names{QStringLiteral("Acme 401(k)"), QStringLiteral("Birch 403(b)"), QStringLiteral("Acme Savings")};
    ASSERT_EQ(stored(), QString());
    inPlanEditor(names, [&](plans::TfrmCustomPensionPlans& editor) {
        ASSERT_TRUE(editor.NewPlan());
        const int acme = editor.PlanID();
        ASSERT_TRUE(editor.NewPlan());
        const int birch = editor.PlanID();
        editor.PlanCombo()->setCurrentIndex(editor.PlanCombo()->findData(acme));
        ASSERT_EQ(editor.PlanID(), acme);
        ASSERT_TRUE(editor.RenamePlan());
        editor.PlanCombo()->setCurrentIndex(editor.PlanCombo()->findData(birch));
        ASSERT_EQ(editor.PlanID(), birch);
        ASSERT_TRUE(editor.DeletePlan()); // its question answered Yes
        EXPECT_EQ(listed(*editor.PlanCombo()).toStdString(), "Acme Savings");
    });
    EXPECT_EQ(stored().toStdString(), "Acme Savings");
    EXPECT_EQ(offeredByQuickGap(names), QStringList{QStringLiteral("Acme Savings")});

    ASSERT_TRUE(window->close());
    window.reset();
    start();
    EXPECT_EQ(stored().toStdString(), "Acme Savings") << "after the program was started again";
    EXPECT_EQ(offeredByQuickGap(names), QStringList{QStringLiteral("Acme Savings")}) << "after the program was started again";
    inPlanEditor({}, [](plans::TfrmCustomPensionPlans& editor) {
        EXPECT_EQ(listed(*editor.PlanCombo()).toStdString(), "Acme Savings") << "the editor opened again";
    });
}

} // namespace
} // namespace qarn::shell
