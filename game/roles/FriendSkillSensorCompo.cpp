#include "game/roles/FriendSkillSensorCompo.h"

#include "game/roles/FriendData.h"

namespace Fenmark::Game {

FriendSkillSensorCompo::FriendSkillSensorCompo(FriendData* data) : RoleSkillSensorCompo(data) {}

}  // namespace Fenmark::Game
