#pragma once

#include "game/board/kit/BoardEnums.h"
#include "game/board/kit/GameSceneInfo.h"
#include "game/board/kit/TileEntity.h"

#include <string>

namespace Tessan::Core {
class GamePools;
}

namespace Tessan::Game::Common {

// A tile that clears an area when it fires. Its two texts are its reach and its effect
// names, set when the board makes it (a large group, a skill item) or kept from its
// template. The kinds (Bomb, CrossBomb, Dynamite, ColorBomb) give the area and the effect.
// Owned by its object; main thread only.
class Booster : public TileEntity {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    BoosterType type = BoosterType::HorizontalBomb;
    std::string m_StrBoosterParams;  // the reach
    std::string m_StrEffParams;      // the effect names

    void SetBoosterConfig(std::string boosterParams, std::string effParams);
    [[nodiscard]] static bool IsValidTile(const Level& level, int x, int y) { return level.IsValid(x, y); }

    // The objects the booster in cell index hits, each once, itself among them; never a hole
    // or a collectable. The base hits nothing.
    virtual TileList Resolve(GameSceneInfo& scene, int index);
    // Plays the booster's effect and sound at its cell. The base plays nothing.
    virtual void ShowFx(Core::GamePools& pools, GameSceneInfo& scene, int index);
    // Adds the object of cell (x, y) unless the cell is off the grid or empty, the object is
    // listed already, or it is a hole or a collectable.
    virtual void AddTile(TileList& list, GameSceneInfo& scene, int x, int y);

protected:
    // The reach read as an integer (0 when it is not a number).
    [[nodiscard]] int Reach() const;
};

}  // namespace Tessan::Game::Common
