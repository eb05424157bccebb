#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

#include <unordered_map>
#include <vector>

namespace Engine {

class GameObject;
class Transform;

// Pools of copies of effect templates (scene objects, usually kept inactive), one pool
// per template. Spawn hands out the copy despawned last, or a new one, placed and
// activated (its components' enable steps run); Despawn deactivates a copy and keeps
// it for the next spawn under the pools' root, which survives scene loads. The pools
// own their copies: one destroyed behind their back is forgotten (its handles read
// null), a second despawn of a resting copy is logged and ignored. A capacity caps how
// many copies a pool has at once; a spawn past it gives null. Process-wide, cleared
// with the world; main thread only.
class EffectPool {
public:
    // --- spawning
    // A live copy of the template at the position and rotation (world), under parent
    // (none: the scene root); null for a null template or a full pool (logged).
    static GameObject* Spawn(GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
    // The same at the parent's place (or the world origin).
    static GameObject* Spawn(GameObject* original, Transform* parent = nullptr);
    // Back into its pool: false (and a warning) when it is not a live copy of a pool.
    static bool Despawn(GameObject* copy);
    // Every live copy of every pool back into its pool.
    static void DespawnAll();
    // Destroys every copy, live or resting, and forgets the pools and their capacities.
    static void Clear();

    // --- capacity of the pool a copy (or its template) belongs to; 0 or less: no cap
    // Lowering it destroys resting copies above it at once, live ones when they come back.
    static void SetCapacity(GameObject* copyOrOriginal, int capacity);
    [[nodiscard]] static int GetCapacity(const GameObject* copyOrOriginal);

    // --- queries
    [[nodiscard]] static bool IsSpawned(const GameObject* copy);
    [[nodiscard]] static bool IsDespawned(const GameObject* copy);
    // Live and resting copies of the pool a copy (or its template) belongs to; 0 without one.
    [[nodiscard]] static int GetSpawnedCount(const GameObject* copyOrOriginal);
    [[nodiscard]] static int GetDespawnedCount(const GameObject* copyOrOriginal);

private:
    struct Pool {
        Ref<GameObject> original;
        std::vector<Ref<GameObject>> spawned;
        std::vector<Ref<GameObject>> resting;  // the last despawned at the back
        int capacity = 0;
    };
    static EffectPool& Get();
    // The pool a copy or a template belongs to, or null; forgets copies that died.
    Pool* FindPool(const GameObject* copyOrOriginal);
    Transform* RestingRoot();
    void TrimToCapacity(Pool& pool);
    void OnWorldReset();

    std::unordered_map<int, Pool> m_Pools;  // by the template's instance id
    std::unordered_map<int, int> m_Owners;  // copy instance id -> template instance id
    Ref<GameObject> m_Root;                 // where resting copies wait
};

}  // namespace Engine
