#include "reports/print/report_tree.h"

#include "settings/report_selections.h"
#include "support/print_fixture.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::reports;
using namespace qarn::reports::testing;

namespace {

// One window; "Gap Reports": 101, 102 (required disclosure), 103 and 104 (radio group Growth);
// "Letters": 201 plus its disclosure 202; "Required Only": 301 (required).
class ReportTreeRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        entry = reports.Add(&window, QStringLiteral("GAP"), QStringLiteral("Retirement Gap"));
        auto add = [](TQARNReportCategory* c, const QString& id, const QString& caption, bool required = false, const QString& group = {}) {
            TCalculatorReport* r = c->Reports().Add();
            r->SetValues(id, {}, caption, {}, core::DateTime(), required, false, group, TQARNReportSource::trsDBReport, true, false, false,
                         {}, true, report::PageOrientation::Portrait, true);
        };
        TQARNReportCategory* gap = entry->Categories().Add(QStringLiteral("Gap Reports"));
        add(gap, "101", "Income Summary");
        add(gap, "102", "Important Disclosure", true);
        add(gap, "103", "Growth Chart", false, "Growth");
        add(gap, "104", "Growth Table", false, "growth");
        TQARNReportCategory* letters = entry->Categories().Add(QStringLiteral("Letters"));
        add(letters, "201", "Cover Letter");
        add(letters, "202", "Letter Disclaimer");
        add(entry->Categories().Add(QStringLiteral("Required Only")), "301", "Always", true);
        tree.Build(reports, nullptr);
    }
    TReportNode* node(const char* id) { return tree.FindNodeByReportID(QString::fromLatin1(id)); }
    QString checks()
    {
        QString out;
        for (TReportNode* n : tree.Nodes())
            if (n->IsReportNode())
                out += n->IsSelectedNode() ? QLatin1Char('x') : QLatin1Char('.');
        return out;
    }
    TFixtureWindow window;
    TQARNCalculatorReports reports;
    TQARNCalculatorReport* entry = nullptr;
    TReportTree tree;
};

} // namespace

TEST_F(ReportTreeRules, BuildHidesRequiredOnlyCategoriesAndTicksRequiredReports)
{
    ASSERT_EQ(tree.TopNodes().size(), 1u);
    const TReportNode& top = *tree.TopNodes().front();
    EXPECT_EQ(top.ReportID, QStringLiteral("-1000"));
    ASSERT_EQ(top.Children.size(), 2u);
    EXPECT_EQ(top.Children[1]->Name, QStringLiteral("Letters"));
    EXPECT_EQ(top.Children[1]->ReportID, QStringLiteral("-1002"));
    EXPECT_EQ(node("301"), nullptr);
    EXPECT_EQ(checks(), QStringLiteral(".x....")); // 101 102 103 104 201 202
    EXPECT_TRUE(tree.DottedLines());

    // One category: its reports sit right under the window node.
    TQARNCalculatorReports one;
    TQARNCalculatorReport* e = one.Add(&window, QStringLiteral("GAP"), QString());
    e->Categories().Add(QString())->Reports().Add()->SetValues("9", {}, "Only", {}, core::DateTime(), false, false, {},
                                                               TQARNReportSource::trsDBReport, true, false, false, {}, true,
                                                               report::PageOrientation::Portrait, true);
    TReportTree flat;
    flat.Build(one, nullptr);
    EXPECT_TRUE(flat.TopNodes().front()->Children.front()->IsReportNode());
    EXPECT_EQ(flat.TopNodes().front()->DisplayName(), QStringLiteral("General Reports"));
}

TEST_F(ReportTreeRules, ChecksFollowRequiredRadioGroupAndCategoryRules)
{
    TReportNode* gap = tree.TopNodes().front()->Children[0].get();
    tree.TogglePrintReport(gap);
    EXPECT_EQ(checks(), QStringLiteral("xx.x..")) << "the last of a radio group stays ticked";
    EXPECT_EQ(gap->Selected, QStringLiteral("True"));
    tree.TogglePrintReport(node("103"));
    EXPECT_EQ(checks(), QStringLiteral("xxx...")) << "ticking one member clears the others";
    EXPECT_EQ(gap->Selected, QStringLiteral("Gray"));
    EXPECT_FALSE(gap->IsSelectedNode());
    tree.TogglePrintReport(node("102"));
    EXPECT_TRUE(node("102")->IsSelectedNode()) << "a required report cannot be cleared";
    tree.ClearAllSelectedReports();
    EXPECT_EQ(checks(), QStringLiteral(".x...."));
    EXPECT_FALSE(tree.GetPrintRequiredReport(node("102")));
    tree.TogglePrintReport(node("101"));
    EXPECT_TRUE(tree.GetPrintRequiredReport(node("102")));
    tree.SelectAll();
    EXPECT_EQ(checks(), QStringLiteral("xxxxxx")) << "select all runs no radio rule";
}

TEST_F(ReportTreeRules, DefaultSelectionIsSavedAndRestoredPerCategory)
{
    settings::TCalculatorReportConfigs configs;
    tree.SelectDefaultReports(configs, false);
    EXPECT_EQ(checks(), QStringLiteral(".x....")) << "no saved selection: only required reports";
    window.defaultIds = QStringLiteral("101, 201");
    tree.SelectDefaultReports(configs, true);
    EXPECT_EQ(checks(), QStringLiteral("xx..x."));

    tree.TogglePrintReport(node("104"));
    tree.TogglePrintReport(node("201"));
    tree.SaveDefaultReportList(configs);
    ASSERT_EQ(configs.Count(), 2);
    EXPECT_EQ(configs.GetByTypeAndCat("gap", "gap reports")->CheckedReportIDs, (QStringList{"101", "104"}));
    EXPECT_TRUE(configs.GetByTypeAndCat("GAP", "Letters")->CheckedReportIDs.isEmpty());
    tree.ClearAllSelectedReports();
    tree.SelectDefaultReports(configs, true);
    EXPECT_EQ(checks(), QStringLiteral("xx.x.."));
}

TEST_F(ReportTreeRules, SavedOrderAndDisclaimerPlace)
{
    TReportNode* gap = tree.TopNodes().front()->Children[0].get();
    tree.ReorderReportTree(QStringLiteral("Gap Reports"), {"104", "missing", "101"}, true, true, "102");
    QStringList order;
    for (const auto& c : gap->Children)
        order << c->ReportID;
    EXPECT_EQ(order, (QStringList{"104", "101", "103", "102"}));
}

TEST_F(ReportTreeRules, EveryGroupNeedsADisclaimerOrDisclosure)
{
    EXPECT_TRUE(tree.CheckDisclaimers().isEmpty());
    node("202")->Name = QStringLiteral("Letter notes");
    EXPECT_EQ(tree.CheckDisclaimers(), QStringList{"No disclaimer/disclosure report found for reports in Letters."});
}

TEST_F(ReportTreeRules, SelectedNamesAndCalculators)
{
    tree.TogglePrintReport(node("101"));
    QStringList calcs, names;
    tree.GetSelectedReportNames(calcs, names);
    EXPECT_EQ(calcs, QStringList{"Retirement Gap"});
    EXPECT_EQ(names, (QStringList{"Income Summary", "Important Disclosure"}));
}
