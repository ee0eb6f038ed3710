// Time-value-of-money functions against worked examples.
#include "core/finance_functions.h"

#include "core/money.h"

#include <gtest/gtest.h>

using namespace qarn::core;

TEST(FinanceFunctions, WorkedExamples)
{
    struct Case {
        const char* name;
        long double value;
        double expected;
    } cases[] = {
        {"FV end", FutureValue(0.05L, 10, -100, 0, 0), 1257.79},   {"FV begin", FutureValue(0.05L, 10, -100, 0, 1), 1320.68},
        {"FV zero rate", FutureValue(0, 10, -100, 0, 0), 1000.00}, {"PV end", PresentValue(0.05L, 10, -100, 0, 0), 772.17},
        {"annuity", AnnuityPayment(1000, 0.01L, 12), 88.85},       {"payment", PeriodicPayment(0.01L, 12, 1000, 0, 0), -88.85},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(MoneyRound(static_cast<double>(c.value)), c.expected) << c.name;
}

TEST(FinanceFunctions, FunctionsInvertEachOther)
{
    // The payment that grows a present value into a future value gives that future value back,
    // and a zero rate's present value is the plain sum of the payments.
    const long double pmt = PeriodicPayment(0.004L, 240, -50000, 250000, 1);
    EXPECT_NEAR(static_cast<double>(FutureValue(0.004L, 240, pmt, -50000, 1)), 250000.0, 1e-6);
    EXPECT_NEAR(static_cast<double>(PresentValue(0, 12, -100, 0, 0)), 1200.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(FutureValue(0.05L, 2.5L, 0, -100, 0)), 112.9726, 1e-4);
    EXPECT_EQ(PeriodicPayment(0, 12, 1000, 0, 0), 0.0L);
}
