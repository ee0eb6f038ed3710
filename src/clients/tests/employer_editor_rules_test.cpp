#include "clients/employer_editor_rules.h"

#include <gtest/gtest.h>

namespace qarn::clients {
namespace {

TEST(EmployerEditorRules, LocalTaxNames)
{
    TEmployerLocalTaxes taxes;
    EXPECT_EQ(GetNewLocalTaxName(taxes, true), QStringLiteral("Local Tax"));
    taxes.Add()->SetTaxName(QStringLiteral("Local Tax"));
    EXPECT_EQ(GetNewLocalTaxName(taxes, true), QStringLiteral("Local Tax #2"));
    EXPECT_EQ(GetNewLocalTaxName(taxes, false), QStringLiteral("Local Tax"));
    taxes.Items(0)->SetTaxName(QStringLiteral("LOCAL TAX #2"));
    EXPECT_EQ(GetNewLocalTaxName(taxes, true), QStringLiteral("Local Tax #3"));

    taxes.Add()->SetTaxName(QStringLiteral("Metro Commuter Tax X"));
    taxes.Add()->SetTaxName(QStringLiteral("Metro Commuter Tax_2"));
    EXPECT_EQ(MakeLocalTaxNameUnique(taxes, QStringLiteral("City")), QStringLiteral("City"));
    EXPECT_EQ(MakeLocalTaxNameUnique(taxes, QStringLiteral("metro commuter tax x")), QStringLiteral("metro commuter tax_3"));
    EXPECT_EQ(MakeLocalTaxNameUnique(taxes, QStringLiteral("local tax #2")), QStringLiteral("local tax #2_2"));
}

TEST(EmployerEditorRules, SummerPayChain)
{
    // 125, FICA, TSA, 457, Pension, Fed/State, Local, After-tax
    const std::vector<int> steps{1, 2, 3, 3, 3, 4, 4, 5};
    std::vector<bool> boxes(8, false);
    boxes[5] = true;
    ApplySummerPayChain(boxes, steps, 5);
    EXPECT_EQ(boxes, (std::vector<bool>{true, true, true, true, true, true, false, false}));
    boxes = std::vector<bool>(8, true);
    boxes[1] = false;
    ApplySummerPayChain(boxes, steps, 1);
    EXPECT_EQ(boxes, (std::vector<bool>{true, false, false, false, false, false, false, false}));
}

TEST(EmployerEditorRules, PayScheduleCarryActions)
{
    std::vector<bool> boxes(52, false);
    EXPECT_TRUE(ApplyPayCarry(boxes, 26, TPayCarryAction::pcaOdd, 0));
    EXPECT_TRUE(boxes[0] && !boxes[1] && boxes[24] && !boxes[26]);
    boxes = std::vector<bool>(52, false);
    boxes[9] = true;
    EXPECT_TRUE(ApplyPayCarry(boxes, 26, TPayCarryAction::pcaCarryValue, 10));
    EXPECT_TRUE(boxes[10] && boxes[25] && !boxes[26] && !boxes[8]);
    EXPECT_FALSE(ApplyPayCarry(boxes, 26, TPayCarryAction::pcaCarryValue, 0));
    EXPECT_TRUE(ApplyPayCarry(boxes, 2, TPayCarryAction::pcaToggle, 0));
    EXPECT_TRUE(boxes[0] && boxes[1]);
}

} // namespace
} // namespace qarn::clients
