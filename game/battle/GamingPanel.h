#pragma once

#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"
#include "framework/ui/AbstractPanel.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Engine {
class Button;
class ComponentRegistry;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class GamingPanel_SkillBtn;
class GamingPanel_SkillInfo;

// The battle HUD: the player's hit points (bar, number, star marks), wave progress, round,
// the running attack's bonus, the low-hit-point alarm, the pause button and one skill button
// per hero of the team. Its open handler ends by saying the HUD is ready, which starts the
// battle. Cached between levels: each opening clears the buttons of the battle before.
// Owned by its scene object; main thread only.
class GamingPanel : public Halvern::AbstractPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // The hero's cast, as the skill button asks for it: the one place to change how it is asked.
    static void CastHeroSkill(int entityId);

    // --- read by tests and the autoplay
    [[nodiscard]] const std::vector<Engine::Ref<GamingPanel_SkillBtn>>& btnSkills() const { return m_BtnSkills; }
    [[nodiscard]] GamingPanel_SkillBtn* FindSkillBtn(int entityId) const;
    [[nodiscard]] bool isBloodMaskShown() const;
    [[nodiscard]] int bloodSoundTag() const { return m_BloodSoundTag; }
    [[nodiscard]] const std::array<float, 3>& hpPercents() const { return m_HPPercents; }
    [[nodiscard]] std::string SkillDescOf(int entityId) const;

    // --- event handlers
    void OnBattleProgressing(int key, const Halvern::EventParam& args);
    void OnPlayerHpUpdate(int key, const Halvern::EventParam& args);
    void OnRoundAdd(int key, const Halvern::EventParam& args);
    void OnStartLevel(int key, const Halvern::EventParam& args);
    void OnBattleFriendLoaded(int key, const Halvern::EventParam& args);
    void OnBattleDmgRateUpdate(int key, const Halvern::EventParam& args);
    void OnRefreshPauseStatus(int key, const Halvern::EventParam& args);
    void OnCtrlLockChange(int key, const Halvern::EventParam& args);

    void ShowBloodMask(bool isShow);
    void UpdateStarSlider(int index);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;

private:
    void OnPauseBtnClick();
    void OnHoldSkill(Engine::GameObject* button);
    void OnHoldRelease();
    void OnClickSkill(Engine::GameObject* button);
    // Buttons, buff icons and descriptions of an earlier battle.
    void ClearSkillButtons();
    static int EntityIdOf(const Engine::GameObject* button);

    Engine::Ref<Engine::Text> m_LvlTxt;
    Engine::Ref<Engine::Text> m_TxtRound;
    Engine::Ref<Engine::Image> m_HpSlider;
    Engine::Ref<Engine::Image> m_ImgMask;          // dims the HUD while the controls are locked
    Engine::Ref<Engine::Text> m_TextHp;
    Engine::Ref<Engine::Button> m_PauseBtn;
    Engine::Ref<Engine::Slider> m_PlayerSchedule;  // wave progress
    Engine::Ref<Engine::Transform> m_MainRoot;     // placed over the board's hit-point anchor
    Engine::Ref<Engine::Text> m_TxtDmgRate;
    Engine::Ref<Engine::Image> m_ImgBloodMask;
    int m_BloodSoundTag = -1;                      // the looping alarm, -1 when none plays
    float m_BloodMaskRatio = 0.15f;
    std::vector<Engine::Ref<Engine::Image>> m_LstLevelStar;  // first child of each: the lit mark
    std::array<float, 3> m_HPPercents{0.f, 0.4f, 0.7f};
    std::array<int, 3> m_PlayerPos{187, 340, 500};
    Engine::Ref<Engine::Image> m_TopFor;
    Engine::Ref<Engine::Transform> m_TrsSkills;
    Engine::Ref<GamingPanel_SkillInfo> m_SkillInfo;
    std::vector<Engine::Ref<GamingPanel_SkillBtn>> m_BtnSkills;
    std::map<std::string, Engine::Ref<GamingPanel_SkillBtn>> m_DictTypedSkillBtns;  // by element name
    std::map<int, std::string> m_DictSkillDescs;   // by hero entity id
};

}  // namespace Fenmark::Game
