/*
 * Gives a tile its plain look on both activation and deactivation, so changes from one use do not
 * show in the next. Spawn and Explode only notify their listeners.
 */
#include "game/board/kit/TileEntity.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace Tessan::Game::Common {

void TileEntity::RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<TileEntity>(); }

void TileEntity::OnActivated() { ResetLook(); }

void TileEntity::OnDeactivated() { ResetLook(); }

void TileEntity::Spawn() { onSpawn.Invoke(); }

void TileEntity::Explode() { onExplode.Invoke(); }

void TileEntity::ResetLook() {
    // The sprite is optional. Only alpha is changed, so a tint survives.
    if (auto* renderer = GetComponent<Engine::SpriteRenderer>()) {
        Engine::Color color = renderer->GetColor();
        color.a = 1.f;
        renderer->SetColor(color);
    }
    Engine::Transform* transform = GetTransform();
    transform->SetLocalScale(Engine::Vector3::One());
    transform->SetLocalRotation(Engine::Quaternion::Identity());
}

}  // namespace Tessan::Game::Common
