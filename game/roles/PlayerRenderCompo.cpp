/*
 * Gives the player an empty object in place of a model and routes its effect events. The object is
 * made in InitComponent, handed to the data as its model and released in OnDestory.
 */
#include "game/roles/PlayerRenderCompo.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/CustomExtensions.h"
#include "game/roles/IRoleBattle.h"
#include "game/roles/PlayerData.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleEvents.h"

namespace Fenmark::Game {

PlayerRenderCompo::PlayerRenderCompo(Halvern::ResLoader* loader, PlayerData* data) : RoleRenderCompo(data, loader) {}

void PlayerRenderCompo::InitComponent(EntityBase* owner) {
    RoleRenderCompo::InitComponent(owner);
    IRoleBattle* battle = RoleBattle::Get();
    Engine::GameObject* holder = Engine::GameObject::Create("Role_Player", battle ? battle->trsFriendRoot() : nullptr);
    Halvern::CustomExtensions::ResetTrans(*holder->GetTransform(), 1.f, true);
    m_ObjBody = holder;
    // PlayerData::GetHitPos takes its position from the model, so the data has to know the holder.
    m_Data->SetObjModel(holder);
}

void PlayerRenderCompo::OnDestory() {
    RoleRenderCompo::OnDestory();
    ReleaseBody();
}

void PlayerRenderCompo::OnRolePlayEff(int key, const Halvern::EventParam& args) {
    // The fourth argument is the spread flag; a shorter event takes the base path.
    if (args.size() > 3 && IsMine(args) && args[3].Get<bool>(false)) {
        IRoleBattle* battle = RoleBattle::Get();
        if (!battle) return;
        for (const auto& hero : battle->GetAllFriends()) {
            // Resent with three arguments, so it cannot meet the spread test again.
            if (hero) RoleEvents::Send(EventID::OnRolePlayEff, {hero->entityID(), args[1], args[2]});
        }
        return;
    }
    RoleRenderCompo::OnRolePlayEff(key, args);
}

}  // namespace Fenmark::Game
