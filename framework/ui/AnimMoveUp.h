#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// Floats its object up to a random height over and over, each rise from where it started. Main thread only.
class AnimMoveUp : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    static constexpr int kMinHeight = 160;       // local y, inclusive
    static constexpr int kMaxHeight = 300;       // local y, exclusive
    static constexpr float kMinDuration = 3.5f;  // seconds per rise
    static constexpr float kMaxDuration = 5.f;
    static constexpr float kMinDelay = 0.6f;     // seconds before the first rise
    static constexpr float kMaxDelay = 1.2f;

protected:
    void Start() override;
};

}  // namespace Halvern
