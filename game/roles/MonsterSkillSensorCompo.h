#pragma once

#include "game/roles/RoleSkillSensorCompo.h"

namespace Fenmark::Game {

class MonsterData;

// The skill sensor of a monster: its think sees the wave's living monsters and, as opponents, the heroes.
class MonsterSkillSensorCompo : public RoleSkillSensorCompo {
public:
    explicit MonsterSkillSensorCompo(MonsterData* data);

    void OnRoleThink(int key, const Halvern::EventParam& args) override;
};

}  // namespace Fenmark::Game
