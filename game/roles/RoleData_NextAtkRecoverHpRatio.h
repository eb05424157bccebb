#pragma once

#include "game/roles/RoleDataHandler.h"

#include <memory>
#include <string>
#include <string_view>

namespace Fenmark::Game {

// Lets the target's hits heal it: a buff AttackRecoverHp of the rate x 10000 for the rounds
// (also for 0 rounds).
class RoleData_NextAtkRecoverHpRatio : public RoleDataHandler {
public:
    // Data: a rate, "#" and a round count. Null without both.
    [[nodiscard]] static std::unique_ptr<RoleData_NextAtkRecoverHpRatio> Build(std::string_view data, RoleBase* caster, const TDSkillConfig* conf);

    RoleData_NextAtkRecoverHpRatio(float recoveryRate, int round, RoleBase* caster, const TDSkillConfig* conf)
        : RoleDataHandler(caster, conf), m_RecoveryRate(recoveryRate), m_Round(round) {}

    bool HandleData(RoleBase* target, RoleRuntimeData& rtData) override;

private:
    float m_RecoveryRate;
    int m_Round;
};

}  // namespace Fenmark::Game
