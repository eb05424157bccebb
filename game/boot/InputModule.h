#pragma once

#include "framework/core/AbstractModule.h"

namespace Fenmark::Game {

// The game manager's debug input module. The desktop has no debug keys yet; the module
// holds the place the start process gives it among the game manager's modules.
class InputModule : public Halvern::AbstractModule {};

}  // namespace Fenmark::Game
