/*
 * Hands out a whole side of the battle, or nobody, depending on how many entries that side's list
 * holds.
 */
#include "game/roles/SkillSensor_CountHigher.h"

#include "framework/core/Helper.h"

namespace Fenmark::Game {

SkillSensor_CountHigher::SkillSensor_CountHigher(const TDSkillConfig* conf, RoleBase* checker, std::string_view value)
    : SkillSensorBase(conf, checker), m_TarNum(Halvern::Helper::String2Int(value)) {}

SkillSensorBase::RoleList& SkillSensor_CountHigher::PickSatisfyRoles(int index) {
    m_LstTmpTargets.clear();
    const SkillTargetTypeEnum type = TargetTypeOf(index);
    const RoleList* side = type == SkillTargetTypeEnum::Enemy_All      ? &m_LstOppenents
                           : type == SkillTargetTypeEnum::Friendly_All ? &m_LstFriends
                                                                       : nullptr;
    // Entries are counted without a look at their hit points. With m_TarNum 3, a side of 2 leaves
    // the pick empty and a side of 3 is copied whole.
    if (side && static_cast<int>(side->size()) >= m_TarNum) m_LstTmpTargets = *side;
    return m_LstTmpTargets;
}

}  // namespace Fenmark::Game
