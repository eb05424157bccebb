#pragma once

#include "game/roles/RoleSkillSensorCompo.h"

namespace Fenmark::Game {

class MonsterData;

// The skill sensor of a monster: its side and the other side come from the battle's
// lists when it thinks (with the skills).
class MonsterSkillSensorCompo : public RoleSkillSensorCompo {
public:
    explicit MonsterSkillSensorCompo(MonsterData* data);
};

}  // namespace Fenmark::Game
