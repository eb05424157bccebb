#pragma once

#include "game/roles/RoleRenderCompo.h"

namespace Fenmark::Game {

class PlayerData;

// The player's body: an empty anchor under the hero root that effects play at; an effect
// sent with the spread flag plays on every hero instead. Owned by the player; main thread only.
class PlayerRenderCompo : public RoleRenderCompo {
public:
    PlayerRenderCompo(Halvern::ResLoader* loader, PlayerData* data);

    void InitComponent(EntityBase* owner) override;
    void OnDestory() override;
    void OnRolePlayEff(int key, const Halvern::EventParam& args) override;
};

}  // namespace Fenmark::Game
