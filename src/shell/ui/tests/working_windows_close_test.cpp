// Every working window of the ribbon, gone while an editor still holds what was just typed into
// it (destroyed on its own, its tab closed, the program closed): the editor is left only as the
// window goes, and its "left" handling must not reach data the window has already freed.
#include "calculators/debt_minimizer/ui/debt_minimizer_window.h"
#include "calculators/interest/ui/interest_window.h"
#include "calculators/mac/ui/mac_window.h"
#include "calculators/rmd/ui/rmd_calculator_window.h"
#include "calculators/roth_conversion/ui/roth_conversion_window.h"
#include "calculators/t72/ui/t72_window.h"
#include "calculators/tax_deferral/ui/tax_deferral_window.h"
#include "clients/client_data_store.h"
#include "clients/employer_store.h"
#include "clients/ui/calculate_form.h"
#include "clients/ui/client_database_window.h"
#include "core/command_line.h"
#include "core/reporter.h"
#include "paycheck/ui/paycheck_data_frame.h"
#include "paycheck/ui/paycheck_window.h"
#include "quickgap/ui/quick_gap_window.h"
#include "shell/program_registrations.h"
#include "shell/tests/support/wait_until.h"
#include "shell/ui/main_window.h"
#include "shell/ui/program_windows_registration.h"
#include "socialsecurity/ui/ss_window.h"
#include "support/shell_test_env.h"
#include "testsupport/caption_ampersands.h"
#include "testsupport/modal_answerer.h"
#include "testsupport/typing.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <optional>

namespace qarn::shell {
namespace {

using clients::TCalculateForm;

enum class EditorKind { Money, Percent, Number, Date, Choice, Text };

const char* kindName(EditorKind k)
{
    static const char* names[] = {"money", "percent", "number", "date", "drop-down", "text"};
    return names[static_cast<int>(k)];
}

// What kind of editor the adviser sees, or nothing for a widget that takes no typing here.
std::optional<EditorKind> kindOf(QWidget* w)
{
    if (!w->isVisible() || !w->isEnabled())
        return std::nullopt;
    if (qobject_cast<QDateTimeEdit*>(w))
        return EditorKind::Date;
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
        if (s->isReadOnly())
            return std::nullopt;
        if (auto* d = qobject_cast<QDoubleSpinBox*>(w)) {
            if (d->prefix().contains(QLatin1Char('$')))
                return EditorKind::Money;
            if (d->suffix().contains(QLatin1Char('%')))
                return EditorKind::Percent;
        }
        return EditorKind::Number;
    }
    if (qobject_cast<QComboBox*>(w))
        return EditorKind::Choice;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        if (!e->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()) && !qobject_cast<QComboBox*>(e->parentWidget()))
            return EditorKind::Text;
    return std::nullopt;
}

// The first editor of the kind on the page the window opens with.
QWidget* firstEditor(QWidget* form, EditorKind kind)
{
    for (QWidget* w : form->findChildren<QWidget*>())
        if (kindOf(w) == kind)
            return w;
    return nullptr;
}

// Types a value other than the one shown into the editor, without leaving it.
void typeInto(QWidget* e)
{
    QApplication::setActiveWindow(e->window());
    e->setFocus();
    if (auto* d = qobject_cast<QDateTimeEdit*>(e))
        testsupport::TypeOver(d, d->date().month() == 6 ? QStringLiteral("0713") : QStringLiteral("0612"));
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(e))
        testsupport::TypeOver(s, s->text().contains(QLatin1Char('7')) ? QStringLiteral("8") : QStringLiteral("7"));
    else if (auto* c = qobject_cast<QComboBox*>(e))
        testsupport::PressKey(c, c->currentIndex() + 1 < c->count() ? Qt::Key_Down : Qt::Key_Up);
    else if (auto* l = qobject_cast<QLineEdit*>(e)) {
        const QString text = l->text() == QStringLiteral("Kay") ? QStringLiteral("Lee") : QStringLiteral("Kay");
        l->selectAll();
        testsupport::TypeKeys(l, text);
    }
}

// A working window of the ribbon: its class name, and its class.
struct ProgramWindow {
    const char* Name;
    clients::TCalculateFormClass (*Class)();
};

class WorkingWindowCloseTest : public ::testing::TestWithParam<ProgramWindow> {
protected:
    // The settings and pages the program's windows need, registered once; the program list is
    // as it was after the suite.
    static void SetUpTestSuite()
    {
        programList = std::make_unique<test::KeptProgramList>();
        RegisterProgramWindows();
    }
    static void TearDownTestSuite() { programList.reset(); }
    void SetUp() override
    {
        core::setReporter(&reporter);
        InstallSupportDatabases();
        core::SetCmdLineParams({QStringLiteral("/DB:") + test::ClientDatabaseCopy(QStringLiteral("close_%1.fdb").arg(GetParam().Name))});
        TShellHooks hooks;
        hooks.askYesNoCancel = [this](const QString&, const QString&) { return answer; };
        hooks.errorBox = [this](const QString& text, const QString&) { errors << text; };
        hooks.information = [](const QString&, const QString&) {};
        hooks.exitProcess = [](int) {};
        window = std::make_unique<TfrmMaster>(hooks);
        window->OnStartupFinished = [this] { started = true; };
        window->show();
        ASSERT_TRUE(test::WaitUntil([this] { return started; })) << qPrintable(errors.join('\n'));
        clients::dmEmployer().EnsureFirstEmployer(); // the paycheck window's inputs need one
        cls = GetParam().Class();
    }
    void TearDown() override
    {
        clients::SetEmployerStoreDatabase(nullptr); // the next test's main window has its own database
        window.reset();
        core::SetCmdLineParams({});
        core::setReporter(nullptr);
    }
    // The window filled in as for an adviser: a paycheck's employer file chosen.
    static void settle(TCalculateForm* f)
    {
        if (auto* pay = qobject_cast<paycheck::ui::TfrmPayCalc*>(f)) {
            QComboBox* employer = pay->InputFrame()->EmployerBox();
            employer->setCurrentIndex(0);
            emit employer->activated(0);
        }
        // Some windows lay out their inputs once they are shown.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // The window on its own, on the main window's client.
    std::unique_ptr<TCalculateForm> openAlone()
    {
        std::unique_ptr<TCalculateForm> f(cls->Create(nullptr));
        bool show = true;
        f->LoadClient(show);
        f->show();
        settle(f.get());
        return f;
    }
    // The window in a tab of the main window.
    TCalculateForm* openInTab()
    {
        window->OpenProgram(cls);
        TCalculateForm* opened = nullptr;
        test::WaitUntil([&] {
            for (TCalculateForm* f : window->GetCalculatorForms(false))
                if (f->Class() == cls && !window->OpeningProgram())
                    opened = f;
            return opened != nullptr;
        });
        if (opened)
            settle(opened);
        return opened;
    }

    static inline std::unique_ptr<test::KeptProgramList> programList;
    core::CollectingReporter reporter;
    std::unique_ptr<TfrmMaster> window;
    clients::TCalculateFormClass cls = nullptr;
    bool started = false;
    int answer = core::mrCancel;
    QStringList errors;
    // Messages and questions a window raises while its inputs are typed over are answered.
    testsupport::ModalAnswerer answerer{[](QWidget* modal) {
        if (auto* d = qobject_cast<QDialog*>(modal))
            d->reject();
        else
            modal->close();
    }};
};

TEST_P(WorkingWindowCloseTest, AnEditorStillBeingTypedInIsLeftSafelyWhenTheWindowGoes)
{
    std::optional<EditorKind> firstKind;
    for (EditorKind kind :
         {EditorKind::Money, EditorKind::Percent, EditorKind::Number, EditorKind::Date, EditorKind::Choice, EditorKind::Text}) {
        QString editorName;
        // On its own, destroyed with the editor focused: leaving it must not reach the window.
        {
            std::unique_ptr<TCalculateForm> f = openAlone();
            QWidget* e = firstEditor(f.get(), kind);
            if (!e)
                continue;
            if (!firstKind)
                firstKind = kind;
            editorName = e->objectName();
            typeInto(e);
            ASSERT_TRUE(e->hasFocus()) << kindName(kind);
        }
        SCOPED_TRACE(std::string(kindName(kind)) + " editor " + editorName.toStdString());
        clients::dmMaster().LoadFile(clients::dmMaster().ClientID()); // what that window wrote dropped

        // In a tab: the question about unsaved changes (the program's close, another client,
        // Close All) takes the typed value first; Cancel goes back to the editor, and the tab
        // closed from there goes safely too.
        TCalculateForm* f = openInTab();
        ASSERT_NE(f, nullptr);
        QWidget* e = firstEditor(f, kind);
        ASSERT_NE(e, nullptr);
        typeInto(e);
        answer = core::mrCancel;
        if (window->CheckForChangesToSave(false) == core::mrCancel)
            EXPECT_TRUE(e->hasFocus());
        window->CloseChildren();
        QCoreApplication::processEvents();
        clients::dmMaster().LoadFile(clients::dmMaster().ClientID());
    }
    ASSERT_TRUE(firstKind) << "the window shows no editor to type into";

    // The program closed with a window's editor focused, its change not kept.
    TCalculateForm* f = openInTab();
    ASSERT_NE(f, nullptr);
    typeInto(firstEditor(f, *firstKind));
    answer = core::mrNo;
    EXPECT_TRUE(window->close());
}

// Its tab closed while the window's own loop runs (a print's progress): the window's code is
// still under that loop, so the window leaves the tabs at once and goes once the loop has ended.
TEST_P(WorkingWindowCloseTest, ItsTabClosedDuringItsOwnLoopGoesOnceTheLoopHasEnded)
{
    QPointer<TCalculateForm> f = openInTab();
    ASSERT_NE(f, nullptr);
    QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    ASSERT_NE(sub, nullptr);
    answer = core::mrNo;
    {
        const TCalculateForm::TOwnModalLoop loop(*f);
        sub->close(); // the tab's close button
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(f.isNull()) << "freed under its own loop";
        EXPECT_TRUE(f->ClosedMeanwhile());
        EXPECT_FALSE(sub->isVisible());
        EXPECT_TRUE(window->GetCalculatorForms(false).empty());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    EXPECT_TRUE(sub.isNull());
}

// No caption of the window shows an "&" meant as text as the key of the next character.
TEST_P(WorkingWindowCloseTest, EveryCaptionShowsItsAmpersands)
{
    std::unique_ptr<TCalculateForm> f = openAlone();
    EXPECT_EQ(testsupport::AmpersandsMeantAsText(f.get()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(RibbonPrograms, WorkingWindowCloseTest,
                         ::testing::Values(ProgramWindow{"QuickGap", quickgap::QuickGapClass},
                                           ProgramWindow{"SocialSecurity", socialsecurity::EstSocialSecurityClass},
                                           ProgramWindow{"Paycheck", paycheck::ui::PaycheckClass},
                                           ProgramWindow{"RothConversion", calculators::roth_conversion::CalcRothConversionClass},
                                           ProgramWindow{"MaximumAllowableContribution", calculators::mac::ChildMEAClass},
                                           ProgramWindow{"Interest", calculators::interest::InterestCalculatorClass},
                                           ProgramWindow{"Section72t", calculators::t72::Child72tClass},
                                           ProgramWindow{"RMD", calculators::rmd::RMDCalculatorClass},
                                           ProgramWindow{"TaxDeferral", calculators::tax_deferral::TaxDeferralClass},
                                           ProgramWindow{"DebtAnalyzer", calculators::debt_minimizer::DebtMinimizerClass},
                                           ProgramWindow{"Database", clients::ChildDataBaseClass}),
                         [](const ::testing::TestParamInfo<ProgramWindow>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace qarn::shell
