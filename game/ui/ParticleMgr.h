#pragma once

#include "framework/core/TComponentSingleton.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Fenmark::Game {

// Puts effects placed over a panel in front of its canvas by setting the sorting order
// (never the layer) of their sprite, particle and mesh renderers; only an order that
// differs is written. Main thread only.
class ParticleMgr : public Halvern::TComponentSingleton<ParticleMgr> {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // The target's renderers, and with `recursive` its whole subtree's, in child order.
    void SetRenderSortingLayer(Engine::GameObject* target, int order, bool recursive);
    void SetSpriteRenderSortingLayer(Engine::GameObject* target, int order);
    void SetParticleSystemSortingLayer(Engine::GameObject* target, int order);
    void SetMeshRenderSortingLayer(Engine::GameObject* target, int order);
    void SetSpriteRenderSortingLayerBySpriteRenderer(Engine::SpriteRenderer* renderer, int order);
    void SetParticleSystemSortingLayer(Engine::ParticleSystem* particles, int order);
    void SetMeshRenderSortingLayer(Engine::MeshRenderer* renderer, int order);
};

}  // namespace Fenmark::Game
