#pragma once

#include "engine/scene/Ref.h"
#include "game/core/GameEnums.h"
#include "game/ui/UIBaseCtrller.h"

namespace Engine {
class GameObject;
}

namespace Fenmark::Game {

class ShopTagButton;

// The shop's four tabs and the title decorations of its two pages. Gem and Coin switch the
// page; Vip and More answer that the system is not enabled. Main thread.
class ShopPanel_TitleCtrller : public UIBaseCtrller {
public:
    void OnInit(Halvern::AbstractPanel* panel) override;
    void OnClickGem();
    void OnClickCoin();
    void OnClickVip();
    void OnClickMore();
    void UpdateTitleShow(Enum_ShopTitleTag type);

    static void RegisterComponent(Engine::ComponentRegistry& registry);

private:
    Engine::Ref<Engine::GameObject> m_GroupGem;
    Engine::Ref<Engine::GameObject> m_GroupCoin;
    Engine::Ref<ShopTagButton> m_BtnGem;
    Engine::Ref<ShopTagButton> m_BtnCoin;
    Engine::Ref<ShopTagButton> m_BtnVip;
    Engine::Ref<ShopTagButton> m_BtnMore;
};

}  // namespace Fenmark::Game
