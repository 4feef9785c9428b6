#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "core/check.h"

namespace {

using core::Slip;
using core::SlipFound;
using reading::Side;

// A wrong answer that two slips explain: the one the check names and the one it passes over.
struct TwoSlips {
    const char* name;
    const char* text;
    SlipFound named;
    SlipFound passedOver;
};

void PrintTo(const TwoSlips& row, std::ostream* out) {
    *out << '"' << row.text << '"';
}

class CheckSlipOrderTest : public testing::TestWithParam<TwoSlips> {};

TEST_P(CheckSlipOrderTest, NamesTheSlipRankedFirst) {
    const TwoSlips& row = GetParam();
    const core::CheckedText checked = core::CheckText(row.text, U',');
    const std::vector<SlipFound> slips = core::SlipsExplaining(checked);
    ASSERT_FALSE(slips.empty());
    EXPECT_EQ(slips.front(), row.named);
    // Both explain the answer, so the order alone decides.
    EXPECT_NE(std::find(slips.begin(), slips.end(), row.passedOver), slips.end());
    EXPECT_EQ(checked.check.slip, row.named.slip);
    EXPECT_EQ(checked.check.slipSide, row.named.side);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, CheckSlipOrderTest,
    testing::Values(
        // 0,7 over 100 is 7 %, and 7 % over 10 is 0,7.
        TwoSlips{"power_of_ten_before_percent",
                 "0,7 = 7 %",
                 {Slip::kPowerOfTen, Side::kTask},
                 {Slip::kPercentNotDivided, Side::kAnswer}},
        TwoSlips{"power_of_ten_before_per_mille",
                 "0,7 = 7 ‰",
                 {Slip::kPowerOfTen, Side::kTask},
                 {Slip::kPerMilleNotDivided, Side::kAnswer}},
        // 10/100 over 1 is 10, which is 1/10 upside down.
        TwoSlips{"power_of_ten_before_reciprocal",
                 "0,10 = 10",
                 {Slip::kPowerOfTen, Side::kTask},
                 {Slip::kReciprocal, Side::kAnswer}},
        // 5 ‰ over 100 is 5 %, and 5 % over 1000 is 5 ‰: the task's side is named first.
        TwoSlips{"task_per_mille_before_answer_percent",
                 "5 ‰ = 5 %",
                 {Slip::kPerMilleNotDivided, Side::kTask},
                 {Slip::kPercentNotDivided, Side::kAnswer}},
        TwoSlips{"period_left_out_before_rounded",
                 "1/7 = 0,142857",
                 {Slip::kPeriodLeftOut, Side::kAnswer},
                 {Slip::kRounded, Side::kAnswer}}),
    [](const testing::TestParamInfo<TwoSlips>& info) { return info.param.name; });

}  // namespace
