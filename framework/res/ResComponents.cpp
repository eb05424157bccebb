#include "framework/res/ResComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/res/AsyncTexture.h"
#include "framework/res/NetImageView.h"

namespace Halvern {

void RegisterResComponents(Engine::ComponentRegistry& registry) {
    registry.Register<NetImageView>();
    registry.Register<AsyncTexture>();
}

}  // namespace Halvern
