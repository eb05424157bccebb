/*
 * Appends the four start steps in the order they run, handing ownership of each node to the base
 * process, so tables load before modules start.
 */
#include "game/boot/StartProcessModule.h"

#include "game/boot/InitEnvironmentNode.h"
#include "game/boot/InitModuleNode.h"
#include "game/boot/LoadTableNode.h"
#include "game/boot/LoginNode.h"

#include <memory>

namespace Fenmark::Game {

void StartProcessModule::InitExechuteContainer() {
    Append(std::make_unique<InitEnvironmentNode>());
    Append(std::make_unique<LoadTableNode>());
    Append(std::make_unique<InitModuleNode>());
    Append(std::make_unique<LoginNode>());
}

}  // namespace Fenmark::Game
