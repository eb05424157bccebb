#pragma once

#include "game/meta/StaminaStoreItemBase.h"

namespace Fenmark::Game {

// The store's gem entry: 12 stamina for gems, three times a day at the stamina record's rising prices. Main thread.
class StaminaStoreGemItem : public StaminaStoreItemBase {
public:
    static constexpr int kStaminaPerPurchase = 12;
    static constexpr int kPurchasesPerDay = 3;

    void OnOpen(const Halvern::EventParam& args) override;
    void OnClickGo() override;
    void UpdateItemInfo(int key, const Halvern::EventParam& args);

    static void RegisterComponent(Engine::ComponentRegistry& registry);
};

}  // namespace Fenmark::Game
