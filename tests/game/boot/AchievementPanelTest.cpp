// The achievement list in the booted game over the save tests' fourteen achievement lines,
// driven by injected taps on the headless clock.
#include "tests/game/boot/MetaScreensFixture.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/UIMgr.h"
#include "game/core/Enum_TaskType.h"
#include "game/meta/AchievementPanel.h"
#include "game/meta/ViewAchieveItem.h"
#include "game/meta/ViewAchieveTaskItem.h"
#include "game/save/AchievementData.h"
#include "game/save/AchievementStageData.h"
#include "game/tables/TDAchievementConfigTable.h"
#include "game/tables/TDAchievementMainConfigTable.h"
#include "game/tables/TDAchievementStageConfigTable.h"
#include "game/tables/TDPropConfigTable.h"
#include "game/tables/TDTaskConfigTable.h"
#include "tests/framework/data/TableTestSupport.h"

#include <fstream>
#include <functional>
#include <ostream>
#include <iterator>
#include <string>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

constexpr const char* kList = "AchievementPanel/Content/List/Viewport/Content";

// Lines 1-3 count monster kills (goals 10, 40, 90, 160, 250; reward 5, 10 ... of item 104),
// lines 4-14 other kinds; line 2's description is longer than its box.
class AchievementPanelTest : public MetaScreensFixture {
protected:
    // Order matters here. The tables are parsed first, then the achievement records are replaced
    // with empty ones, then BeforeLoad may add lines, which an earlier call would lose, and
    // OnDataLoadFinish runs last over tables and records together. LineTable, Texts and BeforeLoad
    // are virtual, and because SetUp is not a constructor, a derived fixture's versions are the
    // ones called.
    void SetUp() override {
        MetaScreensFixture::SetUp();
        const std::string saveTables = SaveFixtures();
        ParseTable<TDPropConfigTable>(ReadText(saveTables + "/PropConfig.txt"));
        ParseTable<TDAchievementConfigTable>(LineTable());
        ParseTable<TDAchievementMainConfigTable>(ReadText(saveTables + "/AchievementMainConfig.txt"));
        ParseTable<TDAchievementStageConfigTable>(ReadText(saveTables + "/AchievementStageConfig.txt"));
        ParseTable<Halvern::TDLanguageTable>(Texts());
        Data().achieveDatas = AchievementDatas();
        Data().achieveStageDatas = AchievementStageDatas();
        BeforeLoad();
        Data().OnDataLoadFinish();
    }
    // The achievement rows, the language texts, and what the save holds before it loads.
    virtual std::string LineTable() const { return ReadText(SaveFixtures() + "/AchievementConfig.txt"); }
    virtual std::string Texts() const {
        return "Texts\t\nstring\tstring\nId\tValue\nach_1_d\tDefeat {1} monsters.\n"
               "ach_2_d\tDefeat {1} monsters of the deep dark forest before the moon rises again.\n";
    }
    virtual void BeforeLoad() {}
    // Climbs from this source file to tests/game and down into save/fixtures/config, so the path
    // depends on where the file lies.
    static std::string SaveFixtures() {
        return (std::filesystem::path(__FILE__).parent_path().parent_path() / "save" / "fixtures" / "config").string();
    }
    // Opens the page and waits until it counts as open. The wait's result is dropped; the
    // dynamic_cast gives null for a null panel or one of another type, so a test that uses the
    // pointer asserts on it first.
    AchievementPanel* OpenList() {
        Halvern::UIMgr::S()->OpenTopPanel(UIID::AchievementPanel);
        RunUntil([] { return IsPanelOpen(UIID::AchievementPanel); }, 60);
        return dynamic_cast<AchievementPanel*>(FindPanel(UIID::AchievementPanel));
    }
    // The count is added to what was reported before, not taken as a total: Kills(12) and then
    // Kills(300) leave a line at 312.
    static void Kills(int count) {
        Halvern::EventSystem::S().Send(EventID::OnTaskTrigger,
                                       {Engine::Value(Enum_TaskType::CheckHitMonster), Engine::Value(count)});
    }
    // Reads the line ids in child order under the list and skips children without a
    // ViewAchieveItem. The size check against panel.items() catches a line left over or missing in
    // the hierarchy. The page must be open, since the list root has to be found.
    static std::vector<int> ShownOrder(const AchievementPanel& panel) {
        std::vector<int> ids;
        Engine::Transform* root = Engine::GameObject::Find(kList)->GetTransform();
        for (int i = 0; i < root->GetChildCount(); ++i) {
            if (auto* item = root->GetChild(i)->GetGameObject()->GetComponent<ViewAchieveItem>()) {
                ids.push_back(item->achivId());
            }
        }
        EXPECT_EQ(ids.size(), panel.items().size());
        return ids;
    }
    // Hides the fixture's TextAt of the same name. A missing object or one without a Text gives a
    // marker string, so a comparison fails with a readable value instead of a null access.
    static std::string TextAt(const std::string& path) {
        Engine::GameObject* go = Engine::GameObject::Find(path);
        const Engine::Text* text = go ? go->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // A path that finds nothing and an object hidden by itself or by a parent both give false.
    static bool Shown(const std::string& path) {
        Engine::GameObject* go = Engine::GameObject::Find(path);
        return go != nullptr && go->IsActiveInHierarchy();
    }
    static std::string Item(int id) { return std::string(kList) + "/achivItem_" + std::to_string(id); }
    static int Held(int propId) { return Data().GetPropNum(propId); }
    // Goes through Part rather than Find because a hidden object's image is read too: a finished
    // line's Get button is hidden, and its sprite is still compared.
    static const Engine::Image* ImageAt(const std::string& path) {
        Engine::GameObject* go = Part(path);
        return go ? go->GetComponent<Engine::Image>() : nullptr;
    }
    static ViewAchieveItem* ItemView(int id) {
        Engine::GameObject* go = Engine::GameObject::Find(Item(id));
        return go ? go->GetComponent<ViewAchieveItem>() : nullptr;
    }
    // For steps that expect a button to tap. ASSERT_TRUE leaves only this function, so the calling
    // test runs on after a missed tap. The three frames let the page re-sort and redraw before the
    // next tap or check.
    void Claim(int id) {
        ASSERT_TRUE(Input().Tap(Item(id) + "/Get"));
        StepFrames(3);
    }
};

TEST_F(AchievementPanelTest, TheListPutsClaimableLinesFirstAndAClaimMovesTheLineOn) {
    Kills(12);
    AchievementPanel* panel = OpenList();
    ASSERT_NE(panel, nullptr);
    Settle();
    EXPECT_EQ(ShownOrder(*panel), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    // 14 lines of 5 levels make 70; the first number stays 0 though three lines wait for a claim.
    EXPECT_EQ(TextAt("AchievementPanel/Content/Header/Unlock"), "completed:0/70");
    EXPECT_EQ(TextAt("AchievementPanel/Content/Header/Tab/RedDot/Num"), "3");
    EXPECT_TRUE(Shown(Item(1) + "/Get/RedDot"));
    EXPECT_FALSE(Shown(Item(4) + "/Get/RedDot"));
    EXPECT_EQ(TextAt(Item(1) + "/Bar/Num"), "12/10");
    EXPECT_EQ(TextAt(Item(1) + "/Desc/Text"), "Defeat 10 monsters.");
    EXPECT_EQ(TextAt(Item(1) + "/Rewards/Reward0/Num"), "x5");
    EXPECT_FALSE(Shown(Item(1) + "/Rewards/Reward1")) << "one reward: the second cell hides";

    // The booted save may already hold item 104, so the reward is checked as a difference.
    const int before = Held(104);
    ASSERT_TRUE(Input().Tap(Item(1) + "/Get"));
    StepFrames(5);
    EXPECT_EQ(Held(104), before + 5) << "the level's reward items";
    EXPECT_EQ(Data().achieveDatas.GetAchieveRecorder(1)->lv, 2);
    EXPECT_EQ(ShownOrder(*panel), (std::vector<int>{2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}))
        << "the claimed line goes behind the claimable ones";
    EXPECT_EQ(TextAt("AchievementPanel/Content/Header/Unlock"), "completed:1/70");
    EXPECT_EQ(TextAt("AchievementPanel/Content/Header/Tab/RedDot/Num"), "2");
    EXPECT_EQ(TextAt(Item(1) + "/Bar/Num"), "12/40");
    EXPECT_EQ(TextAt(Item(1) + "/Rewards/Reward0/Num"), "x10") << "the next level's rewards";

    // 12 of 40 is short of level 2's goal, so this tap must change neither the items nor the
    // level.
    ASSERT_TRUE(Input().Tap(Item(1) + "/Get"));
    StepFrames(5);
    EXPECT_EQ(Held(104), before + 5) << "a counting level pays nothing";
    EXPECT_EQ(Data().achieveDatas.GetAchieveRecorder(1)->lv, 2);

    Kills(300);
    StepFrames(2);
    EXPECT_EQ(TextAt(Item(1) + "/Bar/Num"), "312/40") << "the bar follows the reports while the page is open";
    // 312 covers the goals 40, 90, 160 and 250 that are left, so four claims in a row finish the
    // line without another report.
    for (int claim = 0; claim < 4; ++claim) {
        ASSERT_TRUE(Input().Tap(Item(1) + "/Get"));
        StepFrames(3);
    }
    EXPECT_TRUE(Data().achieveDatas.GetAchieveRecorder(1)->CheckIsFinishAll());
    EXPECT_FALSE(Shown(Item(1) + "/Get"));
    EXPECT_TRUE(Shown(Item(1) + "/Done"));
    EXPECT_EQ(ShownOrder(*panel).back(), 1) << "a finished line sorts last";
    EXPECT_EQ(TextAt("AchievementPanel/Content/Header/Unlock"), "completed:4/70") << "the last level counts as not reached";
}

TEST_F(AchievementPanelTest, ALongDescriptionIsCutAndHeldShowsItWhole) {
    AchievementPanel* panel = OpenList();
    ASSERT_NE(panel, nullptr);
    Settle();
    const std::string shown = TextAt(Item(2) + "/Desc/Text");
    ASSERT_TRUE(shown.ends_with("...")) << shown;
    EXPECT_FALSE(Shown("AchievementPanel/Content/Tip"));
    Engine::GameObject* desc = Engine::GameObject::Find(Item(2) + "/Desc");
    ASSERT_NE(desc, nullptr);
    Engine::Vector2 at;
    ASSERT_TRUE(Engine::HeadlessInput::TryGetScreenCentre(Item(2) + "/Desc", at));
    // Press without Release is a hold: 40 frames of 0.02 s are 0.8 s, and the tip is up by then.
    // It has to be read before the release, since lifting the finger takes it away.
    Input().Press(at);
    StepFrames(40, 0.02f);
    EXPECT_TRUE(Shown("AchievementPanel/Content/Tip"));
    EXPECT_EQ(TextAt("AchievementPanel/Content/Tip/Text"),
              "Defeat 10 monsters of the deep dark forest before the moon rises again.");
    Input().Release(at);
    StepFrames(3);
    EXPECT_FALSE(Shown("AchievementPanel/Content/Tip")) << "the tip goes when the finger lifts";

    ASSERT_TRUE(Engine::HeadlessInput::TryGetScreenCentre(Item(1) + "/Desc", at));
    Input().Press(at);
    StepFrames(40, 0.02f);
    EXPECT_FALSE(Shown("AchievementPanel/Content/Tip")) << "a description that fits has no tip";
    Input().Release(at);
    StepFrames(3);
}

TEST_F(AchievementPanelTest, AnUnfinishedClaimFloatsItsMessageAndTheTaskButtonLeaves) {
    OpenList();
    Settle();
    ASSERT_TRUE(Input().Tap(Item(4) + "/Get"));
    StepFrames(5);
    EXPECT_EQ(Data().achieveDatas.GetAchieveRecorder(4)->lv, 1);
    EXPECT_TRUE(FloatMessageShows("Achievement didn't complete!"));

    ASSERT_TRUE(Input().Tap("AchievementPanel/Content/Header/Task"));
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::TaskPanel); }, 60));
    StepFrames(5);
    EXPECT_FALSE(IsPanelOpen(UIID::AchievementPanel)) << "the two pages swap";
}

TEST_F(AchievementPanelTest, EachStateOfALineShowsItsSpritesButtonAndBar) {
    // Line 1 (goals 10, 40, 90, 160, 250) after the kills and claims of each step, in order.
    struct Case {
        const char* name;
        int kills;
        int claims;
        const char* background;
        const char* buttonBackground;
        bool button;
        bool finishedMark;
        bool redDot;
        float fill;
    };
    // One page and one save run through all rows. 0 kills give 0/10; 12 give 12/10, held at 1; the
    // claim then turns 12 into 12/40 = 0.3; 300 more make 312, and four claims take levels 2 to 5
    // at 40, 90, 160 and 250. A row moved or left out changes the numbers of the ones after it.
    const Case cases[] = {
        {"counting", 0, 0, "ui/Task_bg_1", "ui/common_btn2", true, false, false, 0.f},
        {"claimable", 12, 0, "ui/Task_bg_2", "ui/common_btn1", true, false, true, 1.f},
        {"counting the next level (12/40)", 0, 1, "ui/Task_bg_1", "ui/common_btn2", true, false, false, 0.3f},
        // The button keeps the claimable sprite it had before the last claim.
        {"finished: the mark and a full bar (312/250)", 300, 4, "ui/Task_bg_0", "ui/common_btn1", false, true, false, 1.f},
    };
    ASSERT_NE(OpenList(), nullptr);
    Settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.kills > 0) Kills(c.kills);
        StepFrames(2);
        for (int i = 0; i < c.claims; ++i) Claim(1);
        EXPECT_EQ(SpriteOf(ImageAt(Item(1))), c.background);
        EXPECT_EQ(SpriteOf(ImageAt(Item(1) + "/Get")), c.buttonBackground);
        EXPECT_EQ(Shown(Item(1) + "/Get"), c.button);
        EXPECT_EQ(Shown(Item(1) + "/Done"), c.finishedMark);
        EXPECT_EQ(Shown(Item(1) + "/Get/RedDot"), c.redDot);
        EXPECT_TRUE(Shown(Item(1) + "/Rewards")) << "a finished line keeps its last rewards";
        const Engine::Image* fill = ImageAt(Item(1) + "/Bar/Fill");
        ASSERT_NE(fill, nullptr);
        EXPECT_NEAR(fill->GetFillAmount(), c.fill, 1e-4f);
    }
    EXPECT_TRUE(Data().achieveDatas.GetAchieveRecorder(1)->CheckIsFinishAll());
}

TEST_F(AchievementPanelTest, AClaimThatReachesTheNextLevelKeepsTheLineClaimableAndFirst) {
    // 100 kills: lines 1-3 are claimable; line 1's levels 2 (40) and 3 (90) are reached too.
    struct Case {
        const char* name;
        int lvAfter;
        const char* bar;
        bool claimable;
        const char* dot;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"level 2 already reached", 2, "100/40", true, "3", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"level 3 already reached", 3, "100/90", true, "3", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"level 4 counts: behind the claimable ones", 4, "100/160", false, "2",
         {2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    };
    Kills(100);
    AchievementPanel* panel = OpenList();
    ASSERT_NE(panel, nullptr);
    Settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Claim(1);
        EXPECT_EQ(Data().achieveDatas.GetAchieveRecorder(1)->lv, c.lvAfter);
        EXPECT_EQ(TextAt(Item(1) + "/Bar/Num"), c.bar);
        // GetStatus gives 0 for a claimable line and 1 for a counting one.
        EXPECT_EQ(ItemView(1)->GetStatus(), c.claimable ? 0 : 1);
        EXPECT_EQ(Shown(Item(1) + "/Get/RedDot"), c.claimable);
        EXPECT_EQ(TextAt("AchievementPanel/Content/Header/Tab/RedDot/Num"), c.dot);
        EXPECT_EQ(ShownOrder(*panel), c.order);
    }
}

// Eight one-level lines of main type 1: the Specific kinds with their target in Param, the
// all-heroes line, a Specific line of another kind and a plain one. The booted tables hold
// dungeon 21 "Crystal Spire", heroes 1 "Nerea" and 2 "Ember" and building 2 "Coin pond".
class AchievementDescriptionTest : public AchievementPanelTest {
protected:
    std::string LineTable() const override {
        return "Achievements\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
               "int\tint\tint\tint\tstring\tstring\tint\tint\tstring\tint\tstring\tstring\tstring\tint\tint\tstring\n"
               "Id\tSubId\tType\tLv\tHandler\tSubType\tParam\tQuestGoal\tReward\tAchivExp\tIcon\tTitle\tDes\tOpen\tOrder\tServerId\n"
               "1\t1\t1\t1\tCheckHitSpecificTypeMonster\tSpecific\t4\t10\t104=5\t10\tach_icon\tt\td_elem\t1\t1\ts1\n"
               "2\t2\t1\t1\tCheckCompleteFB\tSpecific\t21\t3\t104=5\t10\tach_icon\tt\td_fb\t1\t2\ts2\n"
               "3\t3\t1\t1\tCheckFriendsUpgrade\tSpecific\t2\t20\t104=5\t10\tach_icon\tt\td_hero\t1\t3\ts3\n"
               "4\t4\t1\t1\tCheckFriendsMaxLv\tSpecific\t1\t30\t104=5\t10\tach_icon\tt\td_hero\t1\t4\ts4\n"
               "5\t5\t1\t1\tCheckUpgradeBuilding\tSpecific\t2\t5\t104=5\t10\tach_icon\tt\td_build\t1\t5\ts5\n"
               "6\t6\t1\t1\tCheckAllFriendsMaxLv\tNone\t0\t3\t104=5\t10\tach_icon\tt\td_all\t1\t6\ts6\n"
               "7\t7\t1\t1\tCheckUseSkill\tSpecific\t7\t10\t104=5\t10\tach_icon\tt\td_other\t1\t7\ts7\n"
               "8\t8\t1\t1\tCheckHitMonster\tNone\t0\t10\t104=5\t10\tach_icon\tt\td_plain\t1\t8\ts8\n";
    }
    std::string Texts() const override {
        return "Texts\t\nstring\tstring\nId\tValue\n"
               "d_elem\tDefeat {1} {2} monsters{0}.\nd_fb\tClear {2} {1} times, {0} so far.\n"
               "d_hero\tRaise {2} to level {1}{0}.\nd_build\tUpgrade {2} to level {1}{0}.\n"
               "d_all\tBring {0} heroes to their top level.\nd_other\tUse skill {2} {1} times, {0} so far.\n"
               "d_plain\tDefeat {1} monsters, {0} so far.\n";
    }
};

TEST_F(AchievementDescriptionTest, SpecificLinesNameTheirTargetOnBothPages) {
    struct Case {
        int line;
        const char* text;
    };
    const Case cases[] = {
        {1, "Defeat 10 Fire monsters."},                 // the element of Param 4, no progress
        {2, "Clear Crystal Spire 3 times, 1 so far."},   // the dungeon row's title, with progress
        {3, "Raise Ember to level 20."},                 // the hero's name
        {4, "Raise Nerea to level 30."},
        {5, "Upgrade Coin pond to level 5."},            // the building's name
        {6, "Bring 3 heroes to their top level."},       // the goal alone
        {7, "Use skill 7 10 times, 1 so far."},          // another kind: Param as written
        {8, "Defeat 10 monsters, 1 so far."},
    };
    for (const Case& c : cases) {
        if (c.line == 2 || c.line >= 7) {
            Data().achieveDatas.GetAchieveRecorder(c.line)->current = 1;
            Data().achieveStageDatas.GetAchieveRecorder(1)->GetAchieveRecorder(c.line)->current = 1;
        }
    }
    ASSERT_NE(OpenList(), nullptr);
    Settle();
    for (const Case& c : cases) {
        SCOPED_TRACE("list line " + std::to_string(c.line));
        ViewAchieveItem* item = ItemView(c.line);
        ASSERT_NE(item, nullptr);
        // The whole text rather than the drawn one, which may be cut to fit its box.
        EXPECT_EQ(item->fullDescription(), c.text);
    }
    Halvern::UIMgr::S()->ClosePanelAsUIID(UIID::AchievementPanel);
    // The argument 1 picks main type 1, to which all eight lines belong.
    Halvern::UIMgr::S()->OpenTopPanel(UIID::AchievementTaskPanel, nullptr, {Engine::Value(1)});
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::AchievementTaskPanel); }, 60));
    Settle();
    for (const Case& c : cases) {
        SCOPED_TRACE("type page line " + std::to_string(c.line));
        Engine::GameObject* go =
            Engine::GameObject::Find("AchievementTaskPanel/Box/List/Viewport/Content/achivItem_" + std::to_string(c.line));
        auto* item = go ? go->GetComponent<ViewAchieveTaskItem>() : nullptr;
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->fullDescription(), c.text);
    }
}

// A save holding, beside the table's lines, a claimable line whose row left the table: on
// the list (line 99 at level 3) and in main type 1's stage record (line 99 at level 2).
class AchievementUnboundLineTest : public AchievementPanelTest {
protected:
    void BeforeLoad() override {
        AchievementData gone;
        gone.Init(99, 3);
        gone.current = 500;
        gone.completed = true;
        Data().achieveDatas.saveDatas.push_back(gone);
        AchievementStageData stage;
        stage.Init(1, 1, 1, 0);
        AchievementData staged;
        staged.Init(99, 2);
        staged.current = 500;
        staged.completed = true;
        stage.lstAchieves.push_back(staged);
        Data().achieveStageDatas.stageDatas.push_back(stage);
        // Two daily tasks: one sign-in, two passed levels.
        ParseTable<TDTaskConfigTable>(
            "Tasks\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
            "int\tstring\tstring\tstring\tstring\tint\tint\tstring\tint\tint\tint\tint\tint\tstring\tstring\tstring\n"
            "Id\tTitle\tDes\tHandler\tSubType\tParam\tQuestGoal\tReward\tLvMin\tLvMax\tOpen\tOrder1\tOrder2\tServerId\t"
            "GoHandler\tGoParams\n"
            "1\tt1\td\tCheckSign\tNone\t0\t1\t104=1\t1\t999\t1\t1\t0\td1\tTaskGoHandler_SwitchMenu\tChapter\n"
            "2\tt2\td\tCheckPassLvNum\tNone\t0\t2\t104=1\t1\t999\t1\t2\t0\td2\tTaskGoHandler_SwitchMenu\tChapter\n");
        // After the task table is parsed, since the tasks with ids 1 and 2 come from its rows.
        Data().taskDatas.ResetTask(1);
    }
    // Kills for a task kind of choice; the daily tasks and the achievement lines both advance on
    // this event.
    static void Report(Enum_TaskType kind, int count) {
        Halvern::EventSystem::S().Send(EventID::OnTaskTrigger, {Engine::Value(kind), Engine::Value(count)});
    }
};

TEST_F(AchievementUnboundLineTest, TheLevelsTextsLeaveTheLineWithoutItsRowOut) {
    // A loaded list also takes line 15, whose row is closed: 15 lines of 5 levels show.
    EXPECT_EQ(Data().achieveDatas.saveDatas.size(), 16u) << "the line stays in the save";
    AchievementPanel* panel = OpenList();
    ASSERT_NE(panel, nullptr);
    Settle();
    EXPECT_EQ(ShownOrder(*panel).size(), 15u);
    EXPECT_EQ(TextAt("AchievementPanel/Content/Header/Unlock"), "completed:0/75") << "not completed:2/75";
    Halvern::UIMgr::S()->ClosePanelAsUIID(UIID::AchievementPanel);

    Halvern::UIMgr::S()->OpenTopPanel(UIID::AchievementTaskPanel, nullptr, {Engine::Value(1)});
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::AchievementTaskPanel); }, 60));
    Settle();
    EXPECT_EQ(Data().achieveStageDatas.GetAchieveRecorder(1)->lstAchieves.size(), 4u);
    EXPECT_EQ(TextAt("AchievementTaskPanel/Box/Unlock"), "Unlocked:0/3") << "not Unlocked:1/4";
}

// The two red dots of a page: where each shows, and where its count is.
struct DotPage {
    const char* name;
    UIID panel;
    const char* taskDot;
    const char* taskCount;
    const char* achievementDot;
    const char* achievementCount;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in DotPage's namespace;
// without it a failing case would print the struct's raw bytes.
void PrintTo(const DotPage& page, std::ostream* out) { *out << page.name; }

// Builds on the unbound-line fixture so that claimable lines without their row are in the save
// from the start, and a dot that counted one would show at the first step. The test body runs once
// per DotPage, each time after its own SetUp.
class AchievementRedDotsTest : public AchievementUnboundLineTest, public ::testing::WithParamInterface<DotPage> {};

TEST_P(AchievementRedDotsTest, TheDotsHideAtZeroAndAreRecountedWhileThePageIsOpen) {
    const DotPage& page = GetParam();
    // Each step, in order, then the two counts (0: the dot hides).
    struct Case {
        const char* name;
        // Acts through events and records, not through taps on the page, so the open page has to
        // notice the change and recount by itself.
        std::function<void()> step;
        int tasks;
        int achievements;
    };
    const Case cases[] = {
        {"nothing claimable: the line without its row lights nothing", [] {}, 0, 0},
        {"the sign-in task is done", [] { Report(Enum_TaskType::CheckSign, 1); }, 1, 0},
        {"twelve kills complete lines 1-3", [] { Kills(12); }, 1, 3},
        {"the level task is done", [] { Report(Enum_TaskType::CheckPassLvNum, 2); }, 2, 3},
        {"line 1 claimed", [] { Data().achieveDatas.GetAchieveRecorder(1)->GetReward(); }, 2, 2},
        {"a task claimed", [] { Data().taskDatas.GetTask(1)->GetReward(); }, 1, 2},
    };
    if (page.panel == UIID::TaskPanel) {
        Halvern::UIMgr::S()->OpenPanel(page.panel);
    } else {
        Halvern::UIMgr::S()->OpenTopPanel(page.panel);
    }
    ASSERT_TRUE(RunUntil([&] { return IsPanelOpen(page.panel); }, 60));
    Settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.step();
        StepFrames(2);
        EXPECT_EQ(Shown(page.taskDot), c.tasks > 0);
        // The counts are read from hidden dots too (the page's own TextAt finds shown ones only).
        EXPECT_EQ(MetaScreensFixture::TextAt(page.taskCount), std::to_string(c.tasks));
        EXPECT_EQ(Shown(page.achievementDot), c.achievements > 0);
        EXPECT_EQ(MetaScreensFixture::TextAt(page.achievementCount), std::to_string(c.achievements));
    }
}

// The last argument makes each page's name the test suffix; GoogleTest wants such names unique and
// without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Pages, AchievementRedDotsTest,
    ::testing::Values(DotPage{"AchievementPage", UIID::AchievementPanel, "AchievementPanel/Content/Header/Task/RedDot",
                              "AchievementPanel/Content/Header/Task/RedDot/Num",
                              "AchievementPanel/Content/Header/Tab/RedDot", "AchievementPanel/Content/Header/Tab/RedDot/Num"},
                      DotPage{"TaskPage", UIID::TaskPanel, "TaskPanel/Header/TaskDot", "TaskPanel/Header/TaskDot/Count",
                              "TaskPanel/Header/Achievements/Dot", "TaskPanel/Header/Achievements/Dot/Count"}),
    [](const ::testing::TestParamInfo<DotPage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
