#pragma once

#include "game/meta/StaminaStoreItemBase.h"

namespace Fenmark::Game {

// The store's "Ask Friend" entry: hidden when it is set up, so never seen. Main thread.
class StaminaStoreFriendItem : public StaminaStoreItemBase {
public:
    void OnInit(Halvern::AbstractPanel* panel) override;
    void OnOpen(const Halvern::EventParam& args) override;

    static void RegisterComponent(Engine::ComponentRegistry& registry);
};

}  // namespace Fenmark::Game
