#pragma once

#include "game/boot/ISceneBase.h"

namespace Fenmark::Game {

class SceneLevelMapCtrller;

// The level map's logic: its hub bars once the first guide is done, the lose tips after a
// lost level, and the leave event when the map is cleaned.
class SceneLevelMap : public ISceneBase {
public:
    // Kept only when the registered controller is the level map's own.
    void OnSceneCtrllerInited(ISceneCtrller* ctrller) override;
    void OnSceneLoaded(const Halvern::EventParam& args) override;
    void OnSceneReset() override {}
    void OnSceneTick(float /*deltaTime*/) override {}
    void OnSceneClean() override;

    [[nodiscard]] SceneLevelMapCtrller* ctrller() const { return m_Ctrller; }

private:
    SceneLevelMapCtrller* m_Ctrller = nullptr;  // lives with the scene; cleared when the scene is cleaned
};

}  // namespace Fenmark::Game
