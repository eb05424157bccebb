/*
 * Assembles ready-made tweens and sequences for labels, images and transforms. The value tweens
 * keep their counter in a shared int captured by both lambdas, so it outlives the function that
 * made it. The sequences chain scale steps and take the transform they write as their target. A
 * null object gives an empty handle.
 */
#include "framework/ui/TweenHelper.h"

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/ERunner.h"

namespace Halvern {

Engine::Tween TweenHelper::DoText(Engine::Text* label, const std::string& context, float speed) {
    if (!label || context.empty()) return {};
    // Cleared at once, so the old text does not stay until the tween's first step.
    label->SetText("");
    // Shared by getter and setter: the count shown so far.
    auto shown = std::make_shared<int>(0);
    Engine::Ref<Engine::Text> ref(label);
    // A copy, because the setter runs after this call has returned and context may be gone by
    // then.
    const std::string text = context;
    // speed is the time per character, not a rate: a text of size 20 at 0.05 runs for 1 second,
    // and a larger speed types more slowly.
    return Engine::Tweens::To([shown] { return *shown; },
                              [shown, ref, text](int n) {
                                  *shown = n;
                                  // The tween is keyed to the label; the check is for the last step of a frame.
                                  if (Engine::Text* l = ref.Get()) l->SetText(text.substr(0, static_cast<std::size_t>(n)));
                              },
                              static_cast<int>(context.size()), static_cast<float>(context.size()) * speed, label);
}

Engine::Tween TweenHelper::DoDelay(float duration) {
    auto value = std::make_shared<int>(0);
    // The counter going from 0 to 1 is read by nobody else; it only gives the tween a value to
    // move. No key is passed, so the delay is not tied to any object.
    return Engine::Tweens::To([value] { return *value; }, [value](int v) { *value = v; }, 1, duration);
}

Engine::Sequence TweenHelper::DoSpriteScale(Engine::Image* image, Run<bool> callback, bool bWin) {
    if (!image) return {};
    Engine::Transform* transform = image->GetTransform();
    // No starting scale is set here, so the caller decides what the image grows from. The callback
    // is reached after 0.8 + 2 + 0.8 = 3.6 seconds.
    Engine::Sequence sequence = Engine::Sequence::Create()
                                    .SetTarget(transform)
                                    .Append(Engine::TransformTweens::Scale(transform, Engine::Vector3{1.f, 1.f, 1.f}, 0.8f))
                                    .AppendInterval(2.f)
                                    .Append(Engine::TransformTweens::Scale(transform, Engine::Vector3{}, 0.8f));
    if (callback) sequence.AppendCallback([callback, bWin] { ERunner::Run(callback, bWin); });
    return sequence;
}

Engine::Sequence TweenHelper::DoScale(Engine::Transform* target, float dstValue, float duration, int loop) {
    if (!target) return {};
    // Read at the time of the call, because the second half returns to it. A call made in the
    // middle of another pulse would take that passing scale as the resting one.
    const Engine::Vector3 scale = target->GetLocalScale();
    return Engine::Sequence::Create()
        .SetTarget(target)
        .Append(Engine::TransformTweens::Scale(target, dstValue, duration / 2.f).SetEase(Engine::Ease::kInSine))
        .Append(Engine::TransformTweens::Scale(target, scale, duration / 2.f).SetEase(Engine::Ease::kOutSine))
        .SetLoops(loop);
}

}  // namespace Halvern
