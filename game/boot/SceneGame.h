#pragma once

#include "game/boot/ISceneBase.h"

namespace Fenmark::Game {

// The battle scene's logic. Until the battle is built it only reports the scene as loaded,
// so the loading panel goes; the board controller's registration is accepted and kept.
class SceneGame : public ISceneBase {
public:
    void OnSceneCtrllerInited(ISceneCtrller* ctrller) override { m_Ctrller = ctrller; }
    void OnSceneLoaded(const Halvern::EventParam& args) override;
    void OnSceneReset() override {}
    void OnSceneTick(float /*deltaTime*/) override {}
    void OnSceneClean() override { m_Ctrller = nullptr; }

    // The change's arguments as the battle reads them: the level id (the record's current
    // level when absent) and the dungeon id (-1 when absent).
    [[nodiscard]] int levelId() const { return m_LevelId; }
    [[nodiscard]] int dungeonId() const { return m_DungeonId; }

private:
    ISceneCtrller* m_Ctrller = nullptr;  // lives with the scene; cleared when the scene is cleaned
    int m_LevelId = 0;
    int m_DungeonId = -1;
};

}  // namespace Fenmark::Game
