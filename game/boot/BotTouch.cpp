#include "game/boot/BotTouch.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIEventSystem.h"

#include <array>

namespace Fenmark::Game::BotTouch {

bool ScreenCentre(Engine::Transform* node, Engine::Vector2& centre) {
    const Engine::RectTransform* rect = Engine::RectTransform::From(node);
    std::array<Engine::Vector2, 4> corners{};
    if (!rect || !node->GetGameObject()->IsActiveInHierarchy() || !Engine::RectTransformUtility::GetScreenCorners(rect, corners)) {
        return false;
    }
    centre = (corners[0] + corners[2]) * 0.5f;
    return true;
}

void Press(Engine::Vector2 screenPosition) {
    Engine::UIEventSystem::QueuePointerDown(screenPosition, 0);
    Engine::Input::InjectPointerDown(screenPosition, 0);
}

void Release(Engine::Vector2 screenPosition) {
    Engine::UIEventSystem::QueuePointerUp(screenPosition, 0);
    Engine::Input::InjectPointerUp(screenPosition, 0);
}

}  // namespace Fenmark::Game::BotTouch
