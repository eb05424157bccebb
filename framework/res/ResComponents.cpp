/*
 * Enters the five resource component types in the given registry, one Register call per type. A
 * type missing from this list is not registered here, so a new resource component needs its own
 * line.
 */
#include "framework/res/ResComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/res/AsyncTexture.h"
#include "framework/res/ButtonSoundCompo.h"
#include "framework/res/NetImageView.h"
#include "framework/res/PoolObjectComponent.h"
#include "framework/res/SoundButton.h"

namespace Halvern {

void RegisterResComponents(Engine::ComponentRegistry& registry) {
    registry.Register<NetImageView>();
    registry.Register<AsyncTexture>();
    registry.Register<PoolObjectComponent>();
    registry.Register<SoundButton>();
    registry.Register<ButtonSoundCompo>();
}

}  // namespace Halvern
