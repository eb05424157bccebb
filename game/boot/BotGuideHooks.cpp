/*
 * Answers the bot's questions through callbacks held in one function-local static; an empty slot
 * gives a default act or false, where calling an empty std::function would throw.
 */
#include "game/boot/BotGuideHooks.h"

namespace Fenmark::Game {

BotGuideHooks& BotGuideHooks::Get() {
    static BotGuideHooks s_Hooks;
    return s_Hooks;
}

// Assigns over the same object, so references taken from Get stay valid and see the emptied slots.
void BotGuideHooks::Reset() { Get() = BotGuideHooks{}; }

BotGuideAct BotGuideHooks::CurrentAct() {
    const BotGuideHooks& hooks = Get();
    return hooks.currentAct ? hooks.currentAct() : BotGuideAct{};
}

bool BotGuideHooks::IsTutorialRunning() {
    const BotGuideHooks& hooks = Get();
    return hooks.isTutorialRunning ? hooks.isTutorialRunning() : false;
}

bool BotGuideHooks::IsAnyGuideLeft() {
    const BotGuideHooks& hooks = Get();
    return hooks.isAnyGuideLeft ? hooks.isAnyGuideLeft() : false;
}

bool BotGuideHooks::IsGuideRunning() {
    const BotGuideHooks& hooks = Get();
    return hooks.isGuideRunning ? hooks.isGuideRunning() : false;
}

}  // namespace Fenmark::Game
