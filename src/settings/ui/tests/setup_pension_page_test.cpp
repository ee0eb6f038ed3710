// The "Gap Analysis:Calculator" page: its boxes show and store their settings with the change
// reports each one sends, the payout-method list without the edition's exclusions, the warning
// over an empty selection, and the "Gap Analysis:Printing" page's combos and radio pair.
#include "settings/ui/setup_pension_page.h"

#include "settings/pension_config.h"
#include "settings/ui/setup_pension_printing_page.h"
#include "support/setup_page_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>

namespace qarn::settings {
namespace {

using core::TSetupChangedData;
using plans::TRetirePayoutMethod;
using plans::TRetirePayoutMethodSet;
using SetupPensionPage = test_support::LoadedPage<TfrmSetupPension>;

class SetupPensionPageTest : public test_support::SetupPageFixture {
protected:
    TPensionConfig& config() { return Settings<TPensionConfig>("PENSION_CONFIG"); }
};

TEST_F(SetupPensionPageTest, EachBoxStoresItsSettingAndReportsWhatTheWindowsMustRefresh)
{
    struct Case {
        const char* name;
        QCheckBox* (TfrmSetupPension::*box)() const;
        bool TPensionConfig::*field;
        std::vector<TSetupChangedData> reported;
    } cases[] = {
        {"RMDs from Roth", &TfrmSetupPension::RMDfrom401kRoth, &TPensionConfig::RMDsFrom401kRoth, {}},
        {"index limits",
         &TfrmSetupPension::IndexAnnualLimits,
         &TPensionConfig::IndexAnnualLimits,
         {TSetupChangedData::scdIndexContribLimit}},
        {"two COLAs", &TfrmSetupPension::QGShowBothCOLAs, &TPensionConfig::QG2COLAs, {TSetupChangedData::scdQuickGapInflationMethod}},
        {"DB prompts",
         &TfrmSetupPension::DBAlwaysShowAddFundsYOSPrompts,
         &TPensionConfig::QuickGapDBAlwaysShowAddFundsYOSPrompts,
         {TSetupChangedData::sdcQuickGapDBFields}},
        {"payout start",
         &TfrmSetupPension::AlwaysShowCashActPayoutStartMethod,
         &TPensionConfig::QuickGapAlwaysShowCashActPayoutStartMethod,
         {TSetupChangedData::sdcQuickGapDBFields}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool held = config().*(c.field);
        {
            SetupPensionPage p;
            QCheckBox* box = (p.page.*(c.box))();
            EXPECT_EQ(box->isChecked(), held);
            box->toggle();
            p.page.SaveSettings();
            EXPECT_EQ(p.reported, c.reported);
        }
        EXPECT_EQ(config().*(c.field), !held);
        SetupPensionPage unchanged; // saving without changes reports nothing
        unchanged.page.SaveSettings();
        EXPECT_TRUE(unchanged.reported.empty());
        config().*(c.field) = held;
    }
    EXPECT_EQ(TfrmSetupPension().HelpContext(), 1151);
}

TEST_F(SetupPensionPageTest, PayoutMethodsListTheEditionsMethodsAndAnEmptyChoiceMeansAll)
{
    config().ActivePayoutMethods = TRetirePayoutMethodSet{TRetirePayoutMethod::rpmInterest, TRetirePayoutMethod::rpmTSPAnnuity};
    SetupPensionPage p;
    QListWidget* list = p.page.PayoutMethods();
    ASSERT_EQ(list->count(), 9);
    QStringList texts;
    int checked = 0;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->item(i)->text();
        checked += list->item(i)->checkState() == Qt::Checked;
    }
    EXPECT_FALSE(texts.contains("TSP Annuity"));
    EXPECT_FALSE(texts.contains("Market Responsive"));
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(p.page.PayoutMethodWarning()->isHidden());

    // Unchecking the last method shows the warning and reports at once.
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(p.page.PayoutMethodWarning()->isHidden());
    ASSERT_FALSE(p.reported.empty());
    EXPECT_EQ(p.reported.back(), TSetupChangedData::scdRetirePayoutMethods);
    p.page.SaveSettings();
    EXPECT_EQ(config().ActivePayoutMethods, TRetirePayoutMethodSet::All() - plans::EXCLUDED_PAYOUT_METHODS);
    EXPECT_FALSE(config().ActivePayoutMethods.Contains(TRetirePayoutMethod::rpmTSPAnnuity));
}

TEST_F(SetupPensionPageTest, PrintingPageShowsAndStoresTheReportChoices)
{
    TPensionConfig& c = config();
    c.ReportCaption = TPensionReportCaption::prtRetireIncomePlan;
    c.MainReportOrder = TPensionMainReportOrder::pmroCalcsThenData;
    c.ReportVerticalLayout = TGapReportVertLayout::grvlTight;
    c.RetireYearsChartsFullPage = true;
    test_support::LoadedPage<TfrmSetupPensionPrinting> p;
    EXPECT_EQ(p.page.ReportCaption()->currentText(), "Retirement Income Plan");
    EXPECT_EQ(p.page.ReportOrder()->currentText(), "Calcs then Data");
    EXPECT_EQ(p.page.ReportVertLayout()->currentText(), "Tight");
    EXPECT_TRUE(p.page.ChartsOnSeparatePages()->isChecked());
    EXPECT_FALSE(p.page.ChartsOnOnePage()->isChecked());

    p.page.ReportCaption()->setCurrentIndex(1);
    p.page.ReportVertLayout()->setCurrentIndex(2);
    p.page.ChartsOnOnePage()->setChecked(true);
    p.page.AllowSavingsSolutionOneChartReport()->setChecked(true);
    p.page.SaveSettings();
    EXPECT_EQ(c.ReportCaption, TPensionReportCaption::prtPensionReport);
    EXPECT_EQ(c.ReportVerticalLayout, TGapReportVertLayout::grvlVeryTight);
    EXPECT_FALSE(c.RetireYearsChartsFullPage);
    EXPECT_TRUE(c.AllowSavingsSolutionsOneChartReport);
    EXPECT_TRUE(p.reported.empty());
}

} // namespace
} // namespace qarn::settings
