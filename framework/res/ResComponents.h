#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// The resource module's registration entry: the components templates may name
// (PoolObjectComponent, SoundButton, ButtonSoundCompo).
void RegisterResComponents(Engine::ComponentRegistry& registry);

}  // namespace Halvern
