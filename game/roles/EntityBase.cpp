#include "game/roles/EntityBase.h"

#include "game/roles/EntityMgr.h"

namespace Fenmark::Game {

EntityBase::EntityBase() { EntityMgr::S().RegisterEntity(this); }

EntityBase::~EntityBase() {
    // An entity that dies while still listed (its constructor threw, or it was never shared)
    // must not leave the manager a dangling entry.
    EntityMgr::S().Forget(this);
}

void EntityBase::DestorySelf(EntityBase* entity) {
    if (entity) entity->OnDesotrySelf();
}

void EntityBase::OnDesotrySelf() {
    // A second request, or one after the end, changes nothing.
    if (_eEntityState == EntityStateEnum::Destroyed) return;
    _eEntityState = EntityStateEnum::WaitingDestory;
}

void EntityBase::Start() {
    // Indexed: a component's start may not add components, but a copy would hide nothing here.
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->Start();
}

void EntityBase::Tick(float deltaTime) {
    switch (_eEntityState) {
        case EntityStateEnum::BeforeStart:
            _eEntityState = EntityStateEnum::Active;
            Start();
            break;
        case EntityStateEnum::Active:
            for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->Tick(deltaTime);
            break;
        case EntityStateEnum::WaitingDestory:
            _eEntityState = EntityStateEnum::Destroyed;
            for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->OnDestory();
            EntityMgr::S().UnRegisterEntity(this);
            break;
        case EntityStateEnum::Destroyed:
        case EntityStateEnum::None:
            break;
    }
}

void EntityBase::DisposeGC() { _components.clear(); }

}  // namespace Fenmark::Game
