/*
 * Builds the tween sequences behind the UI motions from short chains of scale, move, rotate and
 * fade steps. Start values are read at the call and turned into fixed targets, so an effect
 * started while another is still moving the element takes the pose of that moment as its base.
 * Some effects also set a start pose at once, before the first step runs. The icon pair works
 * together: ShakeIconForever starts an endless shake and ResetIcon ends it.
 */
#include "game/ui/Anim.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"

namespace Fenmark::Game {

using Engine::Ease;
using Engine::Sequence;
using Engine::TransformTweens;
using Engine::Tweens;
using Engine::Vector3;

namespace {

// Four steps about a centre on one local axis (x or y): +range, centre, -range, centre.
Sequence PingPong(Engine::Transform* t, float range, float duration, bool isX) {
    // With x at 100 and a range of 20 the stops are 120, 100, 80 and 100. Each leg takes the full
    // duration, so one cycle lasts four times that.
    if (!t) return {};
    const Vector3 p0 = t->GetLocalPosition();
    // The targets are worked out from this one reading, so endless loops do not drift, and ending
    // at the centre lets the next loop start without a jump.
    const float c = isX ? p0.x : p0.y;
    const auto move = [&](float to) {
        return isX ? TransformTweens::LocalMoveX(t, to, duration) : TransformTweens::LocalMoveY(t, to, duration);
    };
    return Tweens::NewSequence().Append(move(c + range)).Append(move(c)).Append(move(c - range)).Append(move(c)).SetLoops(-1);
}

// Invisible but white, so a later fade of the alpha alone shows the sprite untinted. It replaces
// whatever colour the image had.
Engine::Color WhiteClear() { return Engine::Color(1, 1, 1, 0); }

}  // namespace

Sequence Anim::PlayBreathEffect(Engine::Transform* t, float duration, float delay, int loops) {
    if (!t) return {};
    const Vector3 s0 = t->GetLocalScale();
    // Applied at once, so the element already sits at the small size during the delay. From a
    // scale of 2 it goes to 1.9, then 2.2, then 1.9; it ends at 0.95 of the start scale, where the
    // next loop begins.
    t->SetLocalScale(s0 * 0.95f);
    return Tweens::NewSequence()
        .Append(TransformTweens::Scale(t, s0 * 1.1f, duration).SetEase(Ease::kInOutSine))
        .Append(TransformTweens::Scale(t, s0 * 0.95f, duration).SetEase(Ease::kInOutSine))
        .SetEase(Ease::kLinear)
        .SetLoops(loops)
        .SetDelay(delay);
}

Sequence Anim::PlayJellyEffect(Engine::Transform* t, float scale, float /*duration*/, int loops) {
    if (!t) return {};
    const Vector3 s0 = t->GetLocalScale();
    // Two steps of 0.1 s make one loop of 0.2 s, which ends on the scale read above, so loops do
    // not add up.
    return Tweens::NewSequence()
        .Append(TransformTweens::Scale(t, s0 * scale, 0.1f))
        .Append(TransformTweens::Scale(t, s0, 0.1f))
        .SetEase(Ease::kInOutBounce)
        .SetLoops(loops);
}

Sequence Anim::PlayShakeEffect(Engine::Transform* t, float duration) {
    if (!t) return {};
    // The targets ignore the present scale: an element resting at 0.5 ends at 1. The whole effect
    // lasts twice the duration.
    return Tweens::NewSequence()
        .Append(TransformTweens::Scale(t, 1.1f, duration))
        .Append(TransformTweens::Scale(t, 1.0f, duration))
        .SetEase(Ease::kOutBack)
        .SetLoops(1);
}

Sequence Anim::PlayRotateEffect(Engine::Transform* t, float degrees, float duration, int loops) {
    if (!t) return {};
    const Vector3 r0 = t->GetLocalEulerAngles();
    // The swings add to the current rotation while the returns go to the angles read above, so
    // errors cannot build up. With z at 30 and degrees 15 the stops are 45, 30, 15 and 30.
    return Tweens::NewSequence()
        .Append(TransformTweens::LocalRotate(t, {0, 0, degrees}, duration, Engine::RotateMode::kLocalAxisAdd))
        .Append(TransformTweens::LocalRotate(t, r0, duration))
        .Append(TransformTweens::LocalRotate(t, {0, 0, -degrees}, duration, Engine::RotateMode::kLocalAxisAdd))
        .Append(TransformTweens::LocalRotate(t, r0, duration))
        .SetLoops(loops);
}

Sequence Anim::PlayLargenEffect(Engine::Transform* t, float duration) {
    Engine::Image* image = t ? t->GetGameObject()->GetComponent<Engine::Image>() : nullptr;
    // The effect needs both a transform and an Image on the same object; without either, nothing
    // is changed.
    if (!image) return {};
    t->SetLocalScale(Vector3::Zero());
    image->SetColor(WhiteClear());
    // Runs on its own beside the sequence and takes as long as the scaling step, so it ends as the
    // fade-out step begins.
    Engine::UITweens::Fade(image, 0.3f, duration);
    return Tweens::NewSequence()
        .Append(TransformTweens::Scale(t, 1.3f, duration))
        .Append(Engine::UITweens::Fade(image, 0.0f, duration))
        .SetEase(Ease::kLinear)
        .SetLoops(1);
}

Sequence Anim::PlayMoveX(Engine::Transform* t, float endX, float duration) {
    if (!t) return {};
    return Tweens::NewSequence().Append(TransformTweens::LocalMoveX(t, endX, duration)).SetEase(Ease::kLinear).SetLoops(-1);
}

Sequence Anim::PlayMoveY(Engine::Transform* t, float endY, float duration) {
    if (!t) return {};
    // Ends earlier tweens first, so that an older move cannot pull y elsewhere while this one
    // runs.
    Tweens::Kill(t);
    return Tweens::NewSequence().Append(TransformTweens::LocalMoveY(t, endY, duration)).SetEase(Ease::kLinear).SetLoops(1);
}

// Makes the same call as PlayPingPongMoveY, so a change to PingPong reaches both, and
// PlayPingPongMoveX as well.
Sequence Anim::PlayMoveUpDown(Engine::Transform* t, float range, float duration) { return PingPong(t, range, duration, false); }

Sequence Anim::PlayPingPongMoveX(Engine::Transform* t, float range, float duration) { return PingPong(t, range, duration, true); }

Sequence Anim::PlayPingPongMoveY(Engine::Transform* t, float range, float duration) { return PingPong(t, range, duration, false); }

Sequence Anim::PlayShine(Engine::Image* image, float duration, float delay, float /*scale*/) {
    if (!image) return {};
    Engine::Transform* t = image->GetGameObject()->GetTransform();
    // Scale and colour are set at once, so the element stays unseen during the delay. Its earlier
    // scale is not kept: the growth ends at 1.
    t->SetLocalScale(Vector3::Zero());
    image->SetColor(WhiteClear());
    Engine::UITweens::Fade(image, 1.0f, duration);
    return Tweens::NewSequence()
        .Append(TransformTweens::Scale(t, 1.0f, duration))
        .Append(Engine::UITweens::Fade(image, 0.0f, duration))
        .SetEase(Ease::kInOutQuad)
        .SetLoops(-1)
        .SetDelay(delay);
}

void Anim::ResetIcon(Engine::Transform* transform) {
    if (!transform) return;
    // Must come before the writes below, or a tween still running would overwrite the rest pose at
    // its next step.
    Tweens::Kill(transform, false);
    // Rest means the parent's origin, so an icon placed elsewhere under its parent would jump
    // there.
    transform->SetLocalPosition({0.f, 0.f, 0.f});
    transform->SetLocalEulerAngles({0.f, 0.f, 0.f});
    transform->SetLocalScale({1.f, 1.f, 1.f});
}

void Anim::ShakeIconForever(Engine::Transform* transform) {
    constexpr float kSeconds = 1.f;
    constexpr float kStrength = 10.f;
    constexpr int kVibrato = 10;
    constexpr float kRandomness = 180.f;
    if (!transform) return;
    // No handle is returned, so ResetIcon is the way to stop the shake. Earlier tweens are not
    // killed here; call ResetIcon first if the icon may already be shaking.
    TransformTweens::ShakeRotation(transform, kSeconds, {kStrength, kStrength, kStrength}, kVibrato, kRandomness)
        .SetLoops(-1, Engine::LoopType::kYoyo);
}

}  // namespace Fenmark::Game
