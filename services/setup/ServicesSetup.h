#pragma once

namespace Fenmark::Game {

// Installs the service layer (ads, analytics, social) into the layers below it at start-up:
// its tables join the start-up read. Called once by the application and by test fixtures.
void InstallServicesLayer();

}  // namespace Fenmark::Game
