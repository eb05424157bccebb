#pragma once

#include "framework/core/OnEvent.h"
#include "game/roles/EntityBase.h"

#include <functional>
#include <memory>

namespace Halvern {
class ResLoader;
}

namespace Fenmark::Game {

class RoleBase;
class SkillData;
class TDSkillConfig;

// One cast of an active skill: a short-lived entity beside the roles that copies the targets
// its caster's sensor chose, builds a handler per entry of the row's Handler list and, on its
// first tick, delivers each to its targets at once or by bullet. A skill with bullets reports
// its cast (EventID::OnSkillCasted) once, after its last delivery; it ends once nothing is on
// its way and its handlers' two-second countdowns have run, and with the level at the latest.
// Shared (the entity manager holds it); main thread only.
class SkillBase : public EntityBase {
public:
    static constexpr float kHandlerSeconds = 2.f;  // from a handler run to its countdown's end

    SkillBase(std::shared_ptr<RoleBase> caster, const TDSkillConfig* conf, int mainTarId);
    ~SkillBase() override;

    // Makes and registers the skill of one cast; it starts at the entity manager's next tick.
    static std::shared_ptr<SkillBase> Cast(std::shared_ptr<RoleBase> caster, const TDSkillConfig* conf, int mainTarId);

    [[nodiscard]] SkillData* skillData() const { return m_Data.get(); }
    [[nodiscard]] Halvern::ResLoader* loader() const { return m_Loader.get(); }

    void Start() override;
    void OnDesotrySelf() override;

    // --- deliveries (the skill's components report here)
    // A shot or a delayed hit is on its way.
    void AddPendingDelivery() { ++m_PendingDeliveries; }
    // It has been delivered.
    void OnDeliveryArrived();
    // With nothing on its way: the one cast report (a skill with bullets), then the end once
    // the handlers' countdowns have run.
    void CheckDone();
    // Runs the call after that many real seconds on the battle while this skill lives (at
    // once without a battle).
    void Later(float seconds, std::function<void()> call);
    [[nodiscard]] bool IsAlive() const;
    [[nodiscard]] int pendingDeliveries() const { return m_PendingDeliveries; }
    [[nodiscard]] bool hasReported() const { return m_HasReported; }

    void OnLevelEnd(int key, const Halvern::EventParam& args);

private:
    std::unique_ptr<Halvern::ResLoader> m_Loader;  // the skill's own; back to the cache at its end
    std::unique_ptr<SkillData> m_Data;
    int m_PendingDeliveries = 0;
    bool m_IsStarting = false;    // inside Start: deliveries are still being sent
    bool m_HasReported = false;   // EventID::OnSkillCasted sent
    bool m_IsListening = false;   // the level's end is heard
};

}  // namespace Fenmark::Game
