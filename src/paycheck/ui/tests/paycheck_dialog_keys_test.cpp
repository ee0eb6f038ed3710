// The paycheck's dialogs by keyboard: Tab goes through every field of each in the order they show,
// and an "&" meant as text shows as one.
#include "paycheck/ui/fed_1040_entry_dialogs.h"
#include "paycheck/ui/pay_proj_acts_editor.h"
#include "paycheck/ui/paycheck_dialogs.h"
#include "paycheck/ui/paycheck_net_taxable_dialog.h"
#include "testsupport/caption_ampersands.h"
#include "testsupport/keyboard_walk.h"
#include "testsupport/typing.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <tuple>

namespace qarn::paycheck::ui {
namespace {

TEST(PaycheckDialogKeys, TabGoesThroughEveryFieldInOrder)
{
    TPaycheckConfig config;
    const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> dialogs[] = {
        {"paycheck values", [] { return std::make_unique<TfrmPaycheckValues>(nullptr); }},
        {"contribution method", [] { return std::make_unique<TfrmPayContribMethod>(nullptr); }},
        {"summer pay", [] { return std::make_unique<TfrmSummerPay>(nullptr); }},
        {"contribution solver", [] { return std::make_unique<TfrmPaycheckContribSolver>(nullptr); }},
        {"net-taxable solver", [&config] { return std::make_unique<TfrmPaycheckNetTaxableSolver>(nullptr, &config); }},
        {"W-4 conversion", [] { return std::make_unique<TfrmPayFedW4Convert>(nullptr); }},
        {"other retirement accounts", [] { return std::make_unique<TfrmPayProjActs>(nullptr); }},
        {"additional income", [] { return std::make_unique<TfrmPayFedAddIncome>(nullptr); }},
        {"adjustments to income", [] { return std::make_unique<TfrmPayFedAdjIncome>(nullptr); }},
        {"itemized deductions", [] { return std::make_unique<TfrmPayFedSchA>(nullptr); }},
    };
    for (const auto& [name, make] : dialogs) {
        const std::unique_ptr<QWidget> dialog = make();
        dialog->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(testsupport::TabOrderReport(dialog.get()), "") << name;
        EXPECT_EQ(testsupport::AmpersandsMeantAsText(dialog.get()), QStringList()) << name;
    }
}

// Ctrl+A in the grid of a floating editor selects the focused cell's text, as in any text field,
// and never passes on to the paycheck window's own Ctrl+A ("Paycheck Data Editor").
TEST(PaycheckDialogKeys, CtrlAInAnEditorsGridSelectsTheCellsText)
{
    QWidget owner;
    auto* values = new TfrmPaycheckValues(&owner);
    auto* accounts = new TfrmPayProjActs(&owner);
    const std::tuple<QWidget*, QTableWidget*, std::function<void()>> editors[] = {
        {values, values->Grid(),
         [values] {
             values->SetAllowListEditing(true);
             values->AddRow();
         }},
        {accounts, accounts->Grid(), [accounts] { accounts->AddRow(); }}};
    for (const auto& [window, grid, addRow] : editors) {
        SCOPED_TRACE(window->metaObject()->className());
        window->show();
        addRow();
        QApplication::setActiveWindow(window);
        grid->setFocus();
        grid->setCurrentCell(0, 1);
        QCoreApplication::processEvents();
        QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        shortcut.ignore();
        QApplication::sendEvent(grid, &shortcut);
        EXPECT_TRUE(shortcut.isAccepted());
        testsupport::PressKey(grid, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        QWidget* editor = grid->indexWidget(grid->currentIndex());
        ASSERT_NE(editor, nullptr);
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(editor))
            editor = spin->findChild<QLineEdit*>();
        auto* line = qobject_cast<QLineEdit*>(editor);
        ASSERT_NE(line, nullptr);
        EXPECT_FALSE(line->text().isEmpty());
        EXPECT_EQ(line->selectedText(), line->text());
    }
}

// The popups under the paycheck editors go away as Cancel does once the adviser works elsewhere,
// and hand nothing back.
TEST(PaycheckDialogKeys, APopupUnderAnEditorGoesWhenAnotherWindowTakesTheFocus)
{
    QWidget owner;
    owner.show();
    bool handedBack = false;
    auto* values = new TfrmPaycheckValues(&owner);
    values->OnItemsChanged = [&handedBack] { handedBack = true; };
    auto* method = new TfrmPayContribMethod(&owner);
    method->OnChanged = [&handedBack] { handedBack = true; };
    for (QDialog* popup : std::initializer_list<QDialog*>{values, method}) {
        popup->show();
        popup->activateWindow();
        QCoreApplication::processEvents();
        ASSERT_TRUE(popup->isActiveWindow()) << popup->metaObject()->className();
        owner.activateWindow();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_FALSE(popup->isVisible()) << popup->metaObject()->className();
    }
    EXPECT_FALSE(handedBack);
}

} // namespace
} // namespace qarn::paycheck::ui
