// A round trip through every field of each of the program's working windows, as an adviser
// makes it: the window opened from the ribbon, a valid value typed over each of its editors on
// each of its pages (select all, type, Tab), the client saved, the window closed and opened
// again: every editor shows what it showed before; once more after the program is started anew.
// The editors are the window's own, so a field added to a window is in the round trip at once.
#include "paycheck/ui/pay_proj_input_frame.h"
#include "paycheck/ui/pay_proj_view.h"
#include "paycheck/ui/paycheck_window.h"
#include "program_fixture.h"
#include "testsupport/round_trip.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace qarn::shell {
namespace {

using roundtrip::ProgramFixture;
using roundtrip::programNames;
using testsupport::KeyedEditors;
using testsupport::RoundTripDifferences;
using testsupport::ShownValues;
using testsupport::TypeOverEveryEditor;

// Fields whose round trip meets a fault being mended elsewhere, by the program ("*": every one)
// and the editor's class or a part of its key; they are neither typed nor compared until the
// mend is in (then the entry goes).
struct KnownFault {
    const char* Program;
    const char* Field;
    const char* Fault;
};
const std::vector<KnownFault> kKnownFaults = {};

// Choices of how a window shows its figures in this visit, not data of the client: not kept (a
// full page grid hides the inputs).
const char* const kViewChoices[] = {"|Full Page|", "|Carry Values Down Column|",
                                    // the maximum contribution is worked out for the year the window opens in
                                    "|MAC Calculation Year|",
                                    // what a Quick Gap result page compares
                                    "icbComparison",
                                    // which paycheck the pay projection shows (each is visited)
                                    "Scenario||QComboBox"};

bool leftOut(const QString& aProgram, const QString& aKey, const QWidget* aEditor)
{
    for (const KnownFault& f : kKnownFaults)
        if ((QLatin1String(f.Program) == QLatin1String("*") || aProgram == QLatin1String(f.Program)) &&
            (aEditor->inherits(f.Field) || aKey.contains(QLatin1String(f.Field))))
            return true;
    for (const char* v : kViewChoices)
        if (aKey.contains(QLatin1String(v)))
            return true;
    return false;
}

// What brings up the rest of a window's fields once the first are typed: the paycheck's proposals
// are added beside the Current paycheck.
void showEveryField(const QString& aProgram, QWidget* aForm)
{
    if (aProgram != QLatin1String("TfrmPayCalc"))
        return;
    for (int i = 0; i < 2; ++i)
        for (QToolButton* add : aForm->findChildren<QToolButton*>())
            if (add->text() == QLatin1String("Add") && add->isVisible()) {
                add->click();
                QCoreApplication::processEvents();
                break;
            }
}

// The views a window switches between in place, each with fields of its own (the paycheck's
// editors, the pay projection's inputs of each paycheck and the 1040 inputs), the first shown
// again at the end; the window itself for a window of one view.
void eachView(QWidget* aForm, const std::function<void(const QString& aView)>& aVisit)
{
    auto* pay = qobject_cast<paycheck::ui::TfrmPayCalc*>(aForm);
    if (!pay) {
        aVisit(QString());
        return;
    }
    auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    pay->ShowPaycheckEditors();
    settle();
    aVisit(QStringLiteral("view 0: "));
    // The projection of each paycheck in turn, chosen as the adviser chooses it. (Opened from the
    // paycheck editors: from the 1040 analysis, the whole- and partial-year paychecks are solved
    // again for the take-home pay of the paycheck it compares.)
    pay->ShowProjections();
    settle();
    QComboBox* scenario = pay->Projections()->InputFrame()->ScenarioBox();
    for (int i = 0; i < scenario->count(); ++i) {
        testsupport::EnterValue(scenario, scenario->itemText(i));
        settle();
        aVisit(QStringLiteral("view 1 (%1): ").arg(scenario->itemText(i)));
    }
    pay->Show1040Analysis();
    settle();
    aVisit(QStringLiteral("view 2: "));
    pay->ShowPaycheckEditors();
    QCoreApplication::processEvents();
}

class ProgramRoundTrip : public ProgramFixture, public ::testing::WithParamInterface<std::string> {
protected:
    clients::TCalculateForm* open() { return ProgramFixture::open(GetParam()); }

    // Each page of the window shown in turn (its tabs, and the tabs on those: the client's and the
    // spouse's), the window itself when it has none; back on the first pages afterwards.
    static void eachPage(QWidget* aScope, const std::function<void()>& aVisit)
    {
        QTabWidget* tabs = nullptr;
        for (QTabWidget* t : aScope->findChildren<QTabWidget*>())
            if (!tabs && t->isVisible())
                tabs = t; // the first in creation order holds the others
        if (!tabs) {
            aVisit();
            return;
        }
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                continue;
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            eachPage(tabs->widget(i), aVisit);
        }
        tabs->setCurrentIndex(0);
    }

    // What every page of the window shows, and the boxes the window opened meanwhile.
    QMap<QString, QString> shown(clients::TCalculateForm* aForm)
    {
        QMap<QString, QString> all;
        eachView(aForm, [&](const QString& view) {
            eachPage(aForm, [&] {
                const QString program = QString::fromStdString(GetParam());
                const QMap<QString, QString> page = ShownValues(
                    aForm, [&](const QString& key, const QWidget* editor) { return leftOut(program, key, editor); });
                for (auto it = page.begin(); it != page.end(); ++it)
                    all.insert(view + it.key(), it.value());
            });
        });
        return all;
    }
};

TEST_P(ProgramRoundTrip, WhatIsTypedIntoEveryFieldIsShownAgainAfterSaveReopenAndRestart)
{
    clients::TCalculateForm* form = open();
    ASSERT_NE(form, nullptr);
    const QString program = QString::fromStdString(GetParam());
    QStringList typed;
    auto typeOver = [&] {
        eachView(form, [&](const QString&) {
            eachPage(form, [&] {
                typed << TypeOverEveryEditor(form, static_cast<int>(typed.size()), [&](const QString& key, const QWidget* editor) {
                    typing = key;
                    return leftOut(program, key, editor);
                });
            });
        });
    };
    typeOver();
    showEveryField(program, form);
    typeOver();
    typed.removeDuplicates();
    std::fprintf(stderr, "round trip: %d fields typed into:\n  %s\nboxes: %s\ntold: %s\n", static_cast<int>(typed.size()),
                 qPrintable(typed.join(QStringLiteral("\n  "))), qPrintable(boxesShown.join('|')), qPrintable(told.join('|')));
    if (typed.isEmpty())
        GTEST_SKIP() << "the window has no field to type into";
    form->FinishEditing();
    const QMap<QString, QString> before = shown(form);
    EXPECT_TRUE(boxesShown.isEmpty()) << "a valid value was answered with: " << qPrintable(boxesShown.join(QStringLiteral("; ")));
    boxesShown.clear();
    ASSERT_TRUE(window->SaveClientData(false)) << qPrintable(told.join('\n'));

    window->CloseChildren();
    form = open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(RoundTripDifferences(before, shown(form)).join('\n').toStdString(), "") << "after the window was opened again";

    ASSERT_TRUE(window->close()); // the program left as the adviser leaves it
    window.reset();
    start();
    form = open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(RoundTripDifferences(before, shown(form)).join('\n').toStdString(), "") << "after the program was started again";
    // Opened and left alone, the window has nothing to ask about.
    told.clear();
    EXPECT_EQ(window->CheckForChangesToSave(false), core::mrOk);
    EXPECT_TRUE(told.isEmpty()) << "an untouched window asked: " << qPrintable(told.join('\n'));
}

// Leaving the program asks only about what a No would discard, and names the windows it means:
// what the Social Security window has stored already is not offered to be dropped.
using ExitQuestion = ProgramFixture;

TEST_F(ExitQuestion, AsksOnlyAboutTheWindowsWhoseChangesAreNotStored)
{
    clients::TCalculateForm* ss = open("TfrmEstSocialSecurity");
    ASSERT_NE(ss, nullptr);
    // Its dates meet a fault being mended elsewhere.
    ASSERT_FALSE(TypeOverEveryEditor(ss, 1, [](const QString& key, const QWidget* editor) {
                     return leftOut(QStringLiteral("*"), key, editor);
                 }).isEmpty());
    test::WaitUntil([] { return false; }, 300); // its inputs are stored 100 ms after they change
    told.clear();
    EXPECT_EQ(window->CheckForChangesToSave(false), core::mrOk);
    EXPECT_TRUE(told.isEmpty()) << qPrintable(told.join('\n'));

    clients::TCalculateForm* rmd = open("TfrmRMDCalculator");
    ASSERT_NE(rmd, nullptr);
    QList<QWidget*> editors = testsupport::RoundTripEditors(rmd);
    editors.removeIf([](const QWidget* w) { return !qobject_cast<const QAbstractSpinBox*>(w) || w->inherits("QDateTimeEdit"); });
    ASSERT_FALSE(editors.isEmpty());
    testsupport::EnterValue(editors.back(), testsupport::ValueFor(editors.back(), 2));
    ASSERT_TRUE(rmd->DataChanged());
    told.clear();
    window->CheckForChangesToSave(false);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.front().toStdString(),
              QStringLiteral("Data has changed in \"%1\". Do you wish to save the changes?").arg(rmd->windowTitle()).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramRoundTrip, ::testing::ValuesIn(programNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
} // namespace qarn::shell
