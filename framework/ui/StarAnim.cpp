/*
 * Fades star images with tween sequences in two ways. With auto play on, Awake gives each star an
 * endless loop of fading out and in, while ShowOnce and ShowLoop send the stars through Flash for
 * a single fade in and out. Flash first kills what runs on the star, so a flashed star leaves its
 * auto-play loop and does not return to it.
 */
#include "framework/ui/StarAnim.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "framework/core/RandomHelper.h"

namespace Halvern {

void StarAnim::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<StarAnim>().Field("m_Stars", &StarAnim::m_Stars).Field("m_IsAutoPlay", &StarAnim::m_IsAutoPlay);
}

void StarAnim::Awake() {
    if (m_Stars.empty()) {
        for (Engine::Image* image : GetGameObject()->GetComponentsInChildren<Engine::Image>(true)) m_Stars.emplace_back(image);
    }
    // Read only here: changing auto play after waking neither starts nor stops the loops.
    if (!m_IsAutoPlay) return;
    for (const auto& ref : m_Stars) {
        Engine::Image* star = ref.Get();
        if (!star) continue;
        // Drawn once per star; the start delay is not repeated by the loops.
        const float outDuration = RandomHelper::Range(1.f, 2.f);
        const float inDuration = RandomHelper::Range(0.5f, 2.f);
        // The loops begin 1 to 4 seconds apart from waking, and one cycle lasts between 1.5 (1 +
        // 0.5) and 4 (2 + 2) seconds, so the stars drift out of step.
        const float delay = RandomHelper::Range(1.f, 4.f);
        Engine::Sequence::Create()
            .SetTarget(star)  // dropped with the star
            .Append(Engine::UITweens::Fade(star, 0.f, outDuration))
            .Append(Engine::UITweens::Fade(star, 1.f, inDuration))
            .SetLoops(-1)
            .SetDelay(delay);
    }
}

void StarAnim::Flash(Engine::Image* star, float delay, float inDuration, float outDuration) {
    // Without this, an older sequence on the same star would go on writing its fade against the
    // new one.
    Engine::Tweens::Kill(star);
    Engine::Sequence::Create()
        .SetTarget(star)
        .AppendInterval(delay)
        .Append(Engine::UITweens::Fade(star, 1.f, inDuration))
        .Append(Engine::UITweens::Fade(star, 0.f, outDuration));
}

void StarAnim::ShowOnce() {
    for (const auto& ref : m_Stars) {
        if (Engine::Image* star = ref.Get()) {
            // With the one-second wait a star is done after 1.7 (1 + 0.2 + 0.5) to 2.5 (1 + 0.5 +
            // 1) seconds.
            Flash(star, 1.f, RandomHelper::Range(0.2f, 0.5f), RandomHelper::Range(0.5f, 1.f));
        }
    }
}

void StarAnim::ShowLoop() { StartCoroutine(FlashForever()); }

Engine::Coroutine StarAnim::FlashForever() {
    co_await Engine::WaitForSeconds(0.8f);
    for (;;) {
        for (const auto& ref : m_Stars) {
            if (Engine::Image* star = ref.Get()) {
                Flash(star, 0.f, RandomHelper::Range(0.2f, 0.3f), RandomHelper::Range(0.5f, 0.6f));
            }
        }
        // The longest flash takes 0.3 + 0.6 = 0.9 seconds, so each one has ended well before the
        // next round kills and restarts it.
        co_await Engine::WaitForSeconds(1.8f);
    }
}

}  // namespace Halvern
