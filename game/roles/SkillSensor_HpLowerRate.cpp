/*
 * Reverses the inherited pick by replacing its test alone: at 50 percent of 200, 99 qualifies and
 * 100 does not.
 */
#include "game/roles/SkillSensor_HpLowerRate.h"

#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"

namespace Fenmark::Game {

bool SkillSensor_HpLowerRate::Qualifies(const RoleBase& role) const {
    const RoleData* data = role.baseData();
    return data && static_cast<float>(data->hp()) < static_cast<float>(m_HpRate) / 100.f * static_cast<float>(data->buffedRTData.maxHp);
}

}  // namespace Fenmark::Game
