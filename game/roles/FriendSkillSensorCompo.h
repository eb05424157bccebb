#pragma once

#include "game/roles/RoleSkillSensorCompo.h"

namespace Fenmark::Game {

class FriendData;

// The skill sensor of a hero: its side and the other side come from the battle's
// lists when it thinks (with the skills).
class FriendSkillSensorCompo : public RoleSkillSensorCompo {
public:
    explicit FriendSkillSensorCompo(FriendData* data);
};

}  // namespace Fenmark::Game
