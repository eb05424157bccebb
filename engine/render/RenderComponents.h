#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the render module's components for templates: Renderer (as a base),
// SpriteRenderer, MeshRenderer, ParticleSystemRenderer, Camera, ParticleSystem and
// SkeletonAnimation. Called from the engine layer's registration entry.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace Engine
