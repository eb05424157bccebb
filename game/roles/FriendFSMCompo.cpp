/*
 * Adds a hero's own states and event handlers to the shared role state machine. InitComponent
 * registers the states, Start puts the handlers on the event bus and OnDestory takes them off
 * again. In between, events drive the machine: a round begins the attack turn, the skill button
 * leads to Think, and a hurt player causes a flinch and a flash.
 */
#include "game/roles/FriendFSMCompo.h"

#include "framework/core/EventSystem.h"
#include "framework/ui/FloatMessage.h"
#include "game/roles/FriendBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/FriendState_Attack.h"
#include "game/roles/FriendState_Cast.h"
#include "game/roles/FriendState_Think.h"
#include "game/roles/RoleState_Die.h"

namespace Fenmark::Game {

void FriendFSMCompo::InitComponent(EntityBase* owner) {
    RoleFSMCompo::InitComponent(owner);
    RegisterRoleState(std::make_shared<FriendState_Think>(this));
    RegisterRoleState(std::make_shared<FriendState_Attack>(this));
    RegisterRoleState(std::make_shared<FriendState_Cast>(this));
    RegisterCommonStates(std::make_shared<RoleState_Die>(this));
}

void FriendFSMCompo::Start() {
    RoleFSMCompo::Start();
    auto& bus = Halvern::EventSystem::S();
    bus.Register(EventID::OnTryCastSkill, Halvern::OnEvent(this, &FriendFSMCompo::OnTryCastSkill));
    bus.Register(EventID::OnPlayerHurt, Halvern::OnEvent(this, &FriendFSMCompo::OnPlayerHurt));
}

void FriendFSMCompo::OnDestory() {
    RoleFSMCompo::OnDestory();
    auto& bus = Halvern::EventSystem::S();
    // Each listener is named by the same object and method as in Start; a handler added there
    // needs its counterpart here.
    bus.UnRegister(EventID::OnTryCastSkill, Halvern::OnEvent(this, &FriendFSMCompo::OnTryCastSkill));
    bus.UnRegister(EventID::OnPlayerHurt, Halvern::OnEvent(this, &FriendFSMCompo::OnPlayerHurt));
    m_FriendOwner = nullptr;
}

FriendBase* FriendFSMCompo::friendOwner() {
    // The cast result is kept once it succeeds; an owner that is no FriendBase gives null and is
    // tried again at the next call.
    if (!m_FriendOwner) m_FriendOwner = dynamic_cast<FriendBase*>(m_Owner);
    return m_FriendOwner;
}

void FriendFSMCompo::OnDoBattleRound(int key, const Halvern::EventParam& args) {
    (void)key;
    if (!IsMine(args)) return;
    BeginTurn(RoleStateEnum::Attack);
}

void FriendFSMCompo::OnTryCastSkill(int key, const Halvern::EventParam& args) {
    (void)key;
    if (!IsMine(args) || roleState() != RoleStateEnum::Idle) return;
    const RoleData* data = roleOwner() ? roleOwner()->baseData() : nullptr;
    // Energy is checked before thinking so that the message can show; FriendState_Think checks it
    // again before the cast.
    if (data && data->IsSkillCastBaseSatisfy()) {
        SetState(RoleStateEnum::Think);
    } else {
        Halvern::FloatMessage::S().ShowMsg("Lack of energy");
    }
}

void FriendFSMCompo::OnPlayerHurt(int key, const Halvern::EventParam& args) {
    (void)key;
    (void)args;
    // Only an idle hero changes state, so an attack or a cast is not cut short, while the blink
    // below goes out in any state.
    if (roleState() == RoleStateEnum::Idle) SetState(RoleStateEnum::Hurt);
    if (RoleBase* role = roleOwner()) RoleEvents::SendForEntity(EventID::OnRoleBlink, role->entityID());
}

}  // namespace Fenmark::Game
