#pragma once

#include "framework/core/TSingleton.h"

#include <memory>
#include <vector>

namespace Fenmark::Game {

class EntityBase;

// Hands out entity ids (never reused, also across battles) and ticks every live entity once
// a frame while the battle scene runs, in registration order. Holds one reference to each live
// entity until its destruction is done. A world reset ends every live entity (its components'
// destroy hooks run) so nothing of a battle outlives its world; the id counter goes on.
// Main thread only.
class EntityMgr : public Halvern::TSingleton<EntityMgr> {
public:
    void OnSingletonInit() override;

    // --- registration
    // Gives the entity the next id and appends it (the entity's constructor calls it).
    void RegisterEntity(EntityBase* entity);
    // Takes the shared reference of a registered entity (EntityBase::New calls it).
    void Adopt(const std::shared_ptr<EntityBase>& entity);
    // Takes the entity off the list and disposes it.
    void UnRegisterEntity(EntityBase* entity);
    // Off the list without disposal: an entity that dies before its destruction was done.
    void Forget(const EntityBase* entity);

    // --- ticking
    // Ticks the live entities from the first: one created during the pass is ticked in it,
    // one whose destruction ends leaves at once, and the entity after it is still ticked.
    void Tick(float deltaTime);

    // --- queries
    [[nodiscard]] int count() const { return static_cast<int>(_entities.size()); }
    [[nodiscard]] int nextId() const { return _nCounter; }
    [[nodiscard]] bool Contains(const EntityBase* entity) const;
    [[nodiscard]] EntityBase* FindEntity(int entityId) const;

    // Ends every live entity: destroy hooks, disposal, an empty list.
    void DestroyAll();

private:
    struct Entry {
        EntityBase* entity = nullptr;           // the registered entity
        std::shared_ptr<EntityBase> keep;       // its shared reference once adopted
    };
    [[nodiscard]] int IndexOf(const EntityBase* entity) const;

    int _nCounter = 0;            // the next id to hand out
    std::vector<Entry> _entities; // live entities in registration order
};

}  // namespace Fenmark::Game
