/*
 * Projects two opposite corners of a UI rectangle into viewport coordinates. The camera-less
 * overload looks up the UI camera and forwards to the other, which reads the world corners and
 * converts them one by one.
 */
#include "framework/ui/RectLayoutHelper.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/ui/WorldUIBinding.h"

#include <algorithm>

namespace Halvern {

std::array<Engine::Vector3, 4> RectLayoutHelper::s_Corners{};

namespace {

Engine::Vector2 ToViewport(const Engine::Camera* camera, Engine::Vector3 world) {
    if (camera) {
        const Engine::Vector3 v = camera->WorldToViewportPoint(world);
        return {v.x, v.y};
    }
    // Without a camera the screen point is divided by the screen size: x 960 on a width of 1920
    // gives 0.5. The minimum of 1 prevents division by zero.
    const Engine::Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(nullptr, world);
    const float width = static_cast<float>(std::max(Engine::Screen::GetWidth(), 1));
    const float height = static_cast<float>(std::max(Engine::Screen::GetHeight(), 1));
    return {screen.x / width, screen.y / height};
}

}  // namespace

std::array<Engine::Vector2, 2> RectLayoutHelper::GetRectLayoutViewPort(const Engine::RectTransform* target) {
    return GetRectLayoutViewPort(target, WorldUIBinding::FindUICamera());
}

std::array<Engine::Vector2, 2> RectLayoutHelper::GetRectLayoutViewPort(const Engine::RectTransform* target,
                                                                      const Engine::Camera* camera) {
    if (!target) return {};
    // Each call with a target overwrites the shared array, but the returned points are separate
    // values and stay valid afterwards.
    s_Corners = target->GetWorldCorners();
    // Corner 0 is the bottom-left, corner 2 the top-right.
    return {ToViewport(camera, s_Corners[0]), ToViewport(camera, s_Corners[2])};
}

}  // namespace Halvern
