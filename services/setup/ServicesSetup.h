#pragma once

namespace Fenmark::Game {

// Installs the service layer (ads, analytics, social) into the layers below it at start-up:
// its tables join the start-up read. Called once by the application and by test fixtures.
void InstallServicesLayer();
// The services' own panels (the ad displayer) in place of the game's stand-ins, their
// components registered; part of InstallServicesLayer, also for the template tools.
void ProvideServicesPanels();

}  // namespace Fenmark::Game
