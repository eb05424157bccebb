#pragma once

#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

class CountObserverAble;

// A developer's read-out of how many objects observed pools hold: three parallel lists
// (display name, last count, the pool). Pools are process-wide singletons that are never
// destroyed, so keeping pointers to them is safe. Main thread only.
class ObjectPoolObserver : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // Appends the name, the pool and its present count; a null pool is ignored.
    void AddObserverObject(const std::string& name, const CountObserverAble* obj);
    // Reads every count again from its pool.
    void UpdateState();

    [[nodiscard]] const std::vector<std::string>& GetPoolTypeArray() const { return m_PoolTypeArray; }
    [[nodiscard]] const std::vector<int>& GetPoolCount() const { return m_PoolCount; }

private:
    std::vector<std::string> m_PoolTypeArray;                  // display names
    std::vector<int> m_PoolCount;                              // counts at the last update
    std::vector<const CountObserverAble*> m_ObserverObjectList;  // the observed pools
};

}  // namespace Halvern
