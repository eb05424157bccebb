#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace Halvern {
class AbstractPanel;
}

namespace Fenmark::Game {

class TDMenuConfig;

// One button of the home screen's middle hub, built from the hub's button template for a
// "Middle_Left" or "Middle_Right" menu row: icon, name, a red point when its feature has
// something to collect and, for the star box, the progress to the next box. Its listener
// lives on the hub. Main thread only.
class MiddleUIButtonItemBase : public Engine::Behaviour {
public:
    void Init(const TDMenuConfig* row, Halvern::AbstractPanel* panel);
    void InitUI();
    void InitClickEvent();
    void OnOpen(const Halvern::EventParam& args);
    void OnRefreshRedPoint(int key, const Halvern::EventParam& args);
    // Visibility by level, the red point and the star-box progress, from the save.
    void UpdateUI();

    // --- click handlers
    void OnClickStarBox();
    void OnClickDungeon();
    void OnClickTurntable();
    void OnClickSignIn();
    void OnClickGift();
    void OnClickAerolite();

    [[nodiscard]] const TDMenuConfig* config() const { return m_Config; }
    [[nodiscard]] bool IsRedPointShown() const;

    static constexpr const char* kOpenSound = "【1】打开界面";
    static constexpr const char* kStarBoxSound = "【13】打开礼包界面";
    static constexpr const char* kGiftMessage = "System is not enabled! Please wait!";

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    // The turntable's free spins recover while the hub is on screen.
    void Update() override;

private:
    void SetRedPoint(bool shown);
    void UpdateStarBox();
    void UpdateTurntable();
    static void Open(int uiID, const char* sound, const char* label);

    Engine::Ref<Engine::Image> m_ImgRedPoint;
    Engine::Ref<Engine::Image> m_ImgIcon;
    Engine::Ref<Engine::GameObject> m_TrsNameBg;   // always hidden
    Engine::Ref<Engine::Text> m_TxtName;
    Engine::Ref<Engine::GameObject> m_TrsSliderBg;  // the star box's progress group
    Engine::Ref<Engine::Slider> m_SldPercent;
    Engine::Ref<Engine::Text> m_TxtPercent;
    const TDMenuConfig* m_Config = nullptr;        // a table row; null while unbound
    Engine::Ref<Halvern::AbstractPanel> m_HoldingPanel;
};

}  // namespace Fenmark::Game
