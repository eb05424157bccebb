#pragma once

#include "framework/core/TSingleton.h"

namespace Fenmark::Game {

// Flags the game shares across scenes and never saves: the last level was lost (the level
// map shows its tips once), the homeland's quicken question switched off. Main thread.
class GameTempDataMgr : public Halvern::TSingleton<GameTempDataMgr> {
public:
    [[nodiscard]] bool isGameLose() const { return m_IsGameLose; }
    void SetIsGameLose(bool isGameLose) { m_IsGameLose = isGameLose; }
    [[nodiscard]] bool IsNoAskQuicken() const { return m_IsNoAskQuicken; }
    void SetIsNoAskQuicken(bool isNoAsk) { m_IsNoAskQuicken = isNoAsk; }

    void OnSingletonInit() override {}

private:
    friend class Halvern::TSingleton<GameTempDataMgr>;
    GameTempDataMgr() = default;

    bool m_IsGameLose = false;
    bool m_IsNoAskQuicken = false;
};

}  // namespace Fenmark::Game
