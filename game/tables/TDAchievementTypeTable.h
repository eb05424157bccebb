#pragma once

namespace Fenmark::Game {

// A row kind with no columns: no file, no parse. Kept so a later feature can fill it in.
class TDAchievementType {
public:
    void Reset() {}
};

class TDAchievementTypeTable {
public:
    TDAchievementTypeTable() = delete;
    static void CompleteRowAdd(const TDAchievementType& /*row*/) {}
};

}  // namespace Fenmark::Game
