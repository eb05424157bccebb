/*
 * Binds the mask to its object's rect transform from Awake until OnDestroy, and looks the graphic
 * up afresh on each request.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Graphic* Mask::GetGraphic() const { return GetComponent<Graphic>(); }

void Mask::Awake() {
    if (RectTransform* rect = RectTransform::Require(GetGameObject())) rect->BindMask(this, true);
}

void Mask::OnDestroy() {
    if (RectTransform* rect = RectTransform::From(GetTransform())) rect->BindMask(this, false);
}

}  // namespace Engine
