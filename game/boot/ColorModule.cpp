/*
 * Holds no state; initialising it only writes a log line.
 */
#include "game/boot/ColorModule.h"

#include "framework/core/Log.h"

namespace Fenmark::Game {

void ColorModule::Init() { Halvern::Log::i("Init ColorModule."); }

}  // namespace Fenmark::Game
