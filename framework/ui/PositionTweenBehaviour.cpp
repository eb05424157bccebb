/*
 * Runs one position tween on the object's own transform and keeps its handle, which is what
 * IsRunning reports. Starting first makes sure the start position has been settled, optionally
 * snaps the object there, then creates the move in local or world space. Completion and StopAnim
 * both reset the handle.
 */
#include "framework/ui/PositionTweenBehaviour.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Halvern {

void PositionTweenBehaviour::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<PositionTweenBehaviour>()
        .Base<TweenBehaviour>()
        .Field("m_DelayTime", &PositionTweenBehaviour::m_DelayTime)
        .Field("m_IsLocalPosition", &PositionTweenBehaviour::m_IsLocalPosition)
        .Field("m_AutoSyncStartPosition", &PositionTweenBehaviour::m_AutoSyncStartPosition)
        .Field("m_AdjustStartPosition", &PositionTweenBehaviour::m_AdjustStartPosition)
        .Field("m_StartPos", &PositionTweenBehaviour::m_StartPos)
        .Field("m_EndPosition", &PositionTweenBehaviour::m_EndPosition)
        .Field("m_Duration", &PositionTweenBehaviour::m_Duration)
        .Field("m_EaseMode", &PositionTweenBehaviour::m_EaseMode)
        .Field("m_V0", &PositionTweenBehaviour::m_V0)
        .Field("m_V1", &PositionTweenBehaviour::m_V1);
}

void PositionTweenBehaviour::Awake() { InitOnce(); }

void PositionTweenBehaviour::InitOnce() {
    if (m_HasInit) return;
    m_HasInit = true;
    // Sampled once, in the space chosen at that moment. It replaces a start position set earlier,
    // while one set afterwards is kept; changing the space later does not sample again.
    if (m_AutoSyncStartPosition) {
        m_StartPos = m_IsLocalPosition ? GetTransform()->GetLocalPosition() : GetTransform()->GetPosition();
    }
}

void PositionTweenBehaviour::StartAnim(float delayTime) {
    // StartAnim may be called before Awake, and the start position must be known before the snap
    // below.
    InitOnce();
    Engine::Transform* transform = GetTransform();
    // Keyed to the transform, so a destroyed object drops the move untouched.
    if (m_IsLocalPosition) {
        // The snap happens at once, even when the move itself is delayed. Without it the move
        // begins wherever the object stands.
        if (m_AdjustStartPosition) transform->SetLocalPosition(m_StartPos);
        m_Tweener = Engine::TransformTweens::LocalMove(transform, m_EndPosition, m_Duration).SetEase(m_EaseMode, m_V0, m_V1);
    } else {
        if (m_AdjustStartPosition) transform->SetPosition(m_StartPos);
        m_Tweener = Engine::TransformTweens::Move(transform, m_EndPosition, m_Duration).SetEase(m_EaseMode);
    }
    // The move belongs to the transform and may outlive this component.
    const Engine::Ref<PositionTweenBehaviour> self(this);
    m_Tweener.OnComplete([self] {
        if (PositionTweenBehaviour* behaviour = self.Get()) behaviour->m_Tweener = {};
    });
    // Only a positive argument overrides the stored delay: with m_DelayTime at 0.5, StartAnim(0)
    // still waits 0.5 and StartAnim(0.2) waits 0.2.
    const float delay = delayTime > 0.f ? delayTime : m_DelayTime;
    if (delay > 0.f) m_Tweener.SetDelay(delay);
}

void PositionTweenBehaviour::StopAnim() {
    m_Tweener.Kill();
    m_Tweener = {};
}

}  // namespace Halvern
