#pragma once

#include "game/core/GameEnums.h"

#include <string_view>

namespace Fenmark::Game {

// The game's three scenes, "Home", "Gaming" and "LevelMap", each built from its template
// "Scenes/<name>" among the built-in resources. The home scene is the first scene: it
// carries the loader that starts the game.
class GameScenes {
public:
    GameScenes() = delete;

    static constexpr std::string_view kTemplateFolder = "Scenes/";

    // Registers the three builders with the engine's scene manager (again after a world reset).
    static void RegisterAll();
    // Registers the builder of one scene.
    static void Register(SceneEnum type);
    // Opens the first scene at the start of the next frame; false when it is not registered.
    static bool LoadFirstScene();
};

}  // namespace Fenmark::Game
