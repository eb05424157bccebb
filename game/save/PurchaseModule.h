#pragma once

#include "framework/core/OnEvent.h"
#include "framework/core/TSingleton.h"

#include <string>
#include <string_view>

namespace Halvern {
class TDPurchase;
struct StoreProduct;
}  // namespace Halvern

namespace Fenmark::Game {

class GameData;

// Turns a purchase the store reports as successful into goods: gem packs give diamonds and
// coin packs coins, with the pack's first-purchase or extra rewards, once per store
// transaction; a pack may also name a purchase service. Started by the game manager before
// the gameplay. Main thread.
class PurchaseModule : public Halvern::TSingleton<PurchaseModule> {
public:
    // Listens for SDKEventID::OnPurchaseSuccess; only the module initialised last listens.
    void Init();
    // args: the purchase row (shared TDPurchase) and the store's product (shared
    // StoreProduct). A transaction already granted grants nothing; a pack without its
    // reward row logs an error and grants nothing.
    void OnPurchaseSuccess(int key, const Halvern::EventParam& args);
    // Grants the pack of the row to the record: a product with exactly one payout takes the
    // first-purchase reward, any other the extra reward.
    static void GrantPurchase(GameData& data, const Halvern::TDPurchase& row, const Halvern::StoreProduct* product);
    // Runs the service the row's service key names; a key no service has logs
    // "Invalid Purchase Service Name:" with the key. A failing service is logged.
    static void ProcessPurchaseService(const Halvern::TDPurchase* row);
    // The store's local price text; "" for a price of 0; else "$" and the price in units.
    [[nodiscard]] static std::string GetPriceText(const Halvern::TDPurchase& row);

private:
    // Gives the diamonds (or coins) of the pack with the selected bonus; other items of the
    // extra reward are given at once.
    static void GrantCurrency(GameData& data, std::string_view purchaseId, int currencyItemId, bool isFirstPurchase);
};

}  // namespace Fenmark::Game
