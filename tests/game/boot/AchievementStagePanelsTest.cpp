// The stage view of the achievements in the booted game over the save tests' tables (five
// main types, type 1 with ranks of goals 200, 300, 400 ... and lines 1-3 of monster kills
// paying 10, 20, 30 ... experience a level), driven by injected taps on the headless clock.
#include "tests/game/boot/MetaScreensFixture.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/CustomExtensions.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/UIMgr.h"
#include "game/core/Enum_TaskType.h"
#include "game/meta/AchievementGetRewardPanel.h"
#include "game/meta/AchievementMainPanel.h"
#include "game/meta/AchievementTaskPanel.h"
#include "game/meta/ViewAchieveStageItem_HvRewards.h"
#include "game/meta/ViewAchieveStageItem_NoRewards.h"
#include "game/meta/ViewAchieveTaskItem.h"
#include "game/tables/TDAchievementConfigTable.h"
#include "game/tables/TDAchievementMainConfigTable.h"
#include "game/tables/TDAchievementStageConfigTable.h"
#include "game/tables/TDPropConfigTable.h"
#include "tests/framework/data/TableTestSupport.h"

#include <string>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

// Root of the type page's parts. The tests append part names such as /Title or /ExpBar/Num to it,
// so a part moved in the layout breaks them by path and not at compile time.
constexpr const char* kTask = "AchievementTaskPanel/Box";
constexpr const char* kList = "AchievementTaskPanel/Box/List/Viewport/Content";
// The entry for the rank after the current one. It is also the claim button: a tap here asks for
// the rank's reward, and its Ring_FoLight child is the glow of a reward that is ready.
constexpr const char* kNext = "AchievementTaskPanel/Box/Ranks/Next";
constexpr int kRankItem = 104;  // every fixture rank pays 10 of it

// Loads the save fixtures, starts from blank achievement records, and gives the tests two ways to
// make progress: Kills reports monsters, so lines fill and have to be claimed, while GiveExp hands
// experience straight to a main type's record. The tests then tap through the panels and compare
// the record with what the screen shows, since either could be right while the other is stale.
class AchievementStagePanelsTest : public MetaScreensFixture {
protected:
    void SetUp() override {
        MetaScreensFixture::SetUp();
        // The path is built from this source file's own: two parents up from
        // tests/game/boot/AchievementStagePanelsTest.cpp is tests/game, which gives
        // tests/game/save/fixtures/config. Moving this file or that folder breaks the set-up.
        const std::string saveTables =
            (std::filesystem::path(__FILE__).parent_path().parent_path() / "save" / "fixtures" / "config").string();
        ParseTable<TDPropConfigTable>(ReadText(saveTables + "/PropConfig.txt"));
        ParseTable<TDAchievementConfigTable>(ReadText(saveTables + "/AchievementConfig.txt"));
        // MainTable is virtual and is called from SetUp, when the object is fully built, so a
        // derived fixture can swap in its own rows here without repeating the rest of the set-up.
        ParseTable<TDAchievementMainConfigTable>(MainTable());
        ParseTable<TDAchievementStageConfigTable>(ReadText(saveTables + "/AchievementStageConfig.txt"));
        // Three heading rows (title, types, column names) come before the data. The numerals start
        // with a space because they are joined straight onto the title: Bronze and " I" give
        // "Bronze I". Achieve_Stage_Lv0 has no row, so a check on it has to ask the table what it
        // returns for that key instead of spelling the text out.
        ParseTable<Halvern::TDLanguageTable>(
            "Texts\t\nstring\tstring\nId\tValue\nach_1_d\tDefeat {1} monsters.\nmain_1\tBattle\nmain_2\tHeroes\n"
            "ach_2_d\tDefeat {1} monsters of the deep dark forest before the moon rises again.\n"
            "stage_t\tBronze\nstage_d\tGather {0} points.\nAchieve_Stage_Lv1\t I\n"
            "Achieve_Stage_Lv2\t II\n");
        // Both sets of records are replaced by blank ones before OnDataLoadFinish, which sets them
        // up again from the tables parsed above. Done in another order, the records would not
        // match these tables: the derived fixture, for example, needs a record under id 11.
        Data().achieveDatas = AchievementDatas();
        Data().achieveStageDatas = AchievementStageDatas();
        Data().OnDataLoadFinish();
    }
    // The main-type rows: ids 1-5, each its own type.
    virtual std::string MainTable() const { return ReadText(SaveTableFolder() + "/AchievementMainConfig.txt"); }
    // Takes the main id, not the type; the two are equal in the default table but not in
    // AchievementMainIdTest. The result is dereferenced unchecked, so the id must have a record.
    static AchievementStageData& Stage(int mainId) { return *Data().achieveStageDatas.GetAchieveRecorder(mainId); }
    // Sends one report that counts for the lines of the list page and of the type pages alike.
    // Reports add up and a claim does not reset them: 12 and then 40 leave a line at 52.
    static void Kills(int count) {
        Halvern::EventSystem::S().Send(EventID::OnTaskTrigger,
                                       {Engine::Value(Enum_TaskType::CheckHitMonster), Engine::Value(count)});
    }
    // Skips the lines, so a test can put a type at an exact experience without working through
    // kills and claims. The unlocked count and the line levels are not what this is for.
    static void GiveExp(int mainType, int amount) {
        Halvern::EventSystem::S().Send(EventID::OnAchievementStageTrigger, {Engine::Value(mainType), Engine::Value(amount)});
    }
    // Passes the main id as the panel's argument and waits up to 60 frames for it. The result is
    // taken before Settle, so it says whether the page opened in that time; callers assert it
    // before touching any part of the page.
    bool OpenTypePage(int mainId) {
        Halvern::UIMgr::S()->OpenTopPanel(UIID::AchievementTaskPanel, nullptr, {Engine::Value(mainId)});
        const bool open = RunUntil([] { return IsPanelOpen(UIID::AchievementTaskPanel); }, 60);
        Settle();
        return open;
    }
    // Reads the order from the children of the list's content, which is the order on screen, and
    // skips children that are not lines. The page must be open, because the content object is used
    // without a check.
    static std::vector<int> ShownLines() {
        std::vector<int> ids;
        Engine::Transform* root = Engine::GameObject::Find(kList)->GetTransform();
        for (int i = 0; i < root->GetChildCount(); ++i) {
            if (auto* item = root->GetChild(i)->GetGameObject()->GetComponent<ViewAchieveTaskItem>()) {
                ids.push_back(item->achivId());
            }
        }
        return ids;
    }
    static std::string Line(int id) { return std::string(kList) + "/achivItem_" + std::to_string(id); }
    static int Held(int propId) { return Data().GetPropNum(propId); }
    // Gives null both when the part is missing and when it has no image.
    static const Engine::Image* ImageAt(const std::string& path) {
        Engine::GameObject* go = Part(path);
        return go ? go->GetComponent<Engine::Image>() : nullptr;
    }
    // Climbs main type 1 by claims on its record alone, to the rank with that id.
    static void ClimbTo(int rankId) {
        // Reads the goal afresh for each rank, so uneven goals (200, 300 ... but 100 at rank 7)
        // need no table here. The finishAll test ends the loop at the last rank if the id asked
        // for lies beyond it, and a refused claim leaves the helper, so it cannot spin on the same
        // rank.
        while (Stage(1).GetStageConf()->id() < rankId && !Stage(1).finishAll) {
            // Tops the record up to exactly the goal, so the claim leaves no surplus: at rank 1
            // with 0 experience it gives 200, and rank 2 starts at 0 again.
            GiveExp(1, Stage(1).GetStageConf()->questGoal() - Stage(1).exp);
            ASSERT_TRUE(Stage(1).GetReward());
        }
    }
};

TEST_F(AchievementStagePanelsTest, TheMainPanelShowsEveryOpenTypeAndAnEntryOpensItsPage) {
    Halvern::UIMgr::S()->OpenTopPanel(UIID::AchievementMainPanel);
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::AchievementMainPanel); }, 60));
    Settle();
    // The cast checks that the panel found under this id really is of this class before its items
    // are read.
    auto* panel = dynamic_cast<AchievementMainPanel*>(FindPanel(UIID::AchievementMainPanel));
    ASSERT_NE(panel, nullptr);
    std::vector<int> shown;
    for (const auto& item : panel->items()) {
        // Counts an entry only if it is active on screen, so a slot that exists but is hidden does
        // not pass for an open type.
        if (item.Get() && item.Get()->GetGameObject()->IsActiveInHierarchy()) shown.push_back(item.Get()->mainId());
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(TextAt("AchievementMainPanel/Box/Entries/Entry0/Name"), "Battle");
    // The leading space comes from the language row and is part of the expected text.
    EXPECT_EQ(TextAt("AchievementMainPanel/Box/Entries/Entry0/Medal/SubStage"), " I");
    EXPECT_FALSE(Shown("AchievementMainPanel/Box/Entries/Entry0/Medal/Stars/Star0/On")) << "the first rank has no star";

    ASSERT_TRUE(Input().Tap("AchievementMainPanel/Box/Entries/Entry0"));
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::AchievementTaskPanel); }, 60));
    Settle();
    auto* page = dynamic_cast<AchievementTaskPanel*>(FindPanel(UIID::AchievementTaskPanel));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->mainId(), 1);
    EXPECT_EQ(TextAt(std::string(kTask) + "/Title"), "Battle");
    EXPECT_EQ(TextAt(std::string(kTask) + "/ExpBar/Num"), "0/200");
    EXPECT_EQ(TextAt(std::string(kTask) + "/Unlock"), "Unlocked:0/3");
    EXPECT_EQ(ShownLines(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(TextAt(Line(1) + "/Desc/Text"), "Defeat 10 monsters.");
    EXPECT_EQ(TextAt(Line(1) + "/Exp/Num"), "x10");
    EXPECT_TRUE(IsPanelOpen(UIID::AchievementMainPanel)) << "the type's page opens over the stage view";

    ASSERT_TRUE(Input().Tap(std::string(kTask) + "/Close"));
    // The page lies over the stage view, so it has to be gone before the Task button beneath it is
    // tapped.
    ASSERT_TRUE(RunUntil([] { return !IsPanelOpen(UIID::AchievementTaskPanel); }, 90));
    ASSERT_TRUE(Input().Tap("AchievementMainPanel/Box/Task"));
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::TaskPanel); }, 60)) << "the stage view leads to the daily tasks";
}

TEST_F(AchievementStagePanelsTest, LineClaimsPayRankExperienceAndSortTheList) {
    // Each step: kills reported before it, the line claimed, then the stage's experience, the
    // claimed line's level, the unlocked text and the list order.
    struct Case {
        const char* name;
        int kills;
        int claim;
        int exp;
        int lv;
        const char* unlocked;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"a counting line pays nothing", 0, 1, 0, 1, "Unlocked:0/3", {1, 2, 3}},
        {"claimable lines first", 12, 2, 10, 2, "Unlocked:1/3", {1, 3, 2}},
        {"the next claim takes that level's experience", 0, 1, 20, 2, "Unlocked:2/3", {3, 1, 2}},
        {"the other lines stay claimable", 40, 2, 40, 3, "Unlocked:2/3", {1, 3, 2}},
    };
    ASSERT_TRUE(OpenTypePage(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.kills > 0) Kills(c.kills);
        // Gives the page two frames to take in the report before the tap, as the button's state
        // and the list order depend on it.
        StepFrames(2);
        // The tap is tried first in every case. A tap that does not land is accepted only while
        // the line is still counting, as in the first case, where the button cannot be pressed;
        // for a claimable line it fails the test.
        ASSERT_TRUE(Input().Tap(Line(c.claim) + "/Get") || !Stage(1).GetAchieveRecorder(c.claim)->completed);
        StepFrames(4);
        EXPECT_EQ(Stage(1).exp, c.exp);
        EXPECT_EQ(Stage(1).GetAchieveRecorder(c.claim)->lv, c.lv);
        EXPECT_EQ(TextAt(std::string(kTask) + "/Unlock"), c.unlocked);
        EXPECT_EQ(ShownLines(), c.order);
        // The goal stays at 200 because line claims add experience but do not raise the rank; that
        // takes a separate claim on the next-rank entry.
        EXPECT_EQ(TextAt(std::string(kTask) + "/ExpBar/Num"), std::to_string(c.exp) + "/200");
    }
    EXPECT_EQ(Data().achieveDatas.GetAchieveRecorder(2)->lv, 1) << "the list page's own line is a separate record";
    EXPECT_TRUE(Shown(Line(3) + "/Get/RedDot"));
    EXPECT_FALSE(Shown(Line(2) + "/Get/RedDot")) << "line 2 is counting toward level 3 (52/90)";
}

TEST_F(AchievementStagePanelsTest, RankClaimsPayTheRankRewardsAndShowThem) {
    // Experience given before the claim, then the stage record's rank and experience, the items
    // paid and whether the reward panel opened.
    struct Case {
        const char* name;
        int give;
        int rankAfter;
        int expAfter;
        int paid;
        bool glowsAfter;
        // Null means the claim is expected to go through and open the reward panel; a text means
        // it is refused with that message.
        const char* message;
    };
    // Experience carries over from case to case. 150 of 200 is refused and kept. Adding 100 makes
    // 250, and the claim takes 200, leaving 50 at rank 2. Adding 700 makes 750, and the claim
    // takes rank 2's 300, leaving 450 at rank 3, whose goal is 400, so the next reward is ready at
    // once and the entry glows.
    const Case cases[] = {
        {"not ready: refused", 150, 1, 150, 0, false, "You can receive rewards after you finish your achievements and upgrade honer!"},
        {"ready: rank up keeping the surplus", 100, 2, 50, 10, false, nullptr},
        {"ready at once after the climb", 700, 3, 450, 10, true, nullptr},
    };
    ASSERT_TRUE(OpenTypePage(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GiveExp(1, c.give);
        StepFrames(2);
        // Read just before the tap, so the difference is what this one claim paid, whatever
        // earlier cases added.
        const int before = Held(kRankItem);
        ASSERT_TRUE(Input().Tap(kNext));
        StepFrames(4);
        EXPECT_EQ(Stage(1).GetStageConf()->id(), c.rankAfter);
        EXPECT_EQ(Stage(1).exp, c.expAfter);
        EXPECT_EQ(Held(kRankItem), before + c.paid);
        if (c.message != nullptr) {
            EXPECT_TRUE(FloatMessageShows(c.message));
            EXPECT_FALSE(IsPanelOpen(UIID::AchievementGetRewardPanel));
            // A refused claim opens no panel, so there is nothing to inspect or close.
            continue;
        }
        ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::AchievementGetRewardPanel); }, 60));
        auto* reward = dynamic_cast<AchievementGetRewardPanel*>(FindPanel(UIID::AchievementGetRewardPanel));
        ASSERT_NE(reward, nullptr);
        // The panel shows the rank just reached, not the one that was left: after the first
        // successful claim it is 2.
        EXPECT_EQ(reward->item()->rankId(), c.rankAfter);
        EXPECT_EQ(reward->item()->rewards(), (std::vector<std::string>{"104=10"})) << "the rewards just paid";
        EXPECT_EQ(TextAt(std::string(kTask) + "/ExpBar/Num"),
                  std::to_string(c.expAfter) + "/" + std::to_string(Stage(1).GetStageConf()->questGoal()));
        EXPECT_EQ(Shown(std::string(kNext) + "/Ring_FoLight"), c.glowsAfter) << "the glow of a waiting reward";
        ASSERT_TRUE(Input().Tap("AchievementGetRewardPanel/Box/Close"));
        // Waiting for the panel to go matters for the next case too: if it were still open, the
        // wait for the next reward panel would succeed at once on the old one.
        ASSERT_TRUE(RunUntil([] { return !IsPanelOpen(UIID::AchievementGetRewardPanel); }, 90));
        StepFrames(3);
        EXPECT_NE(Halvern::UIMgr::S()->FindPanel(Halvern::EngineUI::MaskPanel), nullptr) << "the page keeps its mask";
    }
}

TEST_F(AchievementStagePanelsTest, ARankRewardWaitingWhenThePageOpensGlowsUntilClaimed) {
    // Given before the page opens, so the glow has to come from the page reading the record as it
    // opens, not from an event it receives while open. The claim then takes 200 of the 250.
    GiveExp(1, 250);
    ASSERT_TRUE(OpenTypePage(1));
    auto* next = Engine::GameObject::Find(kNext)->GetComponent<ViewAchieveStageItem_NoRewards>();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next->claimEffect(), nullptr) << "the entry found its ring effect";
    EXPECT_TRUE(Shown(std::string(kNext) + "/Ring_FoLight"));
    EXPECT_FALSE(Shown(std::string(kTask) + "/Ranks/Current/Ring_FoLight")) << "the current rank has no ring";
    ASSERT_TRUE(Input().Tap(kNext));
    StepFrames(4);
    EXPECT_FALSE(Shown(std::string(kNext) + "/Ring_FoLight")) << "rank 2 counts 50/300";
}

// Besides the list, this checks the masks of stacked panels: closing the reward list must leave
// the mask for the type page below it, and closing that page must remove it.
TEST_F(AchievementStagePanelsTest, TheRewardListShowsEveryRankPastItsStartWithItsRewards) {
    ASSERT_TRUE(OpenTypePage(1));
    ASSERT_TRUE(Input().Tap(std::string(kTask) + "/Rewards"));
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::AchievementAllStageRewardPanel); }, 60));
    Settle();
    std::vector<int> ranks;
    Engine::Transform* root =
        Engine::GameObject::Find("AchievementAllStageRewardPanel/Box/List/Viewport/Content")->GetTransform();
    for (int i = 0; i < root->GetChildCount(); ++i) {
        if (auto* item = root->GetChild(i)->GetGameObject()->GetComponent<ViewAchieveStageItem_HvRewards>()) {
            ranks.push_back(item->rankId());
        }
    }
    EXPECT_EQ(ranks, (std::vector<int>{2, 4, 6, 8})) << "star level 0 ranks are left out";
    // Items are named after their rank id, so this is rank 2: one star, a goal of 300 and a single
    // reward, which is why the second star and second reward slot are expected to be off.
    const std::string first = "AchievementAllStageRewardPanel/Box/List/Viewport/Content/stageItem_2";
    EXPECT_EQ(TextAt(first + "/Name"), "Bronze I");
    EXPECT_EQ(TextAt(first + "/Desc"), "Gather 300 points.");
    EXPECT_EQ(TextAt(first + "/Rewards/Reward0/Num"), "x10");
    EXPECT_FALSE(Shown(first + "/Rewards/Reward1"));
    EXPECT_TRUE(Shown(first + "/Medal/Stars/Star0/On"));
    EXPECT_FALSE(Shown(first + "/Medal/Stars/Star1/On"));

    ASSERT_TRUE(Input().Tap("AchievementAllStageRewardPanel/Box/Close"));
    ASSERT_TRUE(RunUntil([] { return !IsPanelOpen(UIID::AchievementAllStageRewardPanel); }, 90));
    StepFrames(3);
    EXPECT_NE(Halvern::UIMgr::S()->FindPanel(Halvern::EngineUI::MaskPanel), nullptr) << "the type's page keeps its mask";
    ASSERT_TRUE(Input().Tap(std::string(kTask) + "/Close"));
    ASSERT_TRUE(RunUntil([] { return !IsPanelOpen(UIID::AchievementTaskPanel); }, 90));
    StepFrames(3);
    EXPECT_EQ(Halvern::UIMgr::S()->FindPanel(Halvern::EngineUI::MaskPanel), nullptr) << "no mask is left behind";
}

TEST_F(AchievementStagePanelsTest, StagePanelsWithoutTheirRecordsLogAndClose) {
    // Done after the set-up, so the tables are in place and only the records are missing. That
    // lets the type page get past its row for type 1 and fail on the record instead.
    Data().achieveStageDatas = AchievementStageDatas();  // never set up: no record at all
    struct Case {
        const char* name;
        UIID panel;
        int arg;
        const char* log;
    };
    // The first two cases lack the record; the last two pass an id that no table row has. The
    // stage view's complaint does not mention its argument, so 0 is just a filler.
    const Case cases[] = {
        {"stage view", UIID::AchievementMainPanel, 0, "AchievementMainPanel: the save has no achievement stage records"},
        {"type page", UIID::AchievementTaskPanel, 1, "AchievementTaskPanel: main type 1 has no stage record"},
        {"reward list of an unknown type", UIID::AchievementAllStageRewardPanel, 99,
         "AchievementAllStageRewardPanel: main type 99 has no row"},
        {"reward of an unknown rank", UIID::AchievementGetRewardPanel, 999, "AchievementGetRewardPanel: rank 999 has no row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Halvern::UIMgr::S()->OpenTopPanel(c.panel, nullptr, {Engine::Value(c.arg)});
        Settle();
        EXPECT_FALSE(IsPanelOpen(c.panel));
        // A panel that had not started to open would also count as not open, so the logged error
        // is what proves it ran and gave up for the expected reason.
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, c.log));
    }
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kException, ""));
}

TEST_F(AchievementStagePanelsTest, TheDailyTaskPageAndTheAchievementPageLeadToEachOther) {
    Halvern::UIMgr::S()->OpenPanel(UIID::TaskPanel);
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::TaskPanel); }, 60));
    Settle();
    ASSERT_TRUE(Input().Tap("TaskPanel/Header/Achievements"));
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::AchievementPanel); }, 60));
    StepFrames(5);
    // Here one page replaces the other, unlike the stage view, which stays open under a type's
    // page.
    EXPECT_FALSE(IsPanelOpen(UIID::TaskPanel));
    ASSERT_TRUE(Input().Tap("AchievementPanel/Content/Header/Ranks"));
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::AchievementMainPanel); }, 60)) << "the page offers the stage view";
}

TEST_F(AchievementStagePanelsTest, EachStateOfATypesLineShowsItsSpritesAndButton) {
    // Line 1 of type 1 (goals 10, 40, 90, 160, 250; 10, 20 ... 50 experience) after the kills
    // and claims of each step, in order.
    struct Case {
        const char* name;
        int kills;
        int claims;
        const char* background;
        const char* buttonBackground;
        const char* expIcon;
        const char* expText;
        bool button;
        bool interactable;
        bool completeText;
        bool redDot;
    };
    // The steps run on one line. 12 kills pass the goal of 10; one claim moves it to 12/40 at
    // level 2, which pays 20. 300 more make 312, past 250, so the four levels left (40, 90, 160,
    // 250) are claimed one after another and the line is finished.
    const Case cases[] = {
        {"counting: the button cannot be pressed", 0, 0, "ui/Task_bg_1", "ui/common_btn7", "ui/Achiv_exp_grey", "x10",
         true, false, false, false},
        {"claimable", 12, 0, "ui/Task_bg_2", "ui/common_btn1", "ui/Achiv_exp", "x10", true, true, false, true},
        {"counting the next level", 0, 1, "ui/Task_bg_1", "ui/common_btn7", "ui/Achiv_exp_grey", "x20", true, false,
         false, false},
        // Button, experience icon and text keep what the last claimable level showed.
        {"finished", 300, 4, "ui/Task_bg_0", "ui/common_btn1", "ui/Achiv_exp", "x50", false, true, true, false},
    };
    ASSERT_TRUE(OpenTypePage(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.kills > 0) Kills(c.kills);
        StepFrames(2);
        for (int i = 0; i < c.claims; ++i) {
            ASSERT_TRUE(Input().Tap(Line(1) + "/Get"));
            // Each claim binds the line to its next level, and the button must be ready again
            // before the following tap. The path goes by line id, so it holds even if the claim
            // reorders the list.
            StepFrames(3);
        }
        EXPECT_EQ(SpriteOf(ImageAt(Line(1))), c.background);
        EXPECT_EQ(SpriteOf(ImageAt(Line(1) + "/Get")), c.buttonBackground);
        EXPECT_EQ(SpriteOf(ImageAt(Line(1) + "/Exp/Icon")), c.expIcon);
        EXPECT_EQ(TextAt(Line(1) + "/Exp/Num"), c.expText);
        EXPECT_EQ(Shown(Line(1) + "/Get"), c.button);
        // In the finished case the button is hidden but still keeps its last state, so it is
        // looked up and read there as well.
        auto* button = Part(Line(1) + "/Get")->GetComponent<Engine::Button>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetInteractable(), c.interactable);
        EXPECT_EQ(Shown(Line(1) + "/Complete"), c.completeText);
        EXPECT_EQ(Shown(Line(1) + "/Get/RedDot"), c.redDot);
    }
    EXPECT_TRUE(Stage(1).GetAchieveRecorder(1)->CheckIsFinishAll());
    // The rank reward is not claimed in this test, so nothing is taken off and the record holds
    // the full 150.
    EXPECT_EQ(Stage(1).exp, 10 + 20 + 30 + 40 + 50) << "each level paid its own experience once";
}

TEST_F(AchievementStagePanelsTest, HoldingALongLineShowsTheTipInTheTypesPage) {
    ASSERT_TRUE(OpenTypePage(1));
    const std::string full = "Defeat 10 monsters of the deep dark forest before the moon rises again.";
    ASSERT_TRUE(TextAt(Line(2) + "/Desc/Text").ends_with("...")) << TextAt(Line(2) + "/Desc/Text");
    EXPECT_FALSE(Shown(std::string(kTask) + "/Tip"));
    // Each hold: the line, whether the tip shows while held.
    struct Case {
        int line;
        bool tip;
    };
    const Case cases[] = {{2, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("line " + std::to_string(c.line));
        Engine::Vector2 at;
        ASSERT_TRUE(Engine::HeadlessInput::TryGetScreenCentre(Line(c.line) + "/Desc", at));
        Input().Press(at);
        // 40 frames of 0.02 seconds hold the finger down for 0.8 seconds.
        StepFrames(40, 0.02f);
        EXPECT_EQ(Shown(std::string(kTask) + "/Tip"), c.tip);
        if (c.tip) {
            EXPECT_EQ(TextAt(std::string(kTask) + "/Tip/Text"), full);
        }
        Input().Release(at);
        StepFrames(3);
        EXPECT_FALSE(Shown(std::string(kTask) + "/Tip")) << "the tip goes when the finger lifts";
    }
}

TEST_F(AchievementStagePanelsTest, AtTheLastRankTheNextRankEntryShowsNothingAndTheTypesPageHidesIt) {
    // Type 1's ranks 7 (stage 2, sub-stage 2, no star; goal 100) and 8, the last (one star).
    ClimbTo(7);
    ASSERT_TRUE(OpenTypePage(1));
    ASSERT_TRUE(Shown(kNext));
    EXPECT_TRUE(Shown(std::string(kNext) + "/Medal/Stars/Star0/On")) << "rank 8 has one star";
    // Rank 7's goal is 100 and the climb left no surplus, so this is just enough for the claim
    // that reaches rank 8.
    GiveExp(1, 100);
    StepFrames(2);
    ASSERT_TRUE(Input().Tap(kNext));
    StepFrames(4);
    ASSERT_TRUE(Stage(1).finishAll);
    EXPECT_EQ(Stage(1).GetStageConf()->id(), 8);
    EXPECT_FALSE(Shown(kNext)) << "the claim that reaches the last rank hides the entry";
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::AchievementGetRewardPanel); }, 60));
    ASSERT_TRUE(Input().Tap("AchievementGetRewardPanel/Box/Close"));
    ASSERT_TRUE(RunUntil([] { return !IsPanelOpen(UIID::AchievementGetRewardPanel); }, 90));
    ASSERT_TRUE(Input().Tap(std::string(kTask) + "/Close"));
    ASSERT_TRUE(RunUntil([] { return !IsPanelOpen(UIID::AchievementTaskPanel); }, 90));

    // Opened afresh because hiding the entry after a claim and hiding it when the page opens are
    // separate cases.
    ASSERT_TRUE(OpenTypePage(1));
    EXPECT_FALSE(Shown(kNext)) << "a page opened at the last rank hides it too";
    const std::string current = std::string(kTask) + "/Ranks/Current/Medal";
    EXPECT_EQ(TextAt(current + "/SubStage"), " II");
    EXPECT_TRUE(Shown(current + "/Stars/Star0/On"));

    // The entry itself, bound as the next rank of the last: stage 0, sub-stage 0, no stars.
    auto* next = Part(kNext)->GetComponent<ViewAchieveStageItem_NoRewards>();
    ASSERT_NE(next, nullptr);
    // The page has hidden the entry, so it is switched on again before binding; the checks below
    // are then about what the binding shows and not about a hidden parent.
    next->GetGameObject()->SetActive(true);
    next->Init(1, FindPanel(UIID::AchievementTaskPanel), true);
    next->OnOpen();
    const std::string medal = std::string(kNext) + "/Medal";
    EXPECT_FALSE(Shown(medal + "/Stars/Star0/On"));
    EXPECT_FALSE(Shown(medal + "/Stars/Star1/On"));
    // Compared with the table's own answer, since the fixture has no row for this key.
    EXPECT_EQ(TextAt(medal + "/SubStage"), Halvern::TDLanguageTable::Get("Achieve_Stage_Lv0"));
    const Engine::Text* numeral = Part(medal + "/SubStage")->GetComponent<Engine::Text>();
    EXPECT_EQ(numeral->GetColor(), Halvern::CustomExtensions::HexToColor("8f552a", false))
        << "stage 0's colour, not stage 2's";
    EXPECT_FALSE(Shown(std::string(kNext) + "/Ring_FoLight")) << "nothing to claim past the last rank";
}

// Main types whose ids are not their types: 11 is type 1, 12 type 2 (the stage records are
// kept by id, the rows and ranks by type).
class AchievementMainIdTest : public AchievementStagePanelsTest {
protected:
    // Ids 11 and 12 stand for types 1 and 2, so code that takes an id for a type, or the reverse,
    // finds no record or no lines. With the default table, where both are 1 to 5, such a mix-up
    // would go unnoticed.
    std::string MainTable() const override {
        return "Main types\t\t\t\t\nint\tstring\tint\tstring\tint\nId\tTitle\tType\tIcon\tOpen\n"
               "11\tmain_1\t1\tmain_icon_1\t1\n12\tmain_2\t2\tmain_icon_2\t1\n";
    }
};

TEST_F(AchievementMainIdTest, ATypesPageFindsItsLinesThroughTheMainIdItWasOpenedWith) {
    ASSERT_NE(Data().achieveStageDatas.GetAchieveRecorder(11), nullptr);
    ASSERT_TRUE(OpenTypePage(11));
    EXPECT_EQ(TextAt(std::string(kTask) + "/Title"), "Battle");
    EXPECT_EQ(ShownLines(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(TextAt(Line(1) + "/Desc/Text"), "Defeat 10 monsters.");
    EXPECT_EQ(TextAt(Line(1) + "/Bar/Num"), "0/10");
    EXPECT_EQ(TextAt(Line(1) + "/Exp/Num"), "x10");

    Kills(12);
    StepFrames(2);
    // The bar shows the full count, not one capped at the goal.
    EXPECT_EQ(TextAt(Line(1) + "/Bar/Num"), "12/10") << "the line follows the reports";
    ASSERT_TRUE(Input().Tap(Line(1) + "/Get"));
    StepFrames(4);
    // Two keys are at work: the stage record is found by main id 11, the line inside it by its own
    // id 1.
    EXPECT_EQ(Stage(11).GetAchieveRecorder(1)->lv, 2);
    EXPECT_EQ(Stage(11).exp, 10) << "the claim pays the type's experience";
    EXPECT_EQ(TextAt(std::string(kTask) + "/ExpBar/Num"), "10/200");
    EXPECT_EQ(TextAt(std::string(kTask) + "/Unlock"), "Unlocked:1/3");
    // The 12 kills are kept and measured against level 2's goal of 40.
    EXPECT_EQ(TextAt(Line(1) + "/Bar/Num"), "12/40") << "rebound after the claim to the next level";
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
