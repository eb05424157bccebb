/*
 * Drives a role's states from battle events. Start puts the listeners on the bus and OnDestory
 * takes them off; in between, the handlers that change state first check that the event names this
 * role and then ask SetState, which decides whether the change may happen. States must be
 * registered before they are requested, which RegisterCommonStates does before it enters Idle.
 * Dizzy and Freeze also cost the role its turn, which BeginTurn reports as already acted.
 */
#include "game/roles/RoleFSMCompo.h"

#include "framework/core/EventSystem.h"
#include "game/core/EventID.h"
#include "game/core/GameExtensions.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleState.h"
#include "game/roles/RoleState_Dizzy.h"
#include "game/roles/RoleState_Freeze.h"
#include "game/roles/RoleState_Hurt.h"
#include "game/roles/RoleState_Idle.h"
#include "game/roles/RoleState_Move.h"

namespace Fenmark::Game {

namespace {
using Halvern::OnEvent;

// One list serves both Register and UnRegister, so a listener added here is also removed. The
// OnEvent objects are built anew on each call, so the bus has to match them by object and method.
// OnDoBattleRound is virtual, so a subclass's override is what runs.
template <class F>
void ForEachListener(RoleFSMCompo* self, F&& apply) {
    apply(EventID::OnHpZero, OnEvent(self, &RoleFSMCompo::OnHpZero));
    apply(EventID::OnRoleDizzy, OnEvent(self, &RoleFSMCompo::OnRoleDizzy));
    apply(EventID::OnRoleFreezed, OnEvent(self, &RoleFSMCompo::OnRoleFreezed));
    apply(EventID::OnRoleHurt, OnEvent(self, &RoleFSMCompo::OnRoleHurt));
    apply(EventID::OnRoleSettled, OnEvent(self, &RoleFSMCompo::OnRoleSettled));
    apply(EventID::OnDoBattleRound, OnEvent(self, &RoleFSMCompo::OnDoBattleRound));
}
}  // namespace

void RoleFSMCompo::Start() {
    EntityFSMCompo::Start();
    ForEachListener(this, [](EventID id, const OnEvent& l) { Halvern::EventSystem::S().Register(id, l); });
}

void RoleFSMCompo::OnDestory() {
    EntityFSMCompo::OnDestory();
    ForEachListener(this, [](EventID id, const OnEvent& l) { Halvern::EventSystem::S().UnRegister(id, l); });
    m_RoleOwner = nullptr;
}

RoleBase* RoleFSMCompo::roleOwner() {
    // A failed cast is not remembered: the pointer stays null and the next call tries again.
    if (!m_RoleOwner) m_RoleOwner = dynamic_cast<RoleBase*>(m_Owner);
    return m_RoleOwner;
}

RoleStateEnum RoleFSMCompo::roleState() const {
    // Idle also stands for no machine, no state yet or a state that is not a RoleState, so callers
    // cannot tell these from a real Idle.
    const auto* state = m_FSMEntity ? dynamic_cast<const RoleState*>(m_FSMEntity->currentState().get()) : nullptr;
    return state ? state->currentStateEnum() : RoleStateEnum::Idle;
}

RoleStateEnum RoleFSMCompo::prevRoleState() const {
    const auto* state = m_FSMEntity ? dynamic_cast<const RoleState*>(m_FSMEntity->previousState().get()) : nullptr;
    return state ? state->currentStateEnum() : RoleStateEnum::Idle;
}

void RoleFSMCompo::SetState(RoleStateEnum state, bool force) {
    if (!m_FSMEntity) return;
    // Since roleState reports Idle even before any state is entered, this flag tells the two
    // apart. Without it the first request for Idle would look like a repeat and be dropped.
    const bool hasState = m_FSMEntity->currentState() != nullptr;
    const RoleStateEnum current = roleState();
    if (hasState) {
        // Checked before force is looked at, so even a forced request cannot bring a role back
        // from death.
        if (current == RoleStateEnum::Die) return;
        // A frozen role that is hit stays in Freeze, because OnRoleHurt does not force its
        // request.
        if ((current == RoleStateEnum::Dizzy || current == RoleStateEnum::Freeze) && !force) return;
        if (current == state && !force) return;
    }
    m_FSMEntity->SetCurrentStateByID(state);
}

void RoleFSMCompo::RegisterRoleState(const std::shared_ptr<RoleState>& state) {
    if (m_FSMEntity && state) m_FSMEntity->stateFactory()->RegisterState(state->currentStateEnum(), state);
}

void RoleFSMCompo::RegisterCommonStates(const std::shared_ptr<RoleState>& die) {
    RegisterRoleState(die);
    RegisterRoleState(std::make_shared<RoleState_Idle>(this));
    RegisterRoleState(std::make_shared<RoleState_Move>(this));
    RegisterRoleState(std::make_shared<RoleState_Hurt>(this));
    RegisterRoleState(std::make_shared<RoleState_Dizzy>(this));
    RegisterRoleState(std::make_shared<RoleState_Freeze>(this));
    // Comes last because the Idle object has to be in the factory before the machine can enter it.
    SetState(RoleStateEnum::Idle);
}

bool RoleFSMCompo::IsMine(const Halvern::EventParam& args) {
    RoleBase* role = roleOwner();
    return role && GameExtensions::IsSameEntity(role->entityID(), args);
}

void RoleFSMCompo::BeginTurn(RoleStateEnum actState) {
    const RoleStateEnum state = roleState();
    // SetState would silently refuse an unforced acting state here, so the turn is reported as
    // done instead.
    if (state != RoleStateEnum::Dizzy && state != RoleStateEnum::Freeze) {
        SetState(actState);
    } else {
        RoleEvents::Send(EventID::OnRoleActed, {RoleEvents::RoleArg(roleOwner())});
    }
}

void RoleFSMCompo::OnHpZero(int key, const Halvern::EventParam& args) {
    (void)key;
    // Forced, because a plain request would be dropped while the role is dizzy or frozen.
    if (IsMine(args)) SetState(RoleStateEnum::Die, true);
}

void RoleFSMCompo::OnRoleDizzy(int key, const Halvern::EventParam& args) {
    (void)key;
    if (IsMine(args)) SetState(RoleStateEnum::Dizzy);
}

void RoleFSMCompo::OnRoleFreezed(int key, const Halvern::EventParam& args) {
    (void)key;
    if (IsMine(args)) SetState(RoleStateEnum::Freeze);
}

void RoleFSMCompo::OnRoleHurt(int key, const Halvern::EventParam& args) {
    (void)key;
    if (IsMine(args)) SetState(RoleStateEnum::Hurt);
}

void RoleFSMCompo::OnRoleSettled(int key, const Halvern::EventParam& args) {
    (void)key;
    if (!IsMine(args)) return;
    // Without a second argument the role settles into Idle.
    const bool isMoving = args.size() > 1 && args[1].Get<bool>(false);
    SetState(isMoving ? RoleStateEnum::Move : RoleStateEnum::Idle);
}

}  // namespace Fenmark::Game
