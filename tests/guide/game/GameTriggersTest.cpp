/*
 * Drives the guide triggers through scripted acts and compares the readiness each one shows after
 * every act. Run starts a trigger with a recording listener, performs the acts on the shared event
 * bus, player and clock, and returns one short string per moment, so a table row reads as a
 * timeline. Triggers a table can name are built from their text by LoadTriggers, which relies on
 * the module having been started in SetUp; the others are made directly. The last test destroys a
 * trigger while its delayed prompt is still pending.
 */
#include "tests/guide/game/GameGuideFixture.h"

#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "game/boot/GameplayMgr.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "guide/core/GuideConfigParamProcess.h"
#include "guide/game/GameTriggers.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace GuideTest {
namespace {

using Fenmark::Game::EventID;
using Fenmark::Game::UIID;

// One thing that happens to a started trigger.
struct Act {
    // Run reads id and arg for Send alone and seconds for Wait alone; the other kinds carry
    // OnPanelClose as a mere filler.
    enum Kind { Send, PanelUpdate, Stop, Start, LevelUp, Wait } kind;
    EventID id = EventID::OnPanelClose;
    // Empty means the event goes out with no parameters at all. In the UICloseTrigger:MainPanel
    // row such a close leaves the remembered panel as it was, whereas another panel's id replaces
    // it.
    std::optional<Engine::Value> arg;
    float seconds = 0.f;
};
Act Send(EventID id) { return {Act::Send, id, std::nullopt}; }
Act Send(EventID id, Engine::Value arg) { return {Act::Send, id, std::move(arg)}; }
Act PanelUpdate() { return {Act::PanelUpdate, EventID::OnPanelClose, std::nullopt}; }
Act StopIt() { return {Act::Stop, EventID::OnPanelClose, std::nullopt}; }
Act StartIt() { return {Act::Start, EventID::OnPanelClose, std::nullopt}; }
Act LevelUp() { return {Act::LevelUp, EventID::OnPanelClose, std::nullopt}; }
Act Wait(float seconds) { return {Act::Wait, EventID::OnPanelClose, std::nullopt, seconds}; }

class GameTriggersTest : public GameGuideFixture {
protected:
    void SetUp() override {
        GameGuideFixture::SetUp();
        (void)StartModule();  // the game's classes join the registries
        (void)Fenmark::Game::GameplayMgr::S();  // runs the empty-slot trigger's delayed prompt
        // Drops what the start-up logged, so that log checks see just what the test itself causes.
        Log().Clear();
    }

    // Readiness after the start and after each act: "R" ready, "-" not ready, "+" when the
    // listener was called during it.
    std::vector<std::string> Run(Halvern::ITrigger& trigger, const std::vector<Act>& acts) {
        std::vector<std::string> seen;
        bool prompted = false;
        // The listener refers to a local of Run, so a trigger must not prompt after Run has
        // returned. The tests keep to this by letting the trigger go out of scope without sending
        // anything more. Several calls during one act still show as a single "+".
        const Halvern::ITrigger::Listener listener([&prompted](bool, Halvern::ITrigger*) { prompted = true; });
        auto note = [&] {
            seen.push_back(std::string(trigger.isReady() ? "R" : "-") + (prompted ? "+" : ""));
            prompted = false;
        };
        trigger.Start(listener);
        // The state right after Start is recorded too, so the result has one entry more than there
        // are acts.
        note();
        for (const Act& act : acts) {
            switch (act.kind) {
                case Act::Send:
                    if (act.arg) {
                        Halvern::EventSystem::S().Send(act.id, Halvern::EventParam{*act.arg});
                    } else {
                        Halvern::EventSystem::S().Send(act.id);
                    }
                    break;
                // This event belongs to the engine's own id type and does not fit into Act::id,
                // hence a kind of its own.
                case Act::PanelUpdate: Halvern::EventSystem::S().Send(Halvern::EngineEventID::OnPanelUpdate); break;
                case Act::Stop: trigger.Stop(); break;
                // Restarting with the same listener keeps prompts after a restart visible in the
                // same flag.
                case Act::Start: trigger.Start(listener); break;
                case Act::LevelUp: Player().AddLevel(1); break;
                // The first argument holds game time still while the second moves real time on,
                // which is the clock the empty-slot prompt runs by.
                case Act::Wait: Step(0.f, act.seconds); break;
            }
            note();
        }
        return seen;
    }
};

TEST_F(GameTriggersTest, TriggersLatchAndClearAsTheirEventsCome) {
    using Strings = std::vector<std::string>;
    struct Case {
        const char* entry;
        int level;  // the player's current level before the start
        std::vector<Act> acts;
        Strings readiness;
    };
    // The first entry of each readiness list is the start. In the first EmptySlotTrigger row the
    // two waits of 0.3 add up to 0.6, past the half second, so the "+" stands in the fourth entry,
    // at the second wait. The second send brings no prompt even after another 0.6.
    const Case cases[] = {
        // Always ready; the first event prompts, later ones find no listener.
        {"ChanceAddTrigger", 1, {Send(EventID::WheelChanceChanged), Send(EventID::WheelChanceChanged)}, {"R", "R+", "R"}},
        // Ready on its event for that start only.
        {"MoveEnableTrigger",
         1,
         {Send(EventID::MoveTowerGuide), Send(EventID::MoveTowerGuide), StopIt(), StartIt(), Send(EventID::MoveTowerGuide)},
         {"-", "R+", "R", "R", "-", "R+"}},
        {"GuidePropertyCompleteTrigger", 1, {Send(EventID::OnGuidePropertyComplete), StopIt(), StartIt()}, {"-", "R+", "R", "-"}},
        // Never ready, prompting at the start and on its event.
        {"ExpMaxTrigger", 1, {Send(EventID::UpdateExpGuide)}, {"-+", "-+"}},
        {"TaskCompleteTrigger", 1, {Send(EventID::TaskStateChanged), StopIt(), Send(EventID::TaskStateChanged)}, {"-+", "-+", "-", "-"}},
        // The empty-slot prompt comes half a second of real time later, once.
        {"EmptySlotTrigger",
         1,
         {Send(EventID::OnGuideSlotEmpty), Wait(0.3f), Wait(0.3f), Send(EventID::OnGuideSlotEmpty), Wait(0.6f)},
         {"R", "R", "R", "R+", "R", "R"}},
        {"EmptySlotTrigger", 1, {Send(EventID::OnGuideSlotEmpty), StopIt(), Wait(0.6f)}, {"R", "R", "R", "R"}},
        // The last closed panel decides, and the name survives a stop.
        {"UICloseTrigger:MainPanel",
         1,
         {Send(EventID::OnPanelClose, Engine::Value(UIID::MainPanel)), Send(EventID::OnPanelClose, Engine::Value(UIID::EnterLevelPanel)),
          Send(EventID::OnPanelClose, Engine::Value(UIID::MainPanel)), StopIt(), StartIt(), Send(EventID::OnPanelClose)},
         {"-+", "R+", "-+", "R+", "R", "R+", "R+"}},
        {"UICloseTrigger", 1, {Send(EventID::OnPanelClose, Engine::Value(UIID::MainPanel))}, {"-+", "-+"}},
        // A begun level latches for the trigger's life.
        {"LevelBeginTrigger", 1, {Send(EventID::OnLevelBegin), Send(EventID::OnLevelBegin), StopIt(), StartIt()}, {"-", "R+", "R+", "R", "R"}},
        // Without a scene flow the current scene stays the home scene.
        {"EnterSceneTrigger:Home", 1, {PanelUpdate()}, {"R", "R+"}},
        {"EnterSceneTrigger", 1, {Send(EventID::OnSceneLoaded)}, {"R", "R+"}},
        {"EnterSceneTrigger:LevelMap", 1, {Send(EventID::OnSceneLoaded), PanelUpdate()}, {"-", "-+", "-+"}},
        {"EnterSceneTrigger:Nowhere", 1, {PanelUpdate()}, {"-", "-+"}},
        // Above the given level: not at it, after a level up, at once beyond it.
        {"PassStageTrigger:3", 3, {LevelUp(), LevelUp()}, {"-+", "R+", "R"}},
        {"PassStageTrigger:3", 4, {}, {"R+"}},
        {"PassStageTrigger:3", 2, {LevelUp(), LevelUp()}, {"-+", "-+", "R+"}},
        {"PassStageTrigger", 1, {}, {"R+"}},
        {"PassStageTrigger:three", 5, {LevelUp()}, {"-+", "-+"}},
        // Boosters, skills and the ore building latch for the trigger's life.
        {"BoosterTrigger",
         1,
         {Send(EventID::OnFindBooster), StopIt(), StartIt(), Send(EventID::OnFindBooster)},
         {"-", "R+", "R", "R", "R+"}},
        {"SkillReadyTrigger", 1, {Send(EventID::OnFindBooster), Send(EventID::OnSkillReady)}, {"-", "-", "R+"}},
        {"OreReadyTrigger", 1, {Send(EventID::OnOreReady), StopIt(), Send(EventID::OnOreReady)}, {"-", "R+", "R", "R"}},
        // The menu's last choice decides.
        {"EnterChapterTrigger",
         1,
         {Send(EventID::OnChapterEnter, Engine::Value(true)), Send(EventID::OnChapterEnter, Engine::Value(false)),
          Send(EventID::OnChapterEnter, Engine::Value(true)), StopIt(), Send(EventID::OnChapterEnter, Engine::Value(false))},
         {"-", "R+", "-+", "R+", "R", "R"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Written directly and before the trigger exists, so the level is already in place when
        // the trigger is started and no level-up is reported for it.
        Player().currentLevel = c.level;
        auto list = Halvern::GuideConfigParamProcess::LoadTriggers(c.entry, {});
        ASSERT_TRUE(list && list->size() == 1);
        EXPECT_EQ(Run(*list->front(), c.acts), c.readiness);
    }
}

TEST_F(GameTriggersTest, AParameterThatNamesNothingIsLoggedAndNeverReady) {
    for (const char* entry : {"PassStageTrigger:three", "EnterSceneTrigger:Nowhere"}) {
        SCOPED_TRACE(entry);
        // Cleared for each entry, or the first entry's warning would satisfy the check for the
        // second.
        Log().Clear();
        auto list = Halvern::GuideConfigParamProcess::LoadTriggers(entry, {});
        ASSERT_TRUE(list && list->size() == 1);
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "never becomes ready"));
        // Asked without a Start, so the answer rests on the parameter read while loading and on no
        // event.
        EXPECT_FALSE(list->front()->isReady());
    }
}

TEST_F(GameTriggersTest, TheUnlistedTriggersWorkWhenMadeByHand) {
    struct Case {
        const char* name;
        // A factory instead of an instance: the trigger is made inside the loop and is gone before
        // the next case sends its events.
        std::function<std::unique_ptr<Halvern::ITrigger>()> make;
        std::vector<Act> acts;
        std::vector<std::string> readiness;
    };
    // The CheckBtnEnableTrigger row shows that Stop keeps the latch and the next Start clears it.
    // TaskStartTrigger prompts on its event without becoming ready.
    const Case cases[] = {
        {"HarvestTrigger", [] { return std::make_unique<Fenmark::Game::HarvestTrigger>(); },
         {Send(EventID::OnCoinGened), Send(EventID::OnCoinGened)}, {"R", "R+", "R"}},
        {"CheckBtnEnableTrigger", [] { return std::make_unique<Fenmark::Game::CheckBtnEnableTrigger>(); },
         {Send(EventID::UnLockPicBtn), Send(EventID::UnLockPicBtn), StopIt(), StartIt()}, {"-", "R+", "R", "R", "-"}},
        {"TaskStartTrigger", [] { return std::make_unique<Fenmark::Game::TaskStartTrigger>(); },
         {Send(EventID::OnTaskAdd)}, {"-", "-+"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto trigger = c.make();
        EXPECT_EQ(Run(*trigger, c.acts), c.readiness);
    }
}

TEST_F(GameTriggersTest, ADestroyedEmptySlotTriggerDropsItsDelayedPrompt) {
    auto list = Halvern::GuideConfigParamProcess::LoadTriggers("EmptySlotTrigger", {});
    ASSERT_TRUE(list && list->size() == 1);
    int prompts = 0;
    list->front()->Start(Halvern::ITrigger::Listener([&prompts](bool, Halvern::ITrigger*) { ++prompts; }));
    Halvern::EventSystem::S().Send(EventID::OnGuideSlotEmpty);
    // The list owns the trigger, so this destroys it with no Stop before it, while the half second
    // is still running.
    list.reset();
    Step(0.f, 0.6f);
    // One more step gives a prompt that fires a step late the chance to show itself.
    Step(0.f, 0.1f);
    EXPECT_EQ(prompts, 0);
}

}  // namespace
}  // namespace GuideTest
