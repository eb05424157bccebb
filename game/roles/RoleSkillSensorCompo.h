#pragma once

#include "framework/core/OnEvent.h"
#include "game/roles/BaseComponent.h"

namespace Fenmark::Game {

class RoleBase;
class RoleData;
class TDSkillConfig;

// A role's skill sensor: knows the role's active skill (its default skill when that row is
// not passive) and answers every think of its role (EventID::OnRoleThinkBegin) with
// EventID::OnRoleThinkEnd, so the thinking state goes on. Choosing the skill's targets comes
// with the skills. Owned by its role; main thread only.
class RoleSkillSensorCompo : public BaseComponent {
public:
    explicit RoleSkillSensorCompo(RoleData* data) : m_Data(data) {}

    void InitComponent(EntityBase* owner) override;
    void OnDestory() override;

    virtual void LoadSkillSensor() {}
    // False without an active skill; else the role's cast threshold.
    [[nodiscard]] virtual bool IsRoleDataSatisfy() const;
    virtual void OnRoleThink(int key, const Halvern::EventParam& args);

    [[nodiscard]] const TDSkillConfig* activeSkillConf() const { return m_ActiveSkillConf; }

protected:
    RoleBase* m_RoleOwner = nullptr;
    RoleData* m_Data;                               // the role's data (owned by the role)
    const TDSkillConfig* m_ActiveSkillConf = nullptr;
};

}  // namespace Fenmark::Game
