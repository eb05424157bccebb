/*
 * Instances move between callers and m_CacheStack: Allocate pops the top or copies the template,
 * and Recycle puts an instance back under the container or destroys it when the cache is full.
 * InitPool has to come first, since it sets the template, container and strategy the other methods
 * work with. The cache limit counts idle instances only, while the creation limit counts copies
 * made over the pool's whole life.
 */
#include "framework/res/SceneObjectPool.h"

#include "engine/assets/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/Log.h"
#include "framework/res/DefaultPoolStrategy.h"
#include "framework/res/PoolObjectComponent.h"

#include <algorithm>

namespace Halvern {

void SceneObjectPool::InitPool(const std::string& poolName, Engine::Transform* parent,
                               Engine::GameObject* templateObject, int maxCount, int initCount,
                               ISceneObjectPoolStrategy* strategy) {
    if (m_Template) {
        LOG_E("SceneObjectPool {0} is already initialised.", m_PoolName);
        return;
    }
    if (!templateObject || !templateObject->IsAlive()) return;
    m_Strategy = strategy ? strategy : &DefaultPoolStrategy::S();
    m_PoolName = poolName;
    Engine::GameObject* container = Engine::GameObject::Create(poolName);
    // Root, name, template and limit must all be set before the warm-up loop: CreateInstance
    // copies the template under m_Root, and Recycle destroys an instance when there is no root.
    container->GetTransform()->SetParent(parent, true);
    m_Root = container->GetTransform();
    m_Strategy->ProcessContainer(container);
    m_Template = templateObject;
    m_MaxCount = maxCount;
    // Copies beyond the limit would be destroyed by Recycle at once: with maxCount 3 and initCount
    // 5, only 3 are made. A maxCount of 0 or less leaves initCount as it is.
    if (maxCount > 0) initCount = std::min(initCount, maxCount);
    for (int i = 0; i < initCount; ++i) {
        if (Engine::GameObject* instance = CreateInstance()) Recycle(instance);
    }
}

Engine::GameObject* SceneObjectPool::CreateInstance() {
    Engine::GameObject* templateObject = m_Template.Get();
    if (!templateObject) return nullptr;
    // Warm-up copies count too: with a limit of 5 and 3 made by InitPool, two more can follow.
    if (m_MaxCreateCount >= 1 && m_CreateCount >= m_MaxCreateCount) return nullptr;
    Engine::GameObject* instance = Engine::Instantiate(*templateObject, m_Root.Get(), true);
    if (!instance) return nullptr;
    ++m_CreateCount;
    instance->SetName(m_PoolName);
    return instance;
}

Engine::GameObject* SceneObjectPool::Allocate() {
    // Purging first guarantees that the back of the stack is a live instance. Cached instances are
    // still handed out after the template is gone; only a new copy needs it.
    DropDeadEntries();
    Engine::GameObject* result = nullptr;
    if (!m_CacheStack.empty()) {
        result = m_CacheStack.back().Get();
        m_CacheStack.pop_back();
    } else if (!m_Template) {
        LOG_E("SceneObjectPool {0} was not initialised with a template.", m_PoolName);
        return nullptr;
    } else {
        result = CreateInstance();
    }
    if (result && m_Strategy) m_Strategy->OnAllocate(result);
    return result;
}

void SceneObjectPool::Recycle(Engine::GameObject* t) {
    if (!t || !t->IsAlive() || t->IsDestroyRequested()) return;
    // Dead entries must go before the size test below, or they would take up places in the cache.
    DropDeadEntries();
    if (IsCached(t)) {
        // A second recycle would hand the same instance out twice later.
        LOG_W("SceneObjectPool {0}: {1} is already in the cache, recycle ignored.", m_PoolName, t->GetName());
        return;
    }
    if (!m_Root || (m_MaxCount >= 1 && static_cast<int>(m_CacheStack.size()) >= m_MaxCount)) {
        ResetToCache(t);
        Engine::Object::Destroy(t);
        return;
    }
    t->GetTransform()->SetParent(m_Root.Get(), true);
    if (m_Strategy) m_Strategy->OnRecycle(t);
    // Cached before the reset hook runs, so a hook that recycles the same object again is caught
    // by IsCached.
    m_CacheStack.emplace_back(t);
    ResetToCache(t);
}

void SceneObjectPool::ResetToCache(Engine::GameObject* t) {
    if (auto* component = t->GetComponent<PoolObjectComponent>()) component->OnReset2Cache();
}

void SceneObjectPool::RemoveAllObject(bool destroySelf, bool destroyTemplate) {
    if (destroyTemplate && m_Template) {
        Engine::Object::Destroy(m_Template.Get());
        m_Template.Reset();
    }
    if (destroySelf) {
        // Recycle parented the idle instances to the container, so they are not destroyed one by
        // one. With m_Root null, anything recycled later is destroyed.
        if (Engine::Transform* root = m_Root.Get()) Engine::Object::Destroy(root->GetGameObject());
        m_Root.Reset();
        m_CacheStack.clear();
        return;
    }
    while (!m_CacheStack.empty()) {
        Engine::Object::Destroy(m_CacheStack.back().Get());
        m_CacheStack.pop_back();
    }
}

int SceneObjectPool::currentCount() const {
    return static_cast<int>(std::count_if(m_CacheStack.begin(), m_CacheStack.end(), [](const auto& ref) {
        return ref && !ref->IsDestroyRequested();
    }));
}

void SceneObjectPool::SetMaxCacheCount(int maxCount) {
    m_MaxCount = maxCount;
    DropDeadEntries();
    // The surplus would otherwise sit hidden under the container for the rest of the run.
    while (maxCount >= 1 && static_cast<int>(m_CacheStack.size()) > maxCount) {
        Engine::Object::Destroy(m_CacheStack.back().Get());
        m_CacheStack.pop_back();
    }
}

void SceneObjectPool::DropDeadEntries() {
    // The order of the survivors is kept, so the back stays the latest recycled.
    std::erase_if(m_CacheStack, [](const auto& ref) { return !ref || ref->IsDestroyRequested(); });
}

bool SceneObjectPool::IsCached(const Engine::GameObject* t) const {
    return std::any_of(m_CacheStack.begin(), m_CacheStack.end(), [t](const auto& ref) { return ref.Get() == t; });
}

}  // namespace Halvern
