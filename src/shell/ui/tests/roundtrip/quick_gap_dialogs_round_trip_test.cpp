// A round trip through the windows Quick Gap opens for its inputs, as an adviser makes it: each
// opened from its own button or key, a valid value typed over each of its editors and another of
// its options chosen, left as the adviser leaves it with the values kept; the client saved, Quick
// Gap closed and opened again, each window opened once more: it shows what it showed before;
// once more after the program is started anew. The editors are the windows' own, so a field added
// to one of them is in the round trip at once.
#include "core/shared_enums.h"
#include "program_fixture.h"
#include "quickgap/ui/calc_years_dialog.h"
#include "quickgap/ui/cash_flow_editor_base.h"
#include "quickgap/ui/fas_method_dialog.h"
#include "quickgap/ui/other_acts_panel.h"
#include "quickgap/ui/qg_client_data_frame.h"
#include "quickgap/ui/qg_er_contrib_panel.h"
#include "quickgap/ui/qg_method_dialogs.h"
#include "quickgap/ui/qg_person_data_fields.h"
#include "quickgap/ui/quick_gap_window.h"
#include "quickgap/ui/retire_act_list_frame.h"
#include "testsupport/round_trip.h"
#include "testsupport/typing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace qarn::shell {
namespace {

using core::TClientSpouse;
using quickgap::TfrmQuickGap;
using quickgap::TQGPersonDataFields;
using roundtrip::ProgramFixture;
using testsupport::EnterValue;
using Visit = std::function<void(QWidget* aDialog)>;

// The person's part of an editor's name.
QString personSuffix(TClientSpouse aCS) { return aCS == TClientSpouse::csClient ? QStringLiteral("_C") : QStringLiteral("S"); }

template <class T> T* childOf(const QWidget& aScope, const QString& aName)
{
    T* w = aScope.findChild<T*>(aName);
    EXPECT_NE(w, nullptr) << qPrintable(aName);
    return w;
}

// A drop-down panel opened from its button, used and left as a click outside leaves it (kept) or
// with Escape.
void useDropDown(QToolButton* aButton, QWidget* aPanel, const Visit& aVisit, bool aKeep)
{
    ASSERT_NE(aButton, nullptr);
    ASSERT_NE(aPanel, nullptr);
    aButton->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(aPanel->isVisible());
    aVisit(aPanel);
    if (aKeep)
        aPanel->close();
    else
        testsupport::PressKey(aPanel, Qt::Key_Escape);
    QCoreApplication::processEvents();
}

class QuickGapDialogs;

// One of the windows Quick Gap opens for input: opened as the adviser opens it, aVisit works in it
// while it is open, then it is left with its values kept (aKeep) or with Escape.
struct GapDialog {
    const char* Name;
    TClientSpouse Person;
    void (*Use)(QuickGapDialogs& aTest, TfrmQuickGap& aGap, TClientSpouse aCS, const Visit& aVisit, bool aKeep);
};

class QuickGapDialogs : public ProgramFixture {
public:
    // The "..." beside the expected raise: the paycheck or month of the raise; Enter closes it.
    static void raise(QuickGapDialogs&, TfrmQuickGap& aGap, TClientSpouse aCS, const Visit& aVisit, bool aKeep)
    {
        TQGPersonDataFields& person = aGap.DataEntry().Person(aCS);
        auto* button = childOf<QToolButton>(aGap.DataEntry(), QStringLiteral("btnRaiseCheckNo") + personSuffix(aCS));
        ASSERT_NE(button, nullptr);
        button->click();
        QCoreApplication::processEvents();
        QWidget* panel = person.RaiseCheckNoPanel();
        ASSERT_TRUE(panel->isVisible());
        aVisit(panel);
        testsupport::PressKey(panel, aKeep ? Qt::Key_Return : Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
    // The Social Security value method's drop-down.
    static void ssValueMethod(QuickGapDialogs&, TfrmQuickGap& aGap, TClientSpouse aCS, const Visit& aVisit, bool aKeep)
    {
        const QString cs = personSuffix(aCS);
        useDropDown(childOf<QToolButton>(aGap.DataEntry(), QStringLiteral("pueSocialSecurityValueMethod") + cs),
                    childOf<QWidget>(aGap.DataEntry(), QStringLiteral("FfrmSSValueMethod") + cs), aVisit, aKeep);
    }
    // The employer's contribution to the defined-contribution plan.
    static void erContrib(QuickGapDialogs&, TfrmQuickGap& aGap, TClientSpouse aCS, const Visit& aVisit, bool aKeep)
    {
        TQGPersonDataFields& person = aGap.DataEntry().Person(aCS);
        useDropDown(qobject_cast<QToolButton*>(person.Editor(QStringLiteral("pueDCERContrib"))), person.ERContribPanel(), aVisit, aKeep);
    }
    // The income needed in retirement: Down in its editor opens the drop-down.
    static void incomeNeed(QuickGapDialogs&, TfrmQuickGap& aGap, TClientSpouse, const Visit& aVisit, bool aKeep)
    {
        QWidget* need = aGap.DataEntry().NeedPercentEditor();
        if (need->isHidden())
            need = aGap.DataEntry().NeedDollarEditor();
        if (need->isHidden())
            need = aGap.DataEntry().NeedBothEditor();
        need->setFocus(Qt::TabFocusReason);
        testsupport::PressKey(need, Qt::Key_Down);
        QCoreApplication::processEvents();
        QWidget* panel = aGap.DataEntry().NeedMethod();
        ASSERT_TRUE(panel->isVisible());
        aVisit(panel);
        if (aKeep)
            panel->close();
        else
            testsupport::PressKey(panel, Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
    // The final-average-salary window of a defined-benefit plan, from the overview's button.
    static void finalAverageSalary(QuickGapDialogs&, TfrmQuickGap& aGap, TClientSpouse aCS, const Visit& aVisit, bool aKeep)
    {
        aGap.DataEntry().ShowPerson(aCS);
        QCoreApplication::processEvents();
        auto* button = childOf<QPushButton>(aGap, QStringLiteral("btnFASMethod"));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << "the person's plan has a final average salary";
        button->click();
        QCoreApplication::processEvents();
        auto* dialog = aGap.findChild<quickgap::TfrmDBFASMethod*>();
        ASSERT_NE(dialog, nullptr);
        QApplication::setActiveWindow(dialog);
        aVisit(dialog);
        if (aKeep) {
            QPushButton* ok = nullptr;
            for (QPushButton* b : dialog->findChildren<QPushButton*>())
                if (b->text().remove(QLatin1Char('&')) == QLatin1String("OK"))
                    ok = b;
            ASSERT_NE(ok, nullptr);
            ok->click();
        } else {
            testsupport::PressKey(dialog, Qt::Key_Escape);
        }
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QApplication::setActiveWindow(aGap.window());
    }
    // The employment history, from Ctrl+Enter in the date of employment (or the date the years of
    // service were completed, which takes its place with that method); a modal window.
    static void planHistory(QuickGapDialogs& aTest, TfrmQuickGap& aGap, TClientSpouse aCS, const Visit& aVisit, bool aKeep)
    {
        aGap.DataEntry().ShowPerson(aCS);
        QCoreApplication::processEvents();
        QWidget* doe = aGap.DataEntry().Person(aCS).Editor(QStringLiteral("dteDOE"));
        ASSERT_NE(doe, nullptr);
        if (!doe->isVisible())
            doe = aGap.DataEntry().Person(aCS).Editor(QStringLiteral("dteYOSDate"));
        ASSERT_TRUE(doe && doe->isVisible());
        int shown = 0;
        aTest.answerDialog = [&](QDialog* modal) {
            auto* d = qobject_cast<quickgap::TfrmCalcYears*>(modal);
            if (!d)
                return false;
            ++shown;
            aVisit(d);
            if (aKeep)
                d->OKButton()->click();
            else
                d->reject();
            return true;
        };
        doe->setFocus(Qt::TabFocusReason);
        testsupport::PressKey(doe, Qt::Key_Return, Qt::ControlModifier);
        aTest.answerDialog = nullptr;
        EXPECT_EQ(shown, 1) << "Ctrl+Enter opens the employment history";
        QCoreApplication::processEvents();
    }

    // The editor of an account of the "Other Accounts" tab: the first of its kind (its group opened
    // from its header), added with the kind's Add button when there is none; left for the
    // "Retirement Info" tab.
    template <const char* ClassName> static void account(QuickGapDialogs&, TfrmQuickGap& aGap, TClientSpouse, const Visit& aVisit, bool)
    {
        aGap.MainTabs()->setCurrentIndex(1);
        QCoreApplication::processEvents();
        quickgap::TActTypeControls* kind = aGap.OtherActs().KindByClassName(QString::fromLatin1(ClassName));
        ASSERT_NE(kind, nullptr) << ClassName;
        if (!kind->Group->Expanded()) // its header opens the kind's group
            kind->Group->Header()->click();
        QCoreApplication::processEvents();
        if (kind->List->Grid()->count() == 0) {
            QAbstractButton* add = nullptr;
            for (QAbstractButton* b : kind->List->findChildren<QAbstractButton*>())
                if (b->text().remove(QLatin1Char('&')) == QLatin1String("Add") && b->isVisible())
                    add = b;
            ASSERT_NE(add, nullptr);
            add->click();
        } else {
            // A click on its name: the list takes the focus, the account is chosen.
            QListWidget* names = kind->List->Grid();
            names->setFocus(Qt::MouseFocusReason);
            testsupport::ClickAt(names->viewport(), names->visualItemRect(names->item(0)).center());
        }
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        ASSERT_NE(kind->Editor, nullptr);
        ASSERT_EQ(aGap.OtherActs().ActiveEditor(), kind->Editor);
        aVisit(kind->Editor);
        aGap.MainTabs()->setCurrentIndex(0);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

protected:
    TfrmQuickGap* openGap()
    {
        auto* gap = qobject_cast<TfrmQuickGap*>(open("TfrmQuickGap"));
        EXPECT_NE(gap, nullptr);
        return gap;
    }

    // The household every window is offered for, typed as the adviser types it: a client with the
    // sample defined-contribution plan, whose employer matches, and a spouse with a
    // defined-benefit plan.
    void typeHousehold(TfrmQuickGap& aGap)
    {
        quickgap::TframeQGClientData& frame = aGap.DataEntry();
        auto enter = [&](TClientSpouse cs, const char* base, const QString& value) {
            QWidget* e = frame.Person(cs).Editor(QString::fromLatin1(base));
            ASSERT_NE(e, nullptr) << base;
            EnterValue(e, value);
        };
        auto choosePlan = [&](TClientSpouse cs, int planID) {
            auto* combo = frame.Person(cs).Editor(QStringLiteral("icbRetirePlan"))->findChild<QComboBox*>();
            ASSERT_NE(combo, nullptr);
            ASSERT_GE(combo->findData(planID), 0) << planID;
            EnterValue(combo, combo->itemText(combo->findData(planID)));
        };
        enter(TClientSpouse::csClient, "dteDOB", QStringLiteral("03/10/1976"));
        enter(TClientSpouse::csClient, "curPaycheckIncome", QStringLiteral("3000"));
        choosePlan(TClientSpouse::csClient, 427);
        auto* include = childOf<QCheckBox>(aGap, QStringLiteral("chkIncludeSpouse"));
        ASSERT_NE(include, nullptr);
        EnterValue(include, QStringLiteral("checked"));
        frame.ShowPerson(TClientSpouse::csSpouse);
        QCoreApplication::processEvents();
        enter(TClientSpouse::csSpouse, "dteDOB", QStringLiteral("08/20/1978"));
        enter(TClientSpouse::csSpouse, "curPaycheckIncome", QStringLiteral("2200"));
        choosePlan(TClientSpouse::csSpouse, 183);
        enter(TClientSpouse::csSpouse, "dteDOE", QStringLiteral("01/01/2012"));
        frame.ShowPerson(TClientSpouse::csClient);
        QCoreApplication::processEvents();
    }

    // What the dialog shows: its editors and its options.
    static QMap<QString, QString> shownIn(const QWidget* aDialog)
    {
        QMap<QString, QString> all = testsupport::ShownValues(aDialog);
        const QMap<QString, QString> options = testsupport::ShownOptions(aDialog);
        for (auto it = options.begin(); it != options.end(); ++it)
            all.insert(QStringLiteral("option ") + it.key(), it.value());
        return all;
    }

    // What the dialog shows when opened and left with Escape.
    QMap<QString, QString> shownAgain(const GapDialog& aDialog, TfrmQuickGap& aGap)
    {
        QMap<QString, QString> shown;
        aDialog.Use(
            *this, aGap, aDialog.Person, [&](QWidget* d) { shown = shownIn(d); }, false);
        return shown;
    }
};

const char kSavings[] = "TframePenCashFlowSavings";
const char kKnownIncome[] = "TframeRetireKnownCashFlows";
const char kLumpSum[] = "TframeRetireLumpSum";

const GapDialog kDialogs[] = {
    {"RaiseClient", TClientSpouse::csClient, &QuickGapDialogs::raise},
    {"RaiseSpouse", TClientSpouse::csSpouse, &QuickGapDialogs::raise},
    {"SocialSecurityValueMethodClient", TClientSpouse::csClient, &QuickGapDialogs::ssValueMethod},
    {"SocialSecurityValueMethodSpouse", TClientSpouse::csSpouse, &QuickGapDialogs::ssValueMethod},
    {"EmployerContribution", TClientSpouse::csClient, &QuickGapDialogs::erContrib},
    {"IncomeNeeded", TClientSpouse::csClient, &QuickGapDialogs::incomeNeed},
    {"FinalAverageSalary", TClientSpouse::csSpouse, &QuickGapDialogs::finalAverageSalary},
    {"EmploymentHistory", TClientSpouse::csSpouse, &QuickGapDialogs::planHistory},
    {"SavingsAccount", TClientSpouse::csClient, &QuickGapDialogs::account<kSavings>},
    {"KnownIncomeAccount", TClientSpouse::csClient, &QuickGapDialogs::account<kKnownIncome>},
    {"LumpSumAccount", TClientSpouse::csClient, &QuickGapDialogs::account<kLumpSum>},
};

class QuickGapDialogRoundTrip : public QuickGapDialogs, public ::testing::WithParamInterface<GapDialog> {};

TEST_P(QuickGapDialogRoundTrip, WhatIsTypedIntoTheWindowIsShownAgainAfterSaveReopenAndRestart)
{
    const GapDialog& dialog = GetParam();
    TfrmQuickGap* gap = openGap();
    ASSERT_NE(gap, nullptr);
    typeHousehold(*gap);
    ASSERT_TRUE(gap->ErrorMessages().isEmpty()) << qPrintable(gap->ErrorMessages().join('\n'));

    QStringList typed;
    QMap<QString, QString> before;
    dialog.Use(
        *this, *gap, dialog.Person,
        [&](QWidget* d) {
            typed << testsupport::ChooseOtherOptions(d);
            typed << testsupport::TypeOverEveryEditor(d, 3, [&](const QString& key, const QWidget*) {
                typing = key;
                return false;
            });
            before = shownIn(d);
        },
        true);
    std::fprintf(stderr, "round trip of %s: %d fields typed into:\n  %s\nboxes: %s\n", dialog.Name, static_cast<int>(typed.size()),
                 qPrintable(typed.join(QStringLiteral("\n  "))), qPrintable(boxesShown.join('|')));
    ASSERT_FALSE(typed.isEmpty()) << "the window has fields";
    EXPECT_TRUE(boxesShown.isEmpty()) << "a valid value was answered with: " << qPrintable(boxesShown.join(QStringLiteral("; ")));
    EXPECT_EQ(testsupport::RoundTripDifferences(before, shownAgain(dialog, *gap)).join('\n').toStdString(), "") << "opened again at once";
    ASSERT_TRUE(window->SaveClientData(false)) << qPrintable(told.join('\n'));

    window->CloseChildren();
    gap = openGap();
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(testsupport::RoundTripDifferences(before, shownAgain(dialog, *gap)).join('\n').toStdString(), "")
        << "after Quick Gap was opened again";

    ASSERT_TRUE(window->close());
    window.reset();
    start();
    gap = openGap();
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(testsupport::RoundTripDifferences(before, shownAgain(dialog, *gap)).join('\n').toStdString(), "")
        << "after the program was started again";
    // Opened and left alone, the window has nothing to ask about.
    told.clear();
    EXPECT_EQ(window->CheckForChangesToSave(false), core::mrOk);
    EXPECT_TRUE(told.isEmpty()) << "an untouched window asked: " << qPrintable(told.join('\n'));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, QuickGapDialogRoundTrip, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<GapDialog>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace qarn::shell
