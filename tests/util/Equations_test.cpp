/*
 * Checks the easing curves against values worked out by hand. Most checks are rows of one table,
 * each run as its own test through ChangeFloat, so that both the lookup by Ease and the curve
 * behind it are covered. The separate tests below take what a row with a tolerance cannot show:
 * exact end values, a tiny overshoot, the order of the function table, vectors with components
 * that are not numbers, and Ease values outside the table. The functions are static and keep no
 * state here, so the tests need no engine and can run in any order.
 */
#include "util/Equations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace lanehop::test {
namespace {

// Every curve is checked on the same unremarkable begin, change and duration, so a slip between
// t, b, c and d shows up as a wrong value.
constexpr float kB = -3.0f;
// This is the change, not the end value: the curves run from -3 to -3 + 8 = 5. A begin other than
// zero and a duration other than one matter, because with 0 and 1 a forgotten addition or division
// would still give the right result.
constexpr float kC = 8.0f;
constexpr float kD = 2.0f;

// One row of the table: a curve, a point on it and the progress expected there. Both numbers are
// free of kB, kC and kD, so those constants can change without touching the rows. Progress may
// leave the range 0 to 1, as the back and elastic rows do.
struct EaseCase {
    const char* name;
    Ease ease;
    float at;        // elapsed time as a fraction of the duration
    // The combined curves follow from the simple ones, each half running at double speed over half
    // the change. InOutQuad at 0.25 is InQuad at 0.5, halved: 0.25 / 2 = 0.125. OutInQuad at 0.75
    // is 0.5 plus half of InQuad at 0.5: 0.5 + 0.125 = 0.625.
    float progress;  // expected value as b + c * progress
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EaseCase. Without it a failing row would be printed as raw bytes instead of its name.
void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr float kB1 = 1.0f / 2.75f;  // the bounce breaks and the bottoms of its bounces
constexpr float kB2 = 2.0f / 2.75f;
constexpr float kB3 = 2.5f / 2.75f;

// clang-format off
const EaseCase kCases[] = {
    {"Linear_start", Ease::Linear, 0.0f, 0.0f},
    {"Linear_quarter", Ease::Linear, 0.25f, 0.25f},
    {"Linear_end", Ease::Linear, 1.0f, 1.0f},

    {"InQuad_mid", Ease::EaseInQuad, 0.5f, 0.25f},
    {"InQuad_end", Ease::EaseInQuad, 1.0f, 1.0f},
    {"OutQuad_mid", Ease::EaseOutQuad, 0.5f, 0.75f},
    {"OutQuad_end", Ease::EaseOutQuad, 1.0f, 1.0f},
    {"InOutQuad_quarter", Ease::EaseInOutQuad, 0.25f, 0.125f},
    {"InOutQuad_mid", Ease::EaseInOutQuad, 0.5f, 0.5f},
    {"InOutQuad_3quarter", Ease::EaseInOutQuad, 0.75f, 0.875f},
    {"OutInQuad_start", Ease::EaseOutInQuad, 0.0f, 0.0f},
    {"OutInQuad_quarter", Ease::EaseOutInQuad, 0.25f, 0.375f},
    {"OutInQuad_mid", Ease::EaseOutInQuad, 0.5f, 0.5f},
    {"OutInQuad_3quarter", Ease::EaseOutInQuad, 0.75f, 0.625f},
    {"OutInQuad_end", Ease::EaseOutInQuad, 1.0f, 1.0f},

    {"InCubic_mid", Ease::EaseInCubic, 0.5f, 0.125f},
    {"OutCubic_start", Ease::EaseOutCubic, 0.0f, 0.0f},
    {"OutCubic_mid", Ease::EaseOutCubic, 0.5f, 0.875f},
    {"InOutCubic_quarter", Ease::EaseInOutCubic, 0.25f, 0.0625f},
    {"InOutCubic_mid", Ease::EaseInOutCubic, 0.5f, 0.5f},
    {"InOutCubic_end", Ease::EaseInOutCubic, 1.0f, 1.0f},
    {"OutInCubic_quarter", Ease::EaseOutInCubic, 0.25f, 0.4375f},
    {"OutInCubic_end", Ease::EaseOutInCubic, 1.0f, 1.0f},

    {"InQuart_mid", Ease::EaseInQuart, 0.5f, 0.0625f},
    {"OutQuart_mid", Ease::EaseOutQuart, 0.5f, 0.9375f},
    {"OutQuart_end", Ease::EaseOutQuart, 1.0f, 1.0f},
    {"InOutQuart_quarter", Ease::EaseInOutQuart, 0.25f, 0.03125f},
    {"InOutQuart_3quarter", Ease::EaseInOutQuart, 0.75f, 0.96875f},
    {"OutInQuart_quarter", Ease::EaseOutInQuart, 0.25f, 0.46875f},
    {"OutInQuart_3quarter", Ease::EaseOutInQuart, 0.75f, 0.53125f},

    {"InQuint_mid", Ease::EaseInQuint, 0.5f, 0.03125f},
    {"InQuint_end", Ease::EaseInQuint, 1.0f, 1.0f},
    {"OutQuint_mid", Ease::EaseOutQuint, 0.5f, 0.96875f},
    {"InOutQuint_quarter", Ease::EaseInOutQuint, 0.25f, 0.015625f},
    {"InOutQuint_end", Ease::EaseInOutQuint, 1.0f, 1.0f},
    {"OutInQuint_quarter", Ease::EaseOutInQuint, 0.25f, 0.484375f},
    {"OutInQuint_mid", Ease::EaseOutInQuint, 0.5f, 0.5f},

    {"InSine_start", Ease::EaseInSine, 0.0f, 0.0f},
    {"InSine_mid", Ease::EaseInSine, 0.5f, 0.29289322f},
    {"InSine_end", Ease::EaseInSine, 1.0f, 1.0f},
    {"OutSine_mid", Ease::EaseOutSine, 0.5f, 0.70710678f},
    {"OutSine_end", Ease::EaseOutSine, 1.0f, 1.0f},
    {"InOutSine_quarter", Ease::EaseInOutSine, 0.25f, 0.14644661f},
    {"InOutSine_mid", Ease::EaseInOutSine, 0.5f, 0.5f},
    {"OutInSine_quarter", Ease::EaseOutInSine, 0.25f, 0.35355339f},
    {"OutInSine_end", Ease::EaseOutInSine, 1.0f, 1.0f},

    // Expo: shifted by a thousandth of the change, with exact ends only where the curve pins them.
    {"InExpo_start", Ease::EaseInExpo, 0.0f, 0.0f},
    {"InExpo_mid", Ease::EaseInExpo, 0.5f, 0.03025f},
    {"InExpo_end_falls_short", Ease::EaseInExpo, 1.0f, 0.999f},
    {"OutExpo_start", Ease::EaseOutExpo, 0.0f, 0.0f},
    {"OutExpo_mid", Ease::EaseOutExpo, 0.5f, 0.96971875f},
    {"OutExpo_end", Ease::EaseOutExpo, 1.0f, 1.0f},
    {"InOutExpo_start", Ease::EaseInOutExpo, 0.0f, 0.0f},
    {"InOutExpo_quarter", Ease::EaseInOutExpo, 0.25f, 0.015125f},
    {"InOutExpo_mid", Ease::EaseInOutExpo, 0.5f, 0.50025f},
    {"InOutExpo_end", Ease::EaseInOutExpo, 1.0f, 1.0f},
    {"OutInExpo_start", Ease::EaseOutInExpo, 0.0f, 0.0f},
    {"OutInExpo_quarter", Ease::EaseOutInExpo, 0.25f, 0.484859375f},
    {"OutInExpo_mid", Ease::EaseOutInExpo, 0.5f, 0.5f},
    {"OutInExpo_end_falls_short", Ease::EaseOutInExpo, 1.0f, 0.9995f},

    {"InCirc_mid", Ease::EaseInCirc, 0.5f, 0.13397460f},
    {"InCirc_end", Ease::EaseInCirc, 1.0f, 1.0f},
    {"OutCirc_start", Ease::EaseOutCirc, 0.0f, 0.0f},
    {"OutCirc_mid", Ease::EaseOutCirc, 0.5f, 0.86602540f},
    {"InOutCirc_mid", Ease::EaseInOutCirc, 0.5f, 0.5f},
    {"InOutCirc_end", Ease::EaseInOutCirc, 1.0f, 1.0f},
    {"OutInCirc_quarter", Ease::EaseOutInCirc, 0.25f, 0.43301270f},
    {"OutInCirc_end", Ease::EaseOutInCirc, 1.0f, 1.0f},

    {"InElastic_start", Ease::EaseInElastic, 0.0f, 0.0f},
    {"InElastic_mid", Ease::EaseInElastic, 0.5f, -0.015625f},
    {"InElastic_end", Ease::EaseInElastic, 1.0f, 1.0f},
    {"OutElastic_start", Ease::EaseOutElastic, 0.0f, 0.0f},
    {"OutElastic_phase", Ease::EaseOutElastic, 0.075f, 1.0f},  // crosses the end a quarter period in
    {"OutElastic_mid", Ease::EaseOutElastic, 0.5f, 1.015625f},
    {"OutElastic_end", Ease::EaseOutElastic, 1.0f, 1.0f},
    {"InOutElastic_start", Ease::EaseInOutElastic, 0.0f, 0.0f},
    {"InOutElastic_mid", Ease::EaseInOutElastic, 0.5f, 0.5f},
    {"InOutElastic_end", Ease::EaseInOutElastic, 1.0f, 1.0f},
    {"OutInElastic_start", Ease::EaseOutInElastic, 0.0f, 0.0f},
    {"OutInElastic_mid", Ease::EaseOutInElastic, 0.5f, 0.5f},
    {"OutInElastic_end", Ease::EaseOutInElastic, 1.0f, 1.0f},

    {"InBack_start", Ease::EaseInBack, 0.0f, 0.0f},
    {"InBack_mid_undershoots", Ease::EaseInBack, 0.5f, -0.0876975f},
    {"InBack_end", Ease::EaseInBack, 1.0f, 1.0f},
    {"OutBack_start", Ease::EaseOutBack, 0.0f, 0.0f},
    {"OutBack_mid_overshoots", Ease::EaseOutBack, 0.5f, 1.0876975f},
    {"OutBack_end", Ease::EaseOutBack, 1.0f, 1.0f},
    {"InOutBack_quarter", Ease::EaseInOutBack, 0.25f, -0.09968184f},
    {"InOutBack_mid", Ease::EaseInOutBack, 0.5f, 0.5f},
    {"InOutBack_end", Ease::EaseInOutBack, 1.0f, 1.0f},
    {"OutInBack_quarter", Ease::EaseOutInBack, 0.25f, 0.54384875f},
    {"OutInBack_end", Ease::EaseOutInBack, 1.0f, 1.0f},

    {"OutBounce_start", Ease::EaseOutBounce, 0.0f, 0.0f},
    {"OutBounce_break1", Ease::EaseOutBounce, kB1, 1.0f},
    {"OutBounce_bottom1", Ease::EaseOutBounce, 1.5f / 2.75f, 0.75f},
    {"OutBounce_break2", Ease::EaseOutBounce, kB2, 1.0f},
    {"OutBounce_bottom2", Ease::EaseOutBounce, 2.25f / 2.75f, 0.9375f},
    {"OutBounce_break3", Ease::EaseOutBounce, kB3, 1.0f},
    {"OutBounce_bottom3", Ease::EaseOutBounce, 2.625f / 2.75f, 0.984375f},
    {"OutBounce_end", Ease::EaseOutBounce, 1.0f, 1.0f},
    {"InBounce_start", Ease::EaseInBounce, 0.0f, 0.0f},
    {"InBounce_break1", Ease::EaseInBounce, 1.0f - kB1, 0.0f},
    {"InBounce_break3", Ease::EaseInBounce, 1.0f - kB3, 0.0f},
    {"InBounce_top1", Ease::EaseInBounce, 1.0f - 1.5f / 2.75f, 0.25f},
    {"InBounce_end", Ease::EaseInBounce, 1.0f, 1.0f},
    {"InOutBounce_quarter", Ease::EaseInOutBounce, 0.25f, 0.1171875f},
    {"InOutBounce_mid", Ease::EaseInOutBounce, 0.5f, 0.5f},
    {"InOutBounce_end", Ease::EaseInOutBounce, 1.0f, 1.0f},
    {"OutInBounce_quarter", Ease::EaseOutInBounce, 0.25f, 0.3828125f},
    {"OutInBounce_mid", Ease::EaseOutInBounce, 0.5f, 0.5f},
    {"OutInBounce_end", Ease::EaseOutInBounce, 1.0f, 1.0f},
};
// clang-format on

class EaseSettledPoints : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseSettledPoints, ValueThroughTheTable) {
    const EaseCase& c = GetParam();
    // The fraction becomes elapsed time here: 0.25 turns into 0.5 of a duration of 2. Going
    // through ChangeFloat rather than calling the curve directly also tests that the Ease value
    // picks the right function.
    const float v = Equations::ChangeFloat(c.at * kD, kB, kC, kD, c.ease);
    // For InQuad at 0.5 this expects -3 + 8 * 0.25 = -1. The tolerance is far smaller than the
    // deliberate gaps in the exponential rows: an end at 0.999 of the change lies 0.008 below the
    // full one, 80 times the tolerance.
    EXPECT_NEAR(v, kB + kC * c.progress, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Equations, EaseSettledPoints, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EaseCase>& info) {
                             // The row's name becomes the last part of the test name, as in
                             // Equations/EaseSettledPoints.ValueThroughTheTable/InQuad_mid.
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // no two rows may share a name.
                             return std::string(info.param.name);
                         });

// The lookup uses the number of the Ease value as the index, so the enum and the table must keep
// the same order and length. The size is Linear plus ten families of four: 1 + 10 * 4 = 41. An
// entry inserted in only one of the two would shift those after it, which the samples spread over
// the table would show.
TEST(EquationsTest, TableHoldsTheNamedFunctionsInEaseOrder) {
    EXPECT_EQ(Equations::table.size(), 41u);
    EXPECT_EQ(Equations::table[static_cast<int>(Ease::Linear)], &Equations::EaseNone);
    EXPECT_EQ(Equations::table[static_cast<int>(Ease::EaseOutInQuad)], &Equations::EaseOutInQuad);
    EXPECT_EQ(Equations::table[static_cast<int>(Ease::EaseInExpo)], &Equations::EaseInExpo);
    EXPECT_EQ(Equations::table[static_cast<int>(Ease::EaseOutElastic)], &Equations::EaseOutElastic);
    EXPECT_EQ(Equations::table[static_cast<int>(Ease::EaseOutInBounce)], &Equations::EaseOutInBounce);
}

// The curve is stretched by 1.001, so it crosses its end before the time is up: at 0.999 the
// progress is 1.001 * (1 - 2^-9.99), about 1.000016. That is only 0.00013 in the value, too little
// for the tolerance of the table rows.
TEST(EquationsTest, ExpoOutOvershootsJustBeforeItsEnd) {
    const float v = Equations::EaseOutExpo(0.999f * kD, kB, kC, kD);
    EXPECT_GT(v, kB + kC);
    EXPECT_LT(v, kB + kC * 1.001f);
}

// Compared without tolerance: a finished tween has to rest on its exact end, and sine and power
// terms alone could leave it a rounding error away.
TEST(EquationsTest, ElasticInAndOutEndExactly) {
    EXPECT_EQ(Equations::EaseInElastic(0.0f, kB, kC, kD), kB);
    EXPECT_EQ(Equations::EaseInElastic(kD, kB, kC, kD), kB + kC);
    EXPECT_EQ(Equations::EaseOutElastic(0.0f, kB, kC, kD), kB);
    EXPECT_EQ(Equations::EaseOutElastic(kD, kB, kC, kD), kB + kC);
    EXPECT_EQ(Equations::EaseOutExpo(kD, kB, kC, kD), kB + kC);
}

TEST(EquationsTest, ChangeVectorEasesEachComponentAndTurnsNotANumberIntoZero) {
    // The second vector is the change, not the target: y goes from 10 by -10 and is at 5 halfway.
    const Vector3 v = Equations::ChangeVector(0.5f, {0, 10, -4}, {2, -10, 8}, 1.0f, Ease::Linear);
    EXPECT_FLOAT_EQ(v.x, 1.0f);
    EXPECT_FLOAT_EQ(v.y, 5.0f);
    EXPECT_FLOAT_EQ(v.z, 0.0f);

    // Past its end the circle curve takes the root of a negative number.
    const Vector3 past = Equations::ChangeVector(3.0f, {1, 2, 3}, {1, 1, 1}, 1.0f, Ease::EaseInCirc);
    // At three times the duration the root is taken of 1 - 9 = -8. The result is zero, neither the
    // begin nor the end.
    EXPECT_EQ(past, Vector3(0.0f));
    // A zero duration divides zero by zero.
    const Vector3 instant = Equations::ChangeVector(0.0f, {1, 2, 3}, {1, 1, 1}, 0.0f, Ease::Linear);
    EXPECT_EQ(instant, Vector3(0.0f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Vector3 fromNan = Equations::ChangeVector(0.5f, {nan, 1, 1}, {1, 1, 1}, 1.0f, Ease::Linear);
    // Each component is checked by itself: only x is replaced, while y and z still ease to 1 +
    // 0.5.
    EXPECT_EQ(fromNan, Vector3(0.0f, 1.5f, 1.5f));
}

// 41 is one past the last index and -1 one before the first. Both fall back to the linear curve
// instead of reading outside the table: 4 * 0.5 = 2.
TEST(EquationsTest, EaseOutsideTheTableEasesLinearly) {
    EXPECT_FLOAT_EQ(Equations::ChangeFloat(0.5f, 0.0f, 4.0f, 1.0f, static_cast<Ease>(41)), 2.0f);
    EXPECT_FLOAT_EQ(Equations::ChangeFloat(0.5f, 0.0f, 4.0f, 1.0f, static_cast<Ease>(-1)), 2.0f);
}

}  // namespace
}  // namespace lanehop::test
