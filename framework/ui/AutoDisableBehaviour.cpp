/*
 * Starts a timer on enable and switches the object off when it fires; disabling earlier cancels
 * it. The delay is read only in OnEnable, so a new one counts from the next enable.
 */
#include "framework/ui/AutoDisableBehaviour.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/core/Timer.h"

namespace Halvern {

void AutoDisableBehaviour::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<AutoDisableBehaviour>().Field("m_DelayTime", &AutoDisableBehaviour::m_DelayTime);
}

void AutoDisableBehaviour::OnEnable() {
    if (m_DelayTime <= 0.f) return;
    Engine::Ref<AutoDisableBehaviour> self(this);
    m_TimeItemID = Timer::S()->Post2Scale(
        [self](int tick) {
            if (AutoDisableBehaviour* behaviour = self.Get()) behaviour->OnTimeUp(tick);
        },
        m_DelayTime);
}

void AutoDisableBehaviour::OnDisable() {
    if (m_TimeItemID > 0 && Timer::S()) Timer::S()->Cancel(m_TimeItemID);
    m_TimeItemID = 0;
}

void AutoDisableBehaviour::OnTimeUp(int tick) {
    (void)tick;
    // Cleared before SetActive, whose deactivation leads to OnDisable: that must not cancel the
    // timer now firing.
    m_TimeItemID = 0;
    GetGameObject()->SetActive(false);
}

}  // namespace Halvern
