#pragma once

#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"
#include "game/roles/EntityRenderCompo.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Fenmark::Game {

class ParticleCtrller;
class RoleBase;
class TDLevelConfig;

// Builds a fight's cast as the battle entity is made: the level's scene model, the fight
// team's heroes (handed to the battle manager, which makes the player) and every wave's
// monsters, hidden until their wave comes. Shows the player's two shields while they hold
// charges, and ends the scene model and every hero and monster with the battle entity.
// Owned by the battle entity; main thread only.
class BattleRenderCompo : public EntityRenderCompo {
public:
    BattleRenderCompo(Halvern::ResLoader* loader, const TDLevelConfig* levelConfig);

    void InitComponent(EntityBase* owner) override;
    void Start() override;
    void OnDestory() override;

    // EventID::OnShieldAdd (kind "atk" or "skill", the role): the player's shield effect
    // shows while that shield has charges.
    void OnShieldAdd(int key, const Halvern::EventParam& args);

    // --- state (for the battle and tests)
    [[nodiscard]] Engine::GameObject* sceneModel() const { return m_ObjScene.Get(); }
    [[nodiscard]] const std::vector<std::shared_ptr<RoleBase>>& roles() const { return m_LstRoles; }
    [[nodiscard]] bool IsGlobalEffectShown(const std::string& effName) const { return m_GlobleEffs.contains(effName); }

private:
    void LoadSceneModel();
    void CreateFriends();
    void CreateMonsters();
    void ShowGlobalEffect(const std::string& effName);
    void HideGlobalEff(const std::string& effName, const std::string& hideEff);

    std::vector<std::shared_ptr<RoleBase>> m_LstRoles;  // every hero and monster of this fight (not the player)
    Engine::Ref<Engine::GameObject> m_ObjScene;         // the level's scene model, or none
    const TDLevelConfig* m_LvlConf;
    std::map<std::string, Engine::Ref<ParticleCtrller>> m_GlobleEffs;  // the player's shield effects shown
    bool m_IsListening = false;                                        // the shield handler is registered
};

}  // namespace Fenmark::Game
