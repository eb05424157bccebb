#pragma once

#include "framework/core/FSMStateMachine.h"
#include "game/roles/BaseComponent.h"

#include <memory>

namespace Fenmark::Game {

// The state machine of an entity (the battle, a role): a framework machine over the owner,
// with its own factory that caches states, advanced every tick. Kinds register their states
// on the factory and switch through the machine. Owned by its entity; main thread only.
class EntityFSMCompo : public BaseComponent {
public:
    using Machine = Halvern::FSMStateMachine<EntityBase>;
    using Factory = Halvern::FSMStateFactory<EntityBase>;

    void InitComponent(EntityBase* owner) override;
    void Tick(float deltaTime) override;

    [[nodiscard]] Machine* fsmMachine() const { return m_FSMEntity.get(); }

protected:
    std::unique_ptr<Machine> m_FSMEntity;  // null until InitComponent
};

}  // namespace Fenmark::Game
