// The setup page of the projection's chart options: what it loads and saves, the colour rows and
// their defaults, and which controls show and are enabled.
#include "paycheck/ui/pay_proj_setup_page.h"

#include "core/ui/colour_button.h"
#include "paycheck/paycheck_print.h"
#include "paycheck/ui/paycheck_window.h"
#include "settings/pay_setup.h"
#include "settings/ui/setup_base.h"
#include "support/paycheck_window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace qarn::paycheck::ui {
namespace {

using namespace windowtest;
using settings::TPayProjSetup;

class PayProjSetupPageTest : public PaycheckWindowTest {
protected:
    void SetUp() override
    {
        PaycheckWindowTest::SetUp();
        saved = PaySetup().Projection;
    }
    void TearDown() override
    {
        PaySetup().Projection = saved;
        PaycheckWindowTest::TearDown();
    }
    TPayProjSetup& proj() { return PaySetup().Projection; }
    TPayProjSetup saved;
};

TEST_F(PayProjSetupPageTest, TheOwnColoursAreShownAndSavedOnlyWhenTheDefaultsAreOff)
{
    RegisterPaycheckWindow();
    EXPECT_NE(settings::FindSetupFormClass(QStringLiteral("TfrmSetupPayProj")), nullptr);
    EXPECT_EQ(TfrmSetupPayProj::ClassCalculatorName(), "Paycheck:Projection's Chart Options");

    TPayProjSetup& p = proj();
    p.UseDefaultCustomColors = false;
    p.AssignDefaultCustomColors();
    p.SetOtherActCount(3);
    p.SetPrimaryClr(0x123456);
    p.UseDefaultCustomColors = true; // the grid still shows the stored colours
    p.ColorMethod = settings::TPayProjColorMethod::ppcmCustomize;
    TfrmSetupPayProj page;
    page.LoadSettings();
    EXPECT_TRUE(page.CustomizeColors()->isChecked());
    EXPECT_FALSE(page.CustomGroup()->isHidden());
    EXPECT_TRUE(page.ArrayGroup()->isHidden());
    QTableWidget* grid = page.CustomColors();
    ASSERT_EQ(grid->rowCount(), 8);
    EXPECT_EQ(grid->item(0, 0)->text(), "Primary Account");
    EXPECT_EQ(grid->item(4, 0)->text(), "Grouped Distribution");
    EXPECT_EQ(grid->item(5, 0)->text(), "Other Account #1");
    EXPECT_EQ(page.RowColor(0), 0x123456);
    EXPECT_EQ(page.OtherColorCount()->value(), 3);
    EXPECT_FALSE(grid->isEnabled()); // the defaults are in use
    EXPECT_TRUE(p.UseDefaultCustomColors);

    // Saving with the defaults on keeps the stored colours.
    page.SaveSettings();
    p.UseDefaultCustomColors = false;
    EXPECT_EQ(p.PrimaryClr(), 0x123456);
    EXPECT_EQ(p.OtherActCount(), 3);
    p.UseDefaultCustomColors = true;

    // Own colours: 3 to 12 other rows, the new ones in the default colours of indexes 3..11.
    page.UseDefaultColors()->click();
    EXPECT_TRUE(grid->isEnabled());
    page.OtherColorCount()->setValue(12);
    ASSERT_EQ(grid->rowCount(), 17);
    for (int i = 3; i < 12; ++i)
        EXPECT_EQ(page.RowColor(5 + i), TPayProjSetup::DefaultOtherActColor(i)) << i;
    EXPECT_EQ(page.RowColor(5 + 10), TPayProjSetup::DefaultOtherActColor(0)); // the tenth wraps
    page.SaveSettings();
    EXPECT_FALSE(p.UseDefaultCustomColors);
    EXPECT_EQ(p.OtherActCount(), 12);
    EXPECT_EQ(p.OtherActClrs(11), TPayProjSetup::DefaultOtherActColor(11));
    EXPECT_EQ(p.PrimaryClr(), 0x123456);
}

TEST_F(PayProjSetupPageTest, ArrayOptionsAndTheCostOfWaitingColour)
{
    TPayProjSetup& p = proj();
    p.ColorMethod = static_cast<settings::TPayProjColorMethod>(5); // out of range: the array
    p.ShowProjRetireIncomePercent = false;
    p.HighlightOption = settings::TPayProjHighlightOption::pphoNone;
    p.UseCustomCTWColor = false;
    p.CTWCustomColor = 0x00FF00;
    TfrmSetupPayProj page;
    page.LoadSettings();
    EXPECT_TRUE(page.UseColorArray()->isChecked());
    EXPECT_FALSE(page.ArrayGroup()->isHidden());
    EXPECT_FALSE(page.RetirePercentBox()->isChecked());
    EXPECT_EQ(page.HighlightOption()->currentIndex(), 0);
    EXPECT_FALSE(page.HighlightColor()->isEnabled());
    EXPECT_FALSE(page.CTWColor()->isEnabled());
    EXPECT_EQ(page.CTWColor()->Color(), 0x00FF00);
    page.UseCustomCTWColor()->click();
    EXPECT_TRUE(page.CTWColor()->isEnabled());
    page.ArrayDefaults()->click();
    EXPECT_EQ(page.HighlightOption()->currentIndex(), 1);
    EXPECT_EQ(page.HighlightColor()->Color(), 0x4866F2);
    page.RetirePercentBox()->click();
    page.SaveSettings();
    EXPECT_EQ(p.ColorMethod, settings::TPayProjColorMethod::ppcmArray);
    EXPECT_TRUE(p.ShowProjRetireIncomePercent);
    EXPECT_EQ(p.HighlightOption, settings::TPayProjHighlightOption::pphoPrimaryAct);
    EXPECT_TRUE(p.UseCustomCTWColor);
    EXPECT_EQ(p.CTWColor(), 0x00FF00);
}

} // namespace
} // namespace qarn::paycheck::ui
