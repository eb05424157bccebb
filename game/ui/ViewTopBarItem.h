#pragma once

#include "engine/scene/Ref.h"
#include "game/ui/UIBaseCtrller.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

class TDMenuConfig;

// One value of the home screen's top bar (stamina, a currency or a material) bound to a "Top"
// row of the menu table: the value, a fill bar for values with a capacity, the row's icon and
// a plus button shown on request. Placed in the bar's template; the bar binds, opens and
// closes it and its listeners live on the bar. Main thread only.
class ViewTopBarItem : public UIBaseCtrller {
public:
    // Binds the row: icon from the bar's sprites at native size.
    void Init(const TDMenuConfig* row, Halvern::AbstractPanel* panel);
    void OnOpen(const Halvern::EventParam& args) override;
    void OnClose() override;

    // The value text and fill bar from the save.
    void OnRefresh();
    void OnRefreshStamina(int key, const Halvern::EventParam& args);
    // One argument: shown for "BTN_OF_SHOW_ALL", else hidden; more: shown when one names this Type.
    void OnRefreshAddBtn(int key, const Halvern::EventParam& args);
    void Show();
    void Hide();
    [[nodiscard]] const TDMenuConfig* conf() const { return m_Conf; }

    // --- plus-button handlers
    void OnShowWaitMsg();
    void OnShowGameLevelNotEnoughMsg();
    void OnEmpty() {}
    void OnWithDraw() {}
    void OnGoToLimitBagPage();
    void OnBuyDiamond();

    static constexpr int kStaminaCapacity = 12;
    static constexpr const char* kShowAll = "BTN_OF_SHOW_ALL";
    static constexpr const char* kHideAll = "BTN_OF_HIDE_ALL";

    static void RegisterComponent(Engine::ComponentRegistry& registry);

private:
    void RefreshStatusAndClickEvent();
    void SetAddButtonShown(bool shown);
    void FillBar(int current, int capacity);
    static void OpenShop(int tag);

    Engine::Ref<Engine::Text> m_TxtNum;
    Engine::Ref<Engine::Button> m_BtnAdd;
    Engine::Ref<Engine::Image> m_ImgBar;   // the fill of values with a capacity
    Engine::Ref<Engine::Image> m_ImgIcon;
    const TDMenuConfig* m_Conf = nullptr;  // a table row (rows live for the run); null while unbound
};

}  // namespace Fenmark::Game
