#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

#include <vector>

namespace Engine {
class Button;
class GameObject;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class StoneShopItem;

// The stone shop: one offer per stone-shop row, in table order; a release on an offer buys it
// at once. Main thread.
class StoneShopPanel : public Halvern::AbstractAnimPanel {
public:
    void UpdateUI();
    void OnClickClose();
    [[nodiscard]] const std::vector<Engine::Ref<StoneShopItem>>& items() const { return m_Items; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;

private:
    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::Transform> m_PnlShop;   // holds the offers
    Engine::Ref<Engine::GameObject> m_ObjItem;  // inactive offer pattern
    std::vector<Engine::Ref<StoneShopItem>> m_Items;
};

}  // namespace Fenmark::Game
