#pragma once

#include <memory>
#include <unordered_map>

#include "framework/core/ICacheAble.h"
#include "framework/core/IntKey.h"
#include "framework/core/Log.h"
#include "framework/core/OnEvent.h"
#include "framework/core/TSingleton.h"

namespace Halvern {

// The synchronous bus keyed by integers: every listener of a key is called in
// registration order, inside Send. One global bus (S()) and any number of private ones
// taken from ObjectPool<EventSystem> (one per actor, the UI manager's view-event bus, the
// save handler's). Main thread only.
//
// Listeners may register and unregister (themselves or others) during a send: a listener
// still registered when its turn comes is called, one registered during the send is
// called in that send, one removed before its turn is not.
class EventSystem : public TSingleton<EventSystem>, public ICacheAble {
public:
    EventSystem();
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // --- listeners
    // False (with a warning naming the key) when the same listener is already registered for it.
    template <IntKey K>
    bool Register(K key, const OnEvent& fun) {
        if (RegisterKey(ToIntKey(key), fun)) return true;
        Log::w("Already Register Same Event:{0}", key);
        return false;
    }
    // Unknown keys and listeners are ignored.
    template <IntKey K>
    void UnRegister(K key, const OnEvent& fun) {
        UnRegisterKey(ToIntKey(key), fun);
    }

    // --- sending: false when nobody ever registered the key (nothing is called)
    template <IntKey K>
    bool Send(K key) {
        return SendKey(ToIntKey(key), s_EmptyParam);
    }
    // Listeners get `param` itself, not a copy.
    template <IntKey K>
    bool Send(K key, const EventParam& param) {
        return SendKey(ToIntKey(key), param);
    }

    // The shared argument array of every send without arguments.
    [[nodiscard]] static const EventParam& EmptyParam() { return s_EmptyParam; }

    // --- pool contract: a reset bus carries no keys and no listeners
    void OnCacheReset() override;
    [[nodiscard]] bool cacheFlag() const override { return m_CacheFlag; }
    void SetCacheFlag(bool flag) override { m_CacheFlag = flag; }

    class ListenerWrap;

private:
    bool RegisterKey(int key, const OnEvent& fun);
    void UnRegisterKey(int key, const OnEvent& fun);
    bool SendKey(int key, const EventParam& param);

    static const EventParam s_EmptyParam;

    // Shared so that a send keeps its key's listeners alive while a listener resets or
    // drops this bus; a key stays here (also with no listener left) until OnCacheReset.
    std::unordered_map<int, std::shared_ptr<ListenerWrap>> m_AllListenerMap;
    bool m_CacheFlag = false;  // true while the bus sits in its pool
};

}  // namespace Halvern
