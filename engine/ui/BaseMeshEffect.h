#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/IMeshModifier.h"

namespace Engine {

// Base of the components that rework their object's UI graphic geometry: it has the
// graphic rebuild when the effect is enabled, disabled or destroyed, and whenever a
// derived class calls RefreshGraphic() after a setting changed. Owned by its game
// object; main thread only.
class BaseMeshEffect : public Behaviour, public IMeshModifier {
protected:
    // The hooks are final: an effect cannot forget to refresh its graphic.
    void OnEnable() final { RefreshGraphic(); }
    void OnDisable() final { RefreshGraphic(); }
    void OnDestroy() final { RefreshGraphic(); }
    void RefreshGraphic();
};

}  // namespace Engine
