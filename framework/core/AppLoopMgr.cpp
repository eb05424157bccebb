/*
 * Calls a changeable list of callbacks once per frame. The mutex is held for single list
 * operations, never while a callback runs, so a callback may add or remove entries, itself
 * included, without deadlocking.
 */
#include "framework/core/AppLoopMgr.h"

#include <vector>

#include "framework/core/ERunner.h"

namespace Halvern {

void AppLoopMgr::UpdateEvent::Add(const Run<>& callback) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_List += callback;
}

void AppLoopMgr::UpdateEvent::Remove(const Run<>& callback) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_List -= callback;
}

bool AppLoopMgr::UpdateEvent::Contains(const Run<>& callback) const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_List.Contains(callback);
}

int AppLoopMgr::UpdateEvent::Count() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_List.Count();
}

void AppLoopMgr::UpdateEvent::InvokeGuarded() const {
    std::vector<Run<>> callbacks;
    {
        // The lock must end with this block: m_Mutex is not recursive, and Contains locks it again
        // for each callback below.
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (m_List.IsEmpty()) return;
        callbacks = m_List.GetInvocationList();
    }
    for (const Run<>& callback : callbacks) {
        // An earlier callback of this frame may have removed it, often because its owner is gone.
        if (!Contains(callback)) continue;
        ERunner::Run(callback);
    }
}

void AppLoopMgr::Update() { onUpdate.InvokeGuarded(); }

}  // namespace Halvern
