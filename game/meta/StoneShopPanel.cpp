/*
 * Builds the list of shop offers and rebuilds it from the table each time the panel opens.
 * UpdateUI destroys the old offers, then clones the pattern once per row and lets each clone fill
 * itself through StoneShopItem::Init. The mask panel is opened along with this one and closed in
 * OnClose, so the two calls have to stay paired.
 */
#include "game/meta/StoneShopPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "framework/core/EventSystem.h"
#include "framework/ui/EngineUI.h"
#include "game/core/EventID.h"
#include "game/meta/StoneShopItem.h"
#include "game/tables/TDStoneShopConfigTable.h"

namespace Fenmark::Game {

void StoneShopPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<StoneShopPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnClose", &StoneShopPanel::m_BtnClose)
        .Field("m_PnlShop", &StoneShopPanel::m_PnlShop)
        .Field("m_ObjItem", &StoneShopPanel::m_ObjItem);
}

void StoneShopPanel::OnUIInit() {
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &StoneShopPanel::OnClickClose);
}

void StoneShopPanel::OnPanelOpen(const Halvern::EventParam& /*args*/) {
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    UpdateUI();
}

void StoneShopPanel::UpdateUI() {
    for (const auto& item : m_Items) {
        if (StoneShopItem* offer = item.Get()) Engine::Object::Destroy(offer->GetGameObject());
    }
    // Cleared before the pattern and the holder are checked, so items() gives an empty list and
    // not references to destroyed offers when either is missing.
    m_Items.clear();
    Engine::GameObject* pattern = m_ObjItem.Get();
    if (pattern == nullptr || m_PnlShop.Get() == nullptr) return;
    // Every row in table order: ids with a gap between them still each get their offer.
    for (const TDStoneShopConfig& row : TDStoneShopConfigTable::dataList()) {
        Engine::GameObject* copy = Engine::Instantiate(*pattern, m_PnlShop.Get());
        // The pattern is inactive, so its copy has to be switched on to be seen.
        copy->SetActive(true);
        StoneShopItem* offer = copy->GetComponent<StoneShopItem>();
        if (offer == nullptr) continue;
        offer->Init(row, this);
        m_Items.emplace_back(offer);
    }
}

// Asks the panel to close first, then tells listeners to refresh their stones, as purchases may
// have changed the counts.
void StoneShopPanel::OnClickClose() {
    CloseSelfPanel();
    Halvern::EventSystem::S().Send(EventID::OnRefreshStones, Halvern::EventSystem::EmptyParam());
}

void StoneShopPanel::OnClose() { CloseDependPanel(Halvern::EngineUI::MaskPanel); }

}  // namespace Fenmark::Game
