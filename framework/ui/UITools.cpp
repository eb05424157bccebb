/*
 * Applies one setting throughout an object tree. The layer is set by recursion through the
 * children, while raycasters and canvases are found by a component search whose true argument
 * takes in inactive objects. A null root is ignored, so callers need not test for it.
 */
#include "framework/ui/UITools.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Halvern {

void UITools::SetSceneObjectLayer(Engine::GameObject* root, int layer) {
    if (!root) return;
    root->SetLayer(layer);
    for (int i = 0; i < root->GetChildCount(); ++i) SetSceneObjectLayer(root->GetChild(i), layer);
}

void UITools::SetGraphicRaycasterState(Engine::GameObject* root, bool state) {
    if (!root) return;
    for (Engine::GraphicRaycaster* raycaster : root->GetComponentsInChildren<Engine::GraphicRaycaster>(true)) {
        raycaster->SetEnabled(state);
    }
}

void UITools::SetCanvasState(Engine::GameObject* root, bool state) {
    if (!root) return;
    for (Engine::Canvas* canvas : root->GetComponentsInChildren<Engine::Canvas>(true)) canvas->SetEnabled(state);
}

}  // namespace Halvern
