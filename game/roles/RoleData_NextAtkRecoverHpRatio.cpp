/*
 * Gives the target a timed buff that carries a heal rate as an integer. Both numbers are required,
 * so an entry with just a rate yields no handler.
 */
#include "game/roles/RoleData_NextAtkRecoverHpRatio.h"

#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleRuntimeData.h"
#include "game/tables/TDSkillConfigTable.h"

#include <vector>

namespace Fenmark::Game {

std::unique_ptr<RoleData_NextAtkRecoverHpRatio> RoleData_NextAtkRecoverHpRatio::Build(std::string_view data, RoleBase* caster, const TDSkillConfig* conf) {
    const std::vector<float> numbers = NumbersOf(data);
    if (numbers.size() < 2) return nullptr;
    return std::make_unique<RoleData_NextAtkRecoverHpRatio>(numbers[0], static_cast<int>(numbers[1]), caster, conf);
}

bool RoleData_NextAtkRecoverHpRatio::HandleData(RoleBase* target, RoleRuntimeData& rtData) {
    (void)rtData;
    // Buff values are integers, so the rate is scaled up first: 0.25 becomes 2500. A plain cast
    // would turn any rate below 1 into 0.
    SendBuff(target, static_cast<int>(RuntimeDataTypeEnum::AttackRecoverHp), static_cast<int>(m_RecoveryRate * 10000.f),
             m_Round);
    return true;
}

}  // namespace Fenmark::Game
