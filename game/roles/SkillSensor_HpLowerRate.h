#pragma once

#include "game/roles/SkillSensor_HpHigherRate.h"

namespace Fenmark::Game {

// As the higher-rate sensor, but a role qualifies when its hit points are below the share.
class SkillSensor_HpLowerRate : public SkillSensor_HpHigherRate {
public:
    using SkillSensor_HpHigherRate::SkillSensor_HpHigherRate;

protected:
    [[nodiscard]] bool Qualifies(const RoleBase& role) const override;
};

}  // namespace Fenmark::Game
