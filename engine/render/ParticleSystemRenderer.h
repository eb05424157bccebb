#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class ComponentRegistry;

// The renderer of a particle system: sorting and material for its particles. Added
// by the particle system when its object has none. Main thread only.
class ParticleSystemRenderer : public Renderer {
public:
    // --- templates
    static void RegisterComponent(ComponentRegistry& registry);
};

}  // namespace Engine
