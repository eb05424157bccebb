#pragma once

#include "game/roles/RoleRenderCompo.h"

namespace Fenmark::Game {

class FriendData;

// A hero's body: its model parked until the battle places it, mirrored to face the monsters,
// and its energy fed to the battle HUD's skill button. Owned by its hero; main thread only.
class FriendRenderCompo : public RoleRenderCompo {
public:
    FriendRenderCompo(Halvern::ResLoader* loader, FriendData* data);

    void InitComponent(EntityBase* owner) override;
    void Start() override;
    void OnDestory() override;

    void OnRoleBlink(int /*key*/, const Halvern::EventParam& args) override { Blink(args); }
    // EventID::OnFriendEnergyUpdate with the hero's id and its energy share (0 without a maximum).
    void OnRoleInfoUpdate(int key, const Halvern::EventParam& args);
};

}  // namespace Fenmark::Game
