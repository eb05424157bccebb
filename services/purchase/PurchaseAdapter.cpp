/*
 * Gives each receipt record the table that ties its members to JSON keys, and decides by platform
 * name whether a restore button is needed. The records nest: the verification answer holds a
 * receipt, which holds a list of purchases, so a whole answer involves three of the tables. Each
 * table is built on the first call and shared by reference from then on.
 */
#include "services/purchase/PurchaseAdapter.h"

#include "engine/platform/Application.h"

namespace Halvern {

using PA = PurchaseAdapter;

const JsonFieldTable<PA::InAppItem>& PA::InAppItem::JsonFields() {
    // The member's name doubles as the JSON key, so renaming a member changes the format, and a
    // new member has to be listed here as well as in the struct.
    static const JsonFieldTable<InAppItem> table{
        HALVERN_JSON_FIELD(InAppItem, quantity),        HALVERN_JSON_FIELD(InAppItem, product_id),
        HALVERN_JSON_FIELD(InAppItem, transaction_id),  HALVERN_JSON_FIELD(InAppItem, purchase_date),
        HALVERN_JSON_FIELD(InAppItem, purchase_date_ms), HALVERN_JSON_FIELD(InAppItem, is_trial_period),
    };
    return table;
}

const JsonFieldTable<PA::ReceiptData>& PA::ReceiptData::JsonFields() {
    static const JsonFieldTable<ReceiptData> table{
        HALVERN_JSON_FIELD(ReceiptData, receipt_type),
        HALVERN_JSON_FIELD(ReceiptData, adam_id),
        HALVERN_JSON_FIELD(ReceiptData, app_item_id),
        HALVERN_JSON_FIELD(ReceiptData, bundle_id),
        HALVERN_JSON_FIELD(ReceiptData, application_version),
        HALVERN_JSON_FIELD(ReceiptData, download_id),
        HALVERN_JSON_FIELD(ReceiptData, version_external_identifier),
        HALVERN_JSON_FIELD(ReceiptData, receipt_creation_date),
        HALVERN_JSON_FIELD(ReceiptData, receipt_creation_date_ms),
        HALVERN_JSON_FIELD(ReceiptData, request_date),
        HALVERN_JSON_FIELD(ReceiptData, request_date_ms),
        HALVERN_JSON_FIELD(ReceiptData, in_app),
    };
    return table;
}

const JsonFieldTable<PA::ResponseBody_AppleReceipt>& PA::ResponseBody_AppleReceipt::JsonFields() {
    static const JsonFieldTable<ResponseBody_AppleReceipt> table{
        HALVERN_JSON_FIELD(ResponseBody_AppleReceipt, receipt),
        HALVERN_JSON_FIELD(ResponseBody_AppleReceipt, status),
        HALVERN_JSON_FIELD(ResponseBody_AppleReceipt, environment),
    };
    return table;
}

const JsonFieldTable<PA::StoreIapBody>& PA::StoreIapBody::JsonFields() {
    static const JsonFieldTable<StoreIapBody> table{
        HALVERN_JSON_FIELD(StoreIapBody, TransactionID),
        HALVERN_JSON_FIELD(StoreIapBody, Payload),
    };
    return table;
}

const JsonFieldTable<PA::StoreIapPayloads>& PA::StoreIapPayloads::JsonFields() {
    static const JsonFieldTable<StoreIapPayloads> table{
        HALVERN_JSON_FIELD(StoreIapPayloads, signature),
        HALVERN_JSON_FIELD(StoreIapPayloads, json),
    };
    return table;
}

bool PurchaseDefine::NeedRestoreButton() {
    // The comparison is exact and case-sensitive, so a name that is not listed, such as "Android",
    // gives false.
    const std::string platform = Engine::Application::GetPlatformName();
    return platform == "IPhonePlayer" || platform == "OSXPlayer" || platform == "tvOS";
}

}  // namespace Halvern
