/*
 * Finishes on its first execution, after writing one log line.
 */
#include "game/boot/LoginNode.h"

#include "framework/core/Log.h"

namespace Fenmark::Game {

void LoginNode::OnExecute() {
    Halvern::Log::i("ExecuteNode:LoginNode");
    SetIsFinish(true);
}

}  // namespace Fenmark::Game
