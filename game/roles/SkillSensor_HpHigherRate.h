#pragma once

#include "game/roles/SkillSensorBase.h"

#include <string_view>

namespace Fenmark::Game {

// A sensor that addresses only roles whose hit points are at least a share of their buffed
// maximum (roles of the sides also need hit points above 0); the player is never picked.
class SkillSensor_HpHigherRate : public SkillSensorBase {
public:
    // value: the share in percent, as an integer text.
    SkillSensor_HpHigherRate(const TDSkillConfig* conf, RoleBase* checker, std::string_view value);

    RoleList& PickSatisfyRoles(int index) override;

protected:
    // Whether the role's hit points pass the share.
    [[nodiscard]] virtual bool Qualifies(const RoleBase& role) const;

    int m_HpRate;  // percent
};

}  // namespace Fenmark::Game
