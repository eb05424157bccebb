#pragma once

#include <string_view>

namespace Engine {
class ComponentRegistry;
}

namespace Tessan::Core {

// The sorting layers board tiles draw in, above the scene's Default layer where the tiles
// themselves and the battle's backgrounds sit: prediction marks, covers, effects.
struct BoardSortingLayers {
    static constexpr std::string_view kMarks = "BoardMark";
    static constexpr std::string_view kCovers = "BoardCover";
    static constexpr std::string_view kEffects = "BoardEffect";
};

// Registers the board kit's components for templates (tiles, boosters, pools, bursts) and
// adds the board's sorting layers. Called with the game's components at start-up.
void RegisterBoardKitComponents(Engine::ComponentRegistry& registry);

}  // namespace Tessan::Core
