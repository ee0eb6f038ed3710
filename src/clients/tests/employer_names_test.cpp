#include "clients/employer_names.h"

#include "clients/employer_editor_rules.h"

#include <gtest/gtest.h>

namespace qarn::clients {
namespace {

TEST(EmployerNames, KeepThemselvesSortedById)
{
    TEmployerNames names;
    names.Add(7, QStringLiteral("G"));
    names.Add(3, QStringLiteral("C"));
    EXPECT_EQ(names.Add(std::make_unique<TEmployerName>(TEmployerName{5, QStringLiteral("E")})), 2);
    ASSERT_EQ(names.Count(), 3);
    EXPECT_EQ(names.Items(0)->EmployerID, 3);
    EXPECT_EQ(names.Items(1)->EmployerID, 5);
    EXPECT_EQ(names.Items(2)->EmployerID, 7);
    EXPECT_EQ(names.ByID(5)->EmployerName, QStringLiteral("E"));
}

TEST(EmployerSchedules, FittedToThePayFrequency)
{
    EXPECT_EQ(FitSchedule(QStringLiteral("TF"), 4), QStringLiteral("TFTT"));
    EXPECT_EQ(FitSchedule(QString(26, QLatin1Char('F')), 24), QString(24, QLatin1Char('F')));
}

} // namespace
} // namespace qarn::clients
