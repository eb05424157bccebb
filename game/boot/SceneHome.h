#pragma once

#include "game/boot/ISceneBase.h"

namespace Fenmark::Game {

// The home scene's logic: opens the main panel when the scene is there.
class SceneHome : public ISceneBase {
public:
    void OnSceneCtrllerInited(ISceneCtrller* /*ctrller*/) override {}
    void OnSceneLoaded(const Halvern::EventParam& args) override;
    void OnSceneReset() override {}
    void OnSceneTick(float /*deltaTime*/) override {}
    void OnSceneClean() override {}
};

}  // namespace Fenmark::Game
