#include "framework/core/EventSystem.h"

#include <deque>

namespace Halvern {

// The listeners of one key. While a send walks the list, removed entries are only
// marked and appended ones go to the end (a deque keeps the entries in place), so the
// walk never reads a freed entry; the marked entries are dropped when the outermost send
// of the key has finished.
class EventSystem::ListenerWrap {
public:
    bool Add(const OnEvent& fun) {
        for (const Entry& e : m_EventList) {
            if (e.isLive && e.listener == fun) return false;
        }
        m_EventList.push_back(Entry{fun, true});
        return true;
    }

    void Remove(const OnEvent& fun) {
        for (auto it = m_EventList.begin(); it != m_EventList.end(); ++it) {
            if (!it->isLive || !(it->listener == fun)) continue;
            if (m_FiringDepth > 0) {
                it->isLive = false;
                m_HasRemoved = true;
            } else {
                m_EventList.erase(it);
            }
            return;
        }
    }

    void RemoveAll() {
        if (m_FiringDepth == 0) {
            m_EventList.clear();
            return;
        }
        for (Entry& e : m_EventList) e.isLive = false;
        m_HasRemoved = true;
    }

    void Fire(int key, const EventParam& param) {
        FiringScope scope(*this);
        // size() is read each turn: listeners appended during the send are reached too.
        for (std::size_t i = 0; i < m_EventList.size(); ++i) {
            Entry& e = m_EventList[i];
            if (e.isLive) e.listener(key, param);
        }
    }

private:
    struct Entry {
        OnEvent listener;
        bool isLive = true;  // false once unregistered during a send
    };

    // Counts nested sends of this key; the last one out (also on a listener's exception)
    // drops the entries removed meanwhile.
    class FiringScope {
    public:
        explicit FiringScope(ListenerWrap& wrap) : m_Wrap(wrap) { ++m_Wrap.m_FiringDepth; }
        ~FiringScope() {
            if (--m_Wrap.m_FiringDepth == 0 && m_Wrap.m_HasRemoved) m_Wrap.DropRemoved();
        }
        FiringScope(const FiringScope&) = delete;
        FiringScope& operator=(const FiringScope&) = delete;

    private:
        ListenerWrap& m_Wrap;
    };

    void DropRemoved() {
        std::erase_if(m_EventList, [](const Entry& e) { return !e.isLive; });
        m_HasRemoved = false;
    }

    std::deque<Entry> m_EventList;  // registration order
    int m_FiringDepth = 0;          // sends of this key in progress
    bool m_HasRemoved = false;      // entries marked during a send wait to be dropped
};

const EventParam EventSystem::s_EmptyParam;

EventSystem::EventSystem() { m_AllListenerMap.reserve(50); }

EventSystem::~EventSystem() {
    // A send still running on this bus must not call anyone after it is gone.
    for (auto& [key, wrap] : m_AllListenerMap) wrap->RemoveAll();
}

bool EventSystem::RegisterKey(int key, const OnEvent& fun) {
    std::shared_ptr<ListenerWrap>& wrap = m_AllListenerMap[key];
    if (!wrap) wrap = std::make_shared<ListenerWrap>();
    return wrap->Add(fun);
}

void EventSystem::UnRegisterKey(int key, const OnEvent& fun) {
    auto it = m_AllListenerMap.find(key);
    if (it != m_AllListenerMap.end()) it->second->Remove(fun);
}

bool EventSystem::SendKey(int key, const EventParam& param) {
    auto it = m_AllListenerMap.find(key);
    if (it == m_AllListenerMap.end()) return false;
    // A listener may reset or drop this bus: the walk holds its own reference.
    std::shared_ptr<ListenerWrap> wrap = it->second;
    wrap->Fire(key, param);
    return true;
}

void EventSystem::OnCacheReset() {
    for (auto& [key, wrap] : m_AllListenerMap) wrap->RemoveAll();
    m_AllListenerMap.clear();
}

}  // namespace Halvern
