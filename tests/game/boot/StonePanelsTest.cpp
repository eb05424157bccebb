// The summon screen, its reveal and result panels, the help and the stone shop in the booted
// game, driven by injected taps on the headless clock.
#include "tests/game/boot/MetaScreensFixture.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "framework/core/RandomHelper.h"
#include "framework/core/ServiceHooks.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/ui/UIMgr.h"
#include "game/meta/StoneFriendPanel.h"
#include "game/meta/StoneNormalCtrller.h"
#include "game/meta/StoneRewadItem.h"
#include "game/meta/StoneShopItem.h"
#include "game/meta/StoneShopPanel.h"
#include "game/meta/StoneSummonFinishPanel.h"
#include "game/tables/TDDataDefineConfigTable.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/tables/TDPropConfigTable.h"
#include "game/tables/TDStoneShopConfigTable.h"
#include "tests/framework/data/TableTestSupport.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

using Entry = StoneNormalCtrller::SummonEntry;

// An ad that is ready and rewards at once when shown.
class RewardingAds : public Halvern::IAdHook {
public:
    bool IsAdReady(const std::string& /*adInterface*/) override { return true; }
    bool IsMixViewAdReady(const std::string& /*placementId*/) override { return true; }
    // The result is reported inside this call, before Show returns. A summon paid with an ad
    // therefore goes on within the same tap, with no wait for a later frame.
    void Show(Halvern::AdShowRequest request, const std::string& tag) override {
        shownTags.push_back(tag);
        request.onResult(Halvern::AdShowOutcome{true, true, false, {}});
    }
    std::vector<std::string> shownTags;
};

// Ten heroes, two per element (ids 1-5 then 6-10); hero 3 and 8 of three stars, the others of
// four or five.
const char* const kHeroTable =
    "Heroes\t\t\t\t\t\t\t\t\t\nint\tstring\tint\tstring\tint\tint\tint\tstring\tint\tint\n"
    "ID\tFriendName\tFriendType\tFriendModel\tHp\tAttack\tStarMax\tLvMax\tWeight\tChangeRes\n"
    "1\tNerea\t0\t4\t900\t90\t5\t10|20|30|40|50\t10\t5\n"
    "2\tBriar\t1\t4\t910\t91\t4\t10|20|30|40\t10\t5\n"
    "3\tLumen\t2\t5\t920\t92\t3\t10|20|30\t10\t3\n"
    "4\tUmbra\t3\t4\t930\t93\t4\t10|20|30|40\t10\t5\n"
    "5\tEmber\t4\t5\t940\t94\t5\t10|20|30|40|50\t10\t5\n"
    "6\tCoral\t0\t4\t950\t95\t4\t10|20|30|40\t10\t5\n"
    "7\tMoss\t1\t5\t960\t96\t5\t10|20|30|40|50\t10\t5\n"
    "8\tHalo\t2\t4\t970\t97\t3\t10|20|30\t10\t3\n"
    "9\tDusk\t3\t5\t980\t98\t4\t10|20|30|40\t10\t5\n"
    "10\tCinder\t4\t4\t990\t99\t5\t10|20|30|40|50\t10\t5\n";

// The home screen booted over the meta fixtures, then the summon's tables in place: ten
// heroes, the save tests' items, the summon prices, a stone shop with a gap in its ids and the
// help texts. The save owns only hero 1; float messages are recorded; an ad rewards at once.
class StonePanelsTest : public MetaScreensFixture {
protected:
    // The order matters: the base boots the game, the tables replace those it loaded, and only
    // then is the save reset, so that the save is prepared against the ten heroes.
    void SetUp() override {
        MetaScreensFixture::SetUp();
        ParseTable<TDFriendConfigTable>(kHeroTable);
        ParseTable<TDPropConfigTable>(ReadText(SaveFixtures() + "/PropConfig.txt"));
        std::string defines = ReadText(GameFixtureFolder() + "/config/DataDefineConfig.txt");
        // Without a line end the first added key would join the last row of the file and both
        // would be lost.
        if (!defines.ends_with('\n')) defines += '\n';
        // A ten summon costs nine times a single one: 270 against 30, and 810 against 90. The wait
        // after an ad is 600 s.
        defines += "Stone_Normal_Price_Ten\t270\nStone_Senior_Price_Ten\t810\nStone_Repeat_Freak_Count\t7\n"
                   "Stone_Normal_Price\t30\nStone_Senior_Price\t90\nStone_Ad_Recovery_Time\t600\n";
        ParseTable<TDDataDefineConfigTable>(defines);
        // The ids are 1, 2 and 4. PriceID 104 is paid in diamonds and 103 in coins, and props 105
        // and 109 are counted as keyNum and keySeniorNum, as the buying cases below show.
        ParseTable<TDStoneShopConfigTable>(
            "Stone shop\t\t\t\t\t\nint\tint\tint\tint\tint\tbool\nID\tPropID\tCount\tPriceID\tPrice\tIsGive\n"
            "1\t105\t1\t104\t30\tfalse\n2\t105\t10\t104\t270\ttrue\n4\t109\t1\t103\t2000\tfalse\n");
        ParseTable<Halvern::TDLanguageTable>(
            "Texts\t\nstring\tstring\nId\tValue\nstone_title_1\tSummon Stone\nstone_des_1\tCalls one hero.\n"
            "stone_title_2\tSenior Stone\nstone_des_2\tBetter odds.\n");
        Data().friendsDatas = FriendsSaveDatas();
        // Has to follow the fresh friend data, as it completes a save that was just loaded.
        Data().OnDataLoadFinish();
        Data().stoneFreeCount = 0;
        GameData::SetMessageSinkForTest([this](const std::string& text) { m_Messages.push_back(text); });
        // The hook is a member of this fixture and only its address is handed over, so TearDown
        // must set it back to null before the member is destroyed.
        Halvern::ServiceHooks::SetAds(&m_Ads);
        for (EventID id : {EventID::UpdateSeniorTimes, EventID::OnOpenStoneAgain, EventID::OnRefreshStones}) {
            // The handler is built anew here and again in TearDown. Both must name the same object
            // and method, or the one registered here would stay behind.
            Halvern::EventSystem::S().Register(id, Halvern::OnEvent(this, &StonePanelsTest::OnStoneEvent));
        }
    }
    // Undoes the handlers, the ad hook and the sink before the base shuts the game down, since all
    // of them lead into this fixture.
    void TearDown() override {
        for (EventID id : {EventID::UpdateSeniorTimes, EventID::OnOpenStoneAgain, EventID::OnRefreshStones}) {
            Halvern::EventSystem::S().UnRegister(id, Halvern::OnEvent(this, &StonePanelsTest::OnStoneEvent));
        }
        Halvern::ServiceHooks::SetAds(nullptr);
        GameData::SetMessageSinkForTest(nullptr);
        MetaScreensFixture::TearDown();
    }
    // Goes up from this source file to the folder of the save tests, beside the boot tests, and so
    // does not depend on the working directory.
    static std::string SaveFixtures() {
        return (std::filesystem::path(__FILE__).parent_path().parent_path() / "save" / "fixtures" / "config").string();
    }
    // Gives texts such as "OnOpenStoneAgain False 10": the event's name, then each argument after
    // a space.
    void OnStoneEvent(int key, const Halvern::EventParam& args) {
        std::string text = Engine::EnumName(static_cast<EventID>(key));
        for (const Engine::Value& v : args) text += " " + v.ToString();
        m_StoneEvents.push_back(text);
    }
    // Returns as soon as the panel is open, without settling. The tests that time an animation
    // rely on this, as they count from the moment it returns.
    template <class P>
    P* Open(UIID id, const Halvern::EventParam& args = {}) {
        Halvern::UIMgr::S()->OpenTopPanel(id, nullptr, args);
        RunUntil([id] { return IsPanelOpen(id); }, 60);
        return dynamic_cast<P*>(FindPanel(id));
    }
    // Packs the arguments in the order the panels take them: first the result, then the senior
    // flag. The result is held by a shared pointer, so it lives on after this function for as long
    // as an argument keeps it.
    static Halvern::EventParam ResultArgs(std::vector<Entry> entries, bool senior) {
        auto result = std::make_shared<StoneNormalCtrller::SummonResult>();
        result->entries = std::move(entries);
        return {Engine::Value(result), Engine::Value(senior)};
    }
    static Engine::GameObject* Node(const std::string& path) { return Engine::GameObject::Find(path); }
    static bool Shown(const std::string& path) {
        Engine::GameObject* go = Node(path);
        return go != nullptr && go->IsActiveInHierarchy();
    }
    static std::string TextAt(const std::string& path) {
        Engine::GameObject* go = Node(path);
        const Engine::Text* text = go ? go->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // With 0.02 s a frame, 50 frames make a second; the frame counts below follow from this.
    static constexpr float kFrame = 0.02f;

    RewardingAds m_Ads;
    std::vector<std::string> m_Messages;
    std::vector<std::string> m_StoneEvents;
};

TEST_F(StonePanelsTest, TheSummonScreenLeadsThroughATenSummonToItsResultCards) {
    Data().currencyData.diamond = 300;
    // Seeded before the summon, so the ten heroes drawn are the same in each run.
    Halvern::RandomHelper::seed = 2024;
    Open<Halvern::AbstractPanel>(UIID::StoneMainPanel);
    Settle();
    EXPECT_EQ(TextAt("StoneMainPanel/Box/Summon/Times/Count"), "0/10");
    EXPECT_EQ(TextAt("StoneMainPanel/Box/Summon/Ten/Price/Count"), "270");
    EXPECT_FALSE(Shown("StoneMainPanel/Box/Summon/Once/Stone")) << "no stone: the ad look";
    EXPECT_TRUE(Shown("StoneMainPanel/Box/Summon/Once/Ad"));

    ASSERT_TRUE(Input().Tap("StoneMainPanel/Box/Summon/Ten"));
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::StoneFriendPanel); }, 60));
    // 300 diamonds less the 270 for ten leaves 30, too few for another ten summon. The last part
    // of the test builds on this.
    EXPECT_EQ(Data().currencyData.diamond, 30);
    // The save starts with one hero, so the ten draws bring six new ones and the other four are
    // duplicates.
    EXPECT_EQ(Data().friendsDatas.GetUnlockFriendsNum(), 7) << "four elements, then unowned heroes up to 7, then the whole table";
    // 0.4 s, enough for the reveal to begin and the skip button to appear, but well before the
    // first hero is shown.
    StepFrames(20, kFrame);
    EXPECT_TRUE(Shown("StoneFriendPanel/Skip")) << "ten results can be skipped";
    ASSERT_TRUE(Input().Tap("StoneFriendPanel/Skip"));
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::StoneSummonFinishPanel); }, 60));
    EXPECT_FALSE(IsPanelOpen(UIID::StoneFriendPanel));
    EXPECT_TRUE(std::find(m_StoneEvents.begin(), m_StoneEvents.end(), "UpdateSeniorTimes") == m_StoneEvents.end())
        << "a skip sends no counter refresh";
    auto* result = dynamic_cast<StoneSummonFinishPanel*>(FindPanel(UIID::StoneSummonFinishPanel));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->items().size(), 10u);
    // 5.2 s. Ten cards need about 4 s before the panel may be closed, as the result card test
    // measures.
    StepFrames(260, kFrame);
    EXPECT_TRUE(result->canClose());
    // The price is wrapped in a colour tag that tells whether it can be paid; with 1000 diamonds
    // the result card test sees another colour on the same 270.
    EXPECT_EQ(TextAt("StoneSummonFinishPanel/Box/Again/Price/Count"), "<color=#f12424>270</color>") << "30 diamonds left";

    // Summon again with too few diamonds: the result closes, nothing more is drawn.
    ASSERT_TRUE(Input().Tap("StoneSummonFinishPanel/Box/Again"));
    StepFrames(10, kFrame);
    EXPECT_FALSE(IsPanelOpen(UIID::StoneSummonFinishPanel));
    EXPECT_FALSE(IsPanelOpen(UIID::StoneFriendPanel));
    // The counter refresh comes from closing the result and follows the request for another
    // summon. The request carries the senior flag and the number of draws.
    EXPECT_EQ(m_StoneEvents, (std::vector<std::string>{"OnOpenStoneAgain False 10", "UpdateSeniorTimes"}));
    EXPECT_EQ(Data().currencyData.diamond, 30);
}

TEST_F(StonePanelsTest, TheAdSummonDrawsOnceAndStartsItsWait) {
    Open<Halvern::AbstractPanel>(UIID::StoneMainPanel);
    Settle();
    ASSERT_TRUE(Input().Tap("StoneMainPanel/Box/Summon/Once"));
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::StoneFriendPanel); }, 60));
    EXPECT_EQ(m_Ads.shownTags, std::vector<std::string>{"StoneNormalCtrller"});
    // One hero at the start and one from the ad: a single new hero, not a duplicate.
    EXPECT_EQ(Data().friendsDatas.GetUnlockFriendsNum(), 2);
    // The wait is 600 s, and a second may tick away before it is read, so 599 is accepted too.
    EXPECT_GE(Data().GetStoneAdTime(), 599);
    EXPECT_LE(Data().GetStoneAdTime(), 600);
    Halvern::UIMgr::S()->ClosePanelAsUIID(UIID::StoneFriendPanel);
    // 1.2 s, so that the wait text of the summon screen has been refreshed after the reveal
    // closed.
    StepFrames(60, kFrame);
    EXPECT_TRUE(Shown("StoneMainPanel/Box/Summon/AdWait"));
    // Only the hour and minute are compared. A little under 600 s reads 00:09 and some seconds,
    // and those depend on how many frames have passed.
    EXPECT_NE(TextAt("StoneMainPanel/Box/Summon/AdWait").find("Free summon after <color=#C8361B>00:09:"), std::string::npos)
        << TextAt("StoneMainPanel/Box/Summon/AdWait");

    // While the wait runs a second touch shows the wait and draws nothing.
    ASSERT_TRUE(Input().Tap("StoneMainPanel/Box/Summon/Once"));
    StepFrames(5, kFrame);
    // Still one ad in the list, so the second touch did not even ask for an ad.
    EXPECT_EQ(m_Ads.shownTags.size(), 1u);
    ASSERT_FALSE(m_Messages.empty());
    // rfind with position 0 can match only at the start, so this checks how the message begins and
    // leaves the running time open.
    EXPECT_EQ(m_Messages.back().rfind("Free summon after", 0), 0u);
    EXPECT_EQ(Data().friendsDatas.GetUnlockFriendsNum(), 2);
}

TEST_F(StonePanelsTest, TheRevealShowsStarsThenTheHeroAndAcceptsNextOnlyWhenDone) {
    // Hero 3 is new and hero 1 is a duplicate: the second field of an entry marks one that is
    // already owned.
    auto* panel = Open<StoneFriendPanel>(UIID::StoneFriendPanel, ResultArgs({{3, false}, {1, true}}, false));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Shown("StoneFriendPanel/Skip")) << "fewer than ten results";
    // Times from the opening: the reveal starts 0.1 s in; the card at 2 s, the stars from 2.5 s.
    std::map<std::string, float> firstSeen;
    float t = 0.f;
    const std::vector<std::string> watched = {"Card/Bg", "Card/Stars/Star0", "Card/Stars/Star1", "Card/Stars/Star2",
                                              "Card/Stars/Star3", "Card/Model", "NextTips"};
    bool tappedEarly = false;
    // Six seconds in steps of 0.02 s, well past the last expected time of 4.67 s.
    while (t < 6.f) {
        Step(kFrame);
        t += kFrame;
        for (const std::string& part : watched) {
            // Keeps only the first time a part is seen, so parts that stay visible or are hidden
            // again do not change the entry.
            if (!firstSeen.contains(part) && Shown("StoneFriendPanel/" + part)) firstSeen[part] = t;
        }
        if (!tappedEarly && firstSeen.contains("Card/Model")) {
            // The model appears about half a second before the tip for going on, and in that gap a
            // press must change nothing.
            panel->OnClickNext();  // named but not yet ready: ignored
            tappedEarly = true;
            EXPECT_EQ(panel->showIndex(), 0);
        }
    }
    const std::pair<const char*, float> expected[] = {
        {"Card/Bg", 2.1f},          {"Card/Stars/Star0", 2.6f}, {"Card/Stars/Star1", 3.05f},
        {"Card/Stars/Star2", 3.58f}, {"Card/Model", 4.17f},      {"NextTips", 4.67f}};
    for (const auto& [part, at] : expected) {
        SCOPED_TRACE(part);
        ASSERT_TRUE(firstSeen.contains(part));
        // 0.12 s is six frames, which leaves room for the frames the opening took and for steps
        // that end on frame borders.
        EXPECT_NEAR(firstSeen[part], at, 0.12f);
    }
    // Hero 3 has a StarMax of 3, so Star0 to Star2 are shown and Star3 is not.
    EXPECT_FALSE(firstSeen.contains("Card/Stars/Star3")) << "three stars only";
    EXPECT_EQ(TextAt("StoneFriendPanel/Card/Name"), "Lumen");
    // The 92 is the hero's Attack from the table; the label puts a space before it.
    EXPECT_EQ(TextAt("StoneFriendPanel/Card/Atk/Value"), " 92");

    panel->OnClickNext();
    EXPECT_EQ(panel->showIndex(), 1);
    // The name is hidden again until the second hero's own reveal gets that far.
    EXPECT_EQ(TextAt("StoneFriendPanel/Card/Name"), "? ? ?");
    // Another six seconds let the second reveal run to its end before the next press, which would
    // be ignored earlier.
    StepFrames(300, kFrame);
    EXPECT_TRUE(panel->isShowOver());
    panel->OnClickNext();
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::StoneSummonFinishPanel); }, 60));
    // Going through all heroes sends the counter refresh once at the end, unlike a skip, which
    // sends none.
    EXPECT_EQ(m_StoneEvents, std::vector<std::string>{"UpdateSeniorTimes"});
}

TEST_F(StonePanelsTest, ResultCardsComeOutInTurnAndDuplicatesTurnIntoItems) {
    Data().currencyData.diamond = 1000;
    std::vector<Entry> ten;
    // Only hero 4 is a duplicate, so exactly one card, at index 3, is expected to change.
    for (int id = 1; id <= 10; ++id) ten.push_back({id, id == 4});
    auto* panel = Open<StoneSummonFinishPanel>(UIID::StoneSummonFinishPanel, ResultArgs(ten, false));
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->items().size(), 10u);
    // Rows of 2, 3, 3 and 2 cards.
    std::vector<int> rowSizes;
    const Engine::Transform* rows = Node("StoneSummonFinishPanel/Box/Rewards")->GetTransform();
    for (int r = 0; r < rows->GetChildCount(); ++r) {
        const Engine::Transform* row = rows->GetChild(r);
        // Counts the cards of active rows only; inactive ones would add sizes that the player does
        // not see.
        if (row->GetGameObject()->IsActiveSelf()) rowSizes.push_back(row->GetChildCount());
    }
    EXPECT_EQ(rowSizes, (std::vector<int>{2, 3, 3, 2}));
    EXPECT_FALSE(Shown("StoneSummonFinishPanel/Box/Close"));
    // The button is still hidden, so the handler is called directly to show that it refuses by
    // itself.
    panel->OnClickClose();
    EXPECT_TRUE(IsPanelOpen(UIID::StoneSummonFinishPanel)) << "closing is refused until the cards are out";

    std::vector<float> cardTimes(10, -1.f);
    float closeAt = -1.f, changeAt = -1.f;
    float t = 0.f;
    // The card is reached through the panel's own list and its transform, because it is still
    // inactive at this point.
    Engine::GameObject* duplicate = panel->items()[3].Get()->GetGameObject();
    Engine::GameObject* change = duplicate->GetTransform()->Find("Change")->GetGameObject();
    while (t < 5.f) {
        Step(kFrame);
        t += kFrame;
        for (std::size_t i = 0; i < 10; ++i) {
            // -1 means not seen yet, so only the first frame in which a card is active is kept.
            if (cardTimes[i] < 0 && panel->items()[i].Get()->GetGameObject()->IsActiveSelf()) cardTimes[i] = t;
        }
        if (closeAt < 0 && Shown("StoneSummonFinishPanel/Box/Close")) closeAt = t;
        if (changeAt < 0 && change->IsActiveSelf()) changeAt = t;
    }
    // One card every 0.3 s: the first at once, the tenth at 2.7 s. The tolerance of 0.06 s is
    // three frames.
    for (std::size_t i = 0; i < 10; ++i) EXPECT_NEAR(cardTimes[i], 0.3f * static_cast<float>(i), 0.06f) << i;
    EXPECT_NEAR(closeAt, 4.f, 0.06f);
    EXPECT_NEAR(changeAt, 3.75f, 0.06f);
    // Hero 4 has 5 in the ChangeRes column, which is the number of items its duplicate turns into.
    EXPECT_EQ(duplicate->GetTransform()->Find("Change/Count")->GetGameObject()->GetComponent<Engine::Text>()->GetText(),
              "x 5");
    EXPECT_FALSE(duplicate->GetTransform()->Find("Friend")->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(TextAt("StoneSummonFinishPanel/Box/Again/Price/Count"), "<color=#45ff4a>270</color>");

    panel->OnClickClose();
    StepFrames(5, kFrame);
    EXPECT_FALSE(IsPanelOpen(UIID::StoneSummonFinishPanel));
    EXPECT_EQ(m_StoneEvents, std::vector<std::string>{"UpdateSeniorTimes"});
}

TEST_F(StonePanelsTest, TheStoneShopListsEveryRowInOrderAndBuysAfterSpending) {
    auto* shop = Open<StoneShopPanel>(UIID::StoneShopPanel);
    ASSERT_NE(shop, nullptr);
    std::vector<std::string> offers;
    for (const auto& item : shop->items()) {
        const Engine::Transform* trs = item.Get()->GetGameObject()->GetTransform();
        // One text per offer with its row id, name, price and gift mark, so a single comparison
        // covers the content and the order of the whole list.
        offers.push_back(std::to_string(item.Get()->rowId()) + " " +
                         trs->Find("Name")->GetGameObject()->GetComponent<Engine::Text>()->GetText() + " " +
                         trs->Find("Price/Count")->GetGameObject()->GetComponent<Engine::Text>()->GetText() +
                         (trs->Find("Gift")->GetGameObject()->IsActiveSelf() ? " gift" : ""));
    }
    EXPECT_EQ(offers, (std::vector<std::string>{"1 +1 Aerolites 30", "2 +10 Aerolites 270 gift",
                                                "4 +1 Aerolites 2000"}))
        << "the gap after id 2 leaves no empty offer";

    // The offer is a position in the list and not a row id: 0 is row 1, 1 is row 2 and, because of
    // the gap, 2 is row 4.
    struct Case {
        const char* name;
        std::size_t offer;
        int diamonds, coins;
        int stones, seniorStones;
        const char* message;
    };
    const Case cases[] = {
        {"ten stones for 270 gems", 1, 300, 0, 10, 0, "Stone: +10"},
        {"too few gems", 0, 29, 0, 0, 0, "Gem are not enough!"},
        {"a senior stone for coins", 2, 0, 2500, 0, 1, "Senior stone: +1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All four amounts are set for each case, so no case sees what an earlier purchase left
        // behind.
        Data().currencyData.diamond = c.diamonds;
        Data().currencyData.coin = c.coins;
        Data().materialData.keyNum = 0;
        Data().materialData.keySeniorNum = 0;
        m_Messages.clear();
        // Calls the item directly; what counts here is the spending and the grant, not the tap.
        shop->items()[c.offer].Get()->Buy();
        EXPECT_EQ(Data().materialData.keyNum, c.stones);
        EXPECT_EQ(Data().materialData.keySeniorNum, c.seniorStones);
        ASSERT_FALSE(m_Messages.empty());
        EXPECT_EQ(m_Messages.back(), c.message);
    }
    // What the last case leaves of its 2500 coins after paying 2000.
    EXPECT_EQ(Data().currencyData.coin, 500);
}

TEST_F(StonePanelsTest, TheHelpShowsTheTwoStonesTexts) {
    Open<Halvern::AbstractPanel>(UIID::StoneTipsPanel);
    Settle();
    // The four texts are those put into the language table in SetUp, so each label must look up
    // its own key: a title and a description per stone.
    EXPECT_EQ(TextAt("StoneTipsPanel/Box/Title1"), "Summon Stone");
    EXPECT_EQ(TextAt("StoneTipsPanel/Box/Des1"), "Calls one hero.");
    EXPECT_EQ(TextAt("StoneTipsPanel/Box/Title2"), "Senior Stone");
    EXPECT_EQ(TextAt("StoneTipsPanel/Box/Des2"), "Better odds.");
    ASSERT_TRUE(Input().Tap("StoneTipsPanel/Box/Close"));
    StepFrames(10);
    EXPECT_FALSE(IsPanelOpen(UIID::StoneTipsPanel));
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
