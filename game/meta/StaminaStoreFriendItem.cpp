/*
 * Switches its own object off during init; opening still fills in the icon and title through the
 * base class, but does not switch the object back on.
 */
#include "game/meta/StaminaStoreFriendItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace Fenmark::Game {

void StaminaStoreFriendItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<StaminaStoreFriendItem>().Base<StaminaStoreItemBase>();
}

void StaminaStoreFriendItem::OnInit(Halvern::AbstractPanel* panel) {
    StaminaStoreItemBase::OnInit(panel);
    GetGameObject()->SetActive(false);
}

void StaminaStoreFriendItem::OnOpen(const Halvern::EventParam& args) {
    StaminaStoreItemBase::OnOpen(args);
    SetLook("t_3_2", "Ask Friend");
}

}  // namespace Fenmark::Game
