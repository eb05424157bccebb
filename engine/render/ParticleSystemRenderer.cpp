/*
 * Registers the particle renderer with Renderer as its base and no properties.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/assets/ComponentRegistry.h"

namespace Engine {

void ParticleSystemRenderer::RegisterComponent(ComponentRegistry& registry) {
    registry.Add<ParticleSystemRenderer>().Base<Renderer>();
}

}  // namespace Engine
