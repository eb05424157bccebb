#pragma once

namespace Fenmark::Game {

// A row kind with no columns: no file, no parse. Kept so a later feature can fill it in.
class TDAchievement {
public:
    void Reset() {}
};

class TDAchievementTable {
public:
    TDAchievementTable() = delete;
    static void CompleteRowAdd(const TDAchievement& /*row*/) {}
};

}  // namespace Fenmark::Game
