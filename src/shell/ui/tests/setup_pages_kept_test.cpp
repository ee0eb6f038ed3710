// What the adviser sets on a setup page is what the page shows next time: after OK and opening
// the editor again, after the settings were stored and read back as at the next start, and
// Cancel leaves what was stored. Each page's fields are changed the way a user would (a click on
// each box, the next entry of each choice, a step of each number, a letter more in each text, the
// first entry of each list, the first mark of each grid).
#include "db/stored/shared_db_access.h"
#include "settings/config_registry.h"
#include "settings/ui/setup_editor.h"
#include "shell/program_registrations.h"
#include "shell/ui/program_windows_registration.h"
#include "support/shell_test_env.h"
#include "testsupport/answering_reporter.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/keyboard_walk.h"
#include "testsupport/modal_answerer.h"
#include "testsupport/round_trip.h"
#include "testsupport/typing.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qarn::shell {
namespace {

bool insideEditor(const QWidget* w)
{
    // A spin box's or a combo box's own line edit is part of that field.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p))
            return true;
    return false;
}

// Shown on the page, or on one of its tabs that is not in front.
bool shown(const QWidget* w, const QWidget* page)
{
    for (const QWidget* a = w; a && a != page; a = a->parentWidget())
        if (a->isHidden() &&
            !(qobject_cast<const QStackedWidget*>(a->parentWidget()) && qobject_cast<const QTabWidget*>(a->parentWidget()->parentWidget())))
            return false;
    return true;
}

// Settings only: the employer page's state list chooses what its button sets in every employer file.
bool isSetting(const QWidget* w) { return w->objectName() != QLatin1String("icbState"); }

QString nameOf(const QWidget* w, int index)
{
    return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName()) + QLatin1Char('#') +
           QString::number(index);
}

// The fields the adviser sees on the page, a line each with what it shows.
std::string fieldsOf(QWidget* page)
{
    QStringList out;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!shown(w, page) || insideEditor(w) || !isSetting(w))
            continue;
        const QString name = nameOf(w, static_cast<int>(out.size())) + QLatin1Char('=');
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
            out << name + b->text() + (b->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]"));
        else if (auto* g = qobject_cast<QGroupBox*>(w); g && g->isCheckable())
            out << name + g->title() + (g->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]"));
        else if (auto* c = qobject_cast<QComboBox*>(w))
            out << name + c->currentText();
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
            out << name + s->text();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            out << name + e->text();
        else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
            out << name + t->toPlainText();
        else if (auto* r = qobject_cast<QTextEdit*>(w))
            out << name + r->toPlainText();
        else if (auto* l = qobject_cast<QListWidget*>(w)) {
            QStringList items;
            for (int i = 0; i < l->count(); ++i) {
                const QListWidgetItem* item = l->item(i);
                items << item->text() + (item->data(Qt::CheckStateRole).isValid()
                                             ? (item->checkState() == Qt::Checked ? QStringLiteral(" [x]") : QStringLiteral(" [ ]"))
                                             : QString());
            }
            out << name + items.join(QStringLiteral(", "));
        } else if (auto* g = qobject_cast<QTableWidget*>(w)) {
            QStringList marks;
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c = 0; c < g->columnCount(); ++c)
                    if (const QTableWidgetItem* item = g->item(r, c); item && item->data(Qt::CheckStateRole).isValid())
                        marks << (item->checkState() == Qt::Checked ? QStringLiteral("x") : QStringLiteral("-"));
            out << name + marks.join(QString());
        }
    }
    return out.join(QLatin1Char('\n')).toStdString();
}

// Changes every field the adviser can change, as a user would.
void changeFields(QWidget* page)
{
    const QList<QWidget*> widgets = page->findChildren<QWidget*>();
    for (const QPointer<QWidget> w : widgets) {
        if (!w || !shown(w, page) || !w->isEnabled() || insideEditor(w) || !isSetting(w))
            continue;
        if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            if (!radio->isChecked())
                radio->click();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
            b->click();
        else if (auto* g = qobject_cast<QGroupBox*>(w); g && g->isCheckable())
            g->setChecked(!g->isChecked());
        else if (auto* c = qobject_cast<QComboBox*>(w); c && c->count() > 1 && !c->isEditable()) {
            const int next = (c->currentIndex() + 1) % c->count();
            c->setCurrentIndex(next);
            emit c->activated(next);
        } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w); s && !s->isReadOnly()) {
            s->stepBy(s->text() == s->specialValueText() ? 2 : 1);
            emit s->editingFinished();
        } else if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly()) {
            const QString was = e->text();
            e->setText(was + QStringLiteral("7"));
            if (!e->hasAcceptableInput())
                e->setText(was);
            emit e->editingFinished();
        } else if (auto* t = qobject_cast<QPlainTextEdit*>(w); t && !t->isReadOnly())
            t->setPlainText(t->toPlainText().isEmpty() ? QStringLiteral("Line") : t->toPlainText() + QStringLiteral("\nLine"));
        else if (auto* g = qobject_cast<QTableWidget*>(w); g && g->rowCount() > 0) {
            // A grid's first mark is clicked.
            for (int c = 0; c < g->columnCount(); ++c)
                if (QTableWidgetItem* item = g->item(0, c); item && item->data(Qt::CheckStateRole).isValid()) {
                    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
                    break;
                }
        } else if (auto* l = qobject_cast<QListWidget*>(w); l && l->count() > 0) {
            // A check list's first entry is clicked; in other lists the first entry is double-clicked.
            QListWidgetItem* first = l->item(0);
            if (first->data(Qt::CheckStateRole).isValid())
                first->setCheckState(first->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            else {
                l->setCurrentItem(first);
                emit l->itemDoubleClicked(first);
            }
        }
        QApplication::processEvents();
    }
}

class SetupPagesKept : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The program's windows, for the pages that list them, off the list again after the suite:
        // a later main window would sort them and the tests after it meet that order.
        programList = std::make_unique<test::KeptProgramList>();
        RegisterProgramWindows();
        InstallSupportDatabases();
        access = testsupport::OpenClientDatabase(QStringLiteral("setup_kept.fdb")).release();
        db::stored::SetSharedDBAccess(access);
    }
    static void TearDownTestSuite()
    {
        db::stored::SetSharedDBAccess(nullptr);
        delete access;
        access = nullptr;
        programList.reset();
    }
    void SetUp() override
    {
        core::setReporter(&reporter);
        ASSERT_NE(settings::Config(), nullptr);
        settings::Config()->LoadFromStream(nullptr);
    }
    void TearDown() override { core::setReporter(nullptr); }

    // Opens the editor on a page, lets `act` work on the page's fields, and closes it with OK
    // or Cancel; answers what the page showed when it was closed.
    std::string onPage(const QString& path, const std::function<void(QWidget*)>& act, bool ok)
    {
        settings::TfrmSetup editor;
        editor.SetFocusDelay(0);
        editor.SetInitialSetup(path);
        editor.show();
        QApplication::processEvents();
        EXPECT_EQ(editor.ActiveSetup(), path);
        QWidget* page = editor.PageArea();
        if (!page)
            return {};
        act(page);
        const std::string shown = fieldsOf(page);
        (ok ? editor.OKButton() : editor.CancelButton())->click();
        QApplication::processEvents();
        return shown;
    }

    static inline db::TDBAccess* access = nullptr;
    static inline std::unique_ptr<test::KeptProgramList> programList;
    testsupport::AnsweringReporter reporter{false};
    // A question a change asks is answered No, a dialog it opens cancelled.
    testsupport::ModalAnswerer noToAll{[](QWidget* modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    }};
};

class SetupPageKept : public SetupPagesKept, public ::testing::WithParamInterface<const char*> {};

TEST_P(SetupPageKept, AfterOKAfterARestartAndNotAfterCancel)
{
    const QString path = QString::fromLatin1(GetParam());
    const auto nothing = [](QWidget*) {};
    const std::string before = onPage(path, nothing, true);
    const std::string set = onPage(path, changeFields, true);
    ASSERT_NE(set, before) << "nothing on the page could be changed";
    EXPECT_EQ(onPage(path, nothing, true), set) << "after OK and opening again";

    const QByteArray stored = settings::Config()->SaveToStream();
    settings::Config()->LoadFromStream(&stored);
    EXPECT_EQ(onPage(path, nothing, true), set) << "after the next start";

    onPage(path, changeFields, false);
    EXPECT_EQ(onPage(path, nothing, false), set) << "after Cancel";
    EXPECT_TRUE(reporter.messages().empty()) << reporter.messages().front().text.toStdString();
}

// The same with a valid value typed over the whole text of each field (select all, type, Tab).
TEST_P(SetupPageKept, WhatIsTypedOverEachFieldIsKeptAfterOKAndARestart)
{
    const QString path = QString::fromLatin1(GetParam());
    const auto nothing = [](QWidget*) {};
    QStringList typed;
    const std::string set = onPage(
        path, [&](QWidget* page) { typed = testsupport::TypeOverEveryEditor(page, 2); }, true);
    if (typed.isEmpty())
        GTEST_SKIP() << "the page has no field to type into";
    EXPECT_EQ(onPage(path, nothing, true), set) << "after OK and opening again";
    const QByteArray stored = settings::Config()->SaveToStream();
    settings::Config()->LoadFromStream(&stored);
    EXPECT_EQ(onPage(path, nothing, true), set) << "after the next start";
    EXPECT_TRUE(reporter.messages().empty()) << reporter.messages().front().text.toStdString();
}

// Tab goes from field to field in the order the page shows them, and Shift+Tab back (the editor
// as large as on an adviser's screen, so that no page scrolls while it is walked).
TEST_P(SetupPageKept, TabFollowsTheOrderThePageShows)
{
    settings::TfrmSetup editor;
    editor.SetFocusDelay(0);
    editor.SetInitialSetup(QString::fromLatin1(GetParam()));
    editor.setMinimumSize(1200, 900); // larger than the test's screen, which the editor else keeps to
    editor.show();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::TabOrderReport(&editor), "");
    editor.CancelButton()->click();
    QApplication::processEvents();
}

// Enter in any one-line field of the page is OK, as in every dialog; the fields it was not are
// listed.
TEST_P(SetupPageKept, EnterInEachFieldIsOK)
{
    const QString path = QString::fromLatin1(GetParam());
    QStringList notOK;
    for (int index = 0, count = 1; index < count; ++index) {
        settings::TfrmSetup editor;
        editor.SetFocusDelay(0);
        editor.SetInitialSetup(path);
        QString pressed;
        QTimer::singleShot(0, &editor, [&] {
            QList<QWidget*> fields;
            for (QWidget* w : editor.PageArea()->findChildren<QWidget*>()) {
                const bool oneLine = (qobject_cast<QLineEdit*>(w) && !insideEditor(w)) || qobject_cast<QAbstractSpinBox*>(w) ||
                                     qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w);
                if (oneLine && w->isVisible() && w->isEnabled())
                    fields << w;
            }
            count = static_cast<int>(fields.size());
            if (index < count) {
                QWidget* field = fields[index];
                pressed = nameOf(field, index);
                field->setFocus();
                testsupport::PressKey(QApplication::focusWidget() ? QApplication::focusWidget() : field, Qt::Key_Return);
            }
            if (editor.isVisible())
                editor.CancelButton()->click();
        });
        if (editor.ShowModal() != core::mrOk && !pressed.isEmpty())
            notOK << pressed;
    }
    EXPECT_EQ(notOK.join(QStringLiteral(", ")).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(EveryPage, SetupPageKept,
                         ::testing::Values("Agent", "Employer", "System:Miscellaneous", "Printing:Config", "Default Values",
                                           "Gap Analysis:Calculator", "Gap Analysis:Retirement Plans", "Gap Analysis:Pension Max",
                                           "Gap Analysis:Printing", "Gap Analysis:Distribution Priority", "Gap Analysis:Chart Colors",
                                           "Qualified Plans", "Asset Allocation", "Social Security Timing", "Paycheck:Calculator",
                                           "Paycheck:Lists", "Paycheck:Reporting", "Paycheck:Projection's Chart Options"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name;
                             for (const char* c = info.param; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

} // namespace
} // namespace qarn::shell
