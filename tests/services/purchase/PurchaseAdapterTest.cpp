/*
 * Exercises three purchase adapters through their common base pointer, the JSON records that carry
 * store receipts, and the platform check behind the restore button. The tests share no fixture.
 * The record test runs text through SerializeHelper both ways, reading answers into structs and
 * writing one struct back. The one global these tests change is the platform name, which the last
 * test saves first and puts back at its end.
 */
#include "services/purchase/PurchaseAdapter.h"

#include "engine/platform/Application.h"
#include "framework/data/SerializeHelper.h"

#include <gtest/gtest.h>

#include <memory>

namespace Halvern::Testing {
namespace {

TEST(PurchaseAdapterTest, EveryAdapterIsReadyAndSupportsPurchases) {
    // Base pointers let one loop put the same calls to the Android and iOS adapters on whatever
    // machine runs the test.
    std::unique_ptr<PurchaseAdapter> adapters[] = {std::make_unique<PurchaseAdapter>(),
                                                   std::make_unique<PurchaseAdapterAndroid>(),
                                                   std::make_unique<PurchaseAdapterIOS>()};
    for (const auto& adapter : adapters) {
        adapter->InitPurchaseInfo(R"({"coins":"p1"})");
        adapter->DoPurchase("coins");
        EXPECT_TRUE(adapter->IsPurchaseReady());
        EXPECT_TRUE(adapter->IsSupportPurchase());
    }
}

TEST(PurchaseAdapterTest, AVerificationAnswerReadsIntoTheReceiptRecords) {
    const char* answer = R"({"status":0,"environment":"Sandbox","receipt":{
        "receipt_type":"ProductionSandbox","adam_id":0,"app_item_id":12,"bundle_id":"com.fenmark.game",
        "application_version":"3","download_id":7,"version_external_identifier":9,
        "receipt_creation_date":"2026-03-02 10:00:00 Etc/GMT","receipt_creation_date_ms":"1772445600000",
        "request_date":"2026-03-02 10:00:01 Etc/GMT","request_date_ms":"1772445601000",
        "in_app":[{"quantity":"1","product_id":"coins_100","transaction_id":"1000","purchase_date":"d",
                   "purchase_date_ms":"5","is_trial_period":"false"}]}})";
    PurchaseAdapter::ResponseBody_AppleReceipt body;
    std::string error;
    ASSERT_TRUE(SerializeHelper::FromJsonText(answer, body, error)) << error;
    EXPECT_EQ(body.status, 0);
    EXPECT_EQ(body.environment, "Sandbox");
    EXPECT_EQ(body.receipt.app_item_id, 12);
    EXPECT_EQ(body.receipt.version_external_identifier, 9);
    // The millisecond time stays text, as the answer writes it; the record does not turn it into a
    // number.
    EXPECT_EQ(body.receipt.request_date_ms, "1772445601000");
    // Asserted before the index below, because in_app[0] of an empty vector is undefined
    // behaviour.
    ASSERT_EQ(body.receipt.in_app.size(), 1u);
    EXPECT_EQ(body.receipt.in_app[0].product_id, "coins_100");
    EXPECT_EQ(body.receipt.in_app[0].is_trial_period, "false");

    // A store receipt and its payload, written back under the same keys.
    PurchaseAdapter::StoreIapBody receipt;
    ASSERT_TRUE(SerializeHelper::FromJsonText(R"({"TransactionID":"T1","Payload":"{}"})", receipt, error)) << error;
    EXPECT_EQ(receipt.TransactionID, "T1");
    const PurchaseAdapter::StoreIapPayloads payloads{"sig", R"({"orderId":"o"})"};
    // The exact text pins the key order and the escaping: the payload is itself JSON carried as a
    // string, so its inner quotes need backslashes.
    EXPECT_EQ(SerializeHelper::ToJsonText(payloads), R"({"signature":"sig","json":"{\"orderId\":\"o\"}"})");

    PurchaseAdapter::ResponseBody_AppleReceipt wrong;
    // A word where a number belongs must fail the read, because 0 is also the status of the good
    // answer above.
    EXPECT_FALSE(SerializeHelper::FromJsonText(R"({"status":"zero"})", wrong, error));
}

TEST(PurchaseAdapterTest, OnlyApplePlayersNeedARestoreButton) {
    const struct {
        const char* platform;
        bool isNeeded;
    } cases[] = {{"IPhonePlayer", true}, {"OSXPlayer", true}, {"tvOS", true}, {"Android", false}, {"Linux", false}};
    // Held as a string copy so that it outlives the SetPlatformName calls. The checks in the loop
    // are EXPECT, which do not leave the test early, so the name is put back even after a failed
    // case.
    const std::string before = Engine::Application::GetPlatformName();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        Engine::Application::SetPlatformName(c.platform);
        EXPECT_EQ(PurchaseDefine::NeedRestoreButton(), c.isNeeded);
    }
    Engine::Application::SetPlatformName(before);
    // Compares the characters, not the two pointers.
    EXPECT_STRNE(PurchaseDefine::IOS_SANDBOX_VERIFY_URL, PurchaseDefine::IOS_PRODUCT_VERIFY_URL);
}

}  // namespace
}  // namespace Halvern::Testing
