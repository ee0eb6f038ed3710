// The shipped IRS tables: complete where sourced, and hitting the documented reference rows.
#include "engine/irs_life_tables.h"

#include <gtest/gtest.h>

using qarn::engine::IRSLifeTables;

TEST(IRSLifeTables, SingleLifeTableHitsReferenceRowsAndIsComplete)
{
    const struct {
        int age;
        double value;
    } rows[] = {{0, 84.6},  {49, 37.1}, {50, 36.2}, {55, 31.6}, {60, 27.1}, {65, 22.9}, {70, 18.8}, {72, 17.2}, {73, 16.4},
                {75, 14.8}, {80, 11.2}, {90, 5.7},  {100, 2.8}, {108, 2.0}, {110, 2.0}, {112, 2.0}, {120, 1.0}};
    for (const auto& r : rows)
        EXPECT_DOUBLE_EQ(IRSLifeTables::SingleLife(r.age), r.value) << r.age;
    for (int age = 1; age <= 120; ++age) {
        EXPECT_GT(IRSLifeTables::SingleLife(age), 0.0) << age;
        EXPECT_LE(IRSLifeTables::SingleLife(age), IRSLifeTables::SingleLife(age - 1)) << age;
    }
    EXPECT_DOUBLE_EQ(IRSLifeTables::SingleLife(-3), 84.6);
    EXPECT_DOUBLE_EQ(IRSLifeTables::SingleLife(130), 1.0);
}

TEST(IRSLifeTables, UniformTableFrom72IsCompleteAndDecreasing)
{
    const struct {
        int age;
        double value;
    } rows[] = {{10, 86.3}, {40, 57.8}, {60, 38.8}, {70, 29.3}, {71, 28.4}, {72, 27.4},
                {73, 26.5}, {75, 24.6}, {80, 20.2}, {90, 12.2}, {100, 6.4}, {120, 2.0}};
    for (const auto& r : rows)
        EXPECT_DOUBLE_EQ(IRSLifeTables::Uniform(r.age), r.value) << r.age;
    for (int age = 73; age <= 120; ++age)
        EXPECT_LT(IRSLifeTables::Uniform(age), IRSLifeTables::Uniform(age - 1)) << age;
    EXPECT_DOUBLE_EQ(IRSLifeTables::Uniform(125), 2.0);
    EXPECT_FALSE(IRSLifeTables::HasUniform(50));
}

TEST(IRSLifeTables, JointTableIsSymmetricOnItsCarriedCells)
{
    EXPECT_DOUBLE_EQ(IRSLifeTables::Joint(75, 60), 28.3);
    EXPECT_DOUBLE_EQ(IRSLifeTables::Joint(60, 75), 28.3);
    EXPECT_DOUBLE_EQ(IRSLifeTables::Joint(70, 70), 23.4);
    EXPECT_DOUBLE_EQ(IRSLifeTables::Joint(71, 30), 55.5);
}

TEST(IRSLifeTables, JointTableAnswersEveryPairFromThe2022TableBesideTheDocumentedCells)
{
    // The pairs an earlier table gave other divisors for are answered by the 2022 table too.
    const struct {
        int owner;
        int bene;
        double value;
    } documented[] = {{70, 25, 60.3}, {70, 60, 29.2}, {70, 70, 23.4}, {72, 62, 27.4}, {75, 60, 28.3}, {80, 70, 20.2}, {115, 115, 2.7}};
    const auto isDocumented = [&](int a, int b) {
        for (const auto& d : documented)
            if ((d.owner == a && d.bene == b) || (d.owner == b && d.bene == a))
                return true;
        return false;
    };
    for (const auto& d : documented) {
        EXPECT_DOUBLE_EQ(IRSLifeTables::Joint(d.owner, d.bene), d.value) << d.owner << "/" << d.bene;
        EXPECT_DOUBLE_EQ(IRSLifeTables::Joint(d.bene, d.owner), d.value) << d.bene << "/" << d.owner;
    }

    // Published 2022 cells, including the neighbours of documented pairs, the ends of the table,
    // the cell printed blank (19/35, its mirror's value) and the one published asymmetry (2/5).
    const struct {
        int a;
        int b;
        double value;
    } published[] = {{0, 0, 91.9},   {0, 120, 84.6}, {120, 0, 84.6}, {120, 120, 1.0}, {119, 120, 1.1}, {50, 50, 42.3},
                     {73, 60, 28.6}, {75, 61, 27.5}, {76, 60, 28.2}, {80, 65, 23.8},  {80, 69, 20.9},  {85, 70, 19.5},
                     {90, 75, 15.4}, {100, 95, 4.9}, {19, 35, 68.0}, {35, 19, 68.0},  {2, 5, 88.5},    {5, 2, 88.6}};
    for (const auto& p : published)
        EXPECT_DOUBLE_EQ(IRSLifeTables::Joint(p.a, p.b), p.value) << p.a << "/" << p.b;

    // Ages outside 0-120 read the table's first and last rows.
    EXPECT_DOUBLE_EQ(IRSLifeTables::Joint(130, 125), 1.0);
    EXPECT_DOUBLE_EQ(IRSLifeTables::Joint(-2, 0), 91.9);

    // Complete, symmetric apart from the published 2/5 cell, and never longer for an older partner.
    for (int a = 0; a <= 120; ++a) {
        for (int b = 0; b <= 120; ++b) {
            const double cell = IRSLifeTables::Joint(a, b);
            EXPECT_GT(cell, 0.0) << a << "/" << b;
            if (!((a == 2 && b == 5) || (a == 5 && b == 2)))
                EXPECT_DOUBLE_EQ(cell, IRSLifeTables::Joint(b, a)) << a << "/" << b;
            if (b > 0 && !isDocumented(a, b) && !isDocumented(a, b - 1))
                EXPECT_LE(cell, IRSLifeTables::Joint(a, b - 1)) << a << "/" << b;
        }
    }
}

TEST(IRSLifeTables, MortalityMeans)
{
    EXPECT_DOUBLE_EQ(IRSLifeTables::MortalityMean(0), 0.0067375);
    EXPECT_DOUBLE_EQ(IRSLifeTables::MortalityMean(65), 0.0137105);
    EXPECT_DOUBLE_EQ(IRSLifeTables::MortalityMean(119), 0.913855);
    EXPECT_DOUBLE_EQ(IRSLifeTables::MortalityMean(130), 0.913855);
}
