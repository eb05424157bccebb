#pragma once

#include "game/core/BattleEnums.h"

#include <memory>
#include <vector>

namespace Fenmark::Game {

class RoleBase;
class RoleData;
class TDSkillConfig;

// Whom a skill's handler may address: the role's own side, the other side, the role itself
// or the player, by the handler's target type. The sides are the battle's lists handed over
// before each think. Owned by the role's skill sensor component; main thread only.
class SkillSensorBase {
public:
    using RoleList = std::vector<std::shared_ptr<RoleBase>>;

    SkillSensorBase(const TDSkillConfig* conf, RoleBase* checker);
    SkillSensorBase(const SkillSensorBase&) = delete;
    SkillSensorBase& operator=(const SkillSensorBase&) = delete;
    virtual ~SkillSensorBase() = default;

    void RegisterRoles(RoleList friends, RoleList opponents);
    // The candidates of handler `index` (refilled by every pick); hit points are not looked at.
    virtual RoleList& PickSatisfyRoles(int index);
    virtual void ClearSensorFlag() {}
    // Drops the sides and the last pick.
    virtual void CleanSensor();

    [[nodiscard]] SkillTargetTypeEnum TargetTypeOf(int index) const;

protected:
    // The checker as a shared role (none when it was not made shared).
    [[nodiscard]] std::shared_ptr<RoleBase> SharedChecker() const;
    // The battle's player role, or none.
    [[nodiscard]] static std::shared_ptr<RoleBase> BattlePlayer();

    const TDSkillConfig* m_Conf;  // rows stay valid for the run
    RoleBase* m_Checker;          // the role that owns the sensor
    RoleData* m_Data;             // the checker's data
    RoleList m_LstFriends;
    RoleList m_LstOppenents;
    RoleList m_LstTmpTargets;     // the last pick
};

}  // namespace Fenmark::Game
