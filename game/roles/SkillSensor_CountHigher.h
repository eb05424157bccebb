#pragma once

#include "game/roles/SkillSensorBase.h"

#include <string_view>

namespace Fenmark::Game {

// A sensor that addresses a whole side only when it holds at least a number of roles
// (Enemy_All: the opponents, Friendly_All: the friends); every other type picks nobody.
class SkillSensor_CountHigher : public SkillSensorBase {
public:
    // value: the least number of roles, as an integer text.
    SkillSensor_CountHigher(const TDSkillConfig* conf, RoleBase* checker, std::string_view value);

    RoleList& PickSatisfyRoles(int index) override;

private:
    int m_TarNum;
};

}  // namespace Fenmark::Game
