#pragma once

#include "game/roles/RoleRenderCompo.h"

namespace Fenmark::Game {

class MonsterData;
class WorldUI_RoleInfo;
class WorldUI_WarningPoint;

// A monster's body: its model parked until its wave drops in, the smoke it carries for its
// whole life, a touch area tagged "Monster", its info bar (hit points, energy when it has a
// skill, the attack countdown or "S" when the chosen skill is ready) and its warning mark
// while a skill is ready. Owned by its monster; main thread only.
class MonsterRenderCompo : public RoleRenderCompo {
public:
    static constexpr std::string_view kMonsterTag = "Monster";

    MonsterRenderCompo(MonsterData* data, Halvern::ResLoader* loader);

    void InitComponent(EntityBase* owner) override;
    void Start() override;
    void OnDestory() override;

    void OnRoleBlink(int /*key*/, const Halvern::EventParam& args) override { Blink(args); }
    void OnRoleInfoUpdate(int key, const Halvern::EventParam& args);
    void OnMonsterBattleWarning(int key, const Halvern::EventParam& args);
    void OnMonsterSettled(int key, const Halvern::EventParam& args);

    [[nodiscard]] const Engine::Ref<WorldUI_RoleInfo>& roleInfoShow() const { return m_RoleInfoShow; }
    [[nodiscard]] const Engine::Ref<WorldUI_WarningPoint>& warningShow() const { return m_WarningShow; }
    [[nodiscard]] Engine::GameObject* monsEff() const { return m_MonsEff.Get(); }

private:
    void LoadSmoke();
    void AddTouchArea();
    void LoadInfo();
    // The countdown (never below 0), or "S" when a skill is cached (and, once the fight
    // runs, castable).
    [[nodiscard]] std::string ActionMark(bool needsCastable) const;
    [[nodiscard]] bool HasSkill() const;

    Engine::Ref<WorldUI_RoleInfo> m_RoleInfoShow;
    Engine::Ref<WorldUI_WarningPoint> m_WarningShow;  // none while no skill is ready
    Engine::Ref<Engine::GameObject> m_MonsEff;        // the smoke that stays on the monster
};

}  // namespace Fenmark::Game
