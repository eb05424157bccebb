#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

// Draws a model's mesh (the skeletal-animation stand-in gives it the model's box), or
// the mesh of its object's mesh filter in the object's local units, tinted by the
// material's "_Color" when it sets one.
// Its bounds are a box in the object's local space carried into the world by the
// object's position and scale. Owned by its game object; main thread only.
class MeshRenderer : public Renderer {
public:
    // --- templates
    static void RegisterComponent(ComponentRegistry& registry);

    [[nodiscard]] Bounds GetLocalBounds() const { return m_LocalBounds; }
    void SetLocalBounds(Bounds bounds) { m_LocalBounds = bounds; }
    [[nodiscard]] Bounds GetBounds() const override;

private:
    Bounds m_LocalBounds;
};

}  // namespace Engine
