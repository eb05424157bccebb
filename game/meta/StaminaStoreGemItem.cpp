/*
 * Sells stamina for gems and keeps the entry's remaining purchases and price up to date. The texts
 * are drawn at opening, after each purchase and whenever the stamina event arrives, always from
 * the saved stamina record. A purchase checks the daily count, then takes the gems, and only then
 * grants stamina.
 */
#include "game/meta/StaminaStoreGemItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/ui/Text.h"
#include "framework/core/OnEvent.h"
#include "framework/ui/AbstractPanel.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/meta/StaminaMgr.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"

namespace Fenmark::Game {

void StaminaStoreGemItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<StaminaStoreGemItem>().Base<StaminaStoreItemBase>();
}

void StaminaStoreGemItem::OnOpen(const Halvern::EventParam& args) {
    StaminaStoreItemBase::OnOpen(args);
    if (Halvern::AbstractPanel* panel = holdingPanel()) {
        panel->RegisterEvent(EventID::OnStaminaAdded, Halvern::OnEvent(this, &StaminaStoreGemItem::UpdateItemInfo));
    }
    SetLook("t_3_1", "Use Gem");
    UpdateItemInfo(0, {});
}

void StaminaStoreGemItem::UpdateItemInfo(int /*key*/, const Halvern::EventParam& /*args*/) {
    const GameData* data = PlayerInfoMgr::data();
    // Without player data the texts set by the base class stay, so the button reads "Go".
    if (data == nullptr) return;
    const StaminaData& stamina = data->staminaData;
    if (Engine::Text* desc = m_TxtDesc.Get()) {
        desc->SetText(Engine::Format("Left: {0}/{1}", kPurchasesPerDay - stamina.staminaSupplyCount, kPurchasesPerDay));
    }
    if (Engine::Text* label = m_TxtBtn.Get()) label->SetText(Engine::Format("x{0}", stamina.GetSupplyGemNeed()));
}

void StaminaStoreGemItem::OnClickGo() {
    GameData* data = PlayerInfoMgr::data();
    if (data == nullptr) return;
    StaminaData& stamina = data->staminaData;
    // With three purchases a day, counts 0 to 2 pass and 3 is refused before gems are touched.
    if (stamina.staminaSupplyCount > kPurchasesPerDay - 1) {
        GameData::ShowMessage("No Chance Left");
        return;
    }
    if (!data->currencyData.Use(Enum_CurrencyType::Diamond, stamina.GetSupplyGemNeed(), true)) {
        GameData::ShowMessage("Gems Not Enough");
        return;
    }
    StaminaMgr::S().AddStamina(kStaminaPerPurchase, false, 0);
    // The count goes up after payment, so the price charged is the one for the count before this
    // purchase.
    stamina.AddSupplyCount();
    UpdateItemInfo(0, {});
}

}  // namespace Fenmark::Game
