#pragma once

#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"
#include "framework/ui/WorldUIBindTransform.h"

#include <map>
#include <memory>
#include <string_view>

namespace Engine {
class GameObject;
class Slider;
class Text;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class RoleBuffInfo;
class RoleData;
class WorldUI_BuffIcon;

// The info bar over a monster: hit points (bar and number), energy, the next action (the
// attack countdown or "S") and an icon per buff with a picture. Follows the role's model;
// pooled by the world panel, so every show resets it and every return drops its icons.
// Main thread only.
class WorldUI_RoleInfo : public Halvern::WorldUIBindTransform {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void Show(RoleData& data, bool showHp, bool showMp, std::string_view actPreStr);
    // An empty text hides the frame of the next action.
    void SetActPre(std::string_view actPreStr);
    // instance: scale 0 and back to the pool now; otherwise shrinks, then goes back.
    void Hide(bool instance);

    // --- what tests and tools read
    [[nodiscard]] int ownerId() const { return m_OwnerId; }
    [[nodiscard]] Engine::Slider* sldHp() const { return m_SldHp.Get(); }
    [[nodiscard]] Engine::Slider* sldMp() const { return m_SldMp.Get(); }
    [[nodiscard]] Engine::Text* txtHp() const { return m_TxtHp.Get(); }
    [[nodiscard]] Engine::Text* txtNextAction() const { return m_TxtNextAction.Get(); }
    [[nodiscard]] int buffIconCount() const { return static_cast<int>(m_RoleBuffDic.size()); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBuffAdd2Role(int key, const Halvern::EventParam& args);
    void OnBuffRemove(int key, const Halvern::EventParam& args);
    void KillTweens();
    void ReleaseIcons();

    Engine::Ref<Engine::Slider> m_SldHp;
    Engine::Ref<Engine::Text> m_TxtHp;
    Engine::Ref<Engine::Slider> m_SldMp;                 // energy
    Engine::Ref<Engine::Text> m_TxtNextAction;           // inside the frame that shows or hides with it
    Engine::Ref<Engine::Transform> m_BuffedIconRoot;
    Engine::Ref<Engine::GameObject> m_BuffedICon;        // the icon template
    std::map<std::shared_ptr<RoleBuffInfo>, Engine::Ref<WorldUI_BuffIcon>> m_RoleBuffDic;
    float m_TweenDuration = 0.2f;
    int m_OwnerId = -1;                                  // -1 while the bar is free
};

}  // namespace Fenmark::Game
