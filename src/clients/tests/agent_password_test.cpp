#include "clients/agent_password.h"

#include "support/password_hash.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace qarn::clients {
namespace {

TEST(AgentPassword, HashIsSaltedAndChecksOnlyTheRightPassword)
{
    const QString a = HashAgentPassword(QStringLiteral("s3cret"));
    const QString b = HashAgentPassword(QStringLiteral("s3cret"));
    EXPECT_NE(a, b); // a fresh salt each time
    EXPECT_EQ(a.size(), kHashedAgentPasswordLength);
    EXPECT_TRUE(IsHashedAgentPassword(a));
    EXPECT_FALSE(a.contains(QStringLiteral("s3cret")));
    EXPECT_TRUE(AgentPasswordMatches(a, QStringLiteral("s3cret")));
    EXPECT_FALSE(AgentPasswordMatches(a, QStringLiteral("S3cret")));
    EXPECT_FALSE(AgentPasswordMatches(a, QString()));
}

TEST(AgentPassword, ValuesStoredAsTypedCompareExactly)
{
    struct Case {
        const char* stored;
        const char* typed;
        bool matches;
    } cases[] = {
        {"", "", true},
        {"", "x", false},
        {"Pass", "Pass", true},
        {"Pass", "pass", false},
        {"$pbkdf2-sha256$broken", "$pbkdf2-sha256$broken", true}, // not the hashed form: compared as stored
    };
    for (const auto& c : cases)
        EXPECT_EQ(AgentPasswordMatches(QString::fromLatin1(c.stored), QString::fromLatin1(c.typed)), c.matches) << c.stored;
}

TEST(AgentPassword, NewHashesUseTheCurrentCountAndOlderOnesAreHashedAgain)
{
    EXPECT_TRUE(HashAgentPassword(QStringLiteral("pw")).startsWith(QStringLiteral("$pbkdf2-sha256$600000$")));
    struct Case {
        const char* name;
        QString stored;
        bool matches;
        bool rehash;
    } cases[] = {
        {"older count", test::HashWithIterations(QStringLiteral("pw"), 120000), true, true},
        {"current count", test::HashWithIterations(QStringLiteral("pw"), 600000), true, false},
        {"as typed", QStringLiteral("pw"), true, true},
        {"empty", QString(), false, false},
        // Crafted rows: refused at once, never computed.
        {"count over the bound", test::CraftedHash(QStringLiteral("2000001")), false, true},
        {"largest integer", test::CraftedHash(QStringLiteral("2147483647")), false, true},
        {"beyond an integer", test::CraftedHash(QStringLiteral("99999999999")), false, true},
        {"zero", test::CraftedHash(QStringLiteral("0")), false, true},
        {"negative", test::CraftedHash(QStringLiteral("-5")), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(AgentPasswordMatches(c.stored, QStringLiteral("pw")), c.matches);
        EXPECT_LT(timer.elapsed(), 20000);
        EXPECT_EQ(AgentPasswordNeedsRehash(c.stored), c.rehash);
    }
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(AgentPasswordMatches(test::CraftedHash(QStringLiteral("2147483647")), QStringLiteral("pw")));
    EXPECT_LT(timer.elapsed(), 100) << "a crafted count is not computed";
}

} // namespace
} // namespace qarn::clients
