/*
 * Plays store purchases through the event system and checks what PurchaseModule grants for them.
 * Buy() sends OnPurchaseSuccess with a pack's table row and a product; the module's handler pays
 * the goods into the live GameData, where the tests read them right after the send. GameData also
 * remembers granted transaction ids, so a test that expects goods needs an id not used before in
 * that record. The price test calls GetPriceText on table rows and sends no event.
 */
#include "game/save/PurchaseModule.h"

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "framework/core/EventSystem.h"
#include "framework/core/SDKEventID.h"
#include "framework/data/StoreProduct.h"
#include "framework/data/TDPurchaseTable.h"
#include "tests/game/save/SaveFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Engine::LogKind;

// The shop packs of the fixtures: "Gem_100" gives 100 diamonds, 100 more on a first purchase
// and, as its extra reward, 50 diamonds and 2000 coins; "Coin_5000" names the service
// "GiveVip"; "Gem_Coin_Mix" names both currencies; "Gem_Missing" has no reward row;
// "Vip_Pass" names neither currency.
class PurchaseModuleTest : public SaveFixture {
protected:
    // Start() must come first, since both the zeroed currencies and the grants go to the record it
    // creates. ClearRecords() comes last so that nothing recorded during setup counts towards a
    // test.
    void SetUp() override {
        SaveFixture::SetUp();
        Start();
        Data().currencyData.coin = 0;
        Data().currencyData.diamond = 0;
        m_Module = &PurchaseModule::ResetInstance();
        m_Module->Init();
        ClearRecords();
    }
    void TearDown() override {
        // The event system is shared by all tests, so the handler is removed before the fixture is
        // taken down. The removal names m_Module, which therefore has to point at the module
        // currently registered.
        Halvern::EventSystem::S().UnRegister(Halvern::SDKEventID::OnPurchaseSuccess,
                                             Halvern::OnEvent(m_Module, &PurchaseModule::OnPurchaseSuccess));
        SaveFixture::TearDown();
    }

    // The store reports a bought product: its row and what the store paid out.
    static void Buy(const std::string& packId, const std::string& transaction, int payouts) {
        const Halvern::TDPurchase* row = Halvern::TDPurchaseTable::GetData(packId);
        // A failed ASSERT leaves only Buy(); the calling test goes on, and its own expectations
        // then fail as well.
        ASSERT_NE(row, nullptr) << packId;
        Halvern::StoreProduct product;
        product.transactionID = transaction;
        product.definitionId = row->androidKey();
        // Only the number of payouts is set, their contents stay default. In the cases below one
        // payout brings the first purchase bonus, while none or two bring the extra reward.
        product.payouts.resize(static_cast<std::size_t>(payouts));
        // The order of the arguments is fixed: the row first, then the product.
        Halvern::EventSystem::S().Send(Halvern::SDKEventID::OnPurchaseSuccess,
                                       Halvern::EventParam{Engine::Value::Box(*row), Engine::Value::Box(product)});
    }

    // Not owned: it points at the instance that ResetInstance() returned.
    PurchaseModule* m_Module = nullptr;
};

TEST_F(PurchaseModuleTest, PacksGiveTheirCurrencyWithTheFirstOrTheExtraReward) {
    struct Case {
        const char* name;
        const char* pack;
        int payouts;
        int diamonds;
        int coins;
        std::vector<std::string> messages;  // the float messages, in grant order
        const char* error = nullptr;
    };
    // For Gem_100 a first purchase merges 100 + 100 into one grant of 200 and so shows one
    // message. A repeat pays the 2000 coins of the extra reward first and then 100 + 50 diamonds
    // as one grant of 150. Messages are compared in order, so swapping the grants fails even when
    // the totals match.
    const Case cases[] = {
        {"a first purchase adds its bonus in one grant", "Gem_100", 1, 200, 0, {"Gem: +200"}},
        {"other items of the extra reward come first", "Gem_100", 2, 150, 2000, {"Coin: +2000", "Gem: +150"}},
        {"no payout counts as a repeat purchase", "Gem_100", 0, 150, 2000, {"Coin: +2000", "Gem: +150"}},
        {"a pack naming both gives diamonds, then coins", "Gem_Coin_Mix", 1, 20, 40, {"Gem: +20", "Coin: +40"}},
        {"a pack without its reward row grants nothing", "Gem_Missing", 1, 0, 0, {}, "has no reward row"},
        {"a pack naming no currency grants nothing", "Vip_Pass", 1, 0, 0, {}},
        {"the service still runs after the goods", "Coin_5000", 1, 0, 10000, {"Coin: +10000"},
         "Invalid Purchase Service Name:GiveVip"},
    };
    int transaction = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data().currencyData.coin = 0;
        Data().currencyData.diamond = 0;
        ClearRecords();
        // The number rises with each case because a reused id would be refused as already granted,
        // and the same pack appears in several cases.
        Buy(c.pack, "T" + std::to_string(++transaction), c.payouts);
        EXPECT_EQ(Data().currencyData.diamond, c.diamonds);
        EXPECT_EQ(Data().currencyData.coin, c.coins);
        EXPECT_EQ(m_Messages, c.messages);
        ExpectOnlyError(c.error);
    }
}

// The diamonds go 200, 200, 350: the repeat of GPA.1 adds nothing, and GPA.2 with two payouts adds
// 100 + 50 and also the 2000 coins checked at the end.
TEST_F(PurchaseModuleTest, ATransactionIsGrantedOnceEvenAcrossARestart) {
    Buy("Gem_100", "GPA.1", 1);
    EXPECT_EQ(Data().currencyData.diamond, 200);
    Buy("Gem_100", "GPA.1", 1);
    EXPECT_EQ(Data().currencyData.diamond, 200) << "a repeated success event grants nothing";
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "transaction GPA.1 of Gem_100 was granted already"));
    Buy("Gem_100", "GPA.2", 2);
    EXPECT_EQ(Data().currencyData.diamond, 350) << "a new transaction of the same pack";

    // The granted transactions are saved with the goods.
    ASSERT_TRUE(Save());
    // Rebuilds the save handler, so the record is read from the file just written. The module from
    // SetUp stays registered and receives the next event.
    Restart();
    ClearRecords();
    Buy("Gem_100", "GPA.2", 2);
    EXPECT_EQ(Data().currencyData.diamond, 350);
    EXPECT_EQ(Data().currencyData.coin, 2000);
    EXPECT_TRUE(m_Messages.empty());
}

TEST_F(PurchaseModuleTest, OnlyTheLatestTransactionsAreKept) {
    // Marks T0 up to T(kept + 4), five more than the list holds. The five oldest, T0 to T4, drop
    // out, which makes T5 the oldest id still known.
    for (int i = 0; i < GameData::kGrantedPurchasesKept + 5; ++i) Data().MarkPurchaseGranted("T" + std::to_string(i));
    EXPECT_EQ(Data().lstGrantedPurchases.size(), static_cast<std::size_t>(GameData::kGrantedPurchasesKept));
    EXPECT_FALSE(Data().IsPurchaseGranted("T4"));
    EXPECT_TRUE(Data().IsPurchaseGranted("T5"));
    EXPECT_TRUE(Data().IsPurchaseGranted("T" + std::to_string(GameData::kGrantedPurchasesKept + 4)));
}

TEST_F(PurchaseModuleTest, ABrokenSuccessEventGrantsNothing) {
    // An empty argument list has neither row nor product; the handler must report it instead of
    // reading past the end.
    Halvern::EventSystem::S().Send(Halvern::SDKEventID::OnPurchaseSuccess, Halvern::EventParam{});
    EXPECT_TRUE(Log().Contains(LogKind::kError, "without its purchase row"));
    // A product without a transaction id cannot be told apart from a repeat: it is granted
    // and the missing id is reported.
    ClearRecords();
    Buy("Gem_100", "", 1);
    EXPECT_EQ(Data().currencyData.diamond, 200);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "came without a transaction id"));
}

TEST_F(PurchaseModuleTest, AModuleReplacedByANewGameNoLongerGrants) {
    PurchaseModule& fresh = PurchaseModule::ResetInstance();
    fresh.Init();
    // TearDown() unregisters through this pointer, so it has to follow the replacement.
    m_Module = &fresh;
    Buy("Gem_100", "T-after-reset", 1);
    EXPECT_EQ(Data().currencyData.diamond, 200) << "the replaced module paid the pack as well";
}

TEST_F(PurchaseModuleTest, PriceTextsComeFromTheStoreOrTheRowsPrice) {
    const Halvern::TDPurchase* gem = Halvern::TDPurchaseTable::GetData("Gem_100");
    const Halvern::TDPurchase* mix = Halvern::TDPurchaseTable::GetData("Gem_Coin_Mix");
    const Halvern::TDPurchase* coin = Halvern::TDPurchaseTable::GetData("Coin_5000");
    ASSERT_TRUE(gem && mix && coin);
    EXPECT_EQ(PurchaseModule::GetPriceText(*gem), "$1.99");
    EXPECT_EQ(PurchaseModule::GetPriceText(*coin), "$1");
    EXPECT_EQ(PurchaseModule::GetPriceText(*mix), "") << "a free pack";
    // The store's text takes precedence over the row's own price while it is set. The row belongs
    // to the shared table, so the text is emptied again at the end.
    gem->SetLocalPriceString("1,99 €");
    EXPECT_EQ(PurchaseModule::GetPriceText(*gem), "1,99 €");
    gem->SetLocalPriceString("");
}

}  // namespace
}  // namespace Fenmark::Game::Testing
