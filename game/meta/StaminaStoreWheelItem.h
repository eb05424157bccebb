#pragma once

#include "game/meta/StaminaStoreItemBase.h"

namespace Fenmark::Game {

// The store's shortcut to the lucky wheel; the stamina panel stays open under it. Main thread.
class StaminaStoreWheelItem : public StaminaStoreItemBase {
public:
    void OnOpen(const Halvern::EventParam& args) override;
    void OnClickGo() override;

    static void RegisterComponent(Engine::ComponentRegistry& registry);
};

}  // namespace Fenmark::Game
