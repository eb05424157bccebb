/*
 * Ties a raycaster to its object's rect transform from Awake until destruction, and answers hit
 * queries by passing itself to UIWalker. Enabled state is not checked here, so direct queries work
 * while it is switched off.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIWalker.h"

namespace Engine {

Canvas* GraphicRaycaster::GetCanvas() const { return GetComponent<Canvas>(); }

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    UIWalker::Raycast(screenPoint, this, results);
}

void GraphicRaycaster::Awake() {
    if (RectTransform* rect = RectTransform::Require(GetGameObject())) rect->BindRaycaster(this, true);
}

void GraphicRaycaster::OnDestroy() {
    if (RectTransform* rect = RectTransform::From(GetTransform())) rect->BindRaycaster(this, false);
}

}  // namespace Engine
