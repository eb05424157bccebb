#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// The cash layer's scene components and panel classes, for the game and the tools that load
// its templates.
void RegisterCashComponents(Engine::ComponentRegistry& components);

// Installs the cash-reward layer into the layers below it at start-up: the strategy and
// cash-out tables join the start-up read, their files (and cloud copies) chosen when the
// read's list is built. Called once by the application and by test fixtures.
void InstallCashLayer();

}  // namespace Fenmark::Game
