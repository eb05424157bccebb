/*
 * Builds an endless tween on the object's own transform at each enable and kills it at disable.
 */
#include "game/ui/SeqAnim.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Fenmark::Game {

void SeqAnim::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<SeqAnim>().Field("m_Type", &SeqAnim::m_Type);
}

void SeqAnim::OnEnable() {
    // Killing first keeps a second enable from stacking two loops on one transform.
    m_Seq.Kill();
    Engine::Transform* t = GetGameObject()->GetTransform();
    Engine::Sequence seq = Engine::Tweens::NewSequence();
    if (m_Type == AnimType::Scale) {
        // One pulse lasts 1 s, half up and half back, ending at 1.0 for the next loop.
        seq = seq.Append(Engine::TransformTweens::Scale(t, 1.05f, 0.5f)).Append(Engine::TransformTweens::Scale(t, 1.0f, 0.5f));
    } else {
        seq = seq.Append(Engine::TransformTweens::PunchRotation(t, {0, 0, 15}, 1.0f, 4, 1.0f));
    }
    m_Seq = seq.SetLoops(-1);
}

void SeqAnim::OnDisable() { m_Seq.Kill(); }

}  // namespace Fenmark::Game
