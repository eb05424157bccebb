/*
 * Turns a purchase-success event into goods in the player's save. Init subscribes one module at a
 * time; OnPurchaseSuccess then unpacks the event, turns away a transaction already recorded, and
 * records a new one. GrantPurchase picks the currencies from the purchase id and GrantCurrency
 * adds the amounts from the reward table. The row's service, if it names one, runs last, when the
 * goods are already in the record.
 */
#include "game/save/PurchaseModule.h"

#include "engine/base/Format.h"
#include "engine/base/Value.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/SDKEventID.h"
#include "framework/data/StoreProduct.h"
#include "framework/data/TDPurchaseTable.h"
#include "game/core/Define.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDPurchaseRewardConfigTable.h"

#include <array>
#include <exception>
#include <memory>

namespace Fenmark::Game {
namespace {

// A service a purchase row may name in its service key.
struct PurchaseService {
    std::string_view name;
    void (*run)(const Halvern::TDPurchase& row);
};

// Every service a row may name. The game's packs name none; a key outside this list is
// refused, never looked up anywhere else.
constexpr std::array<PurchaseService, 0> kPurchaseServices{};

// Asks for the const form first and then the plain one, so the sender may pass either. An index
// past the arguments gives nullptr, which lets the caller decide whether the argument was
// required.
template <class T>
std::shared_ptr<const T> SharedArgument(const Halvern::EventParam& args, std::size_t index) {
    if (index >= args.size()) return nullptr;
    if (auto held = args[index].GetShared<const T>()) return held;
    return args[index].GetShared<T>();
}

}  // namespace

void PurchaseModule::Init() {
    // One module grants each purchase: the module a new game replaced (replaced singletons stay
    // alive) stops listening, or every purchase after the reset would be paid twice.
    static PurchaseModule* listening = nullptr;
    // Calling Init again on the same module also passes through here, so it drops its earlier
    // registration before adding the new one.
    if (listening) {
        Halvern::EventSystem::S().UnRegister(Halvern::SDKEventID::OnPurchaseSuccess,
                                             Halvern::OnEvent(listening, &PurchaseModule::OnPurchaseSuccess));
    }
    listening = this;
    Halvern::EventSystem::S().Register(Halvern::SDKEventID::OnPurchaseSuccess,
                                       Halvern::OnEvent(this, &PurchaseModule::OnPurchaseSuccess));
}

void PurchaseModule::OnPurchaseSuccess(int /*key*/, const Halvern::EventParam& args) {
    // The row is required, while the product may be missing. Both are held as shared pointers, so
    // they stay alive until the handler ends.
    const std::shared_ptr<const Halvern::TDPurchase> row = SharedArgument<Halvern::TDPurchase>(args, 0);
    CHECK_OR_RETURN_VOID(row != nullptr, "PurchaseModule: a purchase success without its purchase row");
    const std::shared_ptr<const Halvern::StoreProduct> product = SharedArgument<Halvern::StoreProduct>(args, 1);
    GameData* data = PlayerInfoMgr::data();
    CHECK_OR_RETURN_VOID(data != nullptr, "PurchaseModule: purchase {0} arrived before the save was loaded", row->id());
    if (product != nullptr && !product->transactionID.empty()) {
        if (data->IsPurchaseGranted(product->transactionID)) {
            Halvern::Log::w("PurchaseModule: transaction {0} of {1} was granted already", product->transactionID,
                            row->id());
            return;
        }
        // Recorded with the goods: one save writes both.
        data->MarkPurchaseGranted(product->transactionID);
    } else {
        Halvern::Log::w("PurchaseModule: purchase {0} came without a transaction id; it is granted unchecked", row->id());
    }
    GrantPurchase(*data, *row, product.get());
    ProcessPurchaseService(row.get());
}

void PurchaseModule::GrantPurchase(GameData& data, const Halvern::TDPurchase& row, const Halvern::StoreProduct* product) {
    // Judged from the number of payouts on the store product, not from anything in the save;
    // without a product the purchase counts as a later one.
    const bool isFirstPurchase = product != nullptr && product->payouts.size() == 1;
    const std::string_view purchaseId = row.id();
    // The id is matched by a case-sensitive piece of text anywhere in it. An id with neither piece
    // adds no currency, yet its service still runs.
    if (purchaseId.find("Gem_") != std::string_view::npos) {
        GrantCurrency(data, purchaseId, Define::PropDefine::ID_OF_DIAMOND, isFirstPurchase);
    }
    if (purchaseId.find("Coin_") != std::string_view::npos) {
        GrantCurrency(data, purchaseId, Define::PropDefine::ID_OF_COIN, isFirstPurchase);
    }
}

void PurchaseModule::GrantCurrency(GameData& data, std::string_view purchaseId, int currencyItemId,
                                   bool isFirstPurchase) {
    const TDPurchaseRewardConfig* reward = TDPurchaseRewardConfigTable::GetConfigByItemID(purchaseId);
    CHECK_OR_RETURN_VOID(reward != nullptr, "PurchaseModule: pack {0} has no reward row; nothing is granted",
                         purchaseId);
    // Say a pack gives 100 diamonds, 100 more at first purchase, and as extras 20 diamonds and 5
    // of another item. The first purchase adds 200 diamonds and no extras; a later one adds 120
    // diamonds and the 5 items.
    int amount = reward->dictReward().Get(currencyItemId);
    if (isFirstPurchase) {
        amount += reward->dictFirstReward().Get(currencyItemId);
    } else {
        for (const auto& [itemId, count] : reward->dictExtraReward()) {
            if (itemId == currencyItemId) {
                amount += count;
            } else {
                data.AddProp(itemId, count, true);
            }
        }
    }
    // Other items among the extras have been added by now, so stopping here withholds the currency
    // alone.
    CHECK_OR_RETURN_VOID(amount > 0, "PurchaseModule: pack {0} gives no item {1}; none is granted", purchaseId,
                         currencyItemId);
    data.AddProp(currencyItemId, amount, true);
}

void PurchaseModule::ProcessPurchaseService(const Halvern::TDPurchase* row) {
    // An empty key is the ordinary case of a pack without a service, so it is no error.
    if (row == nullptr || row->serviceKey().empty()) return;
    for (const PurchaseService& service : kPurchaseServices) {
        if (service.name != row->serviceKey()) continue;
        // The goods are already granted, so a service that throws a standard exception is logged
        // and does not undo them or reach the event's sender.
        try {
            service.run(*row);
        } catch (const std::exception& e) {
            Halvern::Log::e(e, Engine::Format("PurchaseModule: service {0} of {1} failed", row->serviceKey(), row->id()));
        }
        return;
    }
    // Reached only when no name matched, since a service that was found returns above even if it
    // failed. While the list is empty, every key that is not empty ends here.
    Halvern::Log::e("Invalid Purchase Service Name:{0}", row->serviceKey());
}

std::string PurchaseModule::GetPriceText(const Halvern::TDPurchase& row) {
    // The store's own localized text comes first; the table price is a fallback in hundredths, so
    // 499 is formatted as 4.99 after a dollar sign. A price of 0 without a localized text gives an
    // empty string.
    if (!row.localPriceString().empty()) return row.localPriceString();
    if (row.price() == 0) return {};
    return Engine::Format("${0}", static_cast<double>(row.price()) / 100.0);
}

}  // namespace Fenmark::Game
