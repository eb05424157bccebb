#pragma once

namespace Fenmark::Game {

// A row kind with no columns: no file, no parse. Kept so a later feature can fill it in.
class TDRedpackStage {
public:
    void Reset() {}
};

class TDRedpackStageTable {
public:
    TDRedpackStageTable() = delete;
    static void CompleteRowAdd(const TDRedpackStage& /*row*/) {}
};

}  // namespace Fenmark::Game
