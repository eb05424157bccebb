#pragma once

#include <cstdint>

namespace Engine {

// The easing curves a tween can follow: how far along (0 at the start, 1 at the
// end) it is at each fraction of its time. kUnset takes the package's default ease.
enum class Ease : std::uint8_t {
    kUnset,
    kLinear,
    kInSine, kOutSine, kInOutSine,
    kInQuad, kOutQuad, kInOutQuad,
    kInCubic, kOutCubic, kInOutCubic,
    kInQuart, kOutQuart, kInOutQuart,
    kInQuint, kOutQuint, kInOutQuint,
    kInExpo, kOutExpo, kInOutExpo,
    kInCirc, kOutCirc, kInOutCirc,
    kInElastic, kOutElastic, kInOutElastic,
    kInBack, kOutBack, kInOutBack,
    kInBounce, kOutBounce, kInOutBounce,
};

// The standard easing equations over a fraction t of 0..1 (values outside are
// clamped). Back curves take an overshoot (1.70158 by default); elastic curves an
// amplitude (at least 1; 1 by default) and a period as a fraction of the tween's
// time (0.3 by default, 0.45 for in-out). A parameter below 0 means the default.
// Pure; any thread.
class Easing {
public:
    static constexpr float kDefaultOvershoot = 1.70158f;
    static constexpr float kDefaultPeriod = 0.3f;

    [[nodiscard]] static float Evaluate(Ease ease, float t, float overshootOrAmplitude = -1.f, float period = -1.f);
};

}  // namespace Engine
