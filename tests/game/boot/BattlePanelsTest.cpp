// The battle's panels on the real boot and the built package: the HUD over a running fight,
// the stage banner, the pause panel, the result panels with their rewards, and the player bot
// playing a level from the home screen through its result.
#include "tests/game/boot/BootFixture.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "framework/core/RandomHelper.h"
#include "framework/ui/EngineUI.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleStateEnum.h"
#include "game/battle/GamingPanel.h"
#include "game/battle/GamingPanel_SkillBtn.h"
#include "game/boot/AutoPlayer.h"
#include "game/boot/GamePausePanel.h"
#include "game/boot/GameWinPanel.h"
#include "game/core/GameEnums.h"
#include "game/roles/FriendBase.h"
#include "game/roles/PlayerBase.h"
#include "game/roles/RoleBuffInfo.h"
#include "game/roles/RoleData.h"
#include "game/tables/TDLevelConfigTable.h"

#include <memory>
#include <string>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

constexpr int kGold = 103;  // the fixture level 1 pays stars in these two items
constexpr int kGem = 104;

// Booted to home (an organic install) with heroes 1 (Water) and 2 (Fire) in the team.
class BattlePanelsTest : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        ASSERT_TRUE(BootOrganicToHome());
        // The heroes are added after home is reached, since Data() dereferences the player's data
        // and that has to be loaded by then.
        for (int hero : {1, 2}) {
            Data().friendsDatas.AddNewFriend(hero);
            Data().friendsDatas.SetFight(hero);
        }
    }

    static GameData& Data() { return *PlayerInfoMgr::data(); }
    // Null when the panel does not exist or is of another type, so tests assert on the result
    // before they use it.
    static GamingPanel* Hud() { return dynamic_cast<GamingPanel*>(FindPanel(UIID::GamingPanel)); }
    static BattleMgr* Battle() { return BattleMgr::Find(); }

    // Ready means that the player's role exists, loading is over and the stage banner is gone. The
    // seed is set again on every entry, so two fights within one test start from the same random
    // state.
    bool EnterFight(int level) {
        Halvern::RandomHelper::seed = 20261227;
        Flow()->ChangeScene(SceneEnum::Gaming, false, {level});
        return RunUntil([] {
            BattleMgr* battle = Battle();
            return battle && battle->player() && !Flow()->isLoading() && !IsPanelOpen(UIID::BattleHintPanel);
        }, 900);
    }
    bool BackToMap() {
        Flow()->ChangeScene(SceneEnum::LevelMap, false);
        // Waits for the end of loading as well as for the scene, so that a test can start the next
        // scene change from a settled state.
        return RunUntil([] { return Flow()->CurSceneEnum() == SceneEnum::LevelMap && !Flow()->isLoading(); }, 600);
    }
    // The win panel opened over the home screen as the battle opens it.
    GameWinPanel* OpenWin(int level, int stars, float hpRate) {
        // The row belongs to the table. The shared_ptr below is built with an empty owner, so it
        // points at the row without owning it, and nothing is deleted when the event's arguments
        // go away.
        const TDLevelConfig* row = TDLevelConfigTable::GetData(level);
        EXPECT_NE(row, nullptr);
        Halvern::UIMgr::S()->OpenPanel(
            UIID::GameWinPanel,
            Halvern::EventParam{Engine::Value(std::shared_ptr<const TDLevelConfig>(std::shared_ptr<void>(), row)), stars, hpRate, -1});
        // A panel that fails to open is noted here but does not stop the test. The cast then gives
        // null, and the caller's ASSERT_NE ends it.
        EXPECT_TRUE(RunUntil([] { return IsPanelOpen(UIID::GameWinPanel); }, 60));
        return dynamic_cast<GameWinPanel*>(FindPanel(UIID::GameWinPanel));
    }
    static int ActiveChildren(Engine::Transform* parent) {
        int count = 0;
        // Adds the flags as 0 or 1. IsActiveSelf looks at the child's own switch, so a hidden
        // parent does not change the count, and a null parent gives 0.
        for (int i = 0; parent && i < parent->GetChildCount(); ++i) count += parent->GetChild(i)->GetGameObject()->IsActiveSelf();
        return count;
    }
    static std::string TextAt(const std::string& path) {
        Engine::GameObject* object = Engine::GameObject::Find(path);
        const Engine::Text* text = object ? object->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
};

TEST_F(BattlePanelsTest, StarRewardsAreGrantedAndSavedWhenMarkedSoClosingAtOnceLosesNothing) {
    const int gold = Data().GetPropNum(kGold);
    const int gems = Data().GetPropNum(kGem);
    GameWinPanel* panel = OpenWin(1, 2, 0.5f);
    ASSERT_NE(panel, nullptr);
    // Nothing revealed yet, but both earned stars are paid and written.
    EXPECT_EQ(ActiveChildren(panel->pnlReward()), 0);
    // The first two stars of level 1 together pay 300 of one item and 5 of the other. Both are in
    // the stock before the panel has shown anything.
    EXPECT_EQ(Data().GetPropNum(kGold), gold + 300);
    EXPECT_EQ(Data().GetPropNum(kGem), gems + 5);
    // The count of rewards taken is what keeps the next win from paying these two stars again.
    EXPECT_EQ(Data().GetLevelRewardCount(1), 2);
    EXPECT_FALSE(Data().GetIsDataDirty());
    // Closed before the reveal: nothing is paid twice, nothing is taken back.
    Halvern::UIMgr::S()->ClosePanelAsUIID(UIID::GameWinPanel);
    // Three seconds, long enough for a reveal that wrongly went on after the close to show up in
    // the stock.
    StepFrames(180);
    EXPECT_EQ(Data().GetPropNum(kGold), gold + 300);
    EXPECT_EQ(Data().GetPropNum(kGem), gems + 5);
    // The next win of the level shows the two taken stars as empty places and the third locked.
    panel = OpenWin(1, 2, 0.999f);
    ASSERT_NE(panel, nullptr);
    // The share is cut off and not rounded: 0.999 shows as 99%, so 100% is left to a team that
    // lost nothing.
    EXPECT_EQ(TextAt("GameWinPanel/Box/Hp"), "HP: 99%");
    ASSERT_TRUE(RunUntil([panel] { return panel->isCloseShown(); }, 240));
    StepFrames(40);
    // No star is newly earned, as both were taken by the first win, so this list is empty. Star 3
    // has not been reached and is the single entry of the other one.
    EXPECT_TRUE(panel->starCofs().empty());
    EXPECT_EQ(panel->starUnlockCofs().size(), 1u);
    EXPECT_EQ(ActiveChildren(panel->pnlReward()), 3) << "two empty places and star 3's item, locked";
    EXPECT_EQ(Data().GetPropNum(kGem), gems + 5) << "a locked reward is only shown";
}

TEST_F(BattlePanelsTest, APerfectReplayShowsOnlyTheRepeatRewardAtOnce) {
    Data().SetLevelStar(1, 3);
    // Takes the three rewards in advance, so the win below has none left to reveal. The return
    // value is not needed.
    for (int s = 1; s <= 3; ++s) (void)Data().GetLevelRewardByStar(1, s);
    const int gold = Data().GetPropNum(kGold);
    GameWinPanel* panel = OpenWin(1, 2, 0.6f);
    ASSERT_NE(panel, nullptr);
    // Asked straight after opening, without running more frames. In the test above the close
    // button has to wait for the reveal.
    EXPECT_TRUE(panel->isCloseShown()) << "no star reveal runs";
    EXPECT_EQ(ActiveChildren(panel->pnlRewardNotStar()), 1);
    // The repeat reward is paid on opening too, although this win reached only two stars.
    EXPECT_EQ(Data().GetPropNum(kGold), gold + 50);
}

TEST_F(BattlePanelsTest, AReplaySpendsTheLevelsStaminaButAShortStockStillEnters) {
    // The level costs 5: a stock of 12 leaves 7. A stock of 3 does not cover it, so it stays
    // untouched and the level is entered all the same.
    struct Case {
        const char* name;
        int stock;
        int after;
    } const cases[] = {{"enough", 12, 7}, {"too little: nothing spent", 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data().staminaData.stamina = c.stock;
        GameWinPanel* panel = OpenWin(1, 1, 0.3f);
        ASSERT_NE(panel, nullptr);
        panel->OnClickEnter();
        EXPECT_EQ(Data().staminaData.stamina, c.after);
        ASSERT_TRUE(RunUntil([] { return Flow()->CurSceneEnum() == SceneEnum::Gaming && !Flow()->isLoading(); }, 600));
        // Back to the map after each case, so that the next win panel is not opened over a running
        // fight.
        ASSERT_TRUE(BackToMap());
    }
}

TEST_F(BattlePanelsTest, TheHudShowsTheTeamsButtonsAndACachedHudClearsTheLastBattlesOnes) {
    ASSERT_TRUE(EnterFight(1));
    GamingPanel* hud = Hud();
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(Battle()->friends().size(), 2u);
    std::shared_ptr<FriendBase> water;
    for (const auto& hero : Battle()->friends()) {
        ASSERT_NE(hud->FindSkillBtn(hero->entityID()), nullptr) << "a button per team hero";
        // The hero is picked by attribute and not by position, so the test does not depend on the
        // order of the team.
        if (hero->baseData()->attrType == RoleAttrType::Water) water = hero;
    }
    ASSERT_NE(water, nullptr);
    EXPECT_NE(hud->SkillDescOf(water->entityID()).find("<size=25><color=#1F4F63>"), std::string::npos);
    auto buff = std::make_shared<RoleBuffInfo>(3, 10, false, 2, "", 1);
    Halvern::EventSystem::S().Send(EventID::OnBuffAdd2Role, {water->entityID(), Engine::Value(buff)});
    // The same buff is sent a second time on purpose: the button has to recognise its type and
    // keep a single icon.
    Halvern::EventSystem::S().Send(EventID::OnBuffAdd2Role, {water->entityID(), Engine::Value(buff)});
    GamingPanel_SkillBtn* button = hud->FindSkillBtn(water->entityID());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->buffIconCount(), 1) << "one icon per buff type";
    // Kept as a number, because the hero belongs to a battle that is about to end. The next battle
    // gives its water hero another id, so a button still found under this one would be left over.
    const int oldId = water->entityID();

    // The next battle, with the water hero alone: the HUD is the cached one.
    ASSERT_TRUE(BackToMap());
    Data().friendsDatas.SetNotFight(2);
    ASSERT_TRUE(EnterFight(1));
    // The same pointer proves that the panel was reused. Otherwise the checks below would pass on
    // a fresh panel and say nothing about clearing the old state.
    ASSERT_EQ(Hud(), hud) << "the HUD is cached between battles";
    ASSERT_EQ(Battle()->friends().size(), 1u);
    EXPECT_EQ(hud->FindSkillBtn(oldId), nullptr);
    int shown = 0;
    // The references may be empty, so each is tested before its object is asked. A true adds 1 to
    // the count.
    for (const auto& ref : hud->btnSkills()) shown += ref.Get() && ref.Get()->GetGameObject()->IsActiveSelf();
    EXPECT_EQ(shown, 1) << "the fire button of the last battle is hidden";
    GamingPanel_SkillBtn* again = hud->FindSkillBtn(Battle()->friends().front()->entityID());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->buffIconCount(), 0);
    EXPECT_EQ(again->energyFill(), 0.f);
    EXPECT_TRUE(hud->SkillDescOf(oldId).empty());
}

TEST_F(BattlePanelsTest, HitPointsLightTheStarsAndTheAlarmPlaysOnceBelowItsShare) {
    ASSERT_TRUE(EnterFight(1));
    GamingPanel* hud = Hud();
    ASSERT_NE(hud, nullptr);
    // Index 1 is the second star. The limit is read from the panel, so the rows below stay right
    // on both sides of it if the tables change.
    const float second = hud->hpPercents()[1];
    // The rows build on each other, as the panel keeps its state between them: the alarm starts in
    // the fourth row, has to stay the same in the fifth and has to end in the sixth.
    struct Case {
        const char* name;
        float share;
        bool isSecondLit;
        bool isAlarm;
    } const cases[] = {{"full", 1.f, true, false},
                       {"at the second star's share", second, true, false},
                       {"just below it", second - 0.07f, false, false},
                       {"below the alarm's share", 0.05f, false, true},
                       {"lower still", 0.02f, false, true},
                       {"healed", 0.9f, true, false}};
    int lastTag = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Adding 0.5 rounds to the nearest whole number, so a float product slightly below 90
        // still becomes 90.
        const int hp = static_cast<int>(c.share * 100.f + 0.5f);
        Halvern::EventSystem::S().Send(EventID::OnPlayerHpUpdate, {hp, 100});
        EXPECT_EQ(TextAt("GamingPanel/MainRoot/HpBar/Hp"), "HP " + std::to_string(hp));
        const Engine::GameObject* star = Engine::GameObject::Find("GamingPanel/MainRoot/HpBar/Stars/Star2");
        const Engine::Transform* lit = star ? star->GetTransform()->Find("Lit") : nullptr;
        ASSERT_NE(lit, nullptr);
        EXPECT_EQ(lit->GetGameObject()->IsActiveSelf(), c.isSecondLit);
        EXPECT_EQ(hud->isBloodMaskShown(), c.isAlarm);
        EXPECT_EQ(hud->bloodSoundTag() != -1, c.isAlarm);
        // With lastTag at -1 there was no alarm before, so the first alarm row has nothing to
        // compare with. The next one must find the same tag, since a new tag would mean that a
        // second sound was started.
        if (c.isAlarm && lastTag != -1) {
            EXPECT_EQ(hud->bloodSoundTag(), lastTag) << "one alarm, not a second";
        }
        lastTag = hud->bloodSoundTag();
    }
    Halvern::EventSystem::S().Send(EventID::OnRoundAdd, {4});
    // Rounds count from 0 inside the battle and from 1 on the screen, so 4 is shown as 5.
    EXPECT_EQ(TextAt("GamingPanel/Top/Round"), "Round 5");
    EXPECT_EQ(TextAt("GamingPanel/Top/Level/Value"), "1");
}

TEST_F(BattlePanelsTest, TheStageBannerShowsTheLevelAndClosesItself) {
    struct Case {
        int level;
        const char* shown;
    } const cases[] = {{12, "12"}, {2000001, "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Halvern::UIMgr::S()->OpenTopPanel(UIID::BattleHintPanel, nullptr, Halvern::EventParam{Enum_BattleHintType::HintEnter, c.level});
        ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::BattleHintPanel); }, 30));
        EXPECT_EQ(TextAt("BattleHintPanel/Enter/Stage/Value"), c.shown);
        // The mask is checked while the banner is still open, before the wait for its end.
        const Halvern::AbstractPanel* mask = Halvern::UIMgr::S()->FindPanel(Halvern::EngineUI::MaskPanel);
        EXPECT_TRUE(mask && mask->hasOpen()) << "the banner takes the touches while it plays";
        ASSERT_TRUE(RunUntil([] { return !IsPanelOpen(UIID::BattleHintPanel); }, 180)) << "about 0.7 s and its animations";
    }
    // The boss banner is opened without a level, as a single argument is enough for it.
    Halvern::UIMgr::S()->OpenTopPanel(UIID::BattleHintPanel, nullptr, Halvern::EventParam{Enum_BattleHintType::HintBoss});
    EXPECT_TRUE(RunUntil([] { return !IsPanelOpen(UIID::BattleHintPanel); }, 180)) << "the boss banner plays out too";
}

TEST_F(BattlePanelsTest, LeavingFromThePauseStoresNothing) {
    ASSERT_TRUE(EnterFight(1));
    Halvern::UIMgr::S()->OpenTopPanel(UIID::GamePausePanel);
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::GamePausePanel); }, 30));
    dynamic_cast<GamePausePanel*>(FindPanel(UIID::GamePausePanel))->OnClickBack();
    ASSERT_TRUE(RunUntil([] { return Flow()->CurSceneEnum() == SceneEnum::LevelMap && !Flow()->isLoading(); }, 600));
    // The HUD has to close with the scene, and leaving must not count as a result: neither the win
    // panel nor the lose panel may appear.
    EXPECT_FALSE(IsPanelOpen(UIID::GamingPanel));
    EXPECT_FALSE(IsPanelOpen(UIID::GameWinPanel));
    EXPECT_FALSE(IsPanelOpen(UIID::GameLosePanel));
    EXPECT_EQ(Data().GetLevelStar(1), 0);
    EXPECT_EQ(Data().currentLevel, 1);
}

// The bot from the home screen through the level's result, back on the level map.
class AutoPlayerTest : public BattlePanelsTest {
protected:
    // True means that the bot has finished, in success or in failure, so the tests check its phase
    // next. The bot gets one Tick per check, for at most 36000 frames, which are ten minutes at 60
    // a second.
    bool Play(AutoPlayer& bot, bool weaken = false) {
        Halvern::RandomHelper::seed = 7;
        bool isWeakened = false;
        return RunUntil([&] {
            bot.Tick();
            // Done once, as soon as there is a living battle. Without the flag the hit points
            // would be set back to 1 on every check.
            if (weaken && !isWeakened && Battle() && Battle()->player() && !Battle()->isBattleEnd()) {
                // A team that falls to the first blows: one hit point left.
                Battle()->player()->baseData()->SetHp(1);
                isWeakened = true;
            }
            return bot.isFinished();
        }, 60 * 600);
    }
};

TEST_F(AutoPlayerTest, TheBotWinsLevelOneAndTheStarsAndProgressAreSaved) {
    AutoPlayer bot(1);
    ASSERT_TRUE(Play(bot));
    ASSERT_EQ(bot.phase(), AutoPlayer::Phase::kDone) << bot.problem();
    EXPECT_TRUE(bot.result().isWin);
    EXPECT_GT(bot.result().turns, 0);
    EXPECT_GE(bot.result().stars, 1);
    // The stored stars are compared with the bot's own result and not with a fixed number, since
    // how well it plays is not what is tested. One reward is taken per star, so the reward count
    // below matches too.
    EXPECT_EQ(Data().GetLevelStar(1), bot.result().stars);
    EXPECT_EQ(Data().currentLevel, 2);
    EXPECT_EQ(Data().GetLevelRewardCount(1), bot.result().stars);
    EXPECT_EQ(Flow()->CurSceneEnum(), SceneEnum::LevelMap);
    // rfind with position 0 looks at the start of the text alone, so 0 means that the summary
    // begins with these words.
    EXPECT_EQ(bot.Summary().rfind("level 1: win, ", 0), 0u) << bot.Summary();
}

TEST_F(AutoPlayerTest, AWeakenedTeamLosesAndNothingIsStored) {
    AutoPlayer bot(1);
    // The weakened run still has to end in kDone: a lost fight is a proper result for the bot, not
    // a failure.
    ASSERT_TRUE(Play(bot, true));
    ASSERT_EQ(bot.phase(), AutoPlayer::Phase::kDone) << bot.problem();
    EXPECT_FALSE(bot.result().isWin);
    EXPECT_EQ(Data().GetLevelStar(1), 0);
    EXPECT_EQ(Data().currentLevel, 1);
    EXPECT_FALSE(GameTempDataMgr::S().isGameLose() && IsPanelOpen(UIID::GameLoseTipsPanel)) << "the tips were closed";
    EXPECT_EQ(Flow()->CurSceneEnum(), SceneEnum::LevelMap);
}

TEST_F(AutoPlayerTest, ALevelThatDoesNotExistFailsWithAClearProblem) {
    AutoPlayer bot(987654);
    // The bot must give up by itself. If it went on waiting for a fight, Play would run into its
    // frame limit and return false.
    ASSERT_TRUE(Play(bot));
    EXPECT_EQ(bot.phase(), AutoPlayer::Phase::kFailed);
    EXPECT_EQ(bot.problem(), "there is no level 987654");
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
