/*
 * Applies one sorting order to the sprite, particle and mesh renderers of an object or its
 * subtree. The overloads taking an object look up the component and pass it to those taking a
 * component, and all of them end in SetOrder. A missing component arrives there as null or stops
 * just before, so callers need not know which kinds an object has.
 */
#include "game/ui/ParticleMgr.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Fenmark::Game {

namespace {
void SetOrder(Engine::Renderer* renderer, int order) {
    if (renderer && renderer->GetSortingOrder() != order) renderer->SetSortingOrder(order);
}
}  // namespace

void ParticleMgr::RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<ParticleMgr>(); }

// Handles the target first, then each child's subtree in turn. All renderers end up with the same
// order, so differences inside an effect are lost: children at 3 and 7 both become 10 when order
// is 10.
void ParticleMgr::SetRenderSortingLayer(Engine::GameObject* target, int order, bool recursive) {
    if (!target) return;
    SetSpriteRenderSortingLayer(target, order);
    SetParticleSystemSortingLayer(target, order);
    SetMeshRenderSortingLayer(target, order);
    if (!recursive) return;
    Engine::Transform* t = target->GetTransform();
    for (int i = 0; i < t->GetChildCount(); ++i) SetRenderSortingLayer(t->GetChild(i)->GetGameObject(), order, true);
}

void ParticleMgr::SetSpriteRenderSortingLayer(Engine::GameObject* target, int order) {
    if (target) SetSpriteRenderSortingLayerBySpriteRenderer(target->GetComponent<Engine::SpriteRenderer>(), order);
}

void ParticleMgr::SetParticleSystemSortingLayer(Engine::GameObject* target, int order) {
    if (target) SetParticleSystemSortingLayer(target->GetComponent<Engine::ParticleSystem>(), order);
}

void ParticleMgr::SetMeshRenderSortingLayer(Engine::GameObject* target, int order) {
    if (target) SetMeshRenderSortingLayer(target->GetComponent<Engine::MeshRenderer>(), order);
}

void ParticleMgr::SetSpriteRenderSortingLayerBySpriteRenderer(Engine::SpriteRenderer* renderer, int order) {
    SetOrder(renderer, order);
}

// The order belongs to the ParticleSystemRenderer, a separate component looked up on the same
// object.
void ParticleMgr::SetParticleSystemSortingLayer(Engine::ParticleSystem* particles, int order) {
    if (particles) SetOrder(particles->GetGameObject()->GetComponent<Engine::ParticleSystemRenderer>(), order);
}

void ParticleMgr::SetMeshRenderSortingLayer(Engine::MeshRenderer* renderer, int order) { SetOrder(renderer, order); }

}  // namespace Fenmark::Game
