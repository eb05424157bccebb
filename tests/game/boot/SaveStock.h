#pragma once

#include "game/save/FriendSaveData.h"
#include "game/save/GameData.h"

#include <ostream>

namespace Fenmark::Game::Testing {

// What a day of play changes in the save, read at once to compare before and after a step or
// across a restart.
struct SaveStock {
    int coin = 0;
    int diamond = 0;
    int keys = 0;
    int stamina = 0;
    int heroes = 0;
    int heroLevels = 0;
    int exp = 0;
    int playerLv = 0;
    int level = 0;    // the level the map opens on
    int stars = 0;    // of level 1
    int signIns = 0;

    bool operator==(const SaveStock&) const = default;

    static SaveStock Of(GameData& d) {
        SaveStock s;
        s.coin = d.currencyData.coin;
        s.diamond = d.currencyData.diamond;
        s.keys = d.materialData.keyNum;
        s.stamina = d.staminaData.stamina;
        s.heroes = d.friendsDatas.GetUnlockFriendsNum();
        for (const FriendSaveData& hero : d.friendsDatas.saveDatas) s.heroLevels += hero.lv;
        s.exp = d.playerData.exp;
        s.playerLv = d.playerData.lv;
        s.level = d.currentLevel;
        s.stars = d.GetLevelStar(1);
        s.signIns = d.signInTimes;
        return s;
    }
};
inline void PrintTo(const SaveStock& s, std::ostream* out) {
    *out << "coin " << s.coin << ", gems " << s.diamond << ", stones " << s.keys << ", stamina " << s.stamina
         << ", heroes " << s.heroes << " (levels " << s.heroLevels << "), exp " << s.exp << ", player Lv " << s.playerLv
         << ", level " << s.level << " (level 1 stars " << s.stars << "), sign-ins " << s.signIns;
}

}  // namespace Fenmark::Game::Testing
