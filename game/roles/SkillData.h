#pragma once

#include "game/roles/EntityData.h"

#include <memory>
#include <vector>

namespace Fenmark::Game {

class RoleBase;
class TDSkillConfig;

// One cast's data: the skill row, the caster and its own copy of the targets the caster's
// sensor chose (entry n for handler n). Owned by its skill entity; main thread only.
class SkillData : public EntityData {
public:
    using TargetList = std::vector<std::shared_ptr<RoleBase>>;

    SkillData(EntityBase* owner, const TDSkillConfig* conf, std::shared_ptr<RoleBase> caster, int mainTarId);

    [[nodiscard]] const TDSkillConfig* conf() const { return m_Conf; }
    [[nodiscard]] const std::shared_ptr<RoleBase>& caster() const { return m_Caster; }
    [[nodiscard]] int MainTarId() const { return m_MainTarId; }
    [[nodiscard]] const std::vector<TargetList>& roleTargets() const { return m_Targets; }

    // Drops the targets, the row and the caster.
    void CleanData() override;

private:
    const TDSkillConfig* m_Conf;         // the skill row (rows stay valid for the run)
    std::shared_ptr<RoleBase> m_Caster;
    int m_MainTarId;                     // given by the caster; nothing reads it
    std::vector<TargetList> m_Targets;   // one list per handler index
};

}  // namespace Fenmark::Game
