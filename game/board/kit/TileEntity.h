#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
class ComponentRegistry;
}

namespace Tessan::Game::Common {

// The base of every board tile (blocks, holes, balls, stones, collectables, boosters and
// ice covers). A tile lives in its pool while inactive and on the board while active: each
// activation and deactivation sets it back to its plain look (opaque, scale 1, unturned).
// The board calls Spawn on a tile it places and Explode on one it destroys; their listeners
// are added in code. Owned by its object; main thread only.
class TileEntity : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    Engine::UIEvent<> onSpawn{"TileEntity.onSpawn"};
    Engine::UIEvent<> onExplode{"TileEntity.onExplode"};

    virtual void OnActivated();
    virtual void OnDeactivated();
    virtual void Spawn();
    virtual void Explode();

protected:
    void OnEnable() override { OnActivated(); }
    void OnDisable() override { OnDeactivated(); }
    // Opaque sprite (its colour kept), scale 1, no rotation.
    void ResetLook();
};

}  // namespace Tessan::Game::Common
