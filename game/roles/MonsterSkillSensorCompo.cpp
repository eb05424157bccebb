#include "game/roles/MonsterSkillSensorCompo.h"

#include "game/roles/MonsterData.h"

namespace Fenmark::Game {

MonsterSkillSensorCompo::MonsterSkillSensorCompo(MonsterData* data) : RoleSkillSensorCompo(data) {}

}  // namespace Fenmark::Game
