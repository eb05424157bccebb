#pragma once

#include "game/board/kit/BoardEnums.h"
#include "game/board/kit/TileEntity.h"

namespace Tessan::Game::Common {

// A cover over a cell (the ice). Owned by its object; main thread only.
class Blocker : public TileEntity {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    BlockerType type = BlockerType::Ice;
};

}  // namespace Tessan::Game::Common
