#pragma once

#include "engine/base/Math.h"
#include "game/roles/EntityBase.h"
#include "game/roles/EntityState.h"
#include "framework/core/Run.h"
#include "game/roles/RoleStateEnum.h"

#include <functional>
#include <string_view>

namespace Engine {
class GameObject;
}

namespace Fenmark::Game {

class RoleBase;
class RoleData;
class RoleFSMCompo;

// The base of every role state: the slot it fills and the role it drives (bound on its first
// enter). One object per slot and role, reused on every visit; a state resets its own working
// fields when it enters. Owned (shared) by its machine's factory; main thread only.
class RoleState : public EntityState<EntityBase> {
public:
    RoleState(RoleFSMCompo* owner, RoleStateEnum stateEnum);

    // Counts the visit, so callbacks of an earlier visit find they are stale.
    void Enter(EntityBase* mgr) override;

    [[nodiscard]] RoleStateEnum currentStateEnum() const { return m_StateEnum; }
    // The owning component as a role machine (it always is one).
    [[nodiscard]] RoleFSMCompo* owner() const;

protected:
    [[nodiscard]] RoleData* Data() const;
    // Plays the animation on track 0; the name comes from the role's animation row.
    void PlayAnim(std::string_view animName, bool loop, Halvern::Run<> callback = nullptr, bool dirty = false) const;
    [[nodiscard]] int EntityId() const;

    // --- actions that end even when their asset is missing
    // Plays the animation once (restarting it when it is the one that just ended) and runs
    // `then` when it completes; keep is set inside another completion callback. Without a
    // skeleton or that animation `then` runs at once, so the action still ends.
    void PlayOnce(std::string_view animName, std::function<void()> then, bool keep = false);
    // Stops the model's tweens and moves it to end (ease-out-quadratic when eased), then runs
    // `then`; without a model `then` runs at once.
    void MoveModel(Engine::Vector3 end, float seconds, bool eased, std::function<void()> then);
    // The model's position, or zero without a model.
    [[nodiscard]] Engine::Vector3 ModelPos() const;
    // The point share of the way from `from` to `to`, at from's depth.
    [[nodiscard]] static Engine::Vector3 PointToward(Engine::Vector3 from, Engine::Vector3 to, float share);
    // The call, run only while the role lives with this machine and, when sameVisit, while the
    // state has not been left since.
    [[nodiscard]] std::function<void()> Guard(std::function<void()> call, bool sameVisit = true);
    // An effect of the role at one of its anchor names; negates its horizontal scale when its
    // sign is the one given (+1: positive, -1: negative). The effect, or nullptr.
    Engine::GameObject* PlayRoleEffect(std::string_view effName, std::string_view anchor, int flipSign);
    // Runs the call after that many real seconds on the battle (at once without one), while the
    // role lives, whatever its state by then.
    void Later(float seconds, std::function<void()> call);
    // Asks the role's skill sensor to think (EventID::OnRoleThinkBegin); its answer for this
    // role, which comes at once, reaches OnThinkEnd while the state lasts.
    void AskSensor();
    virtual void OnThinkEnd() {}
    // EventID::OnRoleActed with the role: its turn is over.
    void SendActed() const;
    static void PlaySound(std::string_view name);

    RoleStateEnum m_StateEnum;
    RoleBase* m_Mgr = nullptr;  // the role; it owns this state's machine and outlives it
    int m_Visit = 0;            // entries so far

private:
    void OnRoleThinkEnd(int key, const Halvern::EventParam& args);
};

}  // namespace Fenmark::Game
