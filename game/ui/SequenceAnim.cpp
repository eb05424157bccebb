/*
 * Runs two separate motions on one transform, a vertical bob and a looping swing, each in its own
 * sequence. Enabling settles the target, kills what ran before and starts both afresh.
 */
#include "game/ui/SequenceAnim.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/ui/Anim.h"

namespace Fenmark::Game {

void SequenceAnim::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<SequenceAnim>()
        .Field("m_TrsPlay", &SequenceAnim::m_TrsPlay)
        .Field("m_Duration", &SequenceAnim::m_Duration)
        .Field("m_Angle", &SequenceAnim::m_Angle);
}

void SequenceAnim::Kill() {
    m_Sequene.Kill();
    m_Sequene2.Kill();
    // Emptying the handles leaves bob() and swing() with default sequences instead of killed ones.
    m_Sequene = {};
    m_Sequene2 = {};
}

void SequenceAnim::OnEnable() {
    // The fallback is stored, so later enables reuse it.
    if (!m_TrsPlay) m_TrsPlay = GetGameObject()->GetTransform();
    Engine::Transform* t = m_TrsPlay.Get();
    Kill();
    m_Sequene = Anim::PlayPingPongMoveY(t, 0.4f, m_Duration);
    using Engine::RotateMode;
    using Engine::TransformTweens;
    // One loop is four steps of m_Duration, 1.2 s at the default 0.3. The tilts add to the current
    // rotation, while the returns go to zero itself, so no drift builds up.
    m_Sequene2 = Engine::Tweens::NewSequence()
                     .Append(TransformTweens::LocalRotate(t, {0, 0, m_Angle}, m_Duration, RotateMode::kLocalAxisAdd))
                     .Append(TransformTweens::LocalRotate(t, Engine::Vector3::Zero(), m_Duration))
                     .Append(TransformTweens::LocalRotate(t, {0, 0, -m_Angle}, m_Duration, RotateMode::kLocalAxisAdd))
                     .Append(TransformTweens::LocalRotate(t, Engine::Vector3::Zero(), m_Duration))
                     .SetLoops(-1);
}

}  // namespace Fenmark::Game
