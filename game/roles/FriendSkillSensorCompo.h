#pragma once

#include "game/roles/RoleSkillSensorCompo.h"

namespace Fenmark::Game {

class FriendData;

// The skill sensor of a hero: its think sees the heroes and, as opponents, the wave's living monsters; its single enemy is the monster the player focused, when there is one.
class FriendSkillSensorCompo : public RoleSkillSensorCompo {
public:
    explicit FriendSkillSensorCompo(FriendData* data);

    void OnRoleThink(int key, const Halvern::EventParam& args) override;
};

}  // namespace Fenmark::Game
