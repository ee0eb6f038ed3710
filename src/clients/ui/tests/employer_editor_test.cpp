#include "clients/ui/employer_editor.h"

#include "clients/employer_store.h"
#include "clients/ui/employer_file_dialogs.h"
#include "core/ui/help_context.h"
#include "core/ui/modal_result.h"
#include "db/db_access.h"
#include "db/stored/shared_db_access.h"
#include "plans/custom_pension_plans.h"
#include "settings/config_registry.h"
#include "support/client_db.h"
#include "testsupport/caption_ampersands.h"
#include "testsupport/keyboard_walk.h"
#include "testsupport/modal_answerer.h"
#include "testsupport/round_trip.h"
#include "testsupport/typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace qarn::clients {
namespace {

using test::Exec;
using test::QueryInt;
using test::QueryText;

class EmployerEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The editor opens on the last file an earlier test saved unless the settings start afresh.
        if (settings::TConfig* config = settings::Config())
            config->LoadFromStream(nullptr);
        access = test::OpenClientDatabase(
            QStringLiteral("ereditor_%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        Exec(*access, QStringLiteral("insert into EmployerInfo (Employer_Id, Employer_Name, PayPerYear, RaiseCheckNu, EmployerMode_Id) "
                                     "values (4, 'School District', 26, 26, 0)"));
        Exec(*access,
             QStringLiteral(
                 "insert into EmployerInfo (Employer_Id, Employer_Name, PayPerYear, EmployerMode_Id) values (7, 'Hospital', 12, 1)"));
    }
    template <typename T> T* child(QWidget& w, const char* name) { return w.findChild<T*>(QLatin1String(name)); }
    // Answers every message box with the button and records its text.
    std::unique_ptr<testsupport::ModalAnswerer> answerBoxes(QMessageBox::StandardButton button)
    {
        return std::make_unique<testsupport::ModalAnswerer>([this, button](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes << box->text();
                box->button(button)->click();
            }
        });
    }

    std::unique_ptr<db::TDBAccess> access;
    QStringList boxes;
    TfrmEmployer* editorOf = nullptr;
};

TEST_F(EmployerEditorTest, OpensOnTheFileAndSavesAdvancedEdits)
{
    std::vector<int> changed;
    TfrmEmployer editor(*access);
    editor.OnEmployerFileChanged = [&](QObject*, int id) { changed.push_back(id); };
    editor.SetEmployerID(99); // no such file: the default one, the first by id
    editor.show();
    QApplication::processEvents();
    EXPECT_EQ(editor.CurrentEmployerID(), 4);
    EXPECT_FALSE(editor.IsAdvancedMode());
    EXPECT_FALSE(editor.Pages()->isTabVisible(0)); // "Visible Fields" only in advanced mode
    EXPECT_FALSE(child<QWidget>(editor, "actSave")->isEnabled());

    editor.SetAdvancedMode(true);
    EXPECT_TRUE(editor.DataModified());
    EXPECT_TRUE(editor.Pages()->isTabVisible(0));
    // A simple-mode file shows none of the groups simple mode lacks.
    EXPECT_FALSE(child<QCheckBox>(editor, "lcbShowSummerPay")->isChecked());
    child<QCheckBox>(editor, "lcbShowLocalTaxes")->setChecked(true);
    editor.AddLocalTaxEditor(true);
    editor.AddLocalTaxEditor(true);
    ASSERT_EQ(editor.WorkLocalTaxes().Count(), 2);
    EXPECT_EQ(editor.WorkLocalTaxes().Items(1)->TaxName(), QStringLiteral("Local Tax #2"));
    child<QSpinBox>(editor, "spnPayPerYear")->setValue(24);
    editor.UpdateCustomPaySchedule();
    EXPECT_EQ(editor.Schedule(0).size(), 24);
    EXPECT_EQ(child<QSpinBox>(editor, "curCheckNumber")->value(), 24); // 26 lowered to the new maximum
    child<QDoubleSpinBox>(editor, "curERTSAMatchPercent")->setValue(50);
    auto ok = answerBoxes(QMessageBox::Ok);
    editor.SaveEmployerFile();
    EXPECT_EQ(boxes.value(0), QStringLiteral("File Saved"));
    ASSERT_EQ(changed, (std::vector<int>{4}));
    TEmployer saved;
    TdmEmployer(*access).LoadEmployer(4, saved);
    EXPECT_EQ(saved.EditorMode, TEmployerEditorMode::eemAdvanced);
    EXPECT_EQ(saved.PayPerYear(), 24);
    EXPECT_EQ(saved.RaiseCheckNo(), 24);
    EXPECT_EQ(saved.LocalTaxes().Count(), 2);
    EXPECT_DOUBLE_EQ(saved.TSA().MatchingPercent(), 50);
    EXPECT_FALSE(editor.DataModified());
    // Saving again with nothing changed writes nothing and still says so.
    editor.SaveEmployerFile();
    EXPECT_EQ(changed.size(), 1u);
    EXPECT_EQ(boxes.size(), 2);
}

// A round trip through every field of every page of the employer editor as an adviser types it
// (select all, type, Tab): saved, and the editor opened again on the file shows every value.
TEST_F(EmployerEditorTest, WhatIsTypedIntoEveryFieldIsShownAgainAfterSaving)
{
    auto ok = answerBoxes(QMessageBox::Ok);
    auto everyPage = [](TfrmEmployer& editor, const std::function<void()>& aVisit) {
        for (int i = 0; i < editor.Pages()->count(); ++i)
            if (editor.Pages()->isTabVisible(i) && editor.Pages()->isTabEnabled(i)) {
                editor.Pages()->setCurrentIndex(i);
                QApplication::processEvents();
                aVisit();
            }
    };
    // "Custom Plan" as a plan's type holds only with a custom plan picked for it (without one the
    // file falls back to the first plan type): the office has two to pick from.
    db::stored::SetSharedDBAccess(access.get());
    for (const char* name : {"Acme 401(k)", "Beta 401(k)"})
        plans::GetCustomPensionPlansDM().CreatePlan(
            QString::fromLatin1(name), true,
            QStringLiteral("[Main]\r\nVersion=1\r\nPlanType=2\r\nDCPlanType=2\r\n[DC]\r\nERPercent=2\r\n"));
    std::shared_ptr<void> noOfficeDatabase(nullptr, [](void*) { db::stored::SetSharedDBAccess(nullptr); });
    auto shown = [&everyPage](TfrmEmployer& editor) {
        QMap<QString, QString> all;
        everyPage(editor, [&] { all.insert(testsupport::ShownValues(&editor)); });
        return all;
    };
    QMap<QString, QString> typed;
    {
        TfrmEmployer editor(*access);
        editor.SetEmployerID(4);
        editor.show();
        QApplication::setActiveWindow(&editor);
        QApplication::processEvents();
        editor.SetAdvancedMode(true);
        int n = 0;
        everyPage(editor, [&] { n += static_cast<int>(testsupport::TypeOverEveryEditor(&editor, n).size()); });
        ASSERT_GT(n, 0);
        ASSERT_EQ(editor.CurrentEmployerID(), 4);
        typed = shown(editor);
        editor.SaveEmployerFile();
        EXPECT_FALSE(editor.DataModified());
    }
    TfrmEmployer again(*access);
    again.SetEmployerID(4);
    again.show();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::RoundTripDifferences(typed, shown(again)).join('\n').toStdString(), "");
    EXPECT_EQ(boxes.filter(QStringLiteral("File Saved")).size(), 1) << qPrintable(boxes.join('\n'));
}

// Picking a state gives the deduction flags that were the old state's defaults the new state's
// defaults (Pennsylvania's rule as the tax data holds it: only Section 125 comes off, state and
// local); flags set by hand stay. A local tax added in the state takes the state's local rule.
TEST_F(EmployerEditorTest, PickingAStateTakesItsDeductionDefaults)
{
    TfrmEmployer::SetStateTableSource([] {
        return std::vector<std::pair<int, QString>>{{78, QStringLiteral("California")}, {119, QStringLiteral("Pennsylvania")}};
    });
    struct Restore {
        ~Restore() { TfrmEmployer::SetStateTableSource({}); }
    } restore;
    test::PennsylvaniaRuleScope pennsylvania;
    Exec(*access, QStringLiteral("update EmployerInfo set State_Id = 78")); // every state flag 'T', the schema's default
    auto flags = [&](const char* aStem) {
        QString f;
        for (int i = 0; i < 4; ++i)
            f += child<QCheckBox>(*editorOf, QStringLiteral("%1%2").arg(QLatin1String(aStem)).arg(i).toLatin1().constData())->isChecked()
                     ? 'T'
                     : 'F';
        return f;
    };
    auto pick = [&](int aState) {
        auto* combo = child<QComboBox>(*editorOf, "icbStateTable");
        combo->setCurrentIndex(combo->findData(aState));
        emit combo->activated(combo->currentIndex());
    };
    {
        TfrmEmployer editor(*access);
        editorOf = &editor;
        editor.SetEmployerID(4);
        EXPECT_EQ(flags("lcbStateAfter"), QStringLiteral("TTTT"));
        EXPECT_EQ(flags("lcbLocalAfter"), QStringLiteral("FFFF"));
        pick(119);
        EXPECT_EQ(flags("lcbStateAfter"), QStringLiteral("TFFF"));
        EXPECT_EQ(flags("lcbLocalAfter"), QStringLiteral("TFFF")) << "the file's local tax";
        auto answer = answerBoxes(QMessageBox::Ok);
        editor.SaveEmployerFile();
        // By hand the deferral comes off the state wages after all: back in California it stays so.
        child<QCheckBox>(editor, "lcbStateAfter1")->click();
        pick(78);
        EXPECT_EQ(flags("lcbStateAfter"), QStringLiteral("TTFF"));
        EXPECT_EQ(flags("lcbLocalAfter"), QStringLiteral("FFFF"));
        editorOf = nullptr;
    }
    TEmployer saved;
    TdmEmployer(*access).LoadEmployer(4, saved);
    EXPECT_EQ(saved.StateTaxTableID(), 119);
    EXPECT_TRUE(saved.StateCalcAfter125());
    EXPECT_FALSE(saved.StateCalcAfterTSA());
    ASSERT_EQ(saved.LocalTaxes().Count(), 1);
    EXPECT_TRUE(saved.LocalTaxes().Items(0)->After125());
    EXPECT_FALSE(saved.LocalTaxes().Items(0)->AfterTSA());
}

// The adviser's own plans in the plan slots, and the employer-sponsored plan's percent taken from a
// pre-defined plan.
// Opened where no employer file exists (the paycheck window's "Create Employer File..."), the
// editor shows the first file as it would be made, and stores it only when the adviser saves it
// or makes a new file from it; closed untouched, or its change declined, it stores nothing. A
// file it stores is announced, so that the open windows list it once the editor closes.
TEST_F(EmployerEditorTest, TheFirstEmployerFileIsStoredOnlyWhenTheAdviserSavesIt)
{
    enum class Leave { Close, TypeAndDecline, Save, New };
    for (const Leave leave : {Leave::Close, Leave::TypeAndDecline, Leave::Save, Leave::New}) {
        SCOPED_TRACE(static_cast<int>(leave));
        Exec(*access, QStringLiteral("delete from EmployerInfo"));
        boxes.clear();
        std::vector<int> changed;
        testsupport::ModalAnswerer answer([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes << box->text();
                (box->button(QMessageBox::No) ? box->button(QMessageBox::No) : box->button(QMessageBox::Ok))->click();
            } else if (auto* dialog = qobject_cast<TfrmEmployerNew*>(modal)) {
                dialog->SetNewEmployerName(QStringLiteral("Clinic North"));
                dialog->OKButton()->click();
            }
        });
        {
            TfrmEmployer editor(*access);
            editor.OnEmployerFileChanged = [&](QObject*, int id) { changed.push_back(id); };
            editor.SetEmployerID(0);
            editor.show();
            QApplication::processEvents();
            EXPECT_EQ(child<QLabel>(editor, "lliERName")->text(), QStringLiteral("Default Employer"));
            EXPECT_EQ(child<QSpinBox>(editor, "spnPayPerYear")->value(), 26);
            EXPECT_TRUE(child<QToolButton>(editor, "actSave")->isEnabled()) << "the file shown can be saved as it is";
            EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*) from EmployerInfo")), 0) << "opening stores nothing";
            if (leave == Leave::TypeAndDecline)
                testsupport::EnterValue(child<QSpinBox>(editor, "spnPayPerYear"), QStringLiteral("24"));
            if (leave == Leave::Save)
                child<QToolButton>(editor, "actSave")->click();
            if (leave == Leave::New)
                child<QToolButton>(editor, "actNew")->click();
            child<QPushButton>(editor, "btnClose")->click();
            EXPECT_FALSE(editor.isVisible());
        }
        const QString stored = QueryText(*access, QStringLiteral("select list(Employer_Name || '/' || PayPerYear, '|') from EmployerInfo"));
        const int id = QueryInt(*access, QStringLiteral("select coalesce(max(Employer_Id), 0) from EmployerInfo"));
        switch (leave) {
        case Leave::Close:
            EXPECT_EQ(stored, QString());
            EXPECT_TRUE(boxes.isEmpty()) << qPrintable(boxes.join('\n'));
            EXPECT_TRUE(changed.empty());
            break;
        case Leave::TypeAndDecline:
            EXPECT_EQ(stored, QString());
            EXPECT_EQ(boxes, QStringList{QStringLiteral("There are changes to the employer file. Would you like to save the file?")});
            EXPECT_TRUE(changed.empty());
            break;
        case Leave::Save:
            EXPECT_EQ(stored, QStringLiteral("Default Employer/26"));
            EXPECT_EQ(boxes, QStringList{QStringLiteral("File Saved")});
            EXPECT_EQ(changed, std::vector<int>{id});
            break;
        case Leave::New:
            EXPECT_EQ(stored, QStringLiteral("Clinic North/26"));
            EXPECT_EQ(changed, std::vector<int>{id});
            break;
        }
    }
}

TEST_F(EmployerEditorTest, CustomPlansAndTheEmployerSponsoredPlan)
{
    db::stored::SetSharedDBAccess(access.get());
    auto& plans = plans::GetCustomPensionPlansDM();
    const int withRoth = plans.CreatePlan(
        QStringLiteral("Acme 401(k)"), true,
        QStringLiteral("[Main]\r\nVersion=1\r\nPlanType=2\r\nDCPlanType=2\r\n[DC]\r\nHasRothAccount=1\r\nERPercent=3\r\n"));
    const int noRoth = plans.CreatePlan(QStringLiteral("Beta 401(k)"), true,
                                        QStringLiteral("[Main]\r\nVersion=1\r\nPlanType=2\r\nDCPlanType=2\r\n[DC]\r\nERPercent=2\r\n"));
    plans.CreatePlan(QStringLiteral("Hidden plan"), false, QStringLiteral("[Main]\r\nVersion=1\r\nPlanType=2\r\nDCPlanType=2\r\n"));
    {
        TdmEmployer store(*access);
        TEmployer file;
        store.LoadEmployer(7, file);
        file.TSA().SetFundTypeID(10000);
        file.TSA().SetCustomPlanID(withRoth);
        file.SetPensionContribMethod(core::TContribMethod::cmPensionPlan);
        file.SetPensionPlan_ID(183);
        file.HiddenFields().SetHidePension(false);
        store.SaveEmployer(file);
    }
    std::vector<int> edited;
    TfrmEmployer editor(*access);
    editor.OnEditCustomPlan = [&](QObject*, int id) { edited.push_back(id); };
    editor.SetEmployerID(7);
    editor.show();
    QApplication::processEvents();
    auto* type = child<QComboBox>(editor, "icbTSAType");
    auto* custom = child<QComboBox>(editor, "icbCustomTSAPlan");
    EXPECT_EQ(type->currentText(), QStringLiteral("Custom Plan"));
    EXPECT_EQ(custom->count(), 2); // visible plans only, by name
    EXPECT_EQ(custom->currentText(), QStringLiteral("Acme 401(k)"));
    EXPECT_TRUE(custom->isEnabled());
    EXPECT_FALSE(child<QWidget>(editor, "curERTSAMatchPercent")->isEnabled());
    EXPECT_EQ(editor.GetPrimaryActName(), QStringLiteral("Acme 401(k)"));
    EXPECT_TRUE(editor.PrimaryPlanAllowsRoth());
    // The first update fills the percent of the chosen pre-defined plan (10 % for plan 183).
    EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(editor, "curPensionPercent")->value(), 10);
    EXPECT_FALSE(editor.DataModified());
    EXPECT_TRUE(child<QWidget>(editor, "icbPensionPlanName")->isEnabled());

    custom->setCurrentIndex(custom->findData(noRoth));
    EXPECT_TRUE(editor.DataModified());
    EXPECT_FALSE(editor.PrimaryPlanAllowsRoth());
    child<QWidget>(editor, "btnEditCustomTSAPlan")->setFocus();
    QMetaObject::invokeMethod(child<QWidget>(editor, "btnEditCustomTSAPlan"), "click");
    EXPECT_EQ(edited, (std::vector<int>{noRoth}));
    // Another pre-defined plan resets the dollars and brings its own percent; the same plan again
    // keeps a percent typed by hand.
    auto* pensionPlan = child<QComboBox>(editor, "icbPensionPlanName");
    ASSERT_GE(pensionPlan->findData(300), 0);
    child<QDoubleSpinBox>(editor, "curPensionDollar")->setValue(25);
    pensionPlan->setCurrentIndex(pensionPlan->findData(300));
    editor.UpdateEEPlanPercent();
    EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(editor, "curPensionPercent")->value(), 8.25);
    EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(editor, "curPensionDollar")->value(), 0);
    child<QDoubleSpinBox>(editor, "curPensionPercent")->setValue(7);
    editor.UpdateEEPlanPercent();
    EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(editor, "curPensionPercent")->value(), 7);

    auto ok = answerBoxes(QMessageBox::Ok);
    editor.SaveEmployerFile();
    TEmployer saved;
    TdmEmployer(*access).LoadEmployer(7, saved);
    EXPECT_TRUE(saved.TSA().IsCustomPlan());
    EXPECT_EQ(saved.TSA().CustomPlanID(), noRoth);
    EXPECT_EQ(saved.PensionPlan_ID(), 300);
    EXPECT_DOUBLE_EQ(saved.PensionPlanPercent(), 7);

    // Leaving the custom type disables the plan list and stores no plan.
    type->setCurrentIndex(type->findData(2));
    EXPECT_FALSE(custom->isEnabled());
    EXPECT_TRUE(child<QWidget>(editor, "curERTSAMatchPercent")->isEnabled());
    editor.SaveEmployerFile();
    TdmEmployer(*access).LoadEmployer(7, saved);
    EXPECT_EQ(saved.TSA().CustomPlanID(), 0);
    db::stored::SetSharedDBAccess(nullptr);
}

// Help topics follow the page; a burst of changes lays the window out once.
TEST_F(EmployerEditorTest, HelpTopicsAndOneLayoutPassPerBurst)
{
    TfrmEmployer editor(*access);
    editor.SetEmployerID(7);
    editor.show();
    QApplication::processEvents();
    EXPECT_EQ(core::HelpContextOf(&editor), 11800);
    const int topics[] = {34300, 1040, 93900, 11900, 51200, 44300};
    for (int page : {1, 2, 3, 4, 5, 0}) {
        editor.Pages()->setCurrentIndex(page);
        EXPECT_EQ(core::HelpContextOf(&editor), topics[page]) << page;
    }
    const int before = editor.LayoutPasses();
    for (const char* name : {"lcbShowSummerPay", "lcbShowSec125", "lcbShowAddPay", "lcbShowSummerPay"})
        child<QCheckBox>(editor, name)->click();
    QApplication::processEvents();
    EXPECT_EQ(editor.LayoutPasses(), before + 1);
}

TEST_F(EmployerEditorTest, UnsavedChangesAreAskedAbout)
{
    TfrmEmployer editor(*access);
    editor.SetEmployerID(7);
    EXPECT_TRUE(editor.IsAdvancedMode());
    child<QCheckBox>(editor, "lcbShowAddPay")->click();
    ASSERT_TRUE(editor.DataModified());
    {
        auto cancel = answerBoxes(QMessageBox::Cancel);
        EXPECT_FALSE(editor.CheckForChanges());
    }
    EXPECT_EQ(boxes.value(0), QStringLiteral("There are changes to the employer file. Would you like to save the file?"));
    {
        auto no = answerBoxes(QMessageBox::No);
        EXPECT_TRUE(editor.CheckForChanges());
    }
    editor.LoadEmployer(4);
    EXPECT_FALSE(editor.DataModified());
    EXPECT_EQ(QueryText(*access, QStringLiteral("select coalesce(Hidden_Fields, '') from EmployerInfo where Employer_Id = 7")), QString());
}

// Save from its shortcut or tool button, and closing, count what is typed in the editor that still
// has the focus.
TEST_F(EmployerEditorTest, WhatIsTypedInTheFocusedEditorCounts)
{
    const char* fields[] = {"edtCity", "curSalaryIncrease"};
    for (const char* name : fields) {
        TfrmEmployer editor(*access);
        editor.SetEmployerID(7);
        editor.show();
        editor.activateWindow();
        QApplication::processEvents();
        for (int i = 0; i < editor.Pages()->count(); ++i)
            if (editor.Pages()->tabText(i) == QLatin1String("Miscellaneous"))
                editor.Pages()->setCurrentIndex(i);
        auto* field = child<QWidget>(editor, name);
        ASSERT_NE(field, nullptr) << name;
        field->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), field) << name;
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
            testsupport::TypeOver(spin, QStringLiteral("3"));
        else
            testsupport::TypeKeys(field, QStringLiteral("Dover"));
        {
            auto cancel = answerBoxes(QMessageBox::Cancel);
            EXPECT_FALSE(editor.close()) << name; // the question comes, and Cancel stays
        }
        EXPECT_EQ(boxes.value(0), QStringLiteral("There are changes to the employer file. Would you like to save the file?")) << name;
        boxes.clear();
        field->setFocus();
        auto ok = answerBoxes(QMessageBox::Ok);
        editor.SaveEmployerFile();
        TEmployer saved;
        TdmEmployer(*access).LoadEmployer(7, saved);
        if (qobject_cast<QAbstractSpinBox*>(field))
            EXPECT_GT(saved.RaisePercent(), 0) << name;
        else
            EXPECT_EQ(saved.Contact().City, QStringLiteral("Dover")) << name;
        boxes.clear();
    }
}

TEST_F(EmployerEditorTest, NewFilesNeedAUniqueName)
{
    TfrmEmployer editor(*access);
    editor.SetEmployerID(4);
    int round = 0;
    testsupport::ModalAnswerer answer([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes << box->text();
            box->button(QMessageBox::Ok)->click();
        } else if (auto* dialog = qobject_cast<TfrmEmployerNew*>(modal)) {
            dialog->SetNewEmployerName(round++ == 0 ? QStringLiteral("hospital") : QStringLiteral("Clinic North"));
            dialog->OKButton()->click();
        }
    });
    editor.NewEmployerFile();
    EXPECT_EQ(boxes.value(0), QStringLiteral("Employer name already exists--employer name must be unique in the database."));
    EXPECT_EQ(round, 2);
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*) from EmployerInfo where Employer_Name = 'Clinic North'")), 1);
    EXPECT_EQ(
        QueryText(*access, QStringLiteral("select Employer_Name from EmployerInfo where Employer_Id = %1").arg(editor.CurrentEmployerID())),
        QStringLiteral("Clinic North"));
    // The new file opens on its first page in sight, not on a page its mode hides.
    auto* pages = child<QTabWidget>(editor, "lgMainTab");
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(pages->isTabVisible(pages->currentIndex())) << pages->currentIndex();
}

// The employer files as the adviser keeps their list: one made and one renamed under names typed
// into the name dialog, another deleted; the stored files follow, by name and id.
TEST_F(EmployerEditorTest, NewRenamedAndDeletedFilesAreTheStoredFiles)
{
    const auto stored = [this] {
        return QueryText(*access, QStringLiteral("select list(Employer_Id || '=' || Employer_Name, '|') from "
                                                 "(select Employer_Id, Employer_Name from EmployerInfo order by Employer_Name)"));
    };
    ASSERT_EQ(stored(), QStringLiteral("7=Hospital|4=School District"));
    TfrmEmployer editor(*access);
    editor.SetEmployerID(4);
    editor.show();
    QApplication::processEvents();
    QString name;
    int deleting = 0;
    testsupport::ModalAnswerer answer([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes << box->text();
            box->button(QMessageBox::Ok)->click();
        } else if (auto* named = qobject_cast<TfrmEmployerNew*>(modal)) {
            named->NameEdit()->setFocus();
            named->NameEdit()->selectAll();
            testsupport::TypeKeys(named->NameEdit(), name);
            named->OKButton()->click();
        } else if (auto* select = qobject_cast<TfrmEmployerSelect*>(modal); select && select->isVisible() && select->List()->count() > 0) {
            for (int i = 0; i < select->List()->count(); ++i)
                if (select->List()->item(i)->text() == QLatin1String("Hospital"))
                    select->List()->setCurrentRow(i);
            deleting = select->EmployerID();
            select->SetModalResult(core::mrOk);
        }
    });
    name = QStringLiteral("Clinic North");
    editor.NewEmployerFile();
    const int made = editor.CurrentEmployerID();
    ASSERT_GT(made, 0);
    ASSERT_NE(made, 4);
    name = QStringLiteral("Clinic South");
    editor.RenameEmployerFile();
    editor.SaveEmployerFile();
    EXPECT_FALSE(editor.DataModified());
    editor.DeleteEmployerFile();
    EXPECT_EQ(deleting, 7);
    EXPECT_EQ(stored(), QStringLiteral("%1=Clinic South|4=School District").arg(made));
    EXPECT_EQ(editor.CurrentEmployerID(), made);
}

// Local taxes added with Add, renamed by typing over the name and deleted with Delete are the
// file's stored local taxes, listed so when the file is opened again.
TEST_F(EmployerEditorTest, LocalTaxesAddedRenamedAndDeletedAreTheStoredTaxes)
{
    const auto listed = [](TfrmEmployer& aEditor) {
        QStringList names;
        auto* list = aEditor.findChild<QListWidget*>(QStringLiteral("lbxTaxEditors"));
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().startsWith(QLatin1String("Local Tax: ")))
                names << list->item(i)->text().mid(11);
        return names.join(QLatin1Char('|'));
    };
    const auto choose = [](TfrmEmployer& aEditor, const QString& aName) {
        auto* list = aEditor.findChild<QListWidget*>(QStringLiteral("lbxTaxEditors"));
        const QList<QListWidgetItem*> found = list->findItems(QStringLiteral("Local Tax: ") + aName, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << qPrintable(aName);
        list->setCurrentItem(found.front());
        QApplication::processEvents();
    };
    {
        TfrmEmployer editor(*access);
        editor.SetEmployerID(4);
        editor.show();
        QApplication::processEvents();
        editor.SetAdvancedMode(true);
        child<QCheckBox>(editor, "lcbShowLocalTaxes")->setChecked(true);
        QApplication::processEvents();
        for (int i = 0; i < 3; ++i)
            child<QPushButton>(editor, "btnLocalTaxAdd")->click();
        ASSERT_EQ(listed(editor).toStdString(), "Local Tax|Local Tax #2|Local Tax #3");
        choose(editor, QStringLiteral("Local Tax #2"));
        testsupport::EnterValue(child<QLineEdit>(editor, "edtLocalTaxName"), QStringLiteral("Trip City"));
        choose(editor, QStringLiteral("Local Tax"));
        auto ok = answerBoxes(QMessageBox::Ok);
        child<QPushButton>(editor, "btnLocalTaxDelete")->click();
        EXPECT_EQ(listed(editor).toStdString(), "Trip City|Local Tax #3");
        editor.SaveEmployerFile();
        EXPECT_FALSE(editor.DataModified());
    }
    TEmployer saved;
    TdmEmployer(*access).LoadEmployer(4, saved);
    QStringList stored;
    for (int i = 0; i < saved.LocalTaxes().Count(); ++i)
        stored << saved.LocalTaxes().Items(i)->TaxName();
    EXPECT_EQ(stored.join(QLatin1Char('|')).toStdString(), "Trip City|Local Tax #3");
    TfrmEmployer again(*access);
    again.SetEmployerID(4);
    again.show();
    QApplication::processEvents();
    EXPECT_EQ(listed(again).toStdString(), "Trip City|Local Tax #3");
}

TEST_F(EmployerEditorTest, DeleteOffersOnlyUnusedOtherFiles)
{
    Exec(*access, QStringLiteral("insert into EmployerInfo (Employer_Id, Employer_Name) values (9, 'Old Mill')"));
    Exec(*access, QStringLiteral("insert into ClientInfo (Client_Id, FirstName, LastName, Encrypted) values (1, 'A', 'B', 'F')"));
    Exec(*access, QStringLiteral("insert into PersonInfo (Person_Id, Client_Id, Person_Type_Id) values (1, 1, 0)"));
    Exec(*access, QStringLiteral("insert into PaycheckInfo (Paycheck_Id, Person_Id, Employer_Id) values (1, 1, 7)"));
    TfrmEmployer editor(*access);
    editor.SetEmployerID(4);
    QStringList offered;
    testsupport::ModalAnswerer answer([&](QWidget* modal) {
        if (auto* select = qobject_cast<TfrmEmployerSelect*>(modal)) {
            if (!select->isVisible() || select->List()->count() == 0)
                return;
            offered.clear();
            for (int i = 0; i < select->List()->count(); ++i)
                offered << select->List()->item(i)->text();
            select->SetModalResult(core::mrOk);
        }
    });
    editor.DeleteEmployerFile();
    EXPECT_EQ(offered, QStringList{QStringLiteral("Old Mill")});
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*) from EmployerInfo where Employer_Id = 9")), 0);
    EXPECT_EQ(editor.CurrentEmployerID(), 4);
}

TEST_F(EmployerEditorTest, PayScheduleDialog)
{
    TfrmEmployerPay dialog;
    dialog.SetPaycheckCount(26);
    dialog.SetWithdrawlSchedule(QString());
    EXPECT_EQ(dialog.WithdrawlSchedule(), QString(52, QLatin1Char('T')));
    EXPECT_FALSE(dialog.OKButton()->isEnabled());
    EXPECT_FALSE(dialog.Box(27)->isVisibleTo(&dialog));
    dialog.SetCarryAction(TPayCarryAction::pcaOdd);
    dialog.Carry();
    const QString s = dialog.WithdrawlSchedule();
    EXPECT_EQ(s.left(4), QStringLiteral("TFTF"));
    EXPECT_EQ(s.mid(26), QString(26, QLatin1Char('T')));
    EXPECT_TRUE(dialog.OKButton()->isEnabled());
}

// The pay schedule closed (Escape, OK) while one of its boxes has the focus: the focus leaves the
// box as the dialog goes, and the dialog, no longer whole, does not follow it.
TEST_F(EmployerEditorTest, PayScheduleClosedWithABoxFocused)
{
    auto dialog = std::make_unique<TfrmEmployerPay>();
    dialog->SetPaycheckCount(26);
    dialog->show();
    dialog->activateWindow();
    QApplication::setActiveWindow(dialog.get());
    dialog->Box(3)->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), dialog->Box(3));
    dialog.reset();
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST_F(EmployerEditorTest, SelectAndNameDialogs)
{
    Exec(*access, QStringLiteral("insert into EmployerInfo (Employer_Id, Employer_Name) values (8, 'ACME Tools')"));
    Exec(*access, QStringLiteral("insert into EmployerInfo (Employer_Id, Employer_Name) values (10, 'Acme')"));
    Exec(*access, QStringLiteral("insert into EmployerInfo (Employer_Id, Employer_Name) values (11, 'Pacific')"));
    TfrmEmployerSelect select(*access);
    select.HideIDs().Insert(0, 10);
    select.SetEmployerID(10);
    select.show();
    QApplication::processEvents();
    select.Filter()->setText(QStringLiteral("ac"));
    ASSERT_EQ(select.List()->count(), 1);
    EXPECT_EQ(select.List()->item(0)->text(), QStringLiteral("ACME Tools"));
    EXPECT_EQ(select.EmployerID(), 8);

    TfrmEmployerNew named(false);
    named.SetNewEmployerName(QStringLiteral("  abcd  "));
    EXPECT_FALSE(named.OKButton()->isEnabled());
    named.SetNewEmployerName(QStringLiteral("  abcde "));
    EXPECT_TRUE(named.OKButton()->isEnabled());
    EXPECT_EQ(named.NewEmployerName(), QStringLiteral("abcde"));
}

// Tab goes through every field of the employer file editor, on each of its pages, and of its
// dialogs, in the order they show.
TEST_F(EmployerEditorTest, TabGoesThroughEveryFieldInOrder)
{
    TfrmEmployer editor(*access);
    editor.SetEmployerID(4);
    editor.show();
    QApplication::processEvents();
    for (QTabWidget* tabs : editor.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isVisible() || !tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                continue;
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            EXPECT_EQ(testsupport::TabOrderReport(&editor), "")
                << qPrintable(tabs->objectName()) << " page " << qPrintable(tabs->tabText(i));
        }
    TfrmEmployerPay pay;
    pay.SetPaycheckCount(26);
    pay.show();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::TabOrderReport(&pay), "") << "pay schedule";
    TfrmEmployerSelect select(*access);
    select.show();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::TabOrderReport(&select), "") << "select";
    TfrmEmployerNew named(false);
    named.show();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::TabOrderReport(&named), "") << "new name";
}

// In advanced mode no page's tab is scrolled out of sight: the window is never narrower than the
// tab row.
TEST_F(EmployerEditorTest, EveryPageTabIsInSight)
{
    TfrmEmployer editor(*access);
    editor.SetEmployerID(7);
    editor.show();
    QApplication::processEvents();
    ASSERT_TRUE(editor.IsAdvancedMode());
    QTabWidget* pages = editor.Pages();
    // A tab row wider than the pages, as the screen fonts make it.
    pages->setTabText(pages->count() - 1, QStringLiteral("Miscellaneous").repeated(8));
    EXPECT_GE(pages->minimumSizeHint().width(), pages->tabBar()->sizeHint().width());
    EXPECT_GE(editor.minimumSizeHint().width(), pages->tabBar()->sizeHint().width());
}

// An "&" meant as text shows as such ("Local & Other Payroll Withholding Taxes", not "Local _Other"),
// in both editing modes.
TEST_F(EmployerEditorTest, CaptionsShowTheirAmpersands)
{
    for (int id : {4, 7}) {
        TfrmEmployer editor(*access);
        editor.SetEmployerID(id);
        editor.show();
        QApplication::processEvents();
        EXPECT_EQ(testsupport::AmpersandsMeantAsText(&editor), QStringList()) << (editor.IsAdvancedMode() ? "advanced" : "simple");
    }
}

} // namespace
} // namespace qarn::clients
