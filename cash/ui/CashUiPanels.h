#pragma once

namespace Fenmark::Game {

// Puts the cash-reward layer's panels in place of their stand-ins in the game's panel
// registry and registers their classes for templates. Called by the cash layer's install and
// by the template tools; a second call changes nothing.
void InstallCashPanels();

}  // namespace Fenmark::Game
