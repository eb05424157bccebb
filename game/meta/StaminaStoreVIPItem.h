#pragma once

#include "game/meta/StaminaStoreItemBase.h"

namespace Fenmark::Game {

// The store's "Buy VIP" entry, which answers that the system is not enabled. Main thread.
class StaminaStoreVIPItem : public StaminaStoreItemBase {
public:
    void OnOpen(const Halvern::EventParam& args) override;

    static void RegisterComponent(Engine::ComponentRegistry& registry);
};

}  // namespace Fenmark::Game
