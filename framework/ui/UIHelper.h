#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Halvern {

// Small UI helpers: re-parenting with the rectangle kept, recolouring a tree, and whether
// the first touch is over UI. Keeps one reusable raycast list; main thread only.
class UIHelper {
public:
    UIHelper() = delete;

    // Moves go under parent keeping its rectangle layout, as the UI manager does.
    static void AttachUI(Engine::GameObject* go, Engine::Transform* parent);
    // The colour of the images and texts of go and all its descendants.
    static void SetUINodeColor(Engine::GameObject* go, Engine::Color color);
    static void SetUINodeGrey(Engine::GameObject* go);
    static void SetUINodeNormal(Engine::GameObject* go);
    // False without a touch; otherwise whether the first touch hits any UI graphic.
    [[nodiscard]] static bool IsPointOverSceneObjectMobile();
    [[nodiscard]] static bool IsPointOverSceneObject() { return IsPointOverSceneObjectMobile(); }

    static constexpr Engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};

private:
    static inline std::vector<Engine::RaycastResult> s_RaycastResults;
};

}  // namespace Halvern
