/*
 * Hands a monster's think event to the shared sensor code, passing false to choose the monsters'
 * view of the sides.
 */
#include "game/roles/MonsterSkillSensorCompo.h"

#include "game/roles/MonsterData.h"

namespace Fenmark::Game {

MonsterSkillSensorCompo::MonsterSkillSensorCompo(MonsterData* data) : RoleSkillSensorCompo(data) {}

void MonsterSkillSensorCompo::OnRoleThink(int key, const Halvern::EventParam& args) {
    (void)key;
    ThinkWithSides(args, false);
}

}  // namespace Fenmark::Game
