#pragma once

#include "game/roles/RoleBase.h"

namespace Fenmark::Game {

class FriendData;
class TDFriendConfig;

// A hero of the fight team, built from its hero row at its level and star level; it shoots
// at the focused monster (or a random living one) and hands the hits it takes to the player.
// Shared; main thread only.
class FriendBase : public RoleBase {
public:
    FriendBase(const TDFriendConfig* conf, int level, int starLv);

    [[nodiscard]] FriendData* friendData() const;

    // EventID::OnDoBattleRound with the hero's id and the arguments.
    void DoBattleRound(const Halvern::EventParam& args) override;
    // None without a living monster; the focused one first; else a random living one.
    [[nodiscard]] std::shared_ptr<RoleBase> PickTarget() override;
    // The wave's living monsters (a copy).
    [[nodiscard]] RoleList PickAllTargets() override;

    // The hero's skill button: an idle hero with full energy casts its skill (when its skill
    // finds targets); without full energy "Lack of energy" shows; a busy hero ignores it.
    void TryCastSkill();
};

}  // namespace Fenmark::Game
