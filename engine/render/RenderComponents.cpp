/*
 * Enters the render module's component types in the registry, with one call for each type.
 */
#include "engine/render/RenderComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace Engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
    // Renderer stands ahead of MeshRenderer and ParticleSystemRenderer, whose own registrations
    // name it as their base. A component type added to this module needs a line in this list as
    // well, next to its include above.
    registry.Register<Renderer>();
    registry.Register<SpriteRenderer>();
    registry.Register<MeshRenderer>();
    registry.Register<MeshFilter>();
    registry.Register<ParticleSystemRenderer>();
    registry.Register<TrailRenderer>();
    registry.Register<Camera>();
    registry.Register<ParticleSystem>();
    registry.Register<SkeletonAnimation>();
    registry.Register<Animator>();
    registry.Register<Animation>();
}

}  // namespace Engine
