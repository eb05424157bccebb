#pragma once

#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"
#include "game/roles/EntityRenderCompo.h"

#include <string>
#include <string_view>

namespace Engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class RoleData;

// A role's body in the scene: the holder everything of its look hangs under, kept in depth
// order by screen height; effects played on request at named points of the body, and the
// flash of a hit. The kinds load the skeletal model (monsters and heroes) or an empty anchor
// (the player). Owned by its role; main thread only.
class RoleRenderCompo : public EntityRenderCompo {
public:
    RoleRenderCompo(RoleData* data, Halvern::ResLoader* loader) : EntityRenderCompo(loader), m_Data(data) {}

    void Start() override;
    void Tick(float deltaTime) override { (void)deltaTime; }
    void OnDestory() override;

    // --- listeners (for the same entity only)
    // Arguments: entity id, effect name, position name (optional), spread flag (optional).
    virtual void OnRolePlayEff(int key, const Halvern::EventParam& args);
    virtual void OnRoleBlink(int key, const Halvern::EventParam& args) {
        (void)key;
        (void)args;
    }

    [[nodiscard]] Engine::GameObject* objBody() const { return m_ObjBody.Get(); }

protected:
    // Loads the model the data names under a new holder "<prefix><entity id>" below the root,
    // parks it out of sight and stores it as the role's model; a hero's skeleton is mirrored.
    // False (logged) when there is no loader or the model does not load.
    bool LoadModel(std::string_view holderPrefix, Engine::Transform* root, bool isMirrored);
    // The model's hit flash: "_Brightness" to 2 and "_OverlayColor" to white at 0.9, and back.
    void Blink(const Halvern::EventParam& args);
    // Warms the effect pool with every effect the role can play.
    void LoadEff();
    // The model's holder goes and nothing of it is kept.
    void ReleaseBody();
    [[nodiscard]] bool IsMine(const Halvern::EventParam& args) const;
    [[nodiscard]] int EntityId() const;

    Engine::Ref<Engine::GameObject> m_ObjBody;               // the holder of the role's look
    RoleData* m_Data;                                       // the role's data (owned by the role)
    Engine::Ref<Engine::MeshRenderer> m_SkeletonRenderer;   // whose material the flash animates
};

}  // namespace Fenmark::Game
