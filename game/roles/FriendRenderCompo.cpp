/*
 * Loads a hero's model and effects, and turns its info updates into energy messages for the HUD.
 * The base class sets up and tears down first at each stage, and the listener added in Start is
 * removed in OnDestory.
 */
#include "game/roles/FriendRenderCompo.h"

#include "framework/core/EventSystem.h"
#include "game/roles/FriendData.h"
#include "game/roles/IRoleBattle.h"
#include "game/roles/RoleEvents.h"

namespace Fenmark::Game {

FriendRenderCompo::FriendRenderCompo(Halvern::ResLoader* loader, FriendData* data) : RoleRenderCompo(data, loader) {}

void FriendRenderCompo::InitComponent(EntityBase* owner) {
    RoleRenderCompo::InitComponent(owner);
    IRoleBattle* battle = RoleBattle::Get();
    // Without a running battle the model gets no parent root.
    LoadModel("Role_Friend_", battle ? battle->trsFriendRoot() : nullptr, true);
    LoadEff();
}

void FriendRenderCompo::Start() {
    RoleRenderCompo::Start();
    Halvern::EventSystem::S().Register(EventID::OnRoleInfoUpdate,
                                       Halvern::OnEvent(this, &FriendRenderCompo::OnRoleInfoUpdate));
}

void FriendRenderCompo::OnDestory() {
    RoleRenderCompo::OnDestory();
    Halvern::EventSystem::S().UnRegister(EventID::OnRoleInfoUpdate,
                                         Halvern::OnEvent(this, &FriendRenderCompo::OnRoleInfoUpdate));
    // The body goes last, after the base teardown and after the listener is off the bus.
    ReleaseBody();
}

void FriendRenderCompo::OnRoleInfoUpdate(int key, const Halvern::EventParam& args) {
    (void)key;
    if (!IsMine(args) || !m_Data) return;
    RoleEvents::Send(EventID::OnFriendEnergyUpdate, {EntityId(), m_Data->EnergyRatio()});
}

}  // namespace Fenmark::Game
