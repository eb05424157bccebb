#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/ui/AbstractAnimPanel.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

class TDMenuConfig;
class ViewTopBarItem;

// The strip across the top of the home screen: the player's level with its experience bar,
// the head button to the player info panel and one value item per "Top" menu row. It only
// shows what the save holds and follows the events that announce changes while it is open.
// Built fresh at every opening after a close (cache count 0). Main thread only.
class TopBarPanel : public Halvern::AbstractAnimPanel {
public:
    // --- handlers
    void OnClickHead();
    void OnClickCheat();
    void OnClickClose();
    void OnRefreshTopPanel(int key, const Halvern::EventParam& args);
    // No arguments: level and bar at once; any argument: the bar fills once per level gained.
    void OnRefreshPlayerLv(int key, const Halvern::EventParam& args);
    void OnRefreshTopPanelHeadBtn(int key, const Halvern::EventParam& args);

    // The bar's width in units 0 to 100.
    [[nodiscard]] float expBarWidth() const;
    [[nodiscard]] int lvLastMark() const { return m_LvLastMark; }

    static constexpr float kExpTweenSeconds = 0.5f;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;
    void OnPanelHideComplete() override;

private:
    void InitViewList();
    void CheckPlayLvUpTween();
    void CheckPlayRemainExpTween();
    void SetExpBarWidth(float width);
    void TweenExpBarTo(float width, void (TopBarPanel::*onDone)());
    void OnLevelFillDone();
    [[nodiscard]] static int MaxLevel();
    [[nodiscard]] static float Progress(int level, int exp);

    std::vector<Engine::Ref<ViewTopBarItem>> m_viewList;  // in display order
    Engine::Ref<Engine::Text> m_TxtLevel;
    Engine::Ref<Engine::Text> m_TxtExp;
    Engine::Ref<Engine::Button> m_BtnHead;
    Engine::Ref<Engine::Image> m_ImgExpBar;  // its width is the progress, 0 to 100
    Engine::Ref<Engine::Button> m_BtnCheat;
    Engine::Tween m_TweenExpBar;             // the running bar animation, if any
    int m_LvLastMark = 0;                    // the level the bar's animation has shown so far
    float m_ExpLastMark = 0.f;               // the experience when the bar opened
    std::vector<const TDMenuConfig*> lstMenuConf;  // the "Top" rows bound to the items
};

// A second animated panel class of the top bar's kind with no behaviour of its own;
// nothing registers or opens it.
class TopPanel : public Halvern::AbstractAnimPanel {};

}  // namespace Fenmark::Game
