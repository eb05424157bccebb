#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"

#include <map>
#include <string>

namespace Engine {
class ComponentRegistry;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace Engine

namespace Halvern {
class AbstractPanel;
}

namespace Fenmark::Game {

class PressAndHoldButton;
class WorldUI_BuffIcon;

// One hero's skill button on the battle HUD: portrait, attack value, energy fill with its
// full hint, buff icons and the marks of element advantage against the focused monster. Its
// listeners are registered through the HUD that holds it and go with the HUD's. Part of the
// HUD's template; main thread only.
class GamingPanel_SkillBtn : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void Init(Halvern::AbstractPanel* holdingPanel, int entityId, int attrType, const std::string& icon, int atk);
    // state false scales both marks away; promotionState -1 strong, 0 neither, 1 weak.
    void ShowAttrInfo(bool state, int promotionState);
    // Drops the buff icons and the hero of an earlier battle (the HUD is cached between levels).
    void Clear();

    [[nodiscard]] PressAndHoldButton* phButton() const { return m_BtnClick.Get(); }
    [[nodiscard]] int focusId() const { return m_FocusId; }
    [[nodiscard]] int buffIconCount() const { return static_cast<int>(m_RoleBuffDic.size()); }
    [[nodiscard]] float energyFill() const;
    [[nodiscard]] bool isFullHintShown() const;

    // --- event handlers (registered through the holding panel)
    void OnCtrlLockChange(int key, const Halvern::EventParam& args);
    void OnFriendEnergyUpdate(int key, const Halvern::EventParam& args);
    void OnRoleRefesh(int key, const Halvern::EventParam& args);
    void OnBuffAdd2Role(int key, const Halvern::EventParam& args);
    void OnBuffRemove(int key, const Halvern::EventParam& args);
    void OnFocusMonster(int key, const Halvern::EventParam& args);

private:
    void OnFillTweenDone();
    void SetFillSprites(bool isFull);

    Engine::Ref<PressAndHoldButton> m_BtnClick;
    Engine::Ref<Engine::Image> m_ImgIcon;
    Engine::Ref<Engine::Image> m_ImgPromotion;
    Engine::Ref<Engine::Image> m_ImgRestrain;
    Engine::Ref<Engine::Slider> m_SldFill;
    Engine::Ref<Engine::Image> m_ImgSld;       // the slider's own image, looked up at Init
    Engine::Ref<Engine::Image> m_ImgSldFill;   // the image of the slider's first child
    Engine::Ref<Engine::Text> m_TxtDmg;
    Engine::Ref<Engine::Image> m_ImgFullHint;
    Engine::Ref<Engine::Transform> m_BuffIConRoot;
    std::map<int, Engine::Ref<WorldUI_BuffIcon>> m_RoleBuffDic;  // by buff data type
    Engine::Ref<Halvern::AbstractPanel> m_HoldingPanel;
    int m_FocusId = -1;
    float m_TweenDuration = 0.15f;
    int m_AttrType = 0;
};

}  // namespace Fenmark::Game
