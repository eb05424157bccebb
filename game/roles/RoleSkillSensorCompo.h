#pragma once

#include "framework/core/OnEvent.h"
#include "game/roles/BaseComponent.h"

#include <memory>
#include <vector>

namespace Fenmark::Game {

class RoleBase;
class RoleData;
class SkillSensorBase;
class TDSkillConfig;

// A role's skill sensor: knows the role's active skill (its default skill when that row is
// not passive) and, when its role thinks (EventID::OnRoleThinkBegin) with enough energy,
// chooses whom each of the skill's handlers addresses and stores the skill and its targets in
// the role's skill cache. Every think is answered with EventID::OnRoleThinkEnd, so the
// thinking state goes on. The kinds hand over the two sides. Owned by its role; main thread only.
class RoleSkillSensorCompo : public BaseComponent {
public:
    explicit RoleSkillSensorCompo(RoleData* data);

    void InitComponent(EntityBase* owner) override;
    void OnDestory() override;

    ~RoleSkillSensorCompo() override;

    virtual void LoadSkillSensor();
    // False without an active skill; else the role's cast threshold.
    [[nodiscard]] virtual bool IsRoleDataSatisfy() const;
    virtual void OnRoleThink(int key, const Halvern::EventParam& args);
    // Hands both sides to the sensor; nothing without one.
    void RefreshRoles(std::vector<std::shared_ptr<RoleBase>> friends, std::vector<std::shared_ptr<RoleBase>> opponents);

    [[nodiscard]] const TDSkillConfig* activeSkillConf() const { return m_ActiveSkillConf; }
    [[nodiscard]] SkillSensorBase* skillSensor() const { return m_SkillSensor.get(); }

protected:
    // For its own role: the sides as the kind sees them, then the common think.
    void ThinkWithSides(const Halvern::EventParam& args, bool isFriend);
    // Fills the skill cache when the role can cast and answers the think. A hero's single
    // enemy is the focused monster whenever one is set.
    void CommonThink(bool focusOverride);

    RoleBase* m_RoleOwner = nullptr;
    RoleData* m_Data;                               // the role's data (owned by the role)
    const TDSkillConfig* m_ActiveSkillConf = nullptr;
    std::unique_ptr<SkillSensorBase> m_SkillSensor;
};

}  // namespace Fenmark::Game
