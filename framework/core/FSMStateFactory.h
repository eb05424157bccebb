#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/base/Exceptions.h"
#include "framework/core/FSMState.h"
#include "framework/core/IntKey.h"
#include "framework/core/Log.h"

namespace Halvern {

// Makes the states of a machine by integer id through registered creators and, unless
// told to create afresh, caches them so one state object serves every visit. States are
// shared with the machines that hold them. Main thread only.
template <class T>
class FSMStateFactory {
public:
    using StatePtr = std::shared_ptr<FSMState<T>>;
    using StateCreator = std::function<StatePtr()>;

    // alwaysCreate: every look-up makes a new, uncached state.
    explicit FSMStateFactory(bool alwaysCreate) : m_AlwaysCreate(alwaysCreate) {}

    // --- creators
    // A missing creator is refused with an error line; a key that already has one throws
    // ArgumentException to the registering caller.
    template <IntKey K>
    void RegisterCreator(K key, StateCreator creator) {
        if (!creator) {
            Log::e("Can not register null State Creator.");
            return;
        }
        if (!m_CreatorMap) m_CreatorMap.emplace();
        if (!m_CreatorMap->emplace(ToIntKey(key), std::move(creator)).second) {
            throw Engine::ArgumentException("An item with the same key has already been added.");
        }
    }
    template <IntKey K>
    void UnRegisterCreator(K key) {
        if (m_CreatorMap) m_CreatorMap->erase(ToIntKey(key));
    }

    // --- states
    // Caches a ready state; a missing state is ignored and a cached key keeps its state.
    template <IntKey K>
    void RegisterState(K key, StatePtr state) {
        if (!state) return;
        m_StateCache.emplace(ToIntKey(key), std::move(state));
    }
    [[nodiscard]] StatePtr GetStateFromCache(int key) const {
        auto it = m_StateCache.find(key);
        return it == m_StateCache.end() ? nullptr : it->second;
    }
    // The cached state, else a new one from the key's creator (cached unless forceCreate or
    // alwaysCreate). Null when nothing serves; a missing creator is warned about once
    // creators have been registered at all.
    template <IntKey K>
    [[nodiscard]] StatePtr GetState(K key, bool forceCreate) {
        const int k = ToIntKey(key);
        const bool createFresh = forceCreate || m_AlwaysCreate;
        if (!createFresh) {
            if (StatePtr cached = GetStateFromCache(k)) return cached;
        }
        if (!m_CreatorMap) return nullptr;
        auto it = m_CreatorMap->find(k);
        if (it == m_CreatorMap->end()) {
            Log::w("Not Find State Creator For: {0}", key);
            return nullptr;
        }
        StatePtr state = it->second();
        if (!createFresh) RegisterState(k, state);
        return state;
    }

    [[nodiscard]] bool alwaysCreate() const { return m_AlwaysCreate; }

private:
    bool m_AlwaysCreate;
    std::unordered_map<int, StatePtr> m_StateCache;
    std::optional<std::unordered_map<int, StateCreator>> m_CreatorMap;  // absent until the first creator
};

}  // namespace Halvern
