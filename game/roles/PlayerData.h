#pragma once

#include "game/roles/RoleData.h"

namespace Fenmark::Game {

class PlayerBase;
class TDPlayerConfig;

// The player's data: the player row's hit points plus the fight team's, its own attack and
// the attack share it gives every hero. It has no model of its own: its points are its anchor.
class PlayerData : public RoleData {
public:
    PlayerData(PlayerBase* role, const TDPlayerConfig* conf, int friendsHp);

    [[nodiscard]] const TDPlayerConfig* conf() const { return m_Conf; }
    [[nodiscard]] int friendsHp() const { return m_FriendsHp; }

    // Also tells the HUD (EventID::OnPlayerHpUpdate with hp and maxHp).
    void SetHp(int value) override;
    void InitFromConf() override;
    void LoadBuffedData() override { buffedRTData = originRTData.CloneValue(); }
    [[nodiscard]] Engine::Vector3 GetHitPos() override;
    [[nodiscard]] Engine::Vector3 GetBodyCenter() override { return GetHitPos(); }
    [[nodiscard]] int GetSortingOrder() override { return 0; }

private:
    const TDPlayerConfig* m_Conf;  // the player row
    int m_FriendsHp;               // the fight team's hit points
};

}  // namespace Fenmark::Game
