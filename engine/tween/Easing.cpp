/*
 * Turns a fraction of a tween's time into a fraction of its progress. Evaluate clamps the time,
 * settles the optional parameters and picks one closed formula per ease; the power, bounce and
 * elastic families share the helpers above it. In-out curves are two half-size pieces that must
 * meet at 0.5, and several eases return their end values outright because the formula only comes
 * close. Back and elastic curves leave the range 0..1 on the way, so callers must cope with that.
 */
#include "engine/tween/Easing.h"

#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.f;

float Power(float t, int n) {
    float r = 1.f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1.f - Power(1.f - t, n); }
// The factor 2^(n-1) makes the first half reach 0.5 at the middle: for n = 2, 2 * 0.25 = 0.5. In
// the second half the base -2t + 2 falls from 1 to 0 and stays non-negative, so odd powers keep
// their sign.
float InOutPower(float t, int n) {
    return t < 0.5f ? Power(2.f, n - 1) * Power(t, n) : 1.f - Power(-2.f * t + 2.f, n) * 0.5f;
}

// Four parabolas of equal steepness, each shifted to its own low point. Neighbours meet at height
// 1: at t = 1/2.75 the first gives 1, and the second gives 0.25 + 0.75 = 1. The last one also ends
// at 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The phase shift that makes an elastic curve start at 0 for the given amplitude.
struct ElasticShape {
    float amplitude;
    float period;
    float shift;
};

// An amplitude below 1 is raised to 1, since asin(1 / amplitude) has no value there; p / 4 is what
// the general formula gives for 1. Amplitude 2 with period 0.3 gives asin(0.5) = pi/6 and a shift
// of 0.025. A period of 0 also takes the default.
ElasticShape Elastic(float amplitude, float period, float defaultPeriod) {
    float p = period > 0.f ? period : defaultPeriod;
    if (amplitude < 1.f) return {1.f, p, p / 4.f};
    return {amplitude, p, p / kTwoPi * std::asin(1.f / amplitude)};
}

float InElastic(float t, const ElasticShape& e) {
    // The decay factor is still 2^-10 at the start, which would leave a small jump, so both ends
    // are returned exactly.
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    t -= 1.f;
    return -(e.amplitude * std::pow(2.f, 10.f * t) * std::sin((t - e.shift) * kTwoPi / e.period));
}

float OutElastic(float t, const ElasticShape& e) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    return e.amplitude * std::pow(2.f, -10.f * t) * std::sin((t - e.shift) * kTwoPi / e.period) + 1.f;
}

float InOutElastic(float t, const ElasticShape& e) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    // Time now runs from -1 to 1. The first half grows, the second decays, and both give 0.5 at 0.
    t = t * 2.f - 1.f;
    if (t < 0.f) return -0.5f * (e.amplitude * std::pow(2.f, 10.f * t) * std::sin((t - e.shift) * kTwoPi / e.period));
    return e.amplitude * std::pow(2.f, -10.f * t) * std::sin((t - e.shift) * kTwoPi / e.period) * 0.5f + 1.f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    t = std::clamp(t, 0.f, 1.f);
    // One argument serves as overshoot or amplitude depending on the ease. An explicit 0 is kept:
    // it turns the in-back curve into a plain t cubed.
    const float s = overshootOrAmplitude >= 0.f ? overshootOrAmplitude : kDefaultOvershoot;
    const float amplitude = overshootOrAmplitude >= 0.f ? overshootOrAmplitude : 1.f;
    switch (ease) {
        case Ease::kUnset:
        case Ease::kLinear: return t;
        case Ease::kInSine: return 1.f - std::cos(t * kHalfPi);
        case Ease::kOutSine: return std::sin(t * kHalfPi);
        case Ease::kInOutSine: return -(std::cos(kPi * t) - 1.f) * 0.5f;
        case Ease::kInQuad: return InPower(t, 2);
        case Ease::kOutQuad: return OutPower(t, 2);
        case Ease::kInOutQuad: return InOutPower(t, 2);
        case Ease::kInCubic: return InPower(t, 3);
        case Ease::kOutCubic: return OutPower(t, 3);
        case Ease::kInOutCubic: return InOutPower(t, 3);
        case Ease::kInQuart: return InPower(t, 4);
        case Ease::kOutQuart: return OutPower(t, 4);
        case Ease::kInOutQuart: return InOutPower(t, 4);
        case Ease::kInQuint: return InPower(t, 5);
        case Ease::kOutQuint: return OutPower(t, 5);
        case Ease::kInOutQuint: return InOutPower(t, 5);
        // At t = 0 the power alone would give 2^-10, about 0.001, instead of 0.
        case Ease::kInExpo: return t <= 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f));
        case Ease::kOutExpo: return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
        case Ease::kInOutExpo:
            if (t <= 0.f) return 0.f;
            if (t >= 1.f) return 1.f;
            return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) * 0.5f : 1.f - std::pow(2.f, -20.f * t + 10.f) * 0.5f;
        // The clamp above keeps the value under the root from going negative, which would give
        // NaN.
        case Ease::kInCirc: return 1.f - std::sqrt(1.f - t * t);
        case Ease::kOutCirc: return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
        case Ease::kInOutCirc:
            return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) * 0.5f
                            : (std::sqrt(1.f - (-2.f * t + 2.f) * (-2.f * t + 2.f)) + 1.f) * 0.5f;
        case Ease::kInElastic: return InElastic(t, Elastic(amplitude, period, kDefaultPeriod));
        case Ease::kOutElastic: return OutElastic(t, Elastic(amplitude, period, kDefaultPeriod));
        case Ease::kInOutElastic: return InOutElastic(t, Elastic(amplitude, period, kDefaultPeriod * 1.5f));
        // With the default overshoot the curve dips to about -0.1 near t = 0.42 before it rises.
        case Ease::kInBack: return t * t * ((s + 1.f) * t - s);
        case Ease::kOutBack: {
            float u = t - 1.f;
            return u * u * ((s + 1.f) * u + s) + 1.f;
        }
        case Ease::kInOutBack: {
            // Each half is drawn at half height, so the overshoot is enlarged to compensate:
            // 1.70158 becomes about 2.595, and the dip stays near 0.1.
            float k = s * 1.525f;
            float u = t * 2.f;
            if (u < 1.f) return 0.5f * (u * u * ((k + 1.f) * u - k));
            u -= 2.f;
            return 0.5f * (u * u * ((k + 1.f) * u + k) + 2.f);
        }
        // The out curve reversed in both time and value, so the small bounces come first.
        case Ease::kInBounce: return 1.f - OutBounce(1.f - t);
        case Ease::kOutBounce: return OutBounce(t);
        case Ease::kInOutBounce: return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) * 0.5f : (1.f + OutBounce(2.f * t - 1.f)) * 0.5f;
    }
    // Reached only by a value that matches no enumerator.
    return t;
}

}  // namespace Engine
