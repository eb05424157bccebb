#pragma once

#include "engine/tween/Sequence.h"

namespace Engine {
class Image;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

// Ready-made motions for UI elements and effects: each builds a tween sequence on the
// element, starts it and returns it. The start scale, position and rotation are read when
// the function is called. A null element gives an inactive sequence. Main thread only.
class Anim {
public:
    Anim() = delete;

    // Grows from 0.95 to 1.1 of its scale and back (in-out sine), `loops` times after `delay`.
    static Engine::Sequence PlayBreathEffect(Engine::Transform* transform, float duration, float delay, int loops);
    // To `scale` times its scale and back in 0.1 s each, under an in-out bounce.
    static Engine::Sequence PlayJellyEffect(Engine::Transform* transform, float scale, float duration, int loops);
    // To scale 1.1 and to 1 (absolute), out-back, once.
    static Engine::Sequence PlayShakeEffect(Engine::Transform* transform, float duration);
    // Swings +degrees about z, back, -degrees, back; `loops` times.
    static Engine::Sequence PlayRotateEffect(Engine::Transform* transform, float degrees, float duration, int loops);
    // From scale 0 to 1.3 while its image fades in to 0.3 and out to 0.
    static Engine::Sequence PlayLargenEffect(Engine::Transform* transform, float duration);
    // Local x to endX, for ever.
    static Engine::Sequence PlayMoveX(Engine::Transform* transform, float endX, float duration);
    // Local y to endY once, after killing the element's other tweens.
    static Engine::Sequence PlayMoveY(Engine::Transform* transform, float endY, float duration);
    // Up by range, back, down by range, back, for ever.
    static Engine::Sequence PlayMoveUpDown(Engine::Transform* transform, float range, float duration);
    static Engine::Sequence PlayPingPongMoveX(Engine::Transform* transform, float range, float duration);
    static Engine::Sequence PlayPingPongMoveY(Engine::Transform* transform, float range, float duration);
    // A glint: grows from 0 to 1 while fading in, then fades out (in-out quad), for ever after delay.
    static Engine::Sequence PlayShine(Engine::Image* image, float duration, float delay, float scale);

    // --- an icon that asks for a tap
    // Stops the icon's tweens and puts it back at rest (no offset, no turn, scale 1).
    static void ResetIcon(Engine::Transform* transform);
    // Shakes the icon's rotation for ever: 1 s shakes of 10 degrees on each axis, back and forth.
    static void ShakeIconForever(Engine::Transform* transform);
};

}  // namespace Fenmark::Game
