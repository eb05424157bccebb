/*
 * Heals the target by a fixed share of its own maximum. Buffs that raise the maximum do not
 * enlarge the heal, because the unbuffed value set is read.
 */
#include "game/roles/RoleData_RecoverHpRatio.h"

#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleRuntimeData.h"
#include "game/tables/TDSkillConfigTable.h"

#include <vector>

namespace Fenmark::Game {

std::unique_ptr<RoleData_RecoverHpRatio> RoleData_RecoverHpRatio::Build(std::string_view data, RoleBase* caster, const TDSkillConfig* conf) {
    const std::vector<float> numbers = NumbersOf(data);
    if (numbers.empty()) return nullptr;
    // "10" is stored as 0.1, so a target with an unbuffed maximum of 500 is healed by 50.
    return std::make_unique<RoleData_RecoverHpRatio>(numbers[0] / 100.f, caster, conf);
}

bool RoleData_RecoverHpRatio::HandleData(RoleBase* target, RoleRuntimeData& rtData) {
    (void)rtData;
    if (!target || !target->baseData()) return true;
    SendPac(target, m_DataNum * static_cast<float>(target->baseData()->originRTData.maxHp), false);
    return true;
}

}  // namespace Fenmark::Game
