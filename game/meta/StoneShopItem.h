#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Halvern {
class AbstractPage;
}

namespace Fenmark::Game {

class TDStoneShopConfig;

// One offer of the stone shop: "+n Aerolites" for a price in another item; the pointer's
// release on it spends the price, then grants the stones (no confirmation). Main thread.
class StoneShopItem : public Engine::Behaviour, public Engine::IPointerUpHandler {
public:
    void Init(const TDStoneShopConfig& row, Halvern::AbstractPage* parent);
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    // The purchase itself: true when the price was spent and the stones granted.
    bool Buy();
    [[nodiscard]] int rowId() const { return m_RowId; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

private:
    Engine::Ref<Engine::Text> m_TxtName;
    Engine::Ref<Engine::Text> m_TxtPrice;
    Engine::Ref<Engine::Image> m_ImgIcon;          // the price item's icon
    Engine::Ref<Engine::GameObject> m_ImgLarger;   // gift-pack badge
    Engine::Ref<Halvern::AbstractPage> m_parent;
    int m_RowId = 0;  // the stone-shop row (looked up again at purchase, never kept as a pointer)
};

}  // namespace Fenmark::Game
