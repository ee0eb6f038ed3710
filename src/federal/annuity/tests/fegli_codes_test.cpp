// The FEGLI enrollment codes (OPM FEGLI Handbook, the table of FEGLI codes): 75 codes
// from A0 to Z5, letters by Option B multiple and Option A, digits the Option C multiple.
#include "federal/annuity/fegli_codes.h"

#include <gtest/gtest.h>

using qarn::federal::FEGLICodeByName;
using qarn::federal::FEGLICodes;

TEST(FEGLICodes, EveryCodeWithItsPartsAndDescription)
{
    ASSERT_EQ(FEGLICodes().size(), 75u);
    const struct {
        const char* code;
        bool basic, a;
        int b, c;
        const char* descrip;
    } cases[] = {
        {"B0", false, false, 0, 0, "Waived"},
        {"C0", true, false, 0, 0, "Basic only"},
        {"D0", true, true, 0, 0, "Basic + Option A"},
        {"E3", true, false, 0, 3, "Basic + Option C (3x)"},
        {"H0", true, true, 1, 0, "Basic + Option B (1x) + Option A"},
        {"N3", true, true, 2, 3, "Basic + Option B (2x) + Option A + Option C (3x)"},
        {"y5", true, false, 5, 5, "Basic + Option B (5x) + Option C (5x)"},
        {"Z1", true, true, 5, 1, "Basic + Option B (5x) + Option A + Option C (1x)"},
    };
    for (const auto& k : cases) {
        const auto* c = FEGLICodeByName(QString::fromLatin1(k.code));
        ASSERT_NE(c, nullptr) << k.code;
        EXPECT_EQ(c->Basic, k.basic) << k.code;
        EXPECT_EQ(c->OptionA, k.a) << k.code;
        EXPECT_EQ(c->OptionB, k.b > 0) << k.code;
        EXPECT_EQ(c->OptionBMulti, k.b) << k.code;
        EXPECT_EQ(c->OptionC, k.c > 0) << k.code;
        EXPECT_EQ(c->OptionCMulti, k.c) << k.code;
        EXPECT_EQ(c->Descrip, QString::fromLatin1(k.descrip)) << k.code;
    }
    EXPECT_TRUE(FEGLICodeByName(QStringLiteral("A1"))->Descrip.startsWith(QStringLiteral("FEGLI coverage as an employee ended")));
    EXPECT_EQ(FEGLICodeByName(QStringLiteral("E0")), nullptr);
    EXPECT_EQ(FEGLICodes().back().FEGLICode, QStringLiteral("Z5"));
}
