/*
 * Shows one shop offer and carries out its purchase. Init fills the widgets from a table row but
 * keeps only the row's id; a pointer release leads to Buy, which finds the row again by that id,
 * takes the price from the save and then adds the goods. The top panel is told to refresh only
 * after both steps are done.
 */
#include "game/meta/StoneShopItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/ui/AbstractPage.h"
#include "game/core/EventID.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDPropConfigTable.h"
#include "game/tables/TDStoneShopConfigTable.h"

namespace Fenmark::Game {

void StoneShopItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<StoneShopItem>()
        .Field("m_TxtName", &StoneShopItem::m_TxtName)
        .Field("m_TxtPrice", &StoneShopItem::m_TxtPrice)
        .Field("m_ImgIcon", &StoneShopItem::m_ImgIcon)
        .Field("m_ImgLarger", &StoneShopItem::m_ImgLarger);
}

void StoneShopItem::Init(const TDStoneShopConfig& row, Halvern::AbstractPage* parent) {
    m_parent = parent;
    m_RowId = row.iD();
    if (Engine::GameObject* badge = m_ImgLarger.Get()) badge->SetActive(row.isGive());
    if (Engine::Text* name = m_TxtName.Get()) name->SetText(Engine::Format("+{0} Aerolites", row.count()));
    if (Engine::Text* price = m_TxtPrice.Get()) price->SetText(Engine::Format("{0}", row.price()));
    // The icon is that of the item paid with, not of the goods. When the price item has no row the
    // sprite is cleared, so the pattern's own picture is not left standing for a currency.
    if (Engine::Image* icon = m_ImgIcon.Get(); icon != nullptr && parent != nullptr) {
        const TDPropConfig* item = TDPropConfigTable::GetData(row.priceID());
        if (item != nullptr) {
            icon->SetSprite(parent->FindSprite(item->icon(), true));
        } else {
            icon->SetSprite(nullptr);
        }
    }
}

// The result of Buy is dropped here because Buy itself logs or shows the message when it fails.
void StoneShopItem::OnPointerUp(Engine::PointerEventData& /*eventData*/) { Buy(); }

bool StoneShopItem::Buy() {
    const TDStoneShopConfig* row = TDStoneShopConfigTable::GetData(m_RowId);
    GameData* data = PlayerInfoMgr::data();
    if (row == nullptr || data == nullptr) {
        Halvern::Log::e("StoneShopItem: no stone-shop row {0} (or no save); nothing is bought", m_RowId);
        return false;
    }
    // Payment comes first and decides the rest: when UseProp refuses, nothing is granted and no
    // refresh is sent. A currency without a table row is named "?" in the message, so the player
    // still gets an answer.
    if (!data->UseProp(row->priceID(), row->price(), true)) {
        const TDPropConfig* currency = TDPropConfigTable::GetData(row->priceID());
        GameData::ShowMessage(Engine::Format("{0} are not enough!", currency ? currency->name() : std::string_view("?")));
        return false;
    }
    data->AddProp(row->propID(), row->count(), true);
    Halvern::EventSystem::S().Send(EventID::OnRefreshTopPanel, Halvern::EventSystem::EmptyParam());
    return true;
}

}  // namespace Fenmark::Game
