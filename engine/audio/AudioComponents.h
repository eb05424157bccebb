#pragma once

namespace Engine {

class ComponentRegistry;

// The audio module's registration entry: the components templates may name (AudioSource).
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace Engine
