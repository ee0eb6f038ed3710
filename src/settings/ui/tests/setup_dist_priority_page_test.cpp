// The "Gap Analysis:Distribution Priority" page: the stored order splits into the chosen and the
// sorted unselected lists, moving items and the enabled states that follow, the payout-method
// order, and that only an edit reports a change.
#include "settings/ui/setup_dist_priority_page.h"

#include "settings/pension_config.h"
#include "support/setup_page_fixture.h"
#include "testsupport/keyboard_walk.h"

#include <QToolButton>

namespace qarn::settings {
namespace {

using core::TSetupChangedData;
using P = TRetireTaxNeutralDistPriority;
using SetupDistPriorityPage = test_support::LoadedPage<TfrmSetupRetireDistPriority>;

QStringList texts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

class SetupDistPriorityPageTest : public test_support::SetupPageFixture {
protected:
    TPensionConfig& config() { return Settings<TPensionConfig>("PENSION_CONFIG"); }
};

TEST_F(SetupDistPriorityPageTest, StoredOrderFillsTheChosenListAndTheRestIsSortedByCaption)
{
    config().ActDist.TaxNeutral.Priorities = {};
    config().ActDist.TaxNeutral.Priorities << P::rtndpSideFund << P::rtndpLowerRetireROR << P::rtndpLowerRetireBalance;
    SetupDistPriorityPage p;
    EXPECT_EQ(texts(p.page.TaxNeutralSelected()), (QStringList{"Side Fund", "Lower Retire Rate-of-Return", "Smaller Retirement Balance"}));
    EXPECT_EQ(texts(p.page.TaxNeutralUnSelected()),
              (QStringList{"DB Cash Account", "Higher Retire Rate-of-Return", "Larger Retirement Balance", "Payout Method",
                           "Retirement Plans", "Savings Accounts"}));
    // Without "Payout Method" chosen its order cannot be edited; moving it right enables it.
    EXPECT_FALSE(p.page.TaxNeutralPayoutMethods()->isEnabled());
    p.page.TaxNeutralUnSelected()->setCurrentRow(3);
    p.page.btnTaxNeutralMoveRightClick();
    EXPECT_EQ(p.page.TaxNeutralSelected()->currentItem()->text(), "Payout Method");
    EXPECT_TRUE(p.page.TaxNeutralPayoutMethods()->isEnabled());
    p.page.SaveSettings();
    EXPECT_EQ(config().ActDist.TaxNeutral.Priorities.size(), 4);
    EXPECT_EQ(config().ActDist.TaxNeutral.Priorities.last(), P::rtndpPayoutMethod);
    EXPECT_EQ(p.reported, std::vector<TSetupChangedData>{TSetupChangedData::scdRetireActDistPriority});
}

TEST_F(SetupDistPriorityPageTest, EmptyingTheChosenListDisablesItsButtonsAndSavesAnEmptyOrder)
{
    config().ActDist.TaxNeutral.Priorities = {};
    config().ActDist.TaxNeutral.Priorities << P::rtndpSavingsActs;
    SetupDistPriorityPage p;
    EXPECT_TRUE(p.page.MoveLeftButton()->isEnabled());
    p.page.btnTaxNeutralMoveLeftClick();
    EXPECT_EQ(p.page.TaxNeutralSelected()->count(), 0);
    EXPECT_EQ(p.page.TaxNeutralUnSelected()->count(), 9);
    EXPECT_FALSE(p.page.MoveLeftButton()->isEnabled());
    EXPECT_FALSE(p.page.ClearRightButton()->isEnabled());
    p.page.SaveSettings();
    EXPECT_TRUE(config().ActDist.TaxNeutral.Priorities.isEmpty());
}

TEST_F(SetupDistPriorityPageTest, UpAndDownMoveTheSelectionUnlessItIsAtTheEdge)
{
    config().ActDist.TaxNeutral.Priorities = {};
    config().ActDist.TaxNeutral.Priorities << P::rtndpRetireActs << P::rtndpSavingsActs << P::rtndpPayoutMethod;
    SetupDistPriorityPage p;
    QListWidget* chosen = p.page.TaxNeutralSelected();
    chosen->setCurrentRow(0);
    EXPECT_FALSE(p.page.UpButton()->isEnabled());
    p.page.btnTaxNeutralUpClick(); // already first
    EXPECT_EQ(texts(chosen).first(), "Retirement Plans");
    EXPECT_FALSE(p.page.DataChanged());
    p.page.btnTaxNeutralDownClick();
    EXPECT_EQ(texts(chosen), (QStringList{"Savings Accounts", "Retirement Plans", "Payout Method"}));
    EXPECT_TRUE(p.page.DataChanged());

    QListWidget* methods = p.page.TaxNeutralPayoutMethods();
    ASSERT_EQ(methods->count(), 8);
    const QString second = methods->item(1)->text();
    methods->setCurrentRow(1);
    methods->item(1)->setSelected(true);
    p.page.btnTaxNeutralPayoutMethodUpClick();
    EXPECT_EQ(methods->item(0)->text(), second);
    p.page.SaveSettings();
    EXPECT_EQ(plans::TRetirePayoutMethodTexts[static_cast<std::size_t>(config().ActDist.TaxNeutral.PayoutMethodPriority.first())],
              second.toStdString());
}

TEST_F(SetupDistPriorityPageTest, SavingWithoutAnEditReportsNothingAndKeepsTheOrder)
{
    const TTaxNeutralDistPriroties held = config().ActDist.TaxNeutral.Priorities;
    SetupDistPriorityPage p;
    p.page.SaveSettings();
    EXPECT_TRUE(p.reported.empty());
    EXPECT_EQ(config().ActDist.TaxNeutral.Priorities, held);
}

// Tab goes through the page as it reads: the lists with the buttons between and beside them,
// left to right, then the payout methods.
TEST_F(SetupDistPriorityPageTest, TabFollowsThePage)
{
    config().ActDist.TaxNeutral.Priorities = {};
    config().ActDist.TaxNeutral.Priorities << P::rtndpPayoutMethod << P::rtndpSideFund;
    SetupDistPriorityPage p;
    p.page.show();
    EXPECT_EQ(testsupport::TabOrderReport(&p.page), "");
}

} // namespace
} // namespace qarn::settings
