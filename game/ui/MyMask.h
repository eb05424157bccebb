#pragma once

#include "engine/ui/Mask.h"

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// A UI mask that also clips the particle effects under it: at start it writes its screen
// box, in the effect shader's units, into "_MinX", "_MinY", "_MaxX" and "_MaxY" of the shared
// material of every active particle system below it. Main thread only.
class MyMask : public Engine::Mask {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // The divisor for the screen's aspect: 0.84656084 / aspect on screens narrower than that.
    [[nodiscard]] static float AspectCorrection(int screenWidth, int screenHeight);

protected:
    void Start() override;
};

}  // namespace Fenmark::Game
