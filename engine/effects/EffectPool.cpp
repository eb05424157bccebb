/*
 * Recycles copies of templates so that an effect need not be instantiated at each use. A kept copy
 * sits in its pool's spawned or resting list, and m_Owners leads from its id to the template's id,
 * the key of m_Pools. Spawn takes from the back of resting or instantiates, and Despawn moves the
 * copy back; both go through FindPool, which also clears out dead copies. Lists and m_Owners must
 * change together, because an id left in m_Owners still marks its object as a copy, which Spawn
 * refuses as a template.
 */
#include "engine/effects/EffectPool.h"

#include "engine/assets/Instantiator.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {
namespace {

// A null object would match any handle that reads null, so callers rule null out first, by their
// own check or through FindPool.
bool Holds(const std::vector<Ref<GameObject>>& list, const GameObject* object) {
    return std::any_of(list.begin(), list.end(), [object](const Ref<GameObject>& r) { return r.Get() == object; });
}

int CountOf(const std::vector<Ref<GameObject>>& list) { return static_cast<int>(list.size()); }

}  // namespace

EffectPool& EffectPool::Get() {
    // The lambda runs once, on the first call, so one reset listener is added however often Get is
    // called.
    static EffectPool* pools = [] {
        auto* p = new EffectPool();  // never destroyed: world resets may run during exit
        World::AddResetListener([p] { p->OnWorldReset(); });
        return p;
    }();
    return *pools;
}

// Only forgets, without destroying anything as Clear does. The root handle goes too, so the next
// despawn builds a new root.
void EffectPool::OnWorldReset() {
    m_Pools.clear();
    m_Owners.clear();
    m_Root.Reset();
}

EffectPool::Pool* EffectPool::FindPool(const GameObject* copyOrOriginal) {
    if (!copyOrOriginal) return nullptr;
    const int id = copyOrOriginal->GetInstanceId();
    // A copy's id is translated to its template's; any other id is tried as a template. With copy
    // 7 of template 3, both 7 and 3 reach m_Pools[3].
    auto owner = m_Owners.find(id);
    auto it = m_Pools.find(owner != m_Owners.end() ? owner->second : id);
    if (it == m_Pools.end()) return nullptr;
    Pool& pool = it->second;
    // Copies destroyed by someone else (their parent, a scene change) are gone from the pool.
    for (std::vector<Ref<GameObject>>* list : {&pool.spawned, &pool.resting}) {
        // Plain queries purge here as well, so counts and capacity checks leave out dead copies,
        // including those whose destruction is only requested. The id is read from the handle
        // because the object may be gone.
        std::erase_if(*list, [this](const Ref<GameObject>& r) {
            if (r && !r->IsDestroyRequested()) return false;
            m_Owners.erase(r.GetInstanceId());
            return true;
        });
    }
    return &pool;
}

Transform* EffectPool::RestingRoot() {
    // Made on first need, and again if the old root was destroyed and its handle reads null.
    if (!m_Root) {
        GameObject* root = GameObject::Create("EffectPool");
        Object::DontDestroyOnLoad(root);
        m_Root = root;
    }
    return m_Root->GetTransform();
}

void EffectPool::TrimToCapacity(Pool& pool) {
    // Destroys from the front, the copies resting longest, and never a live one. With capacity 3,
    // 2 live and 4 resting, three are destroyed and one stays; with 4 live and none resting it
    // stops at once, still above the cap.
    while (pool.capacity > 0 && CountOf(pool.spawned) + CountOf(pool.resting) > pool.capacity && !pool.resting.empty()) {
        GameObject* oldest = pool.resting.front().Get();
        m_Owners.erase(pool.resting.front().GetInstanceId());
        pool.resting.erase(pool.resting.begin());
        if (oldest) Object::Destroy(oldest);
    }
}

GameObject* EffectPool::Spawn(GameObject* original, Transform* parent) {
    const Vector3 position = parent ? parent->GetPosition() : Vector3::Zero();
    const Quaternion rotation = parent ? parent->GetRotation() : Quaternion::Identity();
    return Spawn(original, position, rotation, parent);
}

GameObject* EffectPool::Spawn(GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    EffectPool& self = Get();
    CHECK_OR_WARN_RETURN(original != nullptr, nullptr, "EffectPool: no template to spawn a copy of");
    const int id = original->GetInstanceId();
    // Without this check a second pool would open under the copy's id, which FindPool could not
    // reach while m_Owners maps that id to another template.
    CHECK_OR_WARN_RETURN(!self.m_Owners.contains(id), nullptr,
                         "EffectPool: '{0}' is a pooled copy, not a template; nothing spawned", original->GetName());
    // References to unordered_map elements survive rehashing, so pools added by nested spawns
    // leave this one valid.
    Pool& pool = self.m_Pools[id];
    if (!pool.original) pool.original = original;
    self.FindPool(original);  // forget copies that died

    GameObject* copy = nullptr;
    while (!copy && !pool.resting.empty()) {
        copy = pool.resting.back().Get();
        pool.resting.pop_back();
    }
    if (copy) {
        copy->GetTransform()->SetParent(parent, false);
    } else {
        // Resting is empty here, so the live count is the whole pool. With capacity 2, two live
        // copies refuse the spawn; one live and one resting would have reused the resting one.
        if (pool.capacity > 0 && CountOf(pool.spawned) >= pool.capacity) {
            LOG_W("EffectPool: the pool of '{0}' is full ({1} copies live); nothing spawned", original->GetName(),
                  pool.capacity);
            return nullptr;
        }
        Instantiator::Options options;
        options.keepInactive = true;  // it wakes where it is put
        copy = Instantiator::Instantiate(*original, parent, options);
        if (!copy) return nullptr;  // the copy logged why
        self.m_Owners[copy->GetInstanceId()] = id;
    }
    // Placed while still inactive, so its enable steps already see the final pose.
    copy->GetTransform()->SetPosition(position);
    copy->GetTransform()->SetRotation(rotation);
    // Listed before activation, so enable steps that ask IsSpawned find it live.
    pool.spawned.push_back(copy);
    copy->SetActive(true);
    return copy;
}

bool EffectPool::Despawn(GameObject* copy) {
    EffectPool& self = Get();
    if (!copy) return false;
    CHECK_OR_WARN_RETURN(self.m_Owners.contains(copy->GetInstanceId()), false,
                         "EffectPool: '{0}' did not come from a pool; it is left as it is", copy->GetName());
    Pool* pool = self.FindPool(copy);
    if (!pool) return false;
    CHECK_OR_WARN_RETURN(!Holds(pool->resting, copy), false,
                         "EffectPool: '{0}' is already despawned; the second despawn is ignored", copy->GetName());
    std::erase_if(pool->spawned, [copy](const Ref<GameObject>& r) { return r.Get() == copy; });
    // After SetActive the raw pointer may dangle; the handle can still tell whether the object
    // exists.
    const Ref<GameObject> handle(copy);
    copy->SetActive(false);
    if (!handle) return true;  // its disable steps destroyed it
    // This copy has already left spawned. With three live copies and the capacity lowered to 2,
    // the first one back finds 2 + 0 >= 2 and is destroyed; the next finds 1 + 0 and rests.
    if (pool->capacity > 0 && CountOf(pool->spawned) + CountOf(pool->resting) >= pool->capacity) {
        self.m_Owners.erase(copy->GetInstanceId());  // a lowered capacity: no room to keep it
        Object::Destroy(copy);
        return true;
    }
    copy->GetTransform()->SetParent(self.RestingRoot(), false);
    pool->resting.push_back(handle);
    return true;
}

void EffectPool::DespawnAll() {
    EffectPool& self = Get();
    // Despawn erases from the spawned lists, which would break a loop over them, so the loop walks
    // a snapshot.
    std::vector<Ref<GameObject>> live;
    for (auto& [id, pool] : self.m_Pools) live.insert(live.end(), pool.spawned.begin(), pool.spawned.end());
    for (const Ref<GameObject>& copy : live) {
        // A copy despawned by another's disable steps is resting already.
        if (GameObject* object = copy.Get(); object && IsSpawned(object)) Despawn(object);
    }
}

void EffectPool::Clear() {
    EffectPool& self = Get();
    for (auto& [id, pool] : self.m_Pools) {
        for (std::vector<Ref<GameObject>>* list : {&pool.spawned, &pool.resting}) {
            for (const Ref<GameObject>& copy : *list) {
                if (GameObject* object = copy.Get()) Object::Destroy(object);
            }
        }
    }
    // The resting root is kept for later despawns.
    self.m_Pools.clear();
    self.m_Owners.clear();
}

void EffectPool::SetCapacity(GameObject* copyOrOriginal, int capacity) {
    EffectPool& self = Get();
    if (!copyOrOriginal) return;
    Pool* pool = self.FindPool(copyOrOriginal);
    if (!pool) {  // a template that has not spawned yet
        // Opening the pool now lets the first Spawn find the capacity already set, as it looks up
        // the same id.
        pool = &self.m_Pools[copyOrOriginal->GetInstanceId()];
        pool->original = copyOrOriginal;
    }
    pool->capacity = std::max(capacity, 0);
    self.TrimToCapacity(*pool);
}

int EffectPool::GetCapacity(const GameObject* copyOrOriginal) {
    const Pool* pool = Get().FindPool(copyOrOriginal);
    return pool ? pool->capacity : 0;
}

bool EffectPool::IsSpawned(const GameObject* copy) {
    const Pool* pool = Get().FindPool(copy);
    return pool && Holds(pool->spawned, copy);
}

bool EffectPool::IsDespawned(const GameObject* copy) {
    const Pool* pool = Get().FindPool(copy);
    return pool && Holds(pool->resting, copy);
}

int EffectPool::GetSpawnedCount(const GameObject* copyOrOriginal) {
    const Pool* pool = Get().FindPool(copyOrOriginal);
    return pool ? CountOf(pool->spawned) : 0;
}

int EffectPool::GetDespawnedCount(const GameObject* copyOrOriginal) {
    const Pool* pool = Get().FindPool(copyOrOriginal);
    return pool ? CountOf(pool->resting) : 0;
}

}  // namespace Engine
