/*
 * Keeps three lists in step: one index stands for the same pool in each, so entries must be added
 * to all of them together.
 */
#include "framework/core/ObjectPoolObserver.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/core/CountObserverAble.h"

namespace Halvern {

void ObjectPoolObserver::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ObjectPoolObserver>();
}

void ObjectPoolObserver::AddObserverObject(const std::string& name, const CountObserverAble* obj) {
    if (obj == nullptr) return;
    m_PoolTypeArray.push_back(name);
    m_ObserverObjectList.push_back(obj);
    m_PoolCount.push_back(obj->currentCount());
}

void ObjectPoolObserver::UpdateState() {
    // Overwrites the counts in place; between calls they stay a snapshot.
    for (std::size_t i = 0; i < m_ObserverObjectList.size(); ++i) m_PoolCount[i] = m_ObserverObjectList[i]->currentCount();
}

}  // namespace Halvern
