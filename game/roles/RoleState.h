#pragma once

#include "game/roles/EntityBase.h"
#include "game/roles/EntityState.h"
#include "framework/core/Run.h"
#include "game/roles/RoleStateEnum.h"

#include <string_view>

namespace Fenmark::Game {

class RoleBase;
class RoleData;
class RoleFSMCompo;

// The base of every role state: the slot it fills and the role it drives (bound on its first
// enter). One object per slot and role, reused on every visit; a state resets its own working
// fields when it enters. Owned (shared) by its machine's factory; main thread only.
class RoleState : public EntityState<EntityBase> {
public:
    RoleState(RoleFSMCompo* owner, RoleStateEnum stateEnum);

    void Enter(EntityBase* mgr) override;

    [[nodiscard]] RoleStateEnum currentStateEnum() const { return m_StateEnum; }
    // The owning component as a role machine (it always is one).
    [[nodiscard]] RoleFSMCompo* owner() const;

protected:
    [[nodiscard]] RoleData* Data() const;
    // Plays the animation on track 0; the name comes from the role's animation row.
    void PlayAnim(std::string_view animName, bool loop, Halvern::Run<> callback = nullptr, bool dirty = false) const;
    [[nodiscard]] int EntityId() const;

    RoleStateEnum m_StateEnum;
    RoleBase* m_Mgr = nullptr;  // the role; it owns this state's machine and outlives it
};

}  // namespace Fenmark::Game
