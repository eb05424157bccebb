#pragma once

#include "engine/tween/Tween.h"

namespace Engine {
class ScrollRect;
}

namespace Halvern {

class TransformHandler;

// Tweens for scroll positions and degree handlers, from the present value. Each tween
// is keyed to the scroll view it moves, so a destroyed view drops it. Main thread only.
class TweenExtend {
public:
    static Engine::Tween DoScrollHorizontal(Engine::ScrollRect* target, float endValue, float duration);
    static Engine::Tween DoScrollVertical(Engine::ScrollRect* target, float endValue, float duration);
    // The handler must outlive the tween (its owner kills the tween first).
    static Engine::Tween DoCustomRotate(TransformHandler* target, float endValue, float duration);
};

}  // namespace Halvern
