#pragma once

namespace Fenmark::Game {

// Installs the guide layer into the layers below it at start-up: its tables join the
// start-up read. Called once by the application and by test fixtures.
void InstallGuideLayer();

}  // namespace Fenmark::Game
