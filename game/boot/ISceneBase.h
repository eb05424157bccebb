#pragma once

#include "framework/core/OnEvent.h"

namespace Fenmark::Game {

class ISceneCtrller;

// The logic of one scene, kept by the scene flow for the whole run: told of its scene's
// controller, of the scene being loaded (with the change's arguments), ticked every frame
// while current, and cleaned before the next change.
class ISceneBase {
public:
    virtual ~ISceneBase() = default;

    virtual void OnSceneCtrllerInited(ISceneCtrller* ctrller) = 0;
    virtual void OnSceneLoaded(const Halvern::EventParam& args) = 0;
    virtual void OnSceneReset() = 0;
    virtual void OnSceneTick(float deltaTime) = 0;
    virtual void OnSceneClean() = 0;
};

}  // namespace Fenmark::Game
