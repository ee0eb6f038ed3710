// Scenario wordings.
#include "socialsecurity/ss_descriptions.h"

#include "support/ss_fixture.h"

#include <gtest/gtest.h>

using namespace qarn::socialsecurity;
using namespace qarn::socialsecurity::testing;
using T = TSSActionType;

namespace {
TSSAction* DescribedAction(T type, qarn::core::DateTime date, double incomeFV, double display = 0)
{
    auto* a = new TSSAction(type, date, 1, 0);
    a->IncomeFV = incomeFV;
    a->DisplayIncome = display;
    return a;
}
} // namespace

TEST(SSDescriptions, ThreeWordings)
{
    TSSBasePerson client, spouse;
    client.SetDOB(D(1964, 5, 20));
    spouse.SetDOB(D(1966, 2, 10));
    TSSActions c(&client), s(&spouse);
    c.Add(DescribedAction(T::ssaFile, D(2026, 6, 1), 1408.33)); // 62 and 1 month
    c.Add(DescribedAction(T::ssaSurvivor, D(2045, 1, 1), 2500));
    c[1]->Notes << "(The benefit was set to the minimum of 82.5% of the deceased spouse's PIA.)";
    s.Add(DescribedAction(T::ssaSpousal, D(2030, 6, 1), 1300, 300)); // 64 and 4 months
    s.Add(DescribedAction(T::ssaFile, D(2030, 6, 1), 1000));

    EXPECT_EQ(GetSSDescription(TSSDescriptionType::ssdtCSSeparate, c, "Ann", "Bob", &s),
              "Ann\r\nAt 62 and 1 month (Jun 2026) file a standard application resulting in a benefit of $1,408.\r\n"
              "At 80 and 8 months (Jan 2045) file for a survivor benefit of $2,500. (The benefit was set to the minimum "
              "of 82.5% of the deceased spouse's PIA.)\r\n\r\nBob\r\n"
              "At 64 and 4 months (Jun 2030) file a standard application resulting in a benefit of $1,000.\r\n"
              "At 64 and 4 months (Jun 2030) file for spousal benefits of $300.");
    EXPECT_EQ(GetSSDescription(TSSDescriptionType::ssdtShort, c, "Ann", "Bob", &s),
              "Ann 62y 1m file, 80y 8m survivor; Bob 64y 4m file, 64y 4m spousal");
    EXPECT_EQ(GetSSDescription(TSSDescriptionType::ssdtShort, c, "Ann", "Bob", nullptr), "62y 1m file, 80y 8m survivor");

    // Merged by date; on the same date the spouse comes first.
    TSSActions c2(&client);
    c2.Add(DescribedAction(T::ssaFile, D(2030, 6, 1), 2000));
    c2.Add(DescribedAction(T::ssaCurrBenefits, D(2031, 1, 1), 5));
    EXPECT_EQ(GetSSDescription(TSSDescriptionType::ssdtCSTogether, c2, "Ann", "Bob", &s),
              "Bob files a standard application resulting in a benefit of $1,000 at age 64y 4m.\r\n"
              "Bob files for spousal benefits of $300 at age 64y 4m.\r\n"
              "Ann files a standard application resulting in a benefit of $2,000 at age 66y 1m.");
    // A spousal action without a display income shows its first month's amount.
    EXPECT_EQ(TSSDescriptionCSSeparate::GetActionDescription(*DescribedAction(T::ssaSpousal, D(2030, 6, 1), 450)),
              "At 0 (Jun 2030) file for spousal benefits of $450.");
    EXPECT_EQ(TSSDescriptionCSSeparate::GetAgeDescription(62, 0), "62");
    EXPECT_EQ(TSSDescriptionCSSeparate::GetAgeDescription(62, 2), "62 and 2 months");
}
