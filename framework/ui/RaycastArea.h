#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/IMeshModifier.h"

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// An invisible touch area: a maskable UI graphic without geometry. It takes raycasts like
// any graphic, but its geometry is emptied on every build and each build also moves its
// object to the hidden-UI layer, which the draw list leaves out. Main thread only.
class RaycastArea : public Engine::Graphic, public Engine::IMeshModifier {
public:
    RaycastArea();

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // Empties the geometry and hides the object from drawing.
    void ModifyMesh(Engine::VertexHelper& vertexHelper) override;

protected:
    // The first frame after it wakes: take part in geometry builds and hide at once,
    // before anything could draw the plain rectangle.
    void Start() override;

private:
    void HideFromDrawing();
};

}  // namespace Halvern
