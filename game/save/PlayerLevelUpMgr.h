#pragma once

#include "framework/core/TComponentSingleton.h"

namespace Fenmark::Game {

class PlayerSaveData;

// Levels the player up from gathered experience and tells the top bar. A component
// singleton kept across scene loads; main thread.
class PlayerLevelUpMgr : public Halvern::TComponentSingleton<PlayerLevelUpMgr> {
public:
    // What an addition did: levels gained and the experience now inside the level.
    struct ExpResult {
        int levels = 0;
        int exp = 0;
        bool operator==(const ExpResult&) const = default;
    };

    // Adds the experience to the record, then EventID::OnRefreshPlayerLv with (levels gained,
    // experience now).
    void AddPlayerExp(PlayerSaveData& record, int _Exp);
    // The player table's row k holds the experience from level k-1 to k: the total is spent
    // on as many next levels as it covers, up to the table's last level, above which
    // experience keeps growing. Negative amounts add nothing.
    static ExpResult AddExp(PlayerSaveData& record, int _Exp);
};

}  // namespace Fenmark::Game
