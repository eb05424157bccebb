#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"

#include <string>

namespace Engine {
class Button;
class ComponentRegistry;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace Engine

namespace Halvern {
class AbstractPanel;
}

namespace Fenmark::Game {

class AchievementData;
class PressAndHoldButton;
class TDAchievementConfig;

// One achievement line of a main type in the stage view: its name, level, icon,
// description, progress and the rank experience its level pays. The claim gives that
// experience to the main type (no reward items) and moves the line on. Listens for its
// line's progress through the holding panel; main thread.
class ViewAchieveTaskItem : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // Binds the line of that id in the stage record of that main-type row (its Id, the key
    // of the stage records).
    void Init(int mainId, int achivId, Halvern::AbstractPanel* panel);
    void RefreshUI();
    void RefreshProgress();
    void OnClickGet();
    // Sort keys: 0 claimable, 1 counting, 2 claimed or finished; then the row's Order.
    [[nodiscard]] int GetStatus() const;
    [[nodiscard]] int GetOrder() const;
    [[nodiscard]] int achivId() const { return m_AchivId; }
    [[nodiscard]] int mainId() const { return m_MainId; }
    [[nodiscard]] bool canShowTip() const { return m_CanShowTip; }
    [[nodiscard]] const std::string& fullDescription() const { return m_StrDesc; }

private:
    // Looked up on every use: a missing stage record or line reads as none.
    [[nodiscard]] AchievementData* SaveData() const;
    [[nodiscard]] const TDAchievementConfig* Conf() const;
    void RefreshDesc();
    void OnHoldEnough(Engine::GameObject* button);
    void OnHoldUp();
    void OnAchievementChecked(int key, const Halvern::EventParam& args);

    Engine::Ref<Engine::Text> m_TxtName;
    Engine::Ref<Engine::Text> m_TxtDesc;
    Engine::Ref<Engine::Text> m_TxtLv;
    Engine::Ref<Engine::Text> m_TxtExp;
    Engine::Ref<Engine::Text> m_TxtBtn;  // not written by the item
    Engine::Ref<Engine::Text> m_TxtRwdExp;
    Engine::Ref<Engine::Text> m_TxtComplete;
    Engine::Ref<Engine::Image> m_ImgIcon;
    Engine::Ref<Engine::Image> m_ImgBg;
    Engine::Ref<Engine::Image> m_ImgBtnBg;
    Engine::Ref<Engine::Image> m_ImgRedDot;
    Engine::Ref<Engine::Image> m_ImgIconExp;
    Engine::Ref<Engine::Button> m_BtnGet;
    Engine::Ref<Engine::Slider> m_SliderExp;
    Engine::Ref<Engine::Transform> m_GoRwdRoot;
    Engine::Ref<PressAndHoldButton> m_HoldBtn;  // over the description
    Engine::Ref<Engine::Transform> m_GoTipPosTrans;

    int m_MainId = 0;  // the id of the main-type row whose stage record holds the line
    int m_AchivId = 0;
    Engine::Ref<Halvern::AbstractPanel> m_HoldingPanel;
    bool m_HvInit = false;  // button and hold listeners added
    bool m_CanShowTip = false;
    std::string m_StrDesc;
};

}  // namespace Fenmark::Game
