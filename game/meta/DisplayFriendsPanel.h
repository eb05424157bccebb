#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"
#include "game/meta/FriendModelView.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

class FriendSaveData;
class PressAndHoldButton;
class TDFriendConfig;

// One owned hero in full, opened with [hero id]: level against the cap, level values with
// the next level's gain, attack order, the materials the next level costs, the skill and look
// of every star level and the model; effects play when the level reaches 10 or 20 and when
// values change. Its level-up spends the normal and special materials, both or none; short of
// them it opens the material exchange. Made anew at every opening. Main thread.
class DisplayFriendsPanel : public Halvern::AbstractAnimPanel {
public:
    static constexpr float kLvBarWidth = 510.f;
    static constexpr float kModelScale = 2.2f;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void UpdateUI();
    void UpdateLvUI();
    void UpdateType();
    void UpdateSkillTip();
    void UpdateLstSkill();
    void UpdateLstSkin();
    void LoadPrefab();
    void ReleasePrefab();
    void HidePrefab();
    void ShowPrefab();
    void ShowLvUpEff();

    void OnClickUpgrade();
    void OnClickClose();
    void OnHoldSkill();
    void OnHoldRelease();
    void OnCloseExchangePanel(int key, const Halvern::EventParam& args);

    [[nodiscard]] int id() const { return m_Id; }
    [[nodiscard]] const FriendModelView& model() const { return m_Model; }

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;
    void OnPanelHideComplete() override;

private:
    [[nodiscard]] FriendSaveData* SaveData() const;
    [[nodiscard]] const TDFriendConfig* Row() const;
    void OnHoldEnough(Engine::GameObject* button) { (void)button; OnHoldSkill(); }
    // Deactivates the effect, sorts its renderers just above the panel and activates it.
    void PlayEffect(Engine::GameObject* effect);

    Engine::Ref<Engine::Text> m_TxtName;
    Engine::Ref<Engine::Text> m_TxtLv;
    Engine::Ref<Engine::Text> m_TxtDesc;
    Engine::Ref<Engine::Text> m_TxtHp;
    Engine::Ref<Engine::Text> m_TxtAtk;
    Engine::Ref<Engine::Text> m_TxtPosDesc;
    Engine::Ref<Engine::Text> m_TxtNeedNormalMat;
    Engine::Ref<Engine::Text> m_TxtNeedSpMat;
    Engine::Ref<Engine::Image> m_ImgType;
    Engine::Ref<Engine::Image> m_ImgSkill;       // not read
    Engine::Ref<Engine::Image> m_ImgLvProgress;  // kLvBarWidth wide at the cap
    Engine::Ref<Engine::RawImage> m_RenderImgFriend;
    Engine::Ref<Engine::Button> m_BtnUpgrade;
    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::GameObject> m_GoNeedMatRoot;
    Engine::Ref<Engine::GameObject> m_GoNeedNormalMat;
    Engine::Ref<Engine::GameObject> m_GoNeedSpecialMat;
    Engine::Ref<Engine::GameObject> m_GoModelEff;
    Engine::Ref<Engine::GameObject> m_GoHpEff;
    Engine::Ref<Engine::GameObject> m_GoAtkEff;
    Engine::Ref<Engine::GameObject> m_GoLv10Eff;
    Engine::Ref<Engine::GameObject> m_GoLv20Eff;
    std::vector<Engine::Ref<Engine::Image>> m_LstImgSkill;   // one skill icon per star level
    std::vector<Engine::Ref<Engine::Image>> m_LstImgSkin;    // one head icon per star level
    std::vector<Engine::Ref<Engine::Image>> m_LstImgSkinBg;  // their backgrounds
    Engine::Ref<PressAndHoldButton> m_BtnPress;              // the current skill's icon
    Engine::Ref<Engine::GameObject> m_GoSkillTip;
    Engine::Ref<Engine::Image> m_ImgSkillTipIcon;
    Engine::Ref<Engine::Text> m_TxtSkillName;
    Engine::Ref<Engine::Text> m_TxtSkillTip;
    int m_Id = 0;
    int m_LastLv = 0;   // the values last shown: which effects play
    int m_LastHp = 0;
    int m_LastAtk = 0;
    FriendModelView m_Model;
};

}  // namespace Fenmark::Game
