#pragma once

#include "engine/base/Math.h"

namespace Engine {
class Transform;
}

namespace Fenmark::Game::BotTouch {

// The screen centre of a UI node; false when it is gone, inactive or on no canvas.
[[nodiscard]] bool ScreenCentre(Engine::Transform* node, Engine::Vector2& centre);
// A press and its release, as the desktop backend hands a pointer to the UI and to the input
// state (the player bots release a frame after they press, as a tap does).
void Press(Engine::Vector2 screenPosition);
void Release(Engine::Vector2 screenPosition);

}  // namespace Fenmark::Game::BotTouch
