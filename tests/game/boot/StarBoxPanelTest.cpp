// The star box panel and the star reward panel in the booted game, over a three-box table:
// what each star total shows, opening a box, the end after the last box.
#include "tests/game/boot/MetaScreensFixture.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/RandomHelper.h"
#include "framework/ui/UIMgr.h"
#include "game/meta/GetRewardPanel.h"
#include "game/meta/StarBoxPanel.h"
#include "game/meta/StarRewardsPanel.h"
#include "game/tables/TDPropConfigTable.h"
#include "game/tables/TDStarBoxConfigTable.h"

#include <string>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

// The home screen with a prop table and three star boxes of its own. It records the float messages
// and two kinds of events, so a test can check what an opening grants and also what it reports,
// and in which order.
class StarBoxPanelTest : public MetaScreensFixture {
protected:
    void SetUp() override {
        MetaScreensFixture::SetUp();
        ParseTable<TDPropConfigTable>(ReadText(SaveTableFolder() + "/PropConfig.txt"));
        // The first three lines are the title, the column types and the column names; the rows
        // follow. Count is the star total a box needs: 5, 15 and 30. Reward is a list of id=amount
        // pairs split by "|", so the first and last boxes give two rewards and the second gives
        // one. The amounts of id 104 are the diamonds the cases below expect: 10, 20 and 30.
        ParseTable<TDStarBoxConfigTable>(
            "Star boxes\t\t\t\t\t\nint\tint\tstring\tstring\tstring\tstring\nID\tCount\tName\tReward\tDesc\tIcon\n"
            "1\t5\tFirst box\t104=10|106=2\td\ti\n2\t15\tSecond box\t104=20\td\ti\n3\t30\tLast box\t104=30|105=1\td\ti\n");
        Data().currencyData.diamond = 0;
        GameData::SetMessageSinkForTest([this](const std::string& text) { m_Messages.push_back(text); });
        // The same m_Sent object is registered here and unregistered in TearDown, for the same two
        // events.
        for (EventID id : {EventID::OnTaskTrigger, EventID::OnRefreshRedPoint}) Halvern::EventSystem::S().Register(id, m_Sent);
    }
    void TearDown() override {
        // Handlers and sink both point to this fixture, so they are taken away before the base
        // tear-down and before the fixture goes.
        for (EventID id : {EventID::OnTaskTrigger, EventID::OnRefreshRedPoint}) Halvern::EventSystem::S().UnRegister(id, m_Sent);
        GameData::SetMessageSinkForTest(nullptr);
        MetaScreensFixture::TearDown();
    }
    // Writes an event as its name followed by its arguments, split by spaces, for example
    // "OnTaskTrigger CheckGetDiamond 10", so that a whole sequence can be compared as plain texts.
    void OnSent(int key, const Halvern::EventParam& args) {
        std::string text = Engine::EnumName(static_cast<EventID>(key));
        for (const Engine::Value& v : args) text += " " + v.ToString();
        m_SentEvents.push_back(text);
    }
    // Returns null when the panel did not open or is of another class; callers check this before
    // they use it.
    template <class P>
    P* Open(UIID id) {
        Halvern::UIMgr::S()->OpenTopPanel(id);
        RunUntil([id] { return IsPanelOpen(id); }, 60);
        Settle();
        return dynamic_cast<P*>(FindPanel(id));
    }
    // Closes only what is open, with the reward popup before the panels below it, and then settles
    // so that the next case starts from the home screen.
    void CloseAll() {
        for (UIID id : {UIID::GetRewardPanel, UIID::StarBoxPanel, UIID::StarRewardsPanel}) {
            if (IsPanelOpen(id)) Halvern::UIMgr::S()->ClosePanelAsUIID(id);
        }
        Settle();
    }
    // A missing button reads as one that cannot be pressed.
    static bool CanOpen() {
        Engine::GameObject* go = Engine::GameObject::Find("StarBoxPanel/Box/Get");
        const Engine::Button* button = go ? go->GetComponent<Engine::Button>() : nullptr;
        return button != nullptr && button->IsInteractable();
    }

    std::vector<std::string> m_Messages;
    std::vector<std::string> m_SentEvents;
    Halvern::OnEvent m_Sent{this, &StarBoxPanelTest::OnSent};
};

TEST_F(StarBoxPanelTest, EachStarTotalShowsWhatTheNextBoxStillNeedsAndOpensOnlyWhenReached) {
    // Each case sets the box and the stars itself, so the cases do not depend on each other.
    struct Case {
        int boxId;
        int stars;
        const char* title;
        const char* tip;
        bool canOpen;
        int diamonds;  // granted by opening
        int rewards;   // cells shown and float messages
    };
    // The tip shows the box's Count less the stars: 15 - 12 gives "Need 3". In the fifth case 40
    // stars would also reach the third box, but one press opens only the second and moves the id
    // to 3.
    const Case cases[] = {
        {1, 0, "First box", "To Next Reward Need 5", false, 0, 2},
        {1, 4, "First box", "To Next Reward Need 1", false, 0, 2},
        {1, 5, "First box", "Now can get reward! ", true, 10, 2},     // exactly enough
        {2, 12, "Second box", "To Next Reward Need 3", false, 0, 1},
        {2, 40, "Second box", "Now can get reward! ", true, 20, 1},   // thresholds are totals
        {3, 30, "Last box", "Now can get reward! ", true, 30, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.boxId) + " with " + std::to_string(c.stars) + " stars");
        // Written before the panel opens, because it takes its title, tip and button state from
        // these values.
        Data().currentStarBoxID = c.boxId;
        Data().currentStarCount = c.stars;
        Data().currencyData.diamond = 0;
        m_Messages.clear();
        // Events are cleared as well, so the list holds just what this opening and its press send.
        m_SentEvents.clear();
        auto* panel = Open<StarBoxPanel>(UIID::StarBoxPanel);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(TextAt("StarBoxPanel/Box/Banner/Title"), c.title);
        EXPECT_EQ(TextAt("StarBoxPanel/Box/Tips"), c.tip);
        EXPECT_EQ(CanOpen(), c.canOpen);
        EXPECT_EQ(static_cast<int>(panel->items().size()), c.rewards);
        EXPECT_TRUE(Shown("StarBoxPanel/Box/CloseBox"));
        EXPECT_FALSE(Shown("StarBoxPanel/Box/OpenBox"));

        // The tap has to land in both kinds of case, even on a button that cannot be pressed;
        // whether it did anything is checked below.
        ASSERT_TRUE(Input().Tap("StarBoxPanel/Box/Get"));
        StepFrames(5);
        EXPECT_EQ(Data().currentStarCount, c.stars) << "opening spends no stars";
        if (!c.canOpen) {
            EXPECT_EQ(Data().currentStarBoxID, c.boxId);
            EXPECT_FALSE(IsPanelOpen(UIID::GetRewardPanel));
            // A refused press must leave no trace at all: the same box, no popup and no event.
            EXPECT_TRUE(m_SentEvents.empty());
            CloseAll();
            continue;
        }
        EXPECT_EQ(Data().currentStarBoxID, c.boxId + 1);
        EXPECT_EQ(Data().currencyData.diamond, c.diamonds);
        // One float message per reward, so a box with two rewards sends two.
        EXPECT_EQ(static_cast<int>(m_Messages.size()), c.rewards);
        EXPECT_TRUE(Shown("StarBoxPanel/Box/OpenBox"));
        EXPECT_FALSE(Shown("StarBoxPanel/Box/CloseBox"));
        EXPECT_FALSE(CanOpen());
        ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::GetRewardPanel); }, 60));
        auto* popup = dynamic_cast<GetRewardPanel*>(FindPanel(UIID::GetRewardPanel));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(static_cast<int>(popup->rewards().size()), c.rewards);
        // For the first box this reads "OnTaskTrigger CheckGetDiamond 10", then the red point
        // refresh, then "OnTaskTrigger CheckOpenStarBox 1". The comparison fixes both the order
        // and the number of events.
        const std::vector<std::string> sent = {"OnTaskTrigger CheckGetDiamond " + std::to_string(c.diamonds),
                                               "OnRefreshRedPoint", "OnTaskTrigger CheckOpenStarBox 1"};
        EXPECT_EQ(m_SentEvents, sent) << "the grant reports its diamonds, then the opening is reported";

        // A second press on the opened box opens nothing more.
        Engine::GameObject::Find("StarBoxPanel")->GetComponent<StarBoxPanel>()->OnClickGetReward();
        EXPECT_EQ(Data().currentStarBoxID, c.boxId + 1);
        CloseAll();
    }

    // After the last box the panel closes at once with its message.
    Data().currentStarBoxID = 4;
    m_Messages.clear();
    // Opened without the Open helper, which would wait for a panel that is expected to close
    // again. The 30 frames of 0.05 s give it 1.5 s to do so.
    Halvern::UIMgr::S()->OpenTopPanel(UIID::StarBoxPanel);
    StepFrames(30, 0.05f);
    EXPECT_FALSE(IsPanelOpen(UIID::StarBoxPanel));
    EXPECT_EQ(m_Messages, std::vector<std::string>{"You Get All Star Boxes!"});
}

TEST_F(StarBoxPanelTest, TheStarRewardPanelShowsARandomPictureAndAmountAndGrantsNothing) {
    std::vector<int> amounts;
    std::vector<std::string> pictures;
    // Fixed seeds make every run draw the same values. Twelve of them are enough for both pictures
    // to turn up, which the counts at the end require.
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Set before the panel opens, since the picture and the amount are drawn during the
        // opening.
        Halvern::RandomHelper::seed = seed;
        auto* panel = Open<StarRewardsPanel>(UIID::StarRewardsPanel);
        ASSERT_NE(panel, nullptr);
        EXPECT_GE(panel->num(), 5);
        EXPECT_LE(panel->num(), 10);
        EXPECT_EQ(TextAt("StarRewardsPanel/Box/Amount"), "×" + std::to_string(panel->num()));
        Engine::GameObject* picture = Engine::GameObject::Find("StarRewardsPanel/Box/Picture");
        const std::string sprite = SpriteOf(picture ? picture->GetComponent<Engine::Image>() : nullptr);
        // Type 1 has its own picture and any other type shows the second one.
        EXPECT_EQ(sprite, panel->type() == 1 ? "ui/MainGame_btn_Force" : "ui/MainGame_btn_any");
        amounts.push_back(panel->num());
        pictures.push_back(sprite);
        // The button only closes the panel. The diamonds and messages checked after the loop cover
        // all twelve presses.
        ASSERT_TRUE(Input().Tap("StarRewardsPanel/Box/Get"));
        StepFrames(30, 0.05f);
        EXPECT_FALSE(IsPanelOpen(UIID::StarRewardsPanel));
    }
    EXPECT_EQ(Data().currencyData.diamond, 0);
    EXPECT_TRUE(m_Messages.empty());
    EXPECT_NE(std::count(pictures.begin(), pictures.end(), "ui/MainGame_btn_any"), 0);
    EXPECT_NE(std::count(pictures.begin(), pictures.end(), "ui/MainGame_btn_Force"), 0);
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
