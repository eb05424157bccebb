#pragma once

#include "framework/data/JsonFieldTable.h"

#include <string>
#include <vector>

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// A store-purchase adapter: readiness, support, product set-up and the purchase itself. The
// game's purchases go through its own purchase module; these adapters are never made by it.
// The nested records have the shape of the store's receipt-verification answer and of a store
// receipt (their members are the JSON keys). Plain object.
class PurchaseAdapter {
public:
    // One purchase inside a verified receipt.
    struct InAppItem {
        std::string quantity;
        std::string product_id;
        std::string transaction_id;
        std::string purchase_date;
        std::string purchase_date_ms;
        std::string is_trial_period;
        static const JsonFieldTable<InAppItem>& JsonFields();
    };
    // The receipt the verification answer describes.
    struct ReceiptData {
        std::string receipt_type;
        int adam_id = 0;
        int app_item_id = 0;
        std::string bundle_id;
        std::string application_version;
        int download_id = 0;
        int version_external_identifier = 0;
        std::string receipt_creation_date;
        std::string receipt_creation_date_ms;
        std::string request_date;
        std::string request_date_ms;
        std::vector<InAppItem> in_app;
        static const JsonFieldTable<ReceiptData>& JsonFields();
    };
    // The whole verification answer.
    struct ResponseBody_AppleReceipt {
        ReceiptData receipt;
        int status = 0;
        std::string environment;
        static const JsonFieldTable<ResponseBody_AppleReceipt>& JsonFields();
    };
    // A store receipt: the transaction and its payload text.
    struct StoreIapBody {
        std::string TransactionID;
        std::string Payload;
        static const JsonFieldTable<StoreIapBody>& JsonFields();
    };
    // The payload: the purchase JSON and its signature.
    struct StoreIapPayloads {
        std::string signature;
        std::string json;
        static const JsonFieldTable<StoreIapPayloads>& JsonFields();
    };

    virtual ~PurchaseAdapter() = default;

    [[nodiscard]] virtual bool IsPurchaseReady() const { return true; }
    [[nodiscard]] virtual bool IsSupportPurchase() const { return true; }
    virtual void InitPurchaseInfo(const std::string& /*keyJson*/) {}
    virtual void DoPurchase(const std::string& /*key*/) {}
};

// The Android store's adapter.
class PurchaseAdapterAndroid : public PurchaseAdapter {
public:
    [[nodiscard]] bool IsSupportPurchase() const override { return true; }
};

// The iOS store's adapter.
class PurchaseAdapterIOS : public PurchaseAdapter {
public:
    void InitPurchaseInfo(const std::string& /*keyJson*/) override {}
    void DoPurchase(const std::string& /*key*/) override {}
};

// The store's receipt-verification endpoints and whether the platform shows a restore button.
class PurchaseDefine {
public:
    static constexpr const char* IOS_SANDBOX_VERIFY_URL = "https://sandbox.itunes.apple.com/verifyReceipt";
    static constexpr const char* IOS_PRODUCT_VERIFY_URL = "https://buy.itunes.apple.com/verifyReceipt";

    PurchaseDefine() = delete;
    // True on the iPhone, macOS and tvOS players.
    [[nodiscard]] static bool NeedRestoreButton();
};

}  // namespace Halvern
