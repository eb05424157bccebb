/*
 * Checks the easing curves as pure functions of time, without any tween or world. One test
 * compares single points with known values, the other checks what the curves have in common: their
 * two ends and the clamping of time outside 0 to 1.
 */
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

TEST(EasingTest, EachFamilyGivesTheStandardValueAtFixedPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
        // A value of -1 leaves the choice to the curve's own default. For the back curves the
        // amplitude is the overshoot.
        float amplitude = -1.f;
        float period = -1.f;
    };
    // Many rows can be checked against each other: an out curve is 1 minus its in curve at 1 - t,
    // so the bounces at 0.5 add up to 1 (0.234375 + 0.765625), and an in-out curve at 0.25 is half
    // the in curve at 0.5 (0.234375 / 2 = 0.1171875).
    const Case cases[] = {
        {Ease::kLinear, 0.25f, 0.25f},
        {Ease::kInSine, 0.5f, 0.29289322f},
        {Ease::kOutSine, 0.5f, 0.70710677f},
        {Ease::kInOutSine, 0.25f, 0.14644661f},
        {Ease::kInQuad, 0.5f, 0.25f},
        {Ease::kOutQuad, 0.5f, 0.75f},
        {Ease::kInOutQuad, 0.25f, 0.125f},
        {Ease::kInOutQuad, 0.75f, 0.875f},
        {Ease::kInCubic, 0.5f, 0.125f},
        {Ease::kOutCubic, 0.5f, 0.875f},
        {Ease::kInOutCubic, 0.25f, 0.0625f},
        {Ease::kInQuart, 0.5f, 0.0625f},
        {Ease::kOutQuart, 0.5f, 0.9375f},
        {Ease::kInOutQuart, 0.25f, 0.03125f},
        {Ease::kInQuint, 0.5f, 0.03125f},
        {Ease::kOutQuint, 0.5f, 0.96875f},
        {Ease::kInOutQuint, 0.25f, 0.015625f},
        {Ease::kInExpo, 0.5f, 0.03125f},
        {Ease::kOutExpo, 0.5f, 0.96875f},
        {Ease::kInOutExpo, 0.25f, 0.015625f},
        {Ease::kInCirc, 0.5f, 0.13397460f},
        {Ease::kOutCirc, 0.5f, 0.86602540f},
        {Ease::kInOutCirc, 0.25f, 0.06698730f},
        {Ease::kInBack, 0.5f, -0.0876975f},
        {Ease::kOutBack, 0.5f, 1.0876975f},
        {Ease::kInOutBack, 0.25f, -0.09968184f},
        {Ease::kInBack, 0.5f, 0.f, 1.f},  // overshoot 1: 0.25 * (2 * 0.5 - 1)
        {Ease::kInBounce, 0.5f, 0.234375f},
        {Ease::kOutBounce, 0.5f, 0.765625f},
        {Ease::kOutBounce, 0.2f, 0.3025f},
        {Ease::kInOutBounce, 0.25f, 0.1171875f},
        {Ease::kInElastic, 0.5f, -0.015625f},
        {Ease::kOutElastic, 0.5f, 1.015625f},
        {Ease::kOutElastic, 0.2f, 1.125f, 0.1f, 0.3f},  // an amplitude below 1 counts as 1
        {Ease::kOutElastic, 0.5f, 0.96875f, 2.f, 0.5f},
        {Ease::kInOutElastic, 0.25f, 0.01196944f},
        {Ease::kInOutElastic, 0.75f, 0.98803056f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t, c.amplitude, c.period), c.expected, 2e-6f);
    }
}

TEST(EasingTest, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    // The loop counts through the enum's numbers, so the values must be contiguous, and one added
    // after kInOutBounce would not be covered. kUnset must work as a curve too.
    for (int e = static_cast<int>(Ease::kUnset); e <= static_cast<int>(Ease::kInOutBounce); ++e) {
        SCOPED_TRACE(e);
        Ease ease = static_cast<Ease>(e);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.f), 0.f, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(ease, 1.f), 1.f, 1e-6f);
        // Only the input is clamped; between the ends back and elastic curves may still leave the
        // range 0 to 1.
        EXPECT_NEAR(Easing::Evaluate(ease, -0.5f), 0.f, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(ease, 1.5f), 1.f, 1e-6f);
    }
}

}  // namespace
}  // namespace Engine::Testing
