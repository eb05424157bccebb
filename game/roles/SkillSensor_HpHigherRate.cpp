/*
 * Filters a side, or the checker itself, by how much of its buffed maximum a role's hit points
 * make up. PickSatisfyRoles chooses the list from the handler's target type and puts the
 * candidates through the virtual Qualifies, so a derived sensor can change the test and keep the
 * selection.
 */
#include "game/roles/SkillSensor_HpHigherRate.h"

#include "framework/core/Helper.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"

namespace Fenmark::Game {

SkillSensor_HpHigherRate::SkillSensor_HpHigherRate(const TDSkillConfig* conf, RoleBase* checker, std::string_view value)
    : SkillSensorBase(conf, checker), m_HpRate(Halvern::Helper::String2Int(value)) {}

bool SkillSensor_HpHigherRate::Qualifies(const RoleBase& role) const {
    const RoleData* data = role.baseData();
    // The bound itself passes: with m_HpRate 50 and a maximum of 200 the threshold is 100, so 100
    // qualifies and 99 does not.
    return data && static_cast<float>(data->hp()) >= static_cast<float>(m_HpRate) / 100.f * static_cast<float>(data->buffedRTData.maxHp);
}

SkillSensorBase::RoleList& SkillSensor_HpHigherRate::PickSatisfyRoles(int index) {
    m_LstTmpTargets.clear();
    const RoleList* side = nullptr;
    switch (TargetTypeOf(index)) {
        case SkillTargetTypeEnum::Enemy_Single:
        case SkillTargetTypeEnum::Enemy_Double:
        case SkillTargetTypeEnum::Enemy_All: side = &m_LstOppenents; break;
        case SkillTargetTypeEnum::Friendly_Single:
        case SkillTargetTypeEnum::Friendly_All: side = &m_LstFriends; break;
        case SkillTargetTypeEnum::Self:
            if (m_Checker && Qualifies(*m_Checker)) {
                // A checker that was not made shared cannot be handed out, so the pick stays empty
                // even when it qualifies.
                if (auto self = SharedChecker()) m_LstTmpTargets.push_back(std::move(self));
            }
            break;
        default: break;
    }
    if (side) {
        for (const auto& role : *side) {
            if (role && role->baseData() && role->baseData()->hp() > 0 && Qualifies(*role)) m_LstTmpTargets.push_back(role);
        }
    }
    return m_LstTmpTargets;
}

}  // namespace Fenmark::Game
