#pragma once

#include "game/roles/RoleData.h"

namespace Fenmark::Game {

class MonsterBase;
class TDMonsterConfig;

// A monster's data from its monster row: hit points, attack, its skill's energy (one clear
// short of the skill round count is enough) and its attack countdown. Owned by its monster.
class MonsterData : public RoleData {
public:
    MonsterData(MonsterBase* role, const TDMonsterConfig* conf);

    [[nodiscard]] const TDMonsterConfig* conf() const { return m_Conf; }

    // Also tells the info bar (EventID::OnRoleInfoUpdate).
    void SetHp(int value) override;
    void InitFromConf() override;
    void InitFromPassiveSkill() override;
    void LoadBuffedData() override { buffedRTData = originRTData.CloneValue(); }
    [[nodiscard]] bool IsSkillCastBaseSatisfy() const override;
    void ResetAtkLeftRound() override;
    [[nodiscard]] int GetAtkRoundConf() const override;

private:
    const TDMonsterConfig* m_Conf;  // the monster row (rows stay valid for the run)
};

}  // namespace Fenmark::Game
