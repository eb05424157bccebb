#include "game/board/kit/Blocker.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tessan::Game::Common {

void Blocker::RegisterComponent(Engine::ComponentRegistry& registry) {
    // "type" names the component class in a template.
    registry.Add<Blocker>().Base<TileEntity>().Field("blockerType", &Blocker::type);
}

}  // namespace Tessan::Game::Common
