#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// The resource module's registration entry: its components that templates may name
// (NetImageView, AsyncTexture, PoolObjectComponent, SoundButton, ButtonSoundCompo). The
// framework layer's entry calls it.
void RegisterResComponents(Engine::ComponentRegistry& registry);

}  // namespace Halvern
