#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>

namespace Engine {
class Transform;
}

namespace Fenmark::Game {

// What the tutorial asks of the player now, for the player bot: a UI node to tap (a forced
// button, a pointed map button) or a board position to touch (a pointed group, a booster).
struct BotGuideAct {
    enum class Kind { kNone, kTapNode, kTouchBoard };
    Kind kind = Kind::kNone;
    Engine::Ref<Engine::Transform> node;  // kTapNode: tapped at its screen centre
    Engine::Vector3 boardPosition{};      // kTouchBoard: the world position of a block or booster
    std::string command;                  // the guide command that asks (for the bot's log)
};

// The guide layer, above the game, fills the slot in its install call; the bot asks it every
// frame. Empty (no guide layer): nothing is asked. Process-wide; main thread.
struct BotGuideHooks {
    std::function<BotGuideAct()> currentAct;
    std::function<bool()> isTutorialRunning;  // the first guide is tracked (begun or waiting), not finished
    std::function<bool()> isAnyGuideLeft;     // a guide is tracked or waits for another to finish
    std::function<bool()> isGuideRunning;     // a guide has begun and not ended (its steps run or wait)

    [[nodiscard]] static BotGuideHooks& Get();
    static void Reset();
    // The act the tutorial asks for now; kNone without a guide layer.
    [[nodiscard]] static BotGuideAct CurrentAct();
    // False without a guide layer.
    [[nodiscard]] static bool IsTutorialRunning();
    // False without a guide layer.
    [[nodiscard]] static bool IsAnyGuideLeft();
    // False without a guide layer.
    [[nodiscard]] static bool IsGuideRunning();
};

}  // namespace Fenmark::Game
