#pragma once

#include "game/roles/RoleState.h"

#include <memory>

namespace Fenmark::Game {

// A monster's normal attack on the player: a melee monster walks up and strikes, a ranged one
// fires a bullet from where it stands. A ranged turn ends when the bullet lands, a melee one
// when the monster is back at its place; a missing bullet lands at once. Owned by its
// machine's factory.
class MonsterState_Attack : public RoleState {
public:
    static constexpr float kBulletSpeed = 8.f;
    static constexpr float kBulletArc = 2.f;
    static constexpr float kApproachShare = 0.6f;
    static constexpr float kApproachSeconds = 0.2f;
    static constexpr float kReturnSeconds = 0.1f;

    explicit MonsterState_Attack(RoleFSMCompo* owner) : RoleState(owner, RoleStateEnum::Attack) {}

    void Enter(EntityBase* mgr) override;
    void Exit(EntityBase* mgr) override;

private:
    void Swing();
    void AfterStrike();
    void OnBulletHit(const std::shared_ptr<RoleBase>& reached);

    Engine::Vector3 m_OriginPos;          // the model's position when the attack began
    std::shared_ptr<RoleBase> m_Tar;      // the chosen target, for this visit
};

}  // namespace Fenmark::Game
