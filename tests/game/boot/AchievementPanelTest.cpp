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
#include "game/tables/TDAchievementConfigTable.h"
#include "game/tables/TDAchievementMainConfigTable.h"
#include "game/tables/TDAchievementStageConfigTable.h"
#include "game/tables/TDPropConfigTable.h"
#include "tests/framework/data/TableTestSupport.h"

#include <fstream>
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
    void SetUp() override {
        MetaScreensFixture::SetUp();
        const std::string saveTables = SaveFixtures();
        ParseTable<TDPropConfigTable>(ReadText(saveTables + "/PropConfig.txt"));
        ParseTable<TDAchievementConfigTable>(ReadText(saveTables + "/AchievementConfig.txt"));
        ParseTable<TDAchievementMainConfigTable>(ReadText(saveTables + "/AchievementMainConfig.txt"));
        ParseTable<TDAchievementStageConfigTable>(ReadText(saveTables + "/AchievementStageConfig.txt"));
        ParseTable<Halvern::TDLanguageTable>(
            "Texts\t\nstring\tstring\nId\tValue\nach_1_d\tDefeat {1} monsters.\n"
            "ach_2_d\tDefeat {1} monsters of the deep dark forest before the moon rises again.\n");
        Data().achieveDatas = AchievementDatas();
        Data().achieveStageDatas = AchievementStageDatas();
        Data().OnDataLoadFinish();
    }
    static std::string SaveFixtures() {
        return (std::filesystem::path(__FILE__).parent_path().parent_path() / "save" / "fixtures" / "config").string();
    }
    AchievementPanel* OpenList() {
        Halvern::UIMgr::S()->OpenTopPanel(UIID::AchievementPanel);
        RunUntil([] { return IsPanelOpen(UIID::AchievementPanel); }, 60);
        return dynamic_cast<AchievementPanel*>(FindPanel(UIID::AchievementPanel));
    }
    static void Kills(int count) {
        Halvern::EventSystem::S().Send(EventID::OnTaskTrigger,
                                       {Engine::Value(Enum_TaskType::CheckHitMonster), Engine::Value(count)});
    }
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
    static std::string TextAt(const std::string& path) {
        Engine::GameObject* go = Engine::GameObject::Find(path);
        const Engine::Text* text = go ? go->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    static bool Shown(const std::string& path) {
        Engine::GameObject* go = Engine::GameObject::Find(path);
        return go != nullptr && go->IsActiveInHierarchy();
    }
    static std::string Item(int id) { return std::string(kList) + "/achivItem_" + std::to_string(id); }
    static int Held(int propId) { return Data().GetPropNum(propId); }
};

TEST_F(AchievementPanelTest, TheListPutsClaimableLinesFirstAndAClaimMovesTheLineOn) {
    Kills(12);
    AchievementPanel* panel = OpenList();
    ASSERT_NE(panel, nullptr);
    Settle();
    EXPECT_EQ(ShownOrder(*panel), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(TextAt("AchievementPanel/Content/Header/Unlock"), "completed:0/70");
    EXPECT_EQ(TextAt("AchievementPanel/Content/Header/Tab/RedDot/Num"), "3");
    EXPECT_TRUE(Shown(Item(1) + "/Get/RedDot"));
    EXPECT_FALSE(Shown(Item(4) + "/Get/RedDot"));
    EXPECT_EQ(TextAt(Item(1) + "/Bar/Num"), "12/10");
    EXPECT_EQ(TextAt(Item(1) + "/Desc/Text"), "Defeat 10 monsters.");
    EXPECT_EQ(TextAt(Item(1) + "/Rewards/Reward0/Num"), "x5");
    EXPECT_FALSE(Shown(Item(1) + "/Rewards/Reward1")) << "one reward: the second cell hides";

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

    ASSERT_TRUE(Input().Tap(Item(1) + "/Get"));
    StepFrames(5);
    EXPECT_EQ(Held(104), before + 5) << "a counting level pays nothing";
    EXPECT_EQ(Data().achieveDatas.GetAchieveRecorder(1)->lv, 2);

    Kills(300);
    StepFrames(2);
    EXPECT_EQ(TextAt(Item(1) + "/Bar/Num"), "312/40") << "the bar follows the reports while the page is open";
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

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
