/*
 * Has the Graphic on the same object rerun its mesh modifiers, and does nothing when the object or
 * its graphic is missing.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void BaseMeshEffect::RefreshGraphic() {
    GameObject* go = GetGameObject();
    if (Graphic* graphic = go ? go->GetComponent<Graphic>() : nullptr) graphic->RefreshMeshModifiers();
}

}  // namespace Engine
