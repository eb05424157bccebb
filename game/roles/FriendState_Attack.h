#pragma once

#include "game/roles/RoleState.h"

#include <memory>

namespace Fenmark::Game {

// A hero's attack after a clear of its colour: it steps forward and fires one bullet per
// cleared block (EventID::OnFriendAttack names them) at its target, paced so that many shots
// fit two attack cycles, with the clear's damage ratio; the attack is over, and reported, when
// the last bullet has landed. A missing bullet lands at once. Owned by its machine's factory.
class FriendState_Attack : public RoleState {
public:
    static constexpr float kBulletSpeed = 12.f;
    static constexpr float kStepForward = 0.2f;
    static constexpr float kStepSeconds = 0.15f;

    explicit FriendState_Attack(RoleFSMCompo* owner) : RoleState(owner, RoleStateEnum::Attack) {}

    void Enter(EntityBase* mgr) override;
    void Execute(EntityBase* mgr, float deltaTime) override;
    void Exit(EntityBase* mgr) override;
    void OnFriendAttack(int key, const Halvern::EventParam& args);

    // --- state (for tests)
    [[nodiscard]] int bulletCount() const { return m_BulletCount; }
    [[nodiscard]] float dmgRatio() const { return m_DmgRatio; }

private:
    void ResetCounters();
    void Fire();
    void OnBulletHit(const std::shared_ptr<RoleBase>& reached, float ratio, int visit);

    Engine::Vector3 m_OriginPos;        // the model's position when the attack began
    std::shared_ptr<RoleBase> m_Target; // the monster being shot
    int m_BulletCount = 0;              // bullets to fire (the blocks announced)
    int m_AtkCount = 0;                 // bullets fired
    int m_HitCount = 0;                 // bullets landed
    float m_DmgRatio = 1.f;
    bool m_IsBoosterAttack = false;     // the clear involved a booster
    bool m_IsAttackStarted = false;     // the step forward has begun
    bool m_IsAttacking = false;         // the attack loop runs and bullets are fired
    float m_AttackTimer = 0.f;          // seconds to the next shot
};

}  // namespace Fenmark::Game
