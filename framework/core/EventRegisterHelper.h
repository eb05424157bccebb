#pragma once

#include <vector>

#include "framework/core/EventSystem.h"

namespace Halvern {

// Remembers what one owner (a page, a state, an actor) registered on a bus, so that all
// of it can be dropped with one call, or by handing the helper back to its pool. Borrows
// the bus: the bus must outlive the binding (the global bus always does). Main thread only.
class EventRegisterHelper : public ICacheAble {
public:
    EventRegisterHelper() = default;
    explicit EventRegisterHelper(EventSystem* eventSystem) : m_EventSystem(eventSystem) {}
    ~EventRegisterHelper() override;  // drops what is still registered through it
    EventRegisterHelper(const EventRegisterHelper&) = delete;
    EventRegisterHelper& operator=(const EventRegisterHelper&) = delete;

    // --- binding
    [[nodiscard]] EventSystem* eventSystem() const { return m_EventSystem; }
    // Binding another bus first drops the pairs registered on the old one.
    void SetEventSystem(EventSystem* eventSystem);

    // --- listeners
    // Registers on the bound bus and records the pair when the bus accepted it.
    template <IntKey K>
    bool Register(K key, const OnEvent& l) {
        if (!m_EventSystem) {
            Log::e("EventRegisterHelper: no event system to register {0} on", key);
            return false;
        }
        if (!m_EventSystem->Register(key, l)) return false;
        m_DataList.push_back(EventRegisterUnit{ToIntKey(key), l});
        return true;
    }
    // Unregisters every recorded pair, last recorded first, then forgets them.
    void UnRegisterAll();
    // UnRegisterAll, then unbind.
    void Reset();

    [[nodiscard]] int registeredCount() const { return static_cast<int>(m_DataList.size()); }

    // --- pool contract
    void OnCacheReset() override { Reset(); }
    [[nodiscard]] bool cacheFlag() const override { return m_CacheFlag; }
    void SetCacheFlag(bool flag) override { m_CacheFlag = flag; }

    struct EventRegisterUnit {
        int m_Key = 0;
        OnEvent m_Listener;
    };

private:
    EventSystem* m_EventSystem = nullptr;       // borrowed; nullptr while unbound
    std::vector<EventRegisterUnit> m_DataList;  // registration order
    bool m_CacheFlag = false;                   // true while the helper sits in its pool
};

}  // namespace Halvern
