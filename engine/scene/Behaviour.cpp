/*
 * Gates a component's enabled state and its coroutines, handing the actual work to the world and
 * its task scheduler.
 */
#include "engine/scene/Behaviour.h"

#include "engine/base/Log.h"
#include "engine/scene/TaskScheduler.h"
#include "engine/scene/World.h"

namespace Engine {

void Behaviour::SetEnabled(bool isEnabled) {
    if (m_IsEnabled == isEnabled) return;
    // Stored before the refresh, so that the world sees the new value.
    m_IsEnabled = isEnabled;
    if (m_GameObject && IsAlive()) World::Get().RefreshComponent(this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return IsAlive() && m_IsEnabled && m_GameObject && m_GameObject->IsActiveInHierarchy();
}

CoroutineHandle Behaviour::StartCoroutine(Coroutine task) {
    if (!task.IsValid()) return {};
    // Both the component and its object must not be tearing down, so code run during destruction
    // cannot start new tasks. The enabled flag is not tested: a disabled behaviour on an active
    // object can still start one.
    bool canRun = IsAlive() && !m_IsTearingDown && m_GameObject && !m_GameObject->m_IsTearingDown &&
                  m_GameObject->IsActiveInHierarchy();
    if (!canRun) {
        LOG_W("StartCoroutine: '{0}' is inactive or destroyed; the task does not start", GetName());
        return {};
    }
    return CoroutineHandle(World::Get().GetTaskScheduler().Start(this, std::move(task), false));
}

void Behaviour::StopCoroutine(const CoroutineHandle& task) {
    // Handles to another behaviour's tasks are ignored.
    if (!task.m_State || task.m_State->owner != this) return;
    World::Get().GetTaskScheduler().Stop(task.m_State);
}

void Behaviour::StopAllCoroutines() {
    if (m_TaskCount > 0) World::Get().GetTaskScheduler().StopAll(this);
}

}  // namespace Engine
