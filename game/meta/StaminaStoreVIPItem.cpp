/*
 * Dresses the entry with its icon and title on opening; clicks fall through to the base class's
 * "not enabled" message.
 */
#include "game/meta/StaminaStoreVIPItem.h"

#include "engine/assets/ComponentRegistry.h"

namespace Fenmark::Game {

void StaminaStoreVIPItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<StaminaStoreVIPItem>().Base<StaminaStoreItemBase>();
}

void StaminaStoreVIPItem::OnOpen(const Halvern::EventParam& args) {
    StaminaStoreItemBase::OnOpen(args);
    SetLook("t_3_3", "Buy VIP");
}

}  // namespace Fenmark::Game
