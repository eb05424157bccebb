#pragma once

#include "framework/core/OnEvent.h"
#include "game/roles/EntityFSMCompo.h"
#include "game/roles/RoleStateEnum.h"

#include <memory>

namespace Fenmark::Game {

class RoleBase;
class RoleState;

// A role's state machine: turns battle events for its role into state changes through one
// gate (SetState): Die is final, Dizzy and Freeze give way only to forced requests, and a
// request for the state already current goes on only when forced. Listens to its role's
// events from the role's start to its destruction. Owned by its role; main thread only.
class RoleFSMCompo : public EntityFSMCompo {
public:
    void Start() override;
    void OnDestory() override;

    // The only way a role's state changes.
    void SetState(RoleStateEnum state, bool force = false);

    [[nodiscard]] RoleBase* roleOwner();
    [[nodiscard]] RoleStateEnum roleState() const;
    // Idle while there was none.
    [[nodiscard]] RoleStateEnum prevRoleState() const;

    // --- listeners (for the same entity only)
    virtual void OnDoBattleRound(int key, const Halvern::EventParam& args) {
        (void)key;
        (void)args;
    }
    void OnHpZero(int key, const Halvern::EventParam& args);
    void OnRoleDizzy(int key, const Halvern::EventParam& args);
    void OnRoleFreezed(int key, const Halvern::EventParam& args);
    void OnRoleHurt(int key, const Halvern::EventParam& args);
    void OnRoleSettled(int key, const Halvern::EventParam& args);

protected:
    // Caches a ready state object under its slot.
    void RegisterRoleState(const std::shared_ptr<RoleState>& state);
    // The kind's death state, then Idle, Move, Hurt, Dizzy and Freeze, which monsters and heroes
    // share; then the machine enters Idle.
    void RegisterCommonStates(const std::shared_ptr<RoleState>& die);
    [[nodiscard]] bool IsMine(const Halvern::EventParam& args);
    // The role's turn: the acting state, or, stunned or frozen, EventID::OnRoleActed at once.
    void BeginTurn(RoleStateEnum actState);

    RoleBase* m_RoleOwner = nullptr;  // looked up on first use; forgotten on destroy
};

}  // namespace Fenmark::Game
