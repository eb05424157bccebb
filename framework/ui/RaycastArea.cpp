#include "framework/ui/RaycastArea.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/VertexHelper.h"
#include "framework/core/LayerDefine.h"

namespace Halvern {

void RaycastArea::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<RaycastArea>().Base<Engine::Graphic>();
}

// Clear by default: an area made during a frame is drawn that same frame, before its Start
// joins it to the geometry builds; raycasts do not look at the colour.
RaycastArea::RaycastArea() { SetColor(Engine::Color(1.f, 1.f, 1.f, 0.f)); }

void RaycastArea::Start() {
    RefreshMeshModifiers();
    HideFromDrawing();
}

void RaycastArea::ModifyMesh(Engine::VertexHelper& vertexHelper) {
    vertexHelper.Clear();
    HideFromDrawing();
}

void RaycastArea::HideFromDrawing() { GetGameObject()->SetLayer(LayerDefine::LAYER_HIDE_UI); }

}  // namespace Halvern
