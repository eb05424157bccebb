#pragma once

#include "engine/ui/BaseMeshEffect.h"

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// A test effect that bends its UI image like a turning page: the picture is cut into
// vertical strips, and the part right of a fold line (which moves from the right edge at
// progress 0 to the left edge at 1) curls over a cylinder of the given radius and lies
// mirrored on the left of it, its back drawn darker. Nothing in the game uses it. Main
// thread only.
class UIPageBend : public Engine::BaseMeshEffect {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // A stream of fewer than five vertices (no quad) is left as it is.
    void ModifyMesh(Engine::VertexHelper& vertexHelper) override;

    [[nodiscard]] float GetProgress() const { return m_Progress; }
    void SetProgress(float progress);  // clamped to 0..1
    [[nodiscard]] float GetRadius() const { return m_Radius; }
    void SetRadius(float radius);  // negative counts as 0

private:

    float m_Progress = 0.f;  // how far the page has turned
    float m_Radius = 20.f;   // of the curl, in the graphic's units; 0 folds it flat
    int m_Segments = 16;     // strips across the page (at least 1)
};

}  // namespace Halvern
