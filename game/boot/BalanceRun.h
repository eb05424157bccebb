#pragma once

#include "game/boot/AutoPlayer.h"

#include <string>
#include <vector>

namespace Engine {
class HeadlessDriver;
}

namespace Fenmark::Game {

// Seeded player-bot runs for balance checks over the booted game's save. Made right after the
// boot, it remembers the fresh save (player level, stock, heroes, team); before each run the
// save is put back to that start, then, for the earned team, given what a player would have
// earned by the level:
//  - the stock of the fresh save plus, for every chapter level before it, the rewards of its
//    first win with three stars (OnceReward1 to OnceReward3);
//  - the experience raises the player's level;
//  - every summon stone (normal or senior) and every Stone_Normal_Price gems summon one hero,
//    the first hero in hero table order not yet owned; it joins the team when no member
//    shares its element;
//  - coins (and hero scrolls where a level cap asks for them) buy hero levels, always for the
//    team member with the lowest level (the first of them in team order), within the level
//    cap of its star level, as long as they pay for the next one. Break-throughs are not bought.
// So a run depends on its level, team rule and seed only, never on the runs before it.
// Main thread only.
class BalanceRun {
public:
    enum class Team { kStarting, kEarned };

    // What the save holds for a run: the player's level and each team member's id and level.
    struct TeamState {
        int playerLv = 1;
        std::vector<std::pair<int, int>> heroes;  // hero id, level, in team order
        int coinsLeft = 0;                        // coins the level-ups could not spend
        // "player 3, heroes 1 Lv 4, 2 Lv 3"
        [[nodiscard]] std::string Describe() const;
    };

    struct Outcome {
        bool isFinished = false;  // false when the game got stuck (no end within the frame limit)
        bool isFailed = false;    // the bot gave up (its problem says why)
        AutoPlayer::Result result;
        std::string problem;
    };

    static constexpr int kMaxFrames = 64 * 60 * 40;  // forty minutes of game time

    BalanceRun();

    // Puts the save into the state the team rule gives for the level and returns it.
    TeamState Prepare(int levelId, Team team);
    // The bot plays the level from where the game stands (home or level map) to the level map
    // again, the game's random state set to the seed as the level is entered. Frames step by
    // AutoPlayer::kFrameSeconds.
    [[nodiscard]] static Outcome Play(Engine::HeadlessDriver& driver, int levelId, int seed);

    [[nodiscard]] static const char* TeamName(Team team);

private:
    struct HeroRecord {
        int id = 0;
        int lv = 0;
        int starLv = 1;
    };

    void RestoreStart();

    int m_PlayerLv = 1;
    int m_PlayerExp = 0;
    int m_Coin = 0;
    int m_Diamond = 0;
    int m_NormalMat = 0;
    int m_SpecialMat = 0;
    int m_Keys = 0;
    int m_SeniorKeys = 0;
    std::vector<HeroRecord> m_Heroes;  // every hero record of the fresh save
    std::vector<int> m_Team;           // the fresh save's team, in order
};

}  // namespace Fenmark::Game
