/*
 * Switches whole object trees between the visible and hidden UI layers as a pool hands them out
 * and takes them back.
 */
#include "framework/res/UIPoolStrategy.h"

#include "engine/scene/GameObject.h"
#include "framework/core/LayerDefine.h"

namespace Halvern {

namespace {

// Every descendant, active or not, follows its root onto the layer.
void SetLayerRecursively(Engine::GameObject* root, int layer) {
    if (!root) return;
    root->SetLayer(layer);
    for (int i = 0; i < root->GetChildCount(); ++i) SetLayerRecursively(root->GetChild(i), layer);
}

}  // namespace

void UIPoolStrategy::ProcessContainer(Engine::GameObject* container) {
    SetLayerRecursively(container, LayerDefine::LAYER_HIDE_UI);
}

// The whole tree gets the one UI layer, so a child that had a different layer in the template does
// not keep it.
void UIPoolStrategy::OnAllocate(Engine::GameObject* result) { SetLayerRecursively(result, LayerDefine::LAYER_UI); }

void UIPoolStrategy::OnRecycle(Engine::GameObject* result) { SetLayerRecursively(result, LayerDefine::LAYER_HIDE_UI); }

}  // namespace Halvern
