/*
 * Sets the entry's icon and title on opening and, on a click, opens the turntable panel on top. It
 * does not close the stamina panel, and without a UI manager the click does nothing.
 */
#include "game/meta/StaminaStoreWheelItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/UIMgr.h"
#include "game/core/UIID.h"

namespace Fenmark::Game {

void StaminaStoreWheelItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<StaminaStoreWheelItem>().Base<StaminaStoreItemBase>();
}

void StaminaStoreWheelItem::OnOpen(const Halvern::EventParam& args) {
    StaminaStoreItemBase::OnOpen(args);
    SetLook("t_3_4", "Go Lucky Wheel");
}

void StaminaStoreWheelItem::OnClickGo() {
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) ui->OpenTopPanel(UIID::TurntablePanel);
}

}  // namespace Fenmark::Game
