// The shop's tabs, pages and pack texts in the booted game, before and after the store answers.
#include "tests/game/boot/MetaScreensFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/data/TDPurchaseTable.h"
#include "framework/ui/UIMgr.h"
#include "game/meta/ShopPanel.h"
#include "game/tables/TDPurchaseRewardConfigTable.h"
#include "tests/framework/data/TableTestSupport.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

// The home screen with the shipped shop packs and store products in place of the fixtures'.
class ShopPanelTest : public MetaScreensFixture {
protected:
    // The shipped tables are parsed after the base set-up, so they are the ones in place when a
    // test opens the shop; parsed earlier, the fixtures' tables could replace them.
    void SetUp() override {
        MetaScreensFixture::SetUp();
        ParseShipped<TDPurchaseRewardConfigTable>("PurchaseRewardConfig");
        ParseShipped<Halvern::TDPurchaseTable>("purchase");
        // The sink keeps a pointer to this fixture, so it has to be removed again before the
        // fixture is destroyed.
        GameData::SetMessageSinkForTest([this](const std::string& text) { m_Messages.push_back(text); });
    }
    void TearDown() override {
        // Removed before the base tear-down, so that a message sent while the game shuts down does
        // not reach m_Messages.
        GameData::SetMessageSinkForTest(nullptr);
        MetaScreensFixture::TearDown();
    }
    // Finds the table from the path of this source file, not from the working directory, so the
    // source tree must still be where it was compiled. The ASSERT leaves only this helper: a table
    // that fails to parse marks the test as failed, but SetUp goes on to its next line.
    template <class Table>
    static void ParseShipped(const std::string& name) {
        const std::filesystem::path file =
            std::filesystem::path(__FILE__).parent_path() / "../../../data/assets/config" / (name + ".txt");
        std::ifstream in(file);
        // A file that cannot be opened gives an empty text here and no error of its own; only the
        // parse below can report it.
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const Halvern::TableBytes bytes = Halvern::TableTesting::Bytes(text);
        ASSERT_TRUE(Table::Parse(&bytes)) << name;
    }
    // The result of RunUntil is dropped on purpose of the return value: a panel that is not there
    // comes back as null, which the callers check with ASSERT_NE. The three extra frames let the
    // opened panel lay out its content before it is read.
    ShopPanel* OpenShop(const Halvern::EventParam& args = {}) {
        Halvern::UIMgr::S()->OpenTopPanel(UIID::ShopPanel, nullptr, args);
        RunUntil([] { return IsPanelOpen(UIID::ShopPanel); }, 60);
        StepFrames(3);
        return dynamic_cast<ShopPanel*>(FindPanel(UIID::ShopPanel));
    }
    void CloseShop() {
        Halvern::UIMgr::S()->ClosePanelAsUIID(UIID::ShopPanel);
        StepFrames(3);
    }
    // Looks at the whole parent chain, so a node inside a hidden page is not shown even if its own
    // flag is on. A path without an object also reads as not shown.
    static bool Shown(const std::string& path) {
        Engine::GameObject* go = Engine::GameObject::Find("ShopPanel/Box/" + path);
        return go != nullptr && go->IsActiveInHierarchy();
    }
    // "<value> <price> [bonus...]" of each shown pack of a page, in list order.
    static std::vector<std::string> Packs(const std::string& page) {
        std::vector<std::string> packs;
        Engine::GameObject* list = Engine::GameObject::Find("ShopPanel/Box/" + page + "/List");
        // A list that is not found gives no packs, which is also the answer the test expects for a
        // hidden page. The loop below would not filter such a page, because it looks at each
        // pack's own flag and not at its parents.
        if (list == nullptr) return packs;
        const Engine::Transform* trs = list->GetTransform();
        for (int i = 0; i < trs->GetChildCount(); ++i) {
            const Engine::Transform* pack = trs->GetChild(i);
            // The list also holds the inactive pattern from which the packs are made; without this
            // check it would appear as one more pack.
            if (!pack->GetGameObject()->IsActiveSelf()) continue;
            const auto textOf = [](const Engine::Transform* at) {
                return at->GetGameObject()->GetComponent<Engine::Text>()->GetText();
            };
            // The price stands in brackets so that a missing one can still be seen: "60 []" before
            // the store answers, "5000 [$1.99]" after.
            std::string line = textOf(pack->Find("Value")) + " [" + textOf(pack->Find("Price/Text")) + "]";
            const Engine::Transform* bonuses = pack->Find("Bonuses");
            // Packs come in two layouts: one with a "Bonuses" node holding several bonuses, and
            // one with a single "Bonus" node. The second is read without a null check, so a pack
            // without "Bonuses" must have "Bonus".
            if (bonuses == nullptr) {
                if (pack->Find("Bonus")->GetGameObject()->IsActiveSelf()) line += " +" + textOf(pack->Find("Bonus/Value"));
            } else {
                for (int b = 0; b < bonuses->GetChildCount(); ++b) {
                    const Engine::Transform* bonus = bonuses->GetChild(b);
                    if (bonus->GetGameObject()->IsActiveSelf()) line += " +" + textOf(bonus->Find("Value"));
                }
            }
            packs.push_back(line);
        }
        return packs;
    }
    // Joins the names of all lit tabs in a fixed order. Comparing with "Coin" therefore also
    // proves that no other tab is lit, since two would read "GemCoin".
    static std::string LitTabs() {
        std::string lit;
        for (const char* tab : {"Gem", "Coin", "Vip", "More"}) {
            if (Shown(std::string("Tabs/") + tab + "/Active")) lit += tab;
        }
        return lit;
    }
    std::vector<std::string> m_Messages;
};

TEST_F(ShopPanelTest, TabsSwitchPagesAndPricesComeFromTheStore) {
    ShopPanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(LitTabs(), "Gem");
    EXPECT_TRUE(Shown("Gem"));
    EXPECT_FALSE(Shown("Coin"));
    EXPECT_TRUE(Shown("Title/GemTitle"));
    EXPECT_EQ(Packs("Gem"), (std::vector<std::string>{"60 [] +60", "330 [] +330", "700 [] +700"}))
        << "no price before the store answers";

    // The steps share one open shop and each starts where the last one ended. Vip and More expect
    // "Coin" to stay lit only because Coin was tapped before them, so the order of the rows
    // matters.
    struct Step {
        const char* tap;
        const char* lit;
        bool gemPage, coinPage;
        const char* message;
    };
    const Step steps[] = {
        {"Coin", "Coin", false, true, ""},
        {"Vip", "Coin", false, true, "System is not enabled! Please wait!"},
        {"More", "Coin", false, true, "System is not enabled! Please wait!"},
        {"Gem", "Gem", true, false, ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tap);
        // Cleared for each step, so a message found afterwards belongs to this tap.
        m_Messages.clear();
        ASSERT_TRUE(Input().Tap(std::string("ShopPanel/Box/Tabs/") + s.tap));
        StepFrames(2);
        EXPECT_EQ(LitTabs(), s.lit);
        EXPECT_EQ(Shown("Gem"), s.gemPage);
        EXPECT_EQ(Shown("Coin"), s.coinPage);
        // An empty list is compared as an empty text, because back() must not be called on an
        // empty vector.
        EXPECT_EQ(m_Messages.empty() ? std::string() : m_Messages.back(), s.message);
    }

    // A touch on a pack buys nothing.
    const int diamonds = Data().currencyData.diamond;
    // The last step went back to the Gem page, so its list can be found here.
    const Engine::Transform* list = Engine::GameObject::Find("ShopPanel/Box/Gem/List")->GetTransform();
    ASSERT_EQ(list->GetChildCount(), 4) << "the hidden pattern and three packs";
    // Child 0 is the pattern, so child 1 is the first real pack. Its click handler is called
    // directly, without going through the input.
    list->GetChild(1)->GetGameObject()->GetComponent<Engine::Button>()->onClick.Invoke();
    StepFrames(2);
    EXPECT_EQ(Data().currencyData.diamond, diamonds);
    CloseShop();

    // The store answers with its local prices: the next opening shows them.
    for (const auto& [id, price] : {std::pair{"gem_pack_1", "$0.99"}, {"gem_pack_2", "$4.99"}, {"gem_pack_3", "$9.99"},
                                    {"coin_pack_1", "$1.99"}, {"coin_pack_2", "$9.99"}}) {
        // The prices go straight into the rows of the purchase table while the shop is closed.
        // GetData is used unchecked, so these ids must exist in the shipped table.
        Halvern::TDPurchaseTable::GetData(id)->SetLocalPriceString(price);
    }
    // The tab can be given as the enum value, as here, or as its name, as in the last opening
    // below.
    ASSERT_NE(OpenShop({Engine::Value(Enum_ShopTitleTag::Coin)}), nullptr);
    EXPECT_EQ(LitTabs(), "Coin");
    EXPECT_EQ(Packs("Coin"), (std::vector<std::string>{"5000 [$1.99] +5000", "30000 [$9.99] +30000"}));
    EXPECT_EQ(Packs("Gem"), (std::vector<std::string>{})) << "the gem page is hidden";
    CloseShop();

    // Opened on the More tab by its name: its tab lit, no title, the pages as the template has them.
    ASSERT_NE(OpenShop({Engine::Value(std::string("More"))}), nullptr);
    // A tap on More was refused above, yet opening the shop with that tab does light it: the
    // refusal belongs to the tap, not to the tab.
    EXPECT_EQ(LitTabs(), "More");
    EXPECT_FALSE(Shown("Title/GemTitle"));
    EXPECT_FALSE(Shown("Title/CoinTitle"));
    EXPECT_TRUE(Shown("Gem"));
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
