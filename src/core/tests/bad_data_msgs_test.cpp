// Bad-data message lists: the three ways of adding and what each returns.
#include "core/bad_data_msgs.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace qarn::core;

TEST(BadDataMsgs, AddFormsAndTypes)
{
    TBadDataMsgs msgs;
    EXPECT_EQ(msgs.Add(std::make_unique<TBadDataMsg>(7, TBadDataType::bdtWarning, QStringLiteral("w"))), 0);
    TBadDataMsg& noID = msgs.Add(TBadDataType::bdtWarning, QStringLiteral("no id"));
    EXPECT_EQ(noID.ID(), 0);
    EXPECT_FALSE(msgs.HasType(TBadDataType::bdtError));
    TBadDataMsg& error = msgs.Add(12, TBadDataType::bdtError, QStringLiteral("bad"));
    EXPECT_EQ(error.ID(), 12);
    EXPECT_EQ(error.Description(), QStringLiteral("bad"));
    EXPECT_TRUE(msgs.HasType(TBadDataType::bdtError));
    ASSERT_EQ(msgs.Count(), 3);
    EXPECT_EQ(msgs.Items(0).ID(), 7);
    EXPECT_THROW(msgs.Add(std::unique_ptr<TBadDataMsg>()), std::invalid_argument);
    msgs.Delete(0);
    EXPECT_EQ(msgs.Items(0).Description(), QStringLiteral("no id"));
}
