#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"
#include "game/meta/StoneNormalCtrller.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class TDFriendConfig;

// The reveal of a summon's heroes, one at a time: the summon effect, the card and its light,
// the stars one by one, then the hero's model, name, attack and hit points. Next moves on once
// a hero is fully revealed; skip (ten summons only) goes straight to the result cards. Opened
// with [result list, senior mode]. Timings count real time. Main thread.
class StoneFriendPanel : public Halvern::AbstractAnimPanel {
public:
    static constexpr float kCardDelay = 2.f;      // the card and its light after the effect
    static constexpr float kStarsDelay = 2.5f;    // the effect ends, the stars start
    static constexpr float kStarInterval = 0.35f;
    static constexpr float kReadyDelay = 0.5f;    // after the name shows, next is accepted

    void OnClickNext();
    void OnClickSkip();
    void ShowNextFriend();
    void OnStartTick(int times);
    void CleanTimer();
    void UpdateTimeSec(int count);

    [[nodiscard]] int showIndex() const { return m_ShowIndex; }
    [[nodiscard]] bool isShowOver() const { return m_isShowOver; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;

private:
    void ShowCard();
    void EndEffect();
    void ShowStarOrHero(int count);
    void LoadPrefab();
    void ReleasePrefab();
    void OpenResult();
    void SetEffectsOrder();
    // Runs action on this panel after delay real seconds (the task ends with the panel).
    void After(float delay, std::function<void(StoneFriendPanel&)> action);

    Engine::Ref<Engine::Button> m_BtnNext;
    Engine::Ref<Engine::Button> m_BtnSkip;
    Engine::Ref<Engine::Image> m_RenderImgFriend;  // shows the render camera's picture of the model
    Engine::Ref<Engine::GameObject> m_ImgCardBg;
    std::vector<Engine::Ref<Engine::GameObject>> m_LstStar;  // star 0 first
    Engine::Ref<Engine::Text> m_TxtName;
    Engine::Ref<Engine::Text> m_TxtAtk;
    Engine::Ref<Engine::Text> m_TxtHp;
    std::vector<Engine::Ref<Engine::Image>> m_LstLight;      // tinted with the hero's element colour
    Engine::Ref<Engine::Transform> m_TrsLight;
    Engine::Ref<Engine::GameObject> m_ObjNextTips;
    std::vector<Engine::Ref<Engine::GameObject>> m_LstObjEffect;  // 0 normal summon, 1 senior summon

    std::shared_ptr<StoneNormalCtrller::SummonResult> m_RewardList;
    bool m_isSenior = false;
    int m_ShowIndex = 0;
    const TDFriendConfig* m_Config = nullptr;  // the hero being shown
    Engine::Ref<Engine::GameObject> m_GoFriend; // its model object
    std::string m_Prefab;                        // the model resource held by the page
    int m_Timer = -1;                            // the stars' timer, -1 when none
    bool m_isShowOver = false;
};

}  // namespace Fenmark::Game
