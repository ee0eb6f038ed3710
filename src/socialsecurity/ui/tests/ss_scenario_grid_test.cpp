// The month-by-month income grid of the scenario list: each month's age, and no months after a
// death.
#include "socialsecurity/ss_calcs.h"
#include "socialsecurity/tests/support/ss_fixture.h"
#include "socialsecurity/ui/ss_scenario_list_page.h"

#include <QRegularExpression>
#include <QStandardItemModel>

#include <gtest/gtest.h>

using namespace qarn::socialsecurity;
using namespace qarn::socialsecurity::testing;

namespace {
// "67y 1m" as months; -1 for an empty cell.
int AgeMonths(const QString& aText)
{
    if (aText.isEmpty())
        return -1;
    static const QRegularExpression re(QStringLiteral("^(\\d+)y(?: (\\d+)m)?$"));
    const auto m = re.match(aText);
    EXPECT_TRUE(m.hasMatch()) << aText.toStdString();
    return m.captured(1).toInt() * 12 + (m.captured(2).isEmpty() ? 0 : m.captured(2).toInt());
}
} // namespace

// Each month is one month older, counted in whole calendar months from the birth month as the
// claiming actions count ages (the client born 10 March 1964 is 67y 1m in April 2031); the client
// dies in March 2034, at 70, and his columns stop there while the spouse's go on.
TEST(SSScenarioGrid, EachMonthIsAMonthOlderAndADeadPersonsMonthsStop)
{
    qarn::core::FixedClock clock(D(2026, 1, 15));
    PersonSpec client{D(1964, 3, 10), 2000, 70};
    PersonSpec spouse{D(1966, 8, 25), 1000, 90};
    auto data = MakeData(client, &spouse);
    data->ScenarioFreq = TScenarioFrequency::sfAnnual;
    TSocialSecurityCalcs calcs(data.get());
    calcs.Calculate();
    ASSERT_GT(calcs.GeneratedScenarios().Count(), 0);
    TSSScenario* scenario = calcs.GeneratedScenarios().GetEarliest();
    ASSERT_NE(scenario, nullptr);

    TframeScenarioGrid grid;
    grid.UpdateControls(scenario, *data);
    QStandardItemModel* m = grid.Model();
    ASSERT_GT(m->rowCount(), 100);
    int clientRows = 0, spouseRows = 0, clientAfterDeath = 0;
    int lastClient = -1, lastSpouse = -1;
    bool april2031 = false;
    for (int r = 0; r + 1 < m->rowCount(); ++r) {
        const QString month = m->item(r, 0)->text();
        const int c = AgeMonths(m->item(r, 2)->text()), s = AgeMonths(m->item(r, 5)->text());
        if (c >= 0) {
            if (lastClient >= 0)
                EXPECT_EQ(c, lastClient + 1) << month.toStdString();
            lastClient = c;
            ++clientRows;
            if (month == QStringLiteral("Apr 2031")) {
                EXPECT_EQ(m->item(r, 2)->text(), QStringLiteral("67y 1m"));
                april2031 = true;
            }
            const int year = month.right(4).toInt();
            if (year > 2034 || (year == 2034 && !month.startsWith(QStringLiteral("Jan")) && !month.startsWith(QStringLiteral("Feb")) &&
                                !month.startsWith(QStringLiteral("Mar"))))
                ++clientAfterDeath;
        }
        if (s >= 0) {
            if (lastSpouse >= 0)
                EXPECT_EQ(s, lastSpouse + 1) << month.toStdString();
            lastSpouse = s;
            ++spouseRows;
        }
    }
    EXPECT_TRUE(april2031);
    EXPECT_GT(clientRows, 12);
    EXPECT_GT(spouseRows, clientRows);
    EXPECT_EQ(clientAfterDeath, 0);
    EXPECT_EQ(lastClient, 70 * 12);
}
