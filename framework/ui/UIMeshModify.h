#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/BaseMeshEffect.h"

#include <vector>

namespace Engine {
class ComponentRegistry;
class Graphic;
}  // namespace Engine

namespace Halvern {

// Draws its object's UI graphic into an arbitrary quadrilateral: the graphic's quad
// corners are replaced by the first four bind positions (the graphic's local space),
// keeping the picture's corners. Main thread only.
class UIMeshModify : public Engine::BaseMeshEffect {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // With fewer than 4 positions, or a stream of fewer than five vertices, the geometry stays.
    void ModifyMesh(Engine::VertexHelper& vertexHelper) override;

    [[nodiscard]] const std::vector<Engine::Vector2>& GetBindPos() const { return m_BindPos; }
    void SetBindPos(std::vector<Engine::Vector2> positions);

private:

    std::vector<Engine::Vector2> m_BindPos;       // bottom-left, top-left, top-right, bottom-right
    Engine::Ref<Engine::Graphic> m_GraphicTarget;  // kept for templates; the modifier works on its own graphic
    bool m_Debug = false;                          // kept for templates
};

}  // namespace Halvern
