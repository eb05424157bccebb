#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/GameEnums.h"

#include <string>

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

class TDPurchaseRewardConfig;

// One pack of the shop: icon, the store's local price text (empty until the store answers),
// the amount it gives and its first-purchase mark. A touch starts no purchase: the save grants
// a pack only when the store reports one. Main thread.
class ShopItemBase : public Engine::Behaviour {
public:
    virtual void SetItem(Halvern::AbstractPanel* panel, const TDPurchaseRewardConfig& conf);
    virtual void OnClickItem() {}

    // Fills a page: one copy of the pack pattern per purchase-reward row of that tab, in table
    // order, under the pattern's parent; the pattern itself ends hidden.
    static void LoadItems(Engine::GameObject* pattern, Enum_ShopTitleTag tab, Halvern::AbstractPanel* panel);

    [[nodiscard]] const std::string& purchaseID() const { return m_PurchaseID; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Button> m_BtnClick;
    Engine::Ref<Engine::Image> m_ImgIcon;
    Engine::Ref<Engine::Text> m_TxtPrice;
    Engine::Ref<Engine::Text> m_TxtValue;
    Engine::Ref<Engine::GameObject> m_ObjTag;
    Engine::Ref<Engine::Text> m_TxtTag;
    std::string m_PurchaseID;                        // the store item id
    Engine::Ref<Halvern::AbstractPanel> m_HoldingPanel;
    int m_DataId = 0;                                // the purchase-reward row (looked up, never kept)

private:
    void OnClick() { OnClickItem(); }
};

}  // namespace Fenmark::Game
