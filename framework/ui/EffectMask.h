#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// Clips the particle effects below a UI rectangle to it: each frame it works out the
// rectangle's corners in root-canvas units and sets them, over 100 (world units), as
// "_MinX", "_MinY", "_MaxX", "_MaxY" on the materials of every particle system of its
// object and below. Main thread only.
class EffectMask : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // Root-canvas units each; 100 of them make the world unit the clip values are in.
    static constexpr float kUnitsPerWorldUnit = 100.f;

    // minX, minY to maxX, maxY as last worked out, in root-canvas units.
    [[nodiscard]] Engine::Rect GetMaskRect() const { return {minX, minY, maxX - minX, maxY - minY}; }

protected:
    void Update() override;

private:
    // The rectangle's corners in root-canvas units.
    float minX = 0.f;
    float maxX = 0.f;
    float minY = 0.f;
    float maxY = 0.f;
};

}  // namespace Halvern
