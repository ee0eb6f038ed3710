// Small employer files and paychecks for the paycheck tests: one advanced-mode employer with
// every field group shown and a 403(b) and a 457(b) slot.
#pragma once

#include "paycheck/paycheck.h"
#include "testsupport/fixed_clock.h"

#include <gtest/gtest.h>

#include <memory>

namespace qarn::paycheck::testing {

std::unique_ptr<clients::TEmployer> MakeEmployer(int aPayPerYear = 26, int aStateTable = 119);
core::Money Dollars(double d);

// One single filer's biweekly paycheck under MakeEmployer's file, on 2 March 2026.
struct SinglePaycheckTest : ::testing::Test {
    core::FixedClock clock = testsupport::ClockAt(2026, 3, 2);
    TPaycheckConfig config;
    std::unique_ptr<clients::TEmployer> er = MakeEmployer();
    TPaycheck p{&config};
    void SetUp() override
    {
        p.SetEmployer(er.get());
        p.SetFedStatus("S");
    }
};

} // namespace qarn::paycheck::testing
