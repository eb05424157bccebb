// The developer's cheat panel in the booted game over small item, hero and dungeon tables:
// the order of its cells, what each does to the save, and the release switch.
#include "tests/game/boot/MetaScreensFixture.h"

#include "engine/ui/Text.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/GameBootHooks.h"
#include "game/boot/ToolsPanel.h"
#include "game/core/DeveloperSwitch.h"
#include "game/tables/TDDungeonConfigTable.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/tables/TDPropConfigTable.h"
#include "tests/framework/data/TableTestSupport.h"

#include <string>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

using Kind = ToolsPanel::CellKind;

// Three items, two heroes, and dungeons of kinds 1, 1, 2, 2, 3 (rows 11, 12, 21, 22, 31).
class ToolsPanelTest : public MetaScreensFixture {
protected:
    // The tables are parsed before the save parts are replaced and OnDataLoadFinish runs, so the
    // new save data is finished against the small tables of this file and not against whatever was
    // loaded earlier.
    void SetUp() override {
        MetaScreensFixture::SetUp();
        ParseTable<TDPropConfigTable>(
            "Items\t\t\t\t\t\t\t\t\nint\tstring\tstring\tstring\tstring\tstring\tstring\tstring\tstring\n"
            "Id\tName\tType\tSubType\tComment\tDesc\tIcon\tRewardIcon\tBigIcon\n"
            "101\tExp\tExp\t\t\t\ticon_exp\trw_exp\tbig_exp\n103\tCoin\tCurrency\tCoin\t\tCoins\ticon_coin\trw_coin\tbig_coin\n"
            "104\tGem\tCurrency\tDiamond\t\tGems\ticon_gem\trw_gem\tbig_gem\n");
        ParseTable<TDFriendConfigTable>(
            "Heroes\t\t\t\t\t\t\t\t\t\nint\tstring\tint\tstring\tint\tint\tint\tstring\tint\tint\n"
            "ID\tFriendName\tFriendType\tFriendModel\tHp\tAttack\tStarMax\tLvMax\tWeight\tChangeRes\n"
            "1\tNerea\t0\t4\t900\t90\t5\t10|20|30|40|50\t10\t5\n2\tBriar\t1\t4\t910\t91\t4\t10|20|30|40\t10\t5\n");
        std::string dungeons =
            "Dungeons\t\t\t\t\t\t\t\t\t\nint\tint\tint\tint\tstring\tstring\tint\tstring\tstring\tint\n"
            "Id\tSubId\tDiff\tLevelId\tTitle\tDesc\tDailyNum\tBgTexture\tIcon\tUnlockLv\n";
        // Each entry gives the first four columns, Id, SubId, Diff and LevelId, and the loop adds
        // the six that all rows share. "21\t2\t1\t3021" thus becomes row 21 of kind 2, difficulty
        // 1, level 3021, with a DailyNum of 2. A new column in the header needs a value in one of
        // the two halves.
        for (const char* row : {"11\t1\t1\t3011", "12\t1\t2\t3012", "21\t2\t1\t3021", "22\t2\t2\t3022", "31\t3\t1\t3013"}) {
            dungeons += std::string(row) + "\tMine\tCoins\t2\tbattle_2\tdungeon_gold\t1\n";
        }
        ParseTable<TDDungeonConfigTable>(dungeons);
        // Fresh hero and dungeon data keeps the starting point fixed: a later test relies on hero
        // 2 being at level 0 before its cell is tapped.
        Data().friendsDatas = FriendsSaveDatas();
        Data().dungeonDatas = DungeonDatas();
        Data().OnDataLoadFinish();
    }
    // The switch override is not part of the fixture's own state, so it is cleared here; otherwise
    // a test that forces it off would also decide whether the next test's panel opens.
    void TearDown() override {
        DeveloperSwitch::SetForTest(std::nullopt);
        MetaScreensFixture::TearDown();
    }
    // Returns null when no panel is found under the id or it has another type, so callers assert
    // on the result before using it.
    ToolsPanel* OpenTools() {
        Halvern::UIMgr::S()->OpenTopPanel(UIID::ToolsPanel);
        StepFrames(10);
        return dynamic_cast<ToolsPanel*>(FindPanel(UIID::ToolsPanel));
    }
    static std::string CellText(const ToolsPanel& panel, std::size_t i) {
        Engine::GameObject* cell = panel.cellObjects()[i].Get();
        const Engine::GameObject* num = cell ? cell->GetTransform()->Find("Num")->GetGameObject() : nullptr;
        const Engine::Text* text = num ? num->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
};

TEST_F(ToolsPanelTest, TheCellsFollowTheItemHeroStageGuideAndDungeonTables) {
    ToolsPanel* panel = OpenTools();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(IsPanelOpen(UIID::ToolsPanel));
    struct Expected {
        Kind kind;
        int id;
        int count;
        const char* text;
    };
    const int all = ToolsPanel::AllStagesCount();
    // Kept in a named local because the expected row stores only its c_str() pointer, which must
    // stay valid until the loop ends.
    const std::string allText = "pass more:" + std::to_string(all);
    // Dungeon cells come one per kind, not one per row: rows 11 and 12 share kind 1, and the cell
    // carries the first id, 11. The three kinds are listed with 1 entry, then again with 5.
    const Expected expected[] = {
        {Kind::kProp, 101, 5000, "x5000"},          {Kind::kProp, 103, 5000, "x5000"},
        {Kind::kProp, 104, 5000, "x5000"},          {Kind::kFriend, 1, 1, "Lv.1"},
        {Kind::kFriend, 2, 1, "Lv.1"},              {Kind::kPassStages, 101, 5, "pass more:5"},
        {Kind::kPassStages, 101, 1, "pass more:1"}, {Kind::kPassStages, 101, all, allText.c_str()},
        {Kind::kFinishGuides, 101, 0, "finish all guide"},
        {Kind::kDungeonEntries, 11, 1, "dungeon:1 ,add:1"}, {Kind::kDungeonEntries, 21, 1, "dungeon:2 ,add:1"},
        {Kind::kDungeonEntries, 31, 1, "dungeon:3 ,add:1"}, {Kind::kDungeonEntries, 11, 5, "dungeon:1 ,add:5"},
        {Kind::kDungeonEntries, 21, 5, "dungeon:2 ,add:5"}, {Kind::kDungeonEntries, 31, 5, "dungeon:3 ,add:5"},
    };
    // Fatal on a mismatch, since the loop below indexes the panel's cells by the expected count.
    ASSERT_EQ(panel->cells().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(panel->cells()[i].kind, expected[i].kind);
        EXPECT_EQ(panel->cells()[i].id, expected[i].id);
        EXPECT_EQ(panel->cells()[i].count, expected[i].count);
        EXPECT_EQ(CellText(*panel, i), expected[i].text);
        EXPECT_EQ(panel->cellObjects()[i].Get()->GetTransform()->GetSiblingIndex(), static_cast<int>(i))
            << "the list shows them in the order they were made";
    }
    // Checked apart from the list, where both sides could follow the same wrong total.
    EXPECT_EQ(all, 3023) << "the last level row at most 1,000,000";
}

// Cells are addressed by their position in the order checked above, so a cell added in the middle
// shifts the numbers used here: 2 is item 104, 4 is hero 2, 6 to 8 are stages and guides, 13 is
// row 21 with 5 entries.
TEST_F(ToolsPanelTest, EachCellActsOnTheSave) {
    ToolsPanel* panel = OpenTools();
    ASSERT_NE(panel, nullptr);
    const int gems = Data().GetPropNum(104);
    ASSERT_TRUE(Input().Tap("ToolsPanel/Box/List/Viewport/Content/Cell2"));
    StepFrames(3);
    EXPECT_EQ(Data().GetPropNum(104), gems + 5000);

    EXPECT_EQ(Data().friendsDatas.GetFriendLv(2), 0);
    ASSERT_TRUE(Input().Tap("ToolsPanel/Box/List/Viewport/Content/Cell4"));
    StepFrames(3);
    EXPECT_EQ(Data().friendsDatas.GetFriendLv(2), 1) << "hero 2 unlocked at level 1";

    const int level = Data().currentLevel;
    panel->Act(6);  // pass 1 stage
    EXPECT_EQ(Data().currentLevel, level + 1);
    // Comes after the single stage, because at the cap of 35 one more pass could no longer show as
    // level + 1.
    panel->Act(7);  // pass all stages: the save's own cap holds
    EXPECT_EQ(Data().currentLevel, 35);

    // Looked up by kind, 2, while the cell holds row id 21. The same pointer is read before and
    // after the act, so the entries must be added to this object in place.
    DungeonData* kind2 = Data().dungeonDatas.GetData(2);
    ASSERT_NE(kind2, nullptr);
    const int entries = kind2->dailyNum;
    panel->Act(13);  // 5 entries of kind 2
    EXPECT_EQ(kind2->dailyNum, entries + 5);

    int finished = 0;
    // A counter stands in for the guide hook, and has to be set before cell 8 acts.
    GameBootHooks::Get().finishAllGuides = [&finished] { ++finished; };
    panel->Act(8);
    EXPECT_EQ(finished, 1);
}

TEST_F(ToolsPanelTest, TheHeroStageGuideAndDungeonCellsFloatTheirMessageWithTheirNumbers) {
    ToolsPanel* panel = OpenTools();
    ASSERT_NE(panel, nullptr);
    const std::string all = std::to_string(ToolsPanel::AllStagesCount());
    // The dungeon messages name the row id, not the kind shown on the cell: cell 14 reads
    // "dungeon:3 ,add:5" but floats 31 and 5.
    const struct {
        std::size_t cell;
        std::string message;
    } cases[] = {
        {3, "解锁伙伴成功,伙伴id:1,伙伴名:Nerea,等级:1"},
        {4, "解锁伙伴成功,伙伴id:2,伙伴名:Briar,等级:1"},
        {5, "解锁5关成功，需要【重新加载地图界面】"},
        {6, "解锁1关成功，需要【重新加载地图界面】"},
        {7, "解锁" + all + "关成功，需要【重新加载地图界面】"},
        {8, "完成全部引导，需要【重新加载游戏】"},
        {9, "增加副本11次数,1次"},
        {10, "增加副本21次数,1次"},
        {14, "增加副本31次数,5次"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Checked before acting, so that the message seen afterwards can only come from this cell.
        EXPECT_FALSE(FloatMessageShows(c.message));
        panel->Act(c.cell);
        EXPECT_TRUE(RunUntil([&c] { return FloatMessageShows(c.message); }, 60));
    }
}

TEST_F(ToolsPanelTest, WithTheSwitchOffThePanelClosesAtOnceAndGrantsNothing) {
    DeveloperSwitch::SetForTest(false);
    const int gems = Data().GetPropNum(104);
    Halvern::UIMgr::S()->OpenTopPanel(UIID::ToolsPanel);
    StepFrames(10);
    EXPECT_FALSE(IsPanelOpen(UIID::ToolsPanel));
    auto* panel = dynamic_cast<ToolsPanel*>(FindPanel(UIID::ToolsPanel));
    // The closed panel may be gone or still be found; if found, acting on cell 2, which normally
    // adds 5000 gems, must change nothing although the list is empty.
    if (panel != nullptr) {
        EXPECT_TRUE(panel->cells().empty()) << "no cheat is made";
        panel->Act(2);
    }
    EXPECT_EQ(Data().GetPropNum(104), gems);
    {
        const Halvern::AbstractPanel* mask = Halvern::UIMgr::S()->FindPanel(Halvern::EngineUI::MaskPanel);
        EXPECT_FALSE(mask != nullptr && mask->hasOpen()) << "no mask left behind";
    }

    DeveloperSwitch::SetForTest(true);
    Halvern::UIMgr::S()->OpenTopPanel(UIID::ToolsPanel);
    StepFrames(10);
    EXPECT_TRUE(IsPanelOpen(UIID::ToolsPanel)) << "the registration stays: the switch on opens it again";
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
