#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"
#include "game/boot/ISceneBase.h"

#include <functional>
#include <string>

namespace Fenmark::Game {

class SceneGameCtrller;
class TDLevelConfig;

// The battle scene's logic. When the scene has loaded it reads the level's row (a level
// without one goes back to the level map with an error), closes the home bars, turns touch
// input on, fits the battle camera, opens the world panel and the battle HUD; once the HUD is
// ready it starts the board and then the battle. Every frame it ticks the battle's entities;
// when the scene is left it ends the battle and returns every effect to its pool. It also
// routes the board's locks, skill items and guide moves to the board controller. Made once by
// the scene flow and reused on every visit; main thread only.
class SceneGame : public ISceneBase {
public:
    SceneGame();
    ~SceneGame() override;

    void OnSceneCtrllerInited(ISceneCtrller* ctrller) override;
    void OnSceneLoaded(const Halvern::EventParam& args) override;
    void OnSceneReset() override {}
    void OnSceneTick(float deltaTime) override;
    void OnSceneClean() override;

    // --- event handlers
    void OnCtrlLockChange(int key, const Halvern::EventParam& args);
    void OnSkillCasted(int key, const Halvern::EventParam& args);
    void OnGameUIReady(int key, const Halvern::EventParam& args);
    void OnSkillGenItem(int key, const Halvern::EventParam& args);
    void DoGuideEliminate(int key, const Halvern::EventParam& args);
    void DoGuideBooster(int key, const Halvern::EventParam& args);

    // The change's arguments as the battle reads them: the level id (the record's current
    // level when absent) and the dungeon id (-1 when absent).
    [[nodiscard]] int levelId() const { return m_LevelId; }
    [[nodiscard]] int dungeonId() const { return m_dungeonID; }
    [[nodiscard]] const TDLevelConfig* levelConf() const { return m_LevelConf; }
    [[nodiscard]] SceneGameCtrller* ctrller() const { return m_Ctrller.Get(); }

private:
    template <class F>
    void ForEachListener(F&& apply);
    // The board's skill-item projectiles fly as the battle's bullets (on the effect layer);
    // false when the effect has no bullet to give.
    static bool FlyBoardItem(const std::string& effName, Engine::Vector3 from, Engine::Vector3 to,
                             std::function<void()> arrive);

    static constexpr float kBoardItemSpeed = 15.f;
    static constexpr int kBattleEffLayer = 9;  // the rendering layer "BattleEff"

    Engine::Ref<SceneGameCtrller> m_Ctrller;      // the board of the loaded scene
    const TDLevelConfig* m_LevelConf = nullptr;   // the level's row; tables outlive scenes
    int m_LevelId = 0;
    int m_dungeonID = -1;
    bool m_IsListening = false;  // the scene's handlers are registered
    bool m_IsLevelStarted = false;  // the board and the battle of this visit have started
};

}  // namespace Fenmark::Game
