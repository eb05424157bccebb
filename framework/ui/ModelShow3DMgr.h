#pragma once

#include "engine/base/Math.h"
#include "framework/core/TComponentSingleton.h"

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

class ModelShow3D;

// Parks the cameras of the live model shows under its own object, on the avatar-show
// layer, m_OffsetX world units apart along x, so that no camera sees another show's model.
// A component singleton on an object of its own. Main thread only.
class ModelShow3DMgr : public TComponentSingleton<ModelShow3DMgr> {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void AddModelShow(ModelShow3D* target);
    // The next parking place: (count x m_OffsetX, 0, 0), the count starting again at 1 when
    // the camera just added is the only one left.
    Engine::Vector3 RequestNextPosition();

private:
    int m_OffsetX = 100;
    int m_NextCount = 0;
};

}  // namespace Halvern
