/*
 * Drives the level entry panel and the dungeon list the way a player would and checks what they
 * leave behind. A test first sets the save's progress, then opens a panel through a helper that
 * waits for it and lets its animations settle, and then taps by object path. Results are read from
 * on-screen texts, the panels' own getters, the save and two recordings: float messages kept here
 * and game events kept by the base fixture. The event list is compared whole, so it must be
 * cleared before a tap whose events are to stand alone.
 */
#include "tests/game/boot/MetaScreensFixture.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/SceneGame.h"
#include "game/meta/ChooseDungeonCtrller.h"
#include "game/meta/ChooseDungeonPanel.h"
#include "game/meta/EnterLevelBossItem.h"
#include "game/meta/EnterLevelItem.h"
#include "game/meta/EnterLevelPanel.h"
#include "game/meta/ViewChooseDungeonItem.h"
#include "game/tables/TDMonsterConfigTable.h"

#include <string>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

// The level entry panel and the dungeon list over the meta fixture tables, float messages
// recorded.
class MetaPanelsTest : public MetaScreensFixture {
protected:
    // The base boots the game first, so messages raised while booting are not in the recording.
    void SetUp() override {
        MetaScreensFixture::SetUp();
        GameData::SetMessageSinkForTest([this](const std::string& text) { m_Messages.push_back(text); });
    }
    // The sink captures this fixture, so it is removed before the base tears the game down and the
    // fixture goes away.
    void TearDown() override {
        GameData::SetMessageSinkForTest(nullptr);
        MetaScreensFixture::TearDown();
    }
    // The wait's result is ignored on purpose: a panel that closes itself during opening never
    // needs to be seen open. The caller gets null when the panel is gone after settling, so tests
    // that need it must check.
    EnterLevelPanel* OpenEntry(const Halvern::EventParam& args) {
        Halvern::UIMgr::S()->OpenTopPanel(UIID::EnterLevelPanel, nullptr, args);
        RunUntil([] { return IsPanelOpen(UIID::EnterLevelPanel); }, 60);
        Settle();
        return dynamic_cast<EnterLevelPanel*>(FindPanel(UIID::EnterLevelPanel));
    }
    ChooseDungeonPanel* OpenDungeons() {
        Halvern::UIMgr::S()->OpenTopPanel(UIID::ChooseDungeonPanel);
        RunUntil([] { return IsPanelOpen(UIID::ChooseDungeonPanel); }, 60);
        Settle();
        return dynamic_cast<ChooseDungeonPanel*>(FindPanel(UIID::ChooseDungeonPanel));
    }
    static std::string TextAt(const std::string& path) {
        Engine::GameObject* go = Engine::GameObject::Find(path);
        const Engine::Text* text = go ? go->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // Joins each cell's config id with its shown count, in cell order: id 103 with the text "x100"
    // becomes "103 x100". Each cell must have a "Count" child with a text, since nothing is
    // checked for null.
    static std::vector<std::string> RewardTexts(const EnterLevelPanel* panel) {
        std::vector<std::string> out;
        for (const auto& item : panel->rewardItems()) {
            const auto* text = item.Get()->GetGameObject()->GetTransform()->Find("Count")->GetGameObject()->GetComponent<Engine::Text>();
            out.push_back(std::to_string(item.Get()->config().first) + " " + text->GetText());
        }
        return out;
    }
    // The index is the place in the list, not the dungeon id: 0 is dungeon 1 and 1 is dungeon 2.
    // It is not range checked.
    static ViewChooseDungeonItem* Item(const ChooseDungeonPanel* panel, int index) {
        return panel->itemCtrller()->items()[static_cast<std::size_t>(index)].Get();
    }

    std::vector<std::string> m_Messages;
};

TEST_F(MetaPanelsTest, TheEntryPanelShowsTheLevelItsMonstersAndTheRewardsStillToEarn) {
    SetProgress(1);
    EnterLevelPanel* panel = OpenEntry({Engine::Value(1)});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextAt("EnterLevelPanel/Box/Banner/Title"), "Forest gate");
    EXPECT_EQ(TextAt("EnterLevelPanel/Box/Tips"), "Clear blue first");
    EXPECT_EQ(TextAt("EnterLevelPanel/Box/Enter/Cost"), " -6");
    ASSERT_EQ(panel->bossItems().size(), 3u);
    std::vector<int> monsters;
    for (const auto& boss : panel->bossItems()) monsters.push_back(boss.Get()->monsterId());
    EXPECT_EQ(monsters, (std::vector<int>{1001, 1002, 1003}));
    // The expected values come from the table row, so changing the monster's numbers does not
    // break the test.
    const auto* slime = TDMonsterConfigTable::GetData(1001);
    Engine::Transform* first = panel->bossItems()[0].Get()->GetTransform();
    EXPECT_EQ(first->Find("Atk/Value")->GetGameObject()->GetComponent<Engine::Text>()->GetText(), std::to_string(slime->attack()));
    EXPECT_EQ(first->Find("Hp/Value")->GetGameObject()->GetComponent<Engine::Text>()->GetText(), std::to_string(slime->hp()));
    EXPECT_EQ(RewardTexts(panel), (std::vector<std::string>{"103 x100", "104 x2", "105 x1", "106 x3", "124 x1"}))
        << "six once-rewards show as five";

    // Opened again for a passed, fully starred level: the cells are made anew.
    SetProgress(4, {{3, 3}});
    // The panel is still open from the first call, so the wait for it can end at once; it is the
    // settling that gives the second opening its time.
    panel = OpenEntry({Engine::Value(3)});
    EXPECT_EQ(RewardTexts(panel), (std::vector<std::string>{"103 x30", "106 x ???", "124 x ???"}));
    ASSERT_EQ(panel->bossItems().size(), 1u);
    StepFrames(2);
    // The getter lists the current cells, so the children are counted as well: the five cells of
    // level 1 left in place would make eight here. The two frames before give removed cells time
    // to leave.
    EXPECT_EQ(Engine::GameObject::Find("EnterLevelPanel/Box/Rewards")->GetTransform()->GetChildCount(), 3);
}

TEST_F(MetaPanelsTest, ALevelWithoutARowClosesThePanelWithAMessage) {
    // The returned pointer is dropped because the panel is expected to be gone by then.
    OpenEntry({Engine::Value(77)});
    EXPECT_EQ(m_Messages, std::vector<std::string>{"Level Error!"});
    EXPECT_FALSE(IsPanelOpen(UIID::EnterLevelPanel));
}

// Entering is not gated by stamina: too little stamina still enters and keeps what it had.
TEST_F(MetaPanelsTest, TooLittleStaminaStillEntersTheLevel) {
    SetProgress(4);
    Data().staminaData.stamina = 3;
    ASSERT_NE(OpenEntry({Engine::Value(4)}), nullptr);
    ASSERT_TRUE(Input().Tap("EnterLevelPanel/Box/Enter"));
    // Read straight after the tap, before the frames of the scene change in which recovery could
    // add stamina.
    EXPECT_EQ(Data().staminaData.stamina, 3);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Flow()->CurSceneEnum(), SceneEnum::Gaming);
    EXPECT_EQ(dynamic_cast<SceneGame*>(Flow()->GetScene(SceneEnum::Gaming))->levelId(), 4);
    EXPECT_TRUE(StaminaMgr::S().IsRecovering());
}

TEST_F(MetaPanelsTest, TheDungeonListShowsLocksEntriesAndOpenDifficulties) {
    SetProgress(4);
    ChooseDungeonPanel* panel = OpenDungeons();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextAt("ChooseDungeonPanel/Box/Banner/Title"), "DUNGEON");
    ASSERT_EQ(panel->itemCtrller()->items().size(), 2u);
    EXPECT_NE(Engine::GameObject::Find("Items/item_2"), nullptr) << "the copy is named after its dungeon";
    ViewChooseDungeonItem* gold = Item(panel, 0);
    ViewChooseDungeonItem* crystal = Item(panel, 1);
    EXPECT_FALSE(gold->isLock());
    // The value counts open difficulties, and the comparison is strict: level 4 is above 3 but not
    // above 4, so easy and normal make 2.
    EXPECT_EQ(gold->unlockDiff(), 2) << "normal opens above 3, hard only above 4";
    EXPECT_FALSE(crystal->isLock());
    EXPECT_EQ(crystal->unlockDiff(), 1);
    EXPECT_EQ(TextAt("item_base/DailyNum"), "Remain:2");

    // Two open difficulties: the bar with easy and normal.
    ASSERT_TRUE(Input().Tap("Items/item_base"));
    EXPECT_EQ(m_Events, std::vector<std::string>{"OnClickDungeonItem 1"});
    EXPECT_TRUE(gold->btnsRoot()->IsActiveSelf());
    EXPECT_FALSE(crystal->btnsRoot()->IsActiveSelf());
    EXPECT_TRUE(gold->DiffButton(0)->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(gold->DiffButton(1)->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(gold->DiffButton(2)->GetGameObject()->IsActiveSelf());

    // No entries left: a message, every bar hidden.
    Data().dungeonDatas.GetData(2)->dailyNum = 0;
    m_Events.clear();
    ASSERT_TRUE(Input().Tap("Items/item_2"));
    EXPECT_EQ(m_Messages, std::vector<std::string>{"You don't have enough times!"});
    // The event without a dungeon id selects none, so the bar opened by the first tap is hidden
    // too.
    EXPECT_EQ(m_Events, std::vector<std::string>{"OnClickDungeonItem"});
    EXPECT_FALSE(gold->btnsRoot()->IsActiveSelf());
    // This dungeon has one open difficulty, so with entries left the same tap would have opened
    // the entry panel directly.
    EXPECT_FALSE(IsPanelOpen(UIID::EnterLevelPanel));
}

TEST_F(MetaPanelsTest, ALockedDungeonSaysWhereItOpens) {
    SetProgress(3);
    ChooseDungeonPanel* panel = OpenDungeons();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Item(panel, 1)->isLock()) << "unlock level 3 equals the current level";
    // The label colours the level number with tags; the float message for the same lock is plain
    // text.
    EXPECT_EQ(TextAt("item_2/Lock/UnlockLv"), "Beat stage <color=#45ff4a>3</color> to unlock!");
    ASSERT_TRUE(Input().Tap("Items/item_2"));
    EXPECT_EQ(m_Messages, std::vector<std::string>{"Beat stage 3 to unlock!"});
    EXPECT_TRUE(m_Events.empty());
}

// With only easy open the item opens the entry panel at once; entering takes one entry, closes
// the list and starts the dungeon's level with its sub id.
TEST_F(MetaPanelsTest, ADungeonIsEnteredThroughTheEntryPanelAndUsesOneEntry) {
    SetProgress(2);
    ASSERT_NE(OpenDungeons(), nullptr);
    ASSERT_TRUE(Input().Tap("Items/item_base"));
    // The tap opens the panel here, not OpenEntry, so the waiting and settling are done by hand.
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::EnterLevelPanel); }, 60));
    Settle();
    auto* entry = dynamic_cast<EnterLevelPanel*>(FindPanel(UIID::EnterLevelPanel));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->levelID(), 3011);
    EXPECT_EQ(entry->dungeonID(), 1);
    EXPECT_EQ(CountOf("OnRefreshMenuButton Chapter"), 1);

    // Taken just before the tap, so the difference of 5 below is what entering costs.
    const int stamina = Data().staminaData.stamina;
    m_Events.clear();
    ASSERT_TRUE(Input().Tap("EnterLevelPanel/Box/Enter"));
    EXPECT_EQ(m_Events, std::vector<std::string>{"OnEnterDungeon 1"});
    EXPECT_EQ(Data().dungeonDatas.GetData(1)->dailyNum, 1);
    EXPECT_EQ(Data().staminaData.stamina, stamina - 5);
    StepFrames(2);
    EXPECT_FALSE(IsPanelOpen(UIID::ChooseDungeonPanel)) << "the list closed before the change";
    ASSERT_TRUE(RunUntilIdle());
    auto* game = dynamic_cast<SceneGame*>(Flow()->GetScene(SceneEnum::Gaming));
    EXPECT_EQ(Flow()->CurSceneEnum(), SceneEnum::Gaming);
    EXPECT_EQ(game->levelId(), 3011);
    EXPECT_EQ(game->dungeonId(), 1);
    // The streamed part runs only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(BootErrors(false).empty()) << BootErrors(false).front();
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
