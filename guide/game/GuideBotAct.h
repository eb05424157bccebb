#pragma once

#include "game/boot/BotGuideHooks.h"

namespace Fenmark::Game {

// The tutorial's ask for the player bot, read from the running guide commands: the node of
// the forcing command that blocks now (a tap or a release on it), else the target of the
// pointing command started last (a board position, or the first pointed UI node). A drag is
// not asked of the bot (no tutorial row forces one). Main thread only.
class GuideBotAct {
public:
    GuideBotAct() = delete;

    [[nodiscard]] static BotGuideAct Current();
    // Fills BotGuideHooks::currentAct (the guide layer's install call).
    static void Install();
};

}  // namespace Fenmark::Game
