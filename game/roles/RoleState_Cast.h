#pragma once

#include "game/roles/RoleState.h"

#include <optional>

namespace Fenmark::Game {

class TDSkillConfig;

// Casting the cached skill, as monsters and heroes share it: the caster's pre-effect, an
// optional step toward the targets for a melee skill, the cast animation with the skill
// entity made at the model's cast moment, and the way back. The kinds choose where to step and
// add their own reports. Owned (shared) by its machine's factory; main thread only.
class RoleState_Cast : public RoleState {
public:
    // casterEffFlip: the sign of horizontal scale that the caster effect turns over (+1 or -1).
    RoleState_Cast(RoleFSMCompo* owner, int casterEffFlip)
        : RoleState(owner, RoleStateEnum::Cast), m_CasterEffFlip(casterEffFlip) {}

protected:
    // The row of the cached skill and the start position; the caster's pre-effect plays.
    // False when no skill is cached or its row is missing.
    bool BeginCast();
    // A melee skill first steps share of the way to the point (when there is one); then the show.
    void ApproachThenShow(std::optional<Engine::Vector3> point, float share);
    // Energy spent, the cast animation (its end ends the cast), the cast sound now; after the
    // model's cast delay the caster effect and the skill entity.
    void ShowSkill();
    // At the start of the show.
    virtual void OnShowSkill() {}
    // At the cast moment, before the skill entity is made.
    virtual void OnCastMoment() {}
    // The cast animation ended: a melee skill goes back first; then Idle and, unless the skill
    // reports by itself (bullets or block targets), EventID::OnSkillCasted.
    void EndCast();

    Engine::Vector3 m_OriginPos;              // the model's position when the cast began
    const TDSkillConfig* m_Conf = nullptr;    // the skill being cast (rows stay valid for the run)

private:
    int m_CasterEffFlip;
};

}  // namespace Fenmark::Game
