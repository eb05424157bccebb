/*
 * Answers a hero's think event through the shared ThinkWithSides, passing true to mark the hero's
 * side.
 */
#include "game/roles/FriendSkillSensorCompo.h"

#include "game/roles/FriendData.h"

namespace Fenmark::Game {

FriendSkillSensorCompo::FriendSkillSensorCompo(FriendData* data) : RoleSkillSensorCompo(data) {}

void FriendSkillSensorCompo::OnRoleThink(int key, const Halvern::EventParam& args) {
    (void)key;
    ThinkWithSides(args, true);
}

}  // namespace Fenmark::Game
