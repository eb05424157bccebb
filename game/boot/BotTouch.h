#pragma once

#include "engine/base/Math.h"
#include "game/core/UIID.h"

#include <string>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Halvern {
class AbstractPanel;
}

// What the player bots and the headless runs look at before they touch, and how they touch.
namespace Fenmark::Game::BotTouch {

// The panel when it is loaded and open; null otherwise.
[[nodiscard]] Halvern::AbstractPanel* OpenPanel(UIID id);
[[nodiscard]] bool IsPanelOpen(UIID id);
// The level map with its menu and middle bars up and no scene change under way.
[[nodiscard]] bool IsMapIdle();
// The object is shown, and when it is a button it takes touches now.
[[nodiscard]] bool IsShownButton(const Engine::GameObject* object);
// The object's path from its scene root ("HomelandPanel/Places/P1/Building_coin_pond").
[[nodiscard]] std::string PathOf(const Engine::GameObject* object);

// The screen centre of a UI node; false when it is gone, inactive or on no canvas.
[[nodiscard]] bool ScreenCentre(Engine::Transform* node, Engine::Vector2& centre);
// A press and its release, as the desktop backend hands a pointer to the UI and to the input
// state (the player bots release a frame after they press, as a tap does).
void Press(Engine::Vector2 screenPosition);
void Release(Engine::Vector2 screenPosition);

}  // namespace Fenmark::Game::BotTouch
