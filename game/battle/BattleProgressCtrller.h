#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// Times the move between waves: 0.8 s of real time after DoProgress the round rises by one
// and EventID::OnBattleProgressed is sent. Placed under the battle manager in the battle scene;
// a scene component, main thread only.
class BattleProgressCtrller : public Engine::Behaviour {
public:
    static constexpr float kProgressSeconds = 0.8f;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // The argument is not read.
    void DoProgress(int progress);
};

}  // namespace Fenmark::Game
