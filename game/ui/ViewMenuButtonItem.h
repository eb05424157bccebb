#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"

#include <string_view>

namespace Engine {
class Button;
class ComponentRegistry;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Halvern {
class AbstractPanel;
}

namespace Fenmark::Game {

class TDMenuConfig;

// One button of the bottom menu bar, bound to a "Bottom" menu row: an unselected and a
// selected look (the selected one wider, its icon jumping), a red dot with a count in each,
// and the page its kind opens. Placed in the bar's template; its listeners live on the bar.
// Main thread only.
class ViewMenuButtonItem : public Engine::Behaviour {
public:
    void Init(const TDMenuConfig* row, Halvern::AbstractPanel* panel);
    void OnOpen(const Halvern::EventParam& args);

    [[nodiscard]] const TDMenuConfig* GetConf() const { return m_Conf; }
    [[nodiscard]] bool IsSelect() const { return m_IsSelectThis; }
    [[nodiscard]] bool IsClose() const;
    [[nodiscard]] bool IsDefaultShow() const;
    [[nodiscard]] float GetHalfWidth() const;
    void Show();
    void Hide();

    // --- selection, pages, red dots
    void RefreshThis(bool select);
    void DoRefreshLogic(std::string_view type);
    void OnRefreshMenuButton(int key, const Halvern::EventParam& args);
    void OnRefreshRedPoint(int key, const Halvern::EventParam& args);

    // --- click handlers
    void OnClickChapBtn();
    void OnClickFriendsBtn();
    void OnClickTaskBtn();
    void OnClickShopBtn();
    void OnClickSettingBtn();
    void OnClickHomelandBtn();
    void OnClickStoneBtn();
    void OnShowWaitMsg();
    void OnShowGameLevelNotEnoughMsg();

    static constexpr const char* kSwitchSound = "【3】切换界面";

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnDisable() override;

private:
    void OnClicked(bool isChapter, const char* label);
    void StartIconJump(float delay);
    static void ClosePagesBut(int keptPage);

    Engine::Ref<Engine::Text> m_NameText;
    Engine::Ref<Engine::Text> m_TxtRedDotSelect;
    Engine::Ref<Engine::Text> m_TxtRedDotUnselect;
    Engine::Ref<Engine::Button> m_BtnUnSelect;  // the only look with a click handler
    Engine::Ref<Engine::Button> m_BtnSelect;
    Engine::Ref<Engine::Image> m_ImgRedDotSelect;
    Engine::Ref<Engine::Image> m_ImgRedDotUnselect;
    Engine::Ref<Engine::Image> m_ImgIcon;
    Engine::Ref<Engine::Image> m_ImgIconSelect;
    Engine::Ref<Engine::Image> m_ImgBgSelect;    // its width lays the selected button out
    Engine::Ref<Engine::Image> m_ImgBgUnselect;
    Engine::Ref<Engine::GameObject> m_SelectRoot;
    Engine::Ref<Engine::GameObject> m_UnselectRoot;
    bool m_IsSelectThis = false;
    const TDMenuConfig* m_Conf = nullptr;        // a table row; null while unbound
    Engine::Ref<Halvern::AbstractPanel> m_HoldingPanel;
    Engine::Vector3 m_IconOriginalLocalPos;      // where the selected icon rests
};

}  // namespace Fenmark::Game
