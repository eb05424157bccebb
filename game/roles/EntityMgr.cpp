#include "game/roles/EntityMgr.h"

#include "engine/scene/World.h"
#include "game/roles/EntityBase.h"

#include <algorithm>

namespace Fenmark::Game {

void EntityMgr::OnSingletonInit() {
    // A battle's entities belong to its world: a reset (a test, a restart) ends them.
    Engine::World::AddResetListener([] { EntityMgr::S().DestroyAll(); });
}

void EntityMgr::RegisterEntity(EntityBase* entity) {
    if (!entity) return;
    entity->_entityId = _nCounter++;
    _entities.push_back(Entry{entity, nullptr});
}

void EntityMgr::Adopt(const std::shared_ptr<EntityBase>& entity) {
    const int at = IndexOf(entity.get());
    if (at >= 0) _entities[static_cast<std::size_t>(at)].keep = entity;
}

void EntityMgr::UnRegisterEntity(EntityBase* entity) {
    const int at = IndexOf(entity);
    if (at < 0) return;
    // The list's reference goes last: the entity may be the one whose tick is running.
    std::shared_ptr<EntityBase> keep = std::move(_entities[static_cast<std::size_t>(at)].keep);
    _entities.erase(_entities.begin() + at);
    entity->Dispose();
}

void EntityMgr::Forget(const EntityBase* entity) {
    const int at = IndexOf(entity);
    if (at >= 0) _entities.erase(_entities.begin() + at);
}

void EntityMgr::Tick(float deltaTime) {
    std::size_t i = 0;
    while (i < _entities.size()) {
        Entry& entry = _entities[i];
        // Held for the call: an entity that ends its destruction in its own tick leaves the
        // list (and may lose its last reference) before the call returns.
        std::shared_ptr<EntityBase> keep = entry.keep;
        EntityBase* entity = entry.entity;
        entity->Tick(deltaTime);
        // When the entity left the list during its tick, the one after it now sits at i.
        if (i < _entities.size() && _entities[i].entity == entity) ++i;
    }
}

bool EntityMgr::Contains(const EntityBase* entity) const { return IndexOf(entity) >= 0; }

EntityBase* EntityMgr::FindEntity(int entityId) const {
    for (const Entry& e : _entities) {
        if (e.entity->entityID() == entityId) return e.entity;
    }
    return nullptr;
}

void EntityMgr::DestroyAll() {
    while (!_entities.empty()) {
        std::shared_ptr<EntityBase> keep = _entities.back().keep;
        EntityBase* entity = _entities.back().entity;
        // Straight to the end: the destroy hooks drop listeners and scene objects.
        if (entity->entityState() != EntityBase::EntityStateEnum::Destroyed) {
            entity->OnDesotrySelf();
            entity->Tick(0.f);
        }
        Forget(entity);
        entity->Dispose();
    }
}

int EntityMgr::IndexOf(const EntityBase* entity) const {
    for (std::size_t i = 0; i < _entities.size(); ++i) {
        if (_entities[i].entity == entity) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Fenmark::Game
