// The employment-history dialog as the adviser sees it: the rows of each method, the periods
// grid with its marks and totals, and OK saving the periods.
#include "quickgap/ui/calc_years_dialog.h"

#include "core/date_time.h"
#include "quickgap/ui/qg_method_dialogs.h"
#include "quickgap/ui/ss_update_value_dialog.h"
#include "testsupport/keyboard_walk.h"

#include <QCoreApplication>
#include <QDate>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace qarn::quickgap {
namespace {

using core::EncodeDate;

void lookAtCalcYears(QWidget& aWidget, const QString& aName)
{
    if (const QString dir = qEnvironmentVariable("QARN_LOOK_DIR"); !dir.isEmpty())
        aWidget.grab().save(dir + QStringLiteral("/") + aName);
}

TEST(CalcYearsDialog, QuickGapEditsTheMethodAndThePeriods)
{
    TfrmCalcYears dialog(nullptr);
    dialog.SetCalcValue(TYOSCalcValue::ycvEmployHistory);
    dialog.SetYOSMethod(plans::TRetireYOSMethod::rymDOE);
    dialog.SetDOE(EncodeDate(2010, 1, 1));
    dialog.UpdateDOEMinMax(EncodeDate(1975, 7, 1), EncodeDate(2050, 12, 31));
    dialog.FEndDate = EncodeDate(2019, 12, 31);
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Employment Participation Levels"));
    EXPECT_TRUE(dialog.RowShown(QStringLiteral("Method to Calculate Retirement Years of Service")));
    EXPECT_TRUE(dialog.RowShown(QStringLiteral("Initial Date of Employment with Current Employer")));
    EXPECT_TRUE(dialog.RowShown(QStringLiteral("# of Years of Service")));
    ASSERT_EQ(dialog.Grid()->rowCount(), 1);
    EXPECT_EQ(dialog.Grid()->item(0, TfrmCalcYears::colStart)->text(), QStringLiteral("01/01/2010"));
    EXPECT_FALSE(dialog.Grid()->item(0, TfrmCalcYears::colStart)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(dialog.Grid()->item(0, TfrmCalcYears::colEnd)->flags() & Qt::ItemIsEditable);

    dialog.SetCell(0, TfrmCalcYears::colPercent, 50.0);
    EXPECT_EQ(dialog.Grid()->item(0, TfrmCalcYears::colYOS)->text(), QStringLiteral("5.0000"));
    EXPECT_EQ(dialog.Grid()->item(0, TfrmCalcYears::colPercent)->text(), QStringLiteral("50.0000%"));
    EXPECT_EQ(dialog.FooterText(), QStringLiteral("5"));

    // A second period that starts on the day the first ends is marked and holds OK back.
    dialog.InsertRow(1);
    dialog.SetCell(0, TfrmCalcYears::colEnd, QDate(2014, 6, 30));
    dialog.SetCell(1, TfrmCalcYears::colStart, QDate(2014, 6, 30));
    EXPECT_TRUE(dialog.CellMarked(1, TfrmCalcYears::colStart));
    EXPECT_FALSE(dialog.OKButton()->isEnabled());
    dialog.SetCell(1, TfrmCalcYears::colStart, QDate(2014, 7, 1));
    EXPECT_FALSE(dialog.CellMarked(1, TfrmCalcYears::colStart));
    EXPECT_TRUE(dialog.OKButton()->isEnabled());
    lookAtCalcYears(dialog, QStringLiteral("calc_years_quick_gap.png"));

    dialog.OKButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(dialog.FPlanHistory.Count(), 2);
    EXPECT_EQ(dialog.FPlanHistory.GetTier(0).StartDateInt(), -1);
    EXPECT_EQ(dialog.FPlanHistory.GetTier(0).EndDateInt(), EncodeDate(2014, 6, 30).dayNumber());
    EXPECT_DOUBLE_EQ(dialog.FPlanHistory.GetTier(0).Percent(), 50);
    EXPECT_EQ(dialog.FPlanHistory.GetTier(1).StartDateInt(), EncodeDate(2014, 7, 1).dayNumber());
    EXPECT_EQ(dialog.FPlanHistory.GetTier(1).EndDateInt(), -1);
}

TEST(CalcYearsDialog, APercentStillBeingTypedCountsWhenOKIsClicked)
{
    TfrmCalcYears dialog(nullptr);
    dialog.SetDOE(EncodeDate(2010, 1, 1));
    dialog.FEndDate = EncodeDate(2019, 12, 31);
    dialog.show();
    QCoreApplication::processEvents();
    QTableWidget* grid = dialog.Grid();
    grid->setCurrentCell(0, TfrmCalcYears::colPercent);
    grid->editItem(grid->item(0, TfrmCalcYears::colPercent));
    auto* editor = qobject_cast<QDoubleSpinBox*>(grid->indexWidget(grid->currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->setValue(40);
    dialog.OKButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(dialog.FPlanHistory.Count(), 1);
    EXPECT_DOUBLE_EQ(dialog.FPlanHistory.GetTier(0).Percent(), 40);
}

TEST(CalcYearsDialog, WithoutTheMethodChoiceOnlyTheCurrentMethodShows)
{
    TfrmCalcYears dialog(nullptr);
    dialog.SetAllowEditMethod(false);
    dialog.SetYOSMethod(plans::TRetireYOSMethod::rymDateYOS);
    dialog.SetYOSYears(12.5);
    dialog.SetYOSDate(EncodeDate(2020, 6, 30));
    dialog.FEndDate = EncodeDate(2026, 12, 31);
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog.RowShown(QStringLiteral("Method to Calculate Retirement Years of Service")));
    EXPECT_FALSE(dialog.RowShown(QStringLiteral("Date of Employment")));
    EXPECT_FALSE(dialog.RowShown(QStringLiteral("Initial Date of Employment with Current Employer")));
    EXPECT_TRUE(dialog.RowShown(QStringLiteral("# of Years of Service")));
    EXPECT_TRUE(dialog.RowShown(QStringLiteral("Date Years of Service Completed")));
    EXPECT_EQ(dialog.EffectiveStartDate(), EncodeDate(2020, 6, 30).dayNumber()) << "the completion date starts the periods";
    EXPECT_EQ(dialog.Grid()->item(0, TfrmCalcYears::colStart)->text(), QStringLiteral("06/30/2020"));
    dialog.SetCalcValue(TYOSCalcValue::ycvPlanHistory);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Retirement Plan Participation"));
    dialog.reject();
}

TEST(CalcYearsDialog, ADateOfEmploymentOutsideTheRangeStartsAtZeroAndCancelKeepsTheHistory)
{
    TfrmCalcYears dialog(nullptr);
    dialog.UpdateDOEMinMax(EncodeDate(1990, 1, 1), EncodeDate(2050, 12, 31));
    dialog.SetDOE(EncodeDate(1980, 1, 1));
    dialog.FEndDate = EncodeDate(2026, 12, 31);
    dialog.FPlanHistory.AddTier(core::DateTime(-1), EncodeDate(2000, 12, 31), 100);
    dialog.FPlanHistory.AddTier(EncodeDate(2001, 1, 1), core::DateTime(-1), 75);
    EXPECT_EQ(dialog.EffectiveStartDate(), 0);
    dialog.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(dialog.Grid()->rowCount(), 2);
    EXPECT_EQ(dialog.Periods().Row(0).Start, 0);
    EXPECT_EQ(dialog.Grid()->item(1, TfrmCalcYears::colEnd)->text(), QStringLiteral("12/31/2026"));
    dialog.reject();
    EXPECT_EQ(dialog.FPlanHistory.Count(), 2);
    EXPECT_DOUBLE_EQ(dialog.FPlanHistory.GetTier(1).Percent(), 75);
}

// Tab goes through every field of the Quick Gap's dialogs and method panels in the order they show.
TEST(CalcYearsDialog, TheGapDialogsByKeyboard)
{
    for (TYOSCalcValue value : {TYOSCalcValue::ycvEmployHistory, TYOSCalcValue::ycvPlanHistory}) {
        TfrmCalcYears dialog(nullptr);
        dialog.SetCalcValue(value);
        dialog.SetYOSMethod(plans::TRetireYOSMethod::rymDOE);
        dialog.SetDOE(EncodeDate(2010, 1, 1));
        dialog.UpdateDOEMinMax(EncodeDate(1975, 7, 1), EncodeDate(2050, 12, 31));
        dialog.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(testsupport::TabOrderReport(&dialog), "") << static_cast<int>(value);
    }
    TfrmSSUpdateValue update(nullptr);
    update.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(testsupport::TabOrderReport(&update), "") << "Social Security value";
    TfrmQGSSCalcMethod ssMethod(nullptr);
    TfrmQGIncomeNeedMethod needMethod(nullptr);
    TfrmQGRaiseCheckNo raiseCheck(nullptr);
    for (QWidget* panel : std::initializer_list<QWidget*>{&ssMethod, &needMethod, &raiseCheck}) {
        panel->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(testsupport::TabOrderReport(panel), "") << panel->metaObject()->className();
        panel->hide();
    }
}

} // namespace
} // namespace qarn::quickgap
