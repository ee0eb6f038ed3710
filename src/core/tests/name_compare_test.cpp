// Names compared as people write them: full Unicode case folding and composed or decomposed accents.
#include "core/name_compare.h"

#include <gtest/gtest.h>

using namespace qarn::core;

TEST(NameCompare, CaseAndAccentsAsPeopleWriteThem)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"éè Müller", "ÉÈ MÜLLER", true},
        {"Straße", "STRASSE", true},
        {"José", "Jose\u0301", true}, // é composed and e with a combining accent
        {"ΣΊΣΥΦΟΣ", "σίσυφος", true},
        {"ﬁne plan", "FINE PLAN", true},
        {"Müller", "Muller", false},
        {"Plan A", "Plan A ", false},
        {"", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SameName(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.same) << c.a << " / " << c.b;
    EXPECT_TRUE(ContainsName({"Alpha", QString::fromUtf8("Ødegård")}, QString::fromUtf8("ØDEGÅRD")));
    EXPECT_FALSE(ContainsName({"Alpha"}, "Beta"));
}
