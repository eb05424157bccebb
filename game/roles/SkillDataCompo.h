#pragma once

#include "framework/core/OnEvent.h"
#include "game/roles/BaseComponent.h"

#include <memory>
#include <vector>

namespace Fenmark::Game {

class RoleBase;
class RoleDataHandler;
class SkillBase;

// A skill's effects: one handler per entry of the row's Handler list (an entry whose name or
// data builds none keeps its place empty, so handler n always goes with hit rate, effect,
// sound and targets n); each delivery (EventID::OnSkillDataHandled) applies them to their
// targets with the row's hit rate, and every handler run counts down two seconds before the
// skill may end. Owned by its skill.
class SkillDataCompo : public BaseComponent {
public:
    SkillDataCompo();
    ~SkillDataCompo() override;

    void InitComponent(EntityBase* owner) override;
    void Start() override;
    void Tick(float deltaTime) override;
    void OnDestory() override;

    void OnDataHandled(int key, const Halvern::EventParam& args);
    void OnHandlerCallback(int key, const Halvern::EventParam& args);
    // Every handler on the role, each with its own roll; the hit shows and sounds whatever the rolls.
    void HandleData(RoleBase* role);
    // Handler index on the role, when its roll hits.
    void HandleData(int index, RoleBase* role);

    // --- state
    [[nodiscard]] int handlerCount() const { return static_cast<int>(m_Handlers.size()); }
    [[nodiscard]] const RoleDataHandler* handlerAt(int index) const;
    [[nodiscard]] int handlerCallCount() const { return m_HandlerCallCount; }
    // No handler countdown is running.
    [[nodiscard]] bool IsIdle() const { return m_HandlerCallbackCount >= m_HandlerCallCount; }

private:
    [[nodiscard]] SkillBase* Skill() const;
    // Rolls the row's hit rate of that index and, on a hit, runs the handler.
    bool TryRun(int index, RoleBase* role);
    void AddHandleCallback();
    void PlayHitAudio(int index) const;

    std::vector<std::unique_ptr<RoleDataHandler>> m_Handlers;  // by handler index; null keeps a place
    int m_HandlerCallCount = 0;      // handler runs started
    int m_HandlerCallbackCount = 0;  // countdowns finished
};

}  // namespace Fenmark::Game
