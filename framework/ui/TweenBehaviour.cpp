/*
 * Gives tween components two triggers, auto-play on start and a debug flag tested on each update,
 * and both call the virtual StartAnim with no delay. StartAnim and StopAnim are empty here, so the
 * animation itself comes from an override.
 */
#include "framework/ui/TweenBehaviour.h"

#include "engine/assets/ComponentRegistry.h"

namespace Halvern {

void TweenBehaviour::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<TweenBehaviour>()
        .Field("m_DebugFlag", &TweenBehaviour::m_DebugFlag)
        .Field("m_AutoPlayOnStart", &TweenBehaviour::m_AutoPlayOnStart)
        .Field("m_IsLoop", &TweenBehaviour::m_IsLoop);
}

void TweenBehaviour::StartAnim(float /*delayTime*/) {}

void TweenBehaviour::StopAnim() {}

void TweenBehaviour::Start() {
    if (m_AutoPlayOnStart) StartAnim(0);
}

void TweenBehaviour::Update() {
    if (!m_DebugFlag) return;
    m_DebugFlag = false;  // cleared first, so an animation that fails still plays once
    StartAnim(0);
}

}  // namespace Halvern
