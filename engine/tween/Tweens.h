#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string_view>

namespace Engine {

class Object;

// Entry points of the tween package for values read and written through a getter
// and a setter, empty tweens, sequences, and control of running tweens by target
// or id. The shortcuts for transforms, renderers and UI live beside it
// (TransformTweens, RenderTweens, UITweens). Every tween runs on game time unless
// SetUpdate(true) puts it on real time, and starts with the package's default ease.
// Main thread only.
class Tweens {
public:
    // --- values (target: optional object that ends the tween when destroyed)
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                    const Object* target = nullptr);
    // Whole values; in between they round to the nearest integer.
    static Tween To(std::function<int()> getter, std::function<void(int)> setter, int end, float duration,
                    const Object* target = nullptr);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration,
                    const Object* target = nullptr);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration,
                    const Object* target = nullptr);
    static Tween To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 end, float duration,
                    const Object* target = nullptr);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration,
                    const Object* target = nullptr);
    // A tween that animates nothing for `duration` seconds, to hang a delay and callbacks on.
    static Tween Delay(float duration);
    // Calls callback after `delay` seconds (game time unless realTime).
    static Tween DelayedCall(float delay, TweenCallback callback, bool isRealTime = false);
    static Sequence NewSequence() { return Sequence::Create(); }

    // --- control (top-level tweens and sequences holding a matching tween); the count reached
    static int Kill(const Object* target, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const Object* target);
    static int Complete(std::string_view id);
    [[nodiscard]] static bool IsTweening(const Object* target);
    [[nodiscard]] static bool IsTweening(std::string_view id);
};

}  // namespace Engine
