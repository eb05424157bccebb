#pragma once

#include "game/roles/RoleBase.h"

namespace Fenmark::Game {

class PlayerData;
class TDPlayerConfig;

// The player: owns the fight team's hit points (its row's plus the heroes'), is the monsters'
// target and attacks the first living monster with the blocks no hero takes. No state machine
// and no skill. Shared; main thread only.
class PlayerBase : public RoleBase {
public:
    // Tells the HUD the starting hit points (EventID::OnPlayerHpUpdate).
    PlayerBase(const TDPlayerConfig* conf, int friendsHp);

    [[nodiscard]] PlayerData* playerData() const;

    // The first living monster, or none.
    [[nodiscard]] std::shared_ptr<RoleBase> PickTarget() override;
    // The wave's living monsters (a copy).
    [[nodiscard]] RoleList PickAllTargets() override;
};

}  // namespace Fenmark::Game
