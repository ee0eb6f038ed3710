// The printed cost of waiting: waiting times as text, the rows a report prints, and the
// explanation built from the changed accounts.
#include "paycheck/pay_projection_ctw_text.h"

#include <gtest/gtest.h>

using namespace qarn::paycheck;

TEST(CostOfWaitingText, YearsRowsAndDescription)
{
    const std::pair<double, const char*> years[] = {{0, "Today"}, {0.5, "½"},   {1.5, "1½"},        {2.5, "2½"}, {1, "1"},
                                                    {2.25, "2¼"}, {3.75, "3¾"}, {1.3333, "1.3333"}, {0.495, "½"}};
    for (auto [y, text] : years)
        EXPECT_EQ(CTWYearsText(y), QString::fromUtf8(text)) << y;

    EXPECT_EQ(CTWPrintedRows(11), (std::vector<int>{0, 1, 2, 4, 6, 10}));
    EXPECT_EQ(CTWPrintedRows(6), (std::vector<int>{0, 1, 2, 5}));
    EXPECT_EQ(CTWPrintedRows(1), (std::vector<int>{0}));
    EXPECT_TRUE(CTWPrintedRows(0).empty());

    EXPECT_EQ(CTWDescription({}, 6),
              "There are not changes to the retirement accounts and therefore no cost to wait is illustrated below.");
    const QString one = CTWChangePhrase("5%", "10%", "403(b)", false);
    const QString two = CTWChangePhrase("$0", "$100", "457(b)", true);
    EXPECT_EQ(one, "5% to 10% for the 403(b) account");
    EXPECT_EQ(two, "$0 to $100 for the 457(b) Roth account");
    const QString text = CTWDescription({one, two}, 6.5);
    EXPECT_TRUE(
        text.startsWith("If the account is to earn 6.5% until retirement, what will hypothetically occur if the decision is made to "
                        "wait before changing the client's contributions from 5% to 10% for the 403(b) account, and $0 to $100 "
                        "for the 457(b) Roth account? Two questions"))
        << text.toStdString();
    EXPECT_TRUE(
        text.endsWith("\"Cost of Waiting\" reflects the cost of waiting before changing from their current retirement contributions to "
                      "the illustrated contributions."));
    EXPECT_TRUE(text.contains("waiting  have"));
    const QString three = CTWDescription({one, two, one}, 6);
    EXPECT_TRUE(three.contains("403(b) account, $0 to $100 for the 457(b) Roth account, and 5% to 10%")) << three.toStdString();
}
