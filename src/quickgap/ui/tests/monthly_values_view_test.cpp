// The retirement monthly-values grid view over the reference household's projection: its display
// modes, the options that rebuild the grid and those that only show or hide columns, its footer
// and its stored settings.
#include "core/bug_report_logs.h"
#include "core/format.h"
#include "core/mem_ini.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/tests/support/reference_household.h"
#include "quickgap/ui/monthly_values_header.h"
#include "quickgap/ui/pension_monthly_values.h"
#include "settings/config_registry.h"
#include "settings/register_settings_classes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace qarn::quickgap {
namespace {

using core::Money;
using plans::TRetireGridDisplayValues;

class MonthlyValuesView : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        settings::registerSettingsClasses();
        household = new engine::test::ReferenceHousehold;
    }
    static void TearDownTestSuite()
    {
        delete household;
        household = nullptr;
    }
    static engine::TRetireCalcs& calcs() { return *household->calcs; }
    static std::unique_ptr<TfrmPensionMonthlyValues> shownView()
    {
        auto view = std::make_unique<TfrmPensionMonthlyValues>(nullptr, nullptr, calcs());
        view->SetDisplayActive(true);
        return view;
    }
    static int visibleColumns(const TfrmPensionMonthlyValues& aView)
    {
        int n = 0;
        for (int c = 0; c < aView.Grid()->model()->columnCount(); ++c)
            n += aView.Grid()->isColumnHidden(c) ? 0 : 1;
        return n;
    }
    static engine::test::ReferenceHousehold* household;
};
engine::test::ReferenceHousehold* MonthlyValuesView::household = nullptr;

TEST_F(MonthlyValuesView, DisplayModesSwapTheRowsWithoutRebuildingAndTheFooterSumsTheCells)
{
    const auto view = shownView();
    view->SetDisplayValues(TRetireGridDisplayValues::rgdvAnnual);
    const int rebuilds = view->RebuildCount();
    ASSERT_EQ(rebuilds, 1);
    // What a bug report says of the grid's last rebuild.
    EXPECT_EQ(core::PensionMVLog().Status, QStringLiteral("Status: Columns Created"));
    EXPECT_EQ(core::PensionMVLog().ClmCount, QStringLiteral("Column Count: %1").arg(view->Grid()->model()->columnCount()));
    EXPECT_NE(core::PensionMVLog().BandCount, QStringLiteral("Band Count: 0"));
    struct Case {
        TRetireGridDisplayValues Mode;
        int MinRows;
        bool Warning;
        QString NeedBand;
    };
    const Case cases[] = {{TRetireGridDisplayValues::rgdvAnnual, 30, false, QStringLiteral("Annual Need")},
                          {TRetireGridDisplayValues::rgdvMonthly, 400, true, QStringLiteral("Monthly Need")},
                          {TRetireGridDisplayValues::rgdvMonthlyAvgs, 30, false, QStringLiteral("Average Monthly Need")}};
    QAbstractItemModel* model = view->Grid()->model();
    const int total = view->Layout().TotalIncomeColumn;
    ASSERT_GE(total, 0);
    for (const Case& c : cases) {
        view->SetDisplayValues(c.Mode);
        SCOPED_TRACE(c.NeedBand.toStdString());
        EXPECT_EQ(view->DisplayValues(), c.Mode);
        EXPECT_EQ(&view->DataSource(), model);
        EXPECT_EQ(model->rowCount(), DisplayedPeriods(calcs(), c.Mode).Count());
        EXPECT_GE(model->rowCount(), c.MinRows);
        EXPECT_EQ(!view->Warning()->isHidden(), c.Warning);
        if (c.Warning) {
            const QLabel* text = view->Warning()->findChild<QLabel*>();
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->text(), QStringLiteral("Setting \"Display Values\" to \"Monthly\" may significantly increase the time required "
                                                   "to generate the data for the \"Retirement Years-Grid\" report, and the length "
                                                   "(number of pages) for the report."));
        }
        EXPECT_EQ(view->RebuildCount(), rebuilds) << "the columns are kept";
        EXPECT_EQ(view->BandHeader()->BandCaption(total, 0), QStringLiteral("Totals"));
        bool needBand = false;
        for (int col = 0; col < model->columnCount() && !needBand; ++col)
            needBand = view->BandHeader()->BandCaption(col, 0) == c.NeedBand;
        EXPECT_TRUE(needBand);
    }
    // The total-income footer of the annual rows is the sum of the cells the grid shows.
    view->SetDisplayValues(TRetireGridDisplayValues::rgdvAnnual);
    Money sum;
    for (int r = 0; r < model->rowCount(); ++r)
        sum += model->index(r, total).data(TMonthlyValueDataSource::ValueRole).value<Money>();
    EXPECT_GT(sum, Money::fromUnits(1000000));
    EXPECT_EQ(view->FooterText(total), core::FormatCurr(QStringLiteral("$,0"), sum));
    view->SetDisplayValues(TRetireGridDisplayValues::rgdvMonthlyAvgs);
    EXPECT_EQ(view->FooterText(total), MonthlyValuesFooterText(calcs(), view->Layout(), view->GridColumns(), total, view->DataSource()));
}

// Every band caption is whole: one longer than its columns (an account's full name over its one
// column) wraps onto the lines its row was given instead of being cut to "...".
TEST_F(MonthlyValuesView, BandCaptionsAreWhole)
{
    const auto view = shownView();
    TMonthlyValuesBandHeader* header = view->BandHeader();
    const QFontMetrics fm = header->fontMetrics();
    int wrapped = 0;
    for (int level = 0; level < header->BandLevels(); ++level) {
        // A band: the run of visible columns with the same captions down to this level.
        QStringList band;
        int width = 0;
        auto check = [&] {
            if (band.isEmpty() || band.last().isEmpty())
                return;
            const int needed = fm.boundingRect(QRect(0, 0, width - 6, 10000), Qt::TextWordWrap, band.last()).height();
            EXPECT_LE(needed, header->BandLines(level) * fm.lineSpacing()) << band.last().toStdString() << " over " << width;
            wrapped += needed > fm.lineSpacing() ? 1 : 0;
        };
        for (int v = 0; v < header->count(); ++v) {
            const int c = header->logicalIndex(v);
            if (header->isSectionHidden(c))
                continue;
            QStringList mine;
            for (int l = 0; l <= level; ++l)
                mine << header->BandCaption(c, l);
            if (mine != band) {
                check();
                band = mine;
                width = 0;
            }
            width += header->sectionSize(c);
        }
        check();
    }
    EXPECT_GT(wrapped, 0) << "the household has a caption longer than its columns";
}

TEST_F(MonthlyValuesView, RowHeaderChoicesRebuildAndAccountChoicesOnlyHideColumns)
{
    const auto view = shownView();
    view->AgeOption(0)->setChecked(true);
    const int rebuilds = view->RebuildCount();
    const int noAges = view->Grid()->model()->columnCount();
    view->AgeOption(3)->setChecked(true);
    EXPECT_EQ(view->RebuildCount(), rebuilds + 1);
    EXPECT_EQ(view->Grid()->model()->columnCount(), noAges + 2) << "a column for each age";

    const int shown = visibleColumns(*view);
    view->AccountColumns(1)->setChecked(true);
    EXPECT_EQ(view->RebuildCount(), rebuilds + 1);
    EXPECT_LT(visibleColumns(*view), shown) << "the balances go";
    for (int c = 0; c < view->Grid()->model()->columnCount(); ++c)
        if (!view->Grid()->isColumnHidden(c))
            EXPECT_NE(view->DataSource().ColumnInfo(c)->Caption, QStringLiteral("Balance"));
    view->AccountColumns(0)->setChecked(true);
    EXPECT_EQ(visibleColumns(*view), shown);
    view->AgeOption(1)->setChecked(true);
}

TEST_F(MonthlyValuesView, FooterAndDisplayChoicesAreKeptForTheNextView)
{
    settings::TPensionConfig& pension = settings::Config()->Get<settings::TPensionConfig>();
    {
        const auto view = shownView();
        EXPECT_FALSE(view->FooterShown());
        view->ShowFooterRow()->setChecked(true);
        view->findChild<QComboBox*>(QStringLiteral("icbFooterFont"))->setCurrentIndex(2);
        view->SetDisplayValues(TRetireGridDisplayValues::rgdvMonthly);
        EXPECT_TRUE(view->FooterShown());
    }
    EXPECT_EQ(settings::Config()->INIFile().ReadInteger(QStringLiteral("TfrmPensionMonthlyValues"), QStringLiteral("FooterFontOption"), 0),
              2);
    EXPECT_EQ(pension.GridDisplayValues, TRetireGridDisplayValues::rgdvMonthly);
    const auto next = shownView();
    EXPECT_TRUE(next->FooterShown());
    EXPECT_EQ(next->findChild<QComboBox*>(QStringLiteral("icbFooterFont"))->currentIndex(), 2);
    EXPECT_EQ(next->DisplayValues(), TRetireGridDisplayValues::rgdvMonthly);
    next->ShowFooterRow()->setChecked(false);
    next->SetDisplayValues(TRetireGridDisplayValues::rgdvMonthlyAvgs);

    // For a look at the grid: QARN_LOOK_DIR names a folder to keep a picture in.
    const QString dir = qEnvironmentVariable("QARN_LOOK_DIR");
    if (!dir.isEmpty()) {
        next->ShowFooterRow()->setChecked(true);
        next->resize(1400, 700);
        next->show();
        QCoreApplication::processEvents();
        next->grab().save(dir + QStringLiteral("/monthly_values.png"));
        next->Grid()->scrollTo(next->Grid()->model()->index(0, next->Layout().TotalIncomeColumn + 1));
        QCoreApplication::processEvents();
        next->grab().save(dir + QStringLiteral("/monthly_values_right.png"));
        next->lctrlConfig()->show();
        next->lctrlConfig()->adjustSize();
        next->lctrlConfig()->grab().save(dir + QStringLiteral("/monthly_values_options.png"));
        next->ShowFooterRow()->setChecked(false);
    }
}

} // namespace
} // namespace qarn::quickgap
