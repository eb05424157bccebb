/*
 * Drives the boot through the install-attribution gate and checks what the game starts, in which
 * order and how often, by comparing the recorded m_Sequence. A stored preference or an early
 * referrer answer settles the gate during the boot; otherwise the game waits for the answer event
 * or the time-out. Tests therefore write the preference and script the referrer before booting.
 * The clock tests store "organic" to pass the gate without waiting, then watch the dirty flag and
 * the save file to see when a record is written.
 */
#include "tests/game/boot/BootFixture.h"

#include "engine/platform/Preferences.h"
#include "framework/core/SDKEventID.h"
#include "game/meta/FriendsMgr.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

class GameplayMgrTest : public BootFixture {
protected:
    // Runs the boot up to the organic gate (both preconditions done).
    bool RunToGate() {
        // Returns false if the tables do not load; on success the schedule stands at 2, but the
        // home panel need not be open yet.
        Boot();
        if (!WaitForTables()) return false;
        return RunUntil([] { return GameMgr::Find() && GameMgr::Find()->gameplayInitSchedule() == 2; });
    }
    // The referrer answers on the main thread, as its manager hands it over.
    void AnswerLater(bool isNonOrganic) {
        // Both values are set before the event goes out, so a listener that reads them on arrival
        // sees the new answer.
        m_IsReferrerAnswered = true;
        m_IsNonOrganic = isNonOrganic;
        Halvern::EventSystem::S().Send(Halvern::SDKEventID::OnAFStatusFetched);
    }
    int CountOf(const std::string& what) const {
        return static_cast<int>(std::count(m_Sequence.begin(), m_Sequence.end(), what));
    }
};

// --- the attribution matrix

struct AttributionCase {
    const char* name;
    // With nullopt nothing is written before the boot, leaving the decision to the referrer.
    std::optional<std::string> stored;  // "AppsFlyerAttr" before the boot
    bool isAnswered;                    // the referrer has answered before the gate
    bool isNonOrganic;                  // its answer
    bool isOrganic;                     // the gate's result
    // Compared as a whole, so an extra, missing or reordered entry fails the case.
    std::vector<std::string> sequence;  // hooks and events from the gate to the home scene
};

class AttributionMatrixTest : public GameplayMgrTest, public ::testing::WithParamInterface<AttributionCase> {};

TEST_P(AttributionMatrixTest, TheGateSettlesTheInstallThenStartsTheGameOnce) {
    const AttributionCase& c = GetParam();
    // Must precede the boot, since the gate runs inside it.
    if (c.stored) Engine::Preferences::SetString(GameplayMgr::kAttributionPreference, *c.stored);
    ScriptReferrer(c.isAnswered, c.isNonOrganic);
    ASSERT_TRUE(BootToHome());
    StepFrames(30);
    GameplayMgr* gameplay = Gameplay();
    ASSERT_NE(gameplay, nullptr);
    EXPECT_EQ(gameplay->IsOrganic(), c.isOrganic);
    EXPECT_TRUE(gameplay->isInstallReferInit());
    EXPECT_EQ(m_Sequence, c.sequence);
    // A second answer after the start changes nothing.
    AnswerLater(!c.isNonOrganic);
    StepFrames(2);
    // The late answer reverses the case's isNonOrganic. For StoredOrganicAnyCase it says
    // non-organic, so accepting it would turn IsOrganic false. For StoredNonOrganic it agrees with
    // the result already held, and only the unchanged sequence can show that it was ignored.
    EXPECT_EQ(gameplay->IsOrganic(), c.isOrganic);
    EXPECT_EQ(m_Sequence, c.sequence);
    EXPECT_TRUE(BootErrors().empty()) << BootErrors().front();
}

// A stored value gives no control change before the start, unlike the referrer cases below, whose
// sequences open with "started=0".
const std::vector<std::string> kFromStored = {"OnSceneLoaded started=1", "SmallPaymentInit", "OnIsControlChanged started=1"};

// The stored text wins over the referrer: StoredOtherText has an organic answer ready, yet
// "campaign" makes the install non-organic. Surrounding blanks and letter case do not count, so "
// Organic \t" is still organic. The last argument turns each case's name into a test name, so
// names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, AttributionMatrixTest,
    ::testing::Values(
        AttributionCase{"StoredOrganicAnyCase", "  Organic \t", false, false, true, kFromStored},
        AttributionCase{"StoredNonOrganic", "non-organic", false, false, false, kFromStored},
        AttributionCase{"StoredOtherText", "campaign", true, false, false, kFromStored},
        AttributionCase{"ReferrerAnsweredNonOrganic", std::nullopt, true, true, false,
                        {"OnIsControlChanged started=0", "OnSceneLoaded started=1", "SmallPaymentInit",
                         "OnIsControlChanged started=1"}},
        AttributionCase{"ReferrerAnsweredOrganic", std::nullopt, true, false, true,
                        {"OnIsControlChanged started=0", "OnSceneLoaded started=1", "SmallPaymentInit",
                         "OnIsControlChanged started=1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameplayMgrTest, AnAnswerThatComesLaterStartsTheGameFromItsEventOnce) {
    ScriptReferrer(false, false);
    ASSERT_TRUE(RunToGate());
    StepFrames(30);
    // Waiting: the logo stays, no scene logic, no save record.
    EXPECT_TRUE(IsPanelOpen(UIID::LogoPanel));
    EXPECT_FALSE(IsGameplayStarted());
    EXPECT_EQ(PlayerInfoMgr::data(), nullptr);
    // Payment setup does not wait for attribution, so here it comes before the scene start instead
    // of after it.
    EXPECT_EQ(m_Sequence, (std::vector<std::string>{"SmallPaymentInit"}));

    AnswerLater(true);
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::MainPanel); }));
    // The control change reports started=0 because the answer is applied before the game starts.
    EXPECT_EQ(m_Sequence,
              (std::vector<std::string>{"SmallPaymentInit", "OnIsControlChanged started=0", "OnSceneLoaded started=1"}));
    EXPECT_FALSE(Gameplay()->IsOrganic());
    EXPECT_EQ(FindPanel(UIID::LogoPanel), nullptr);
    // The time-out that was running for it is gone: nothing more happens later.
    StepFrames(60, 0.1f);
    EXPECT_EQ(CountOf("OnSceneLoaded started=1"), 1);
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kWarning, "no install attribution"));
}

TEST_F(GameplayMgrTest, WithoutAnAnswerTheGameStartsAsOrganicAfterTheTimeOutAndTakesALaterAnswerAsAControlChange) {
    // Shortened before the boot so that the wait begun at the gate already uses half a second.
    GameplayMgr::SetAttributionTimeout(0.5f);
    ScriptReferrer(false, false);
    ASSERT_TRUE(RunToGate());
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::MainPanel); }));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "no install attribution"));
    GameplayMgr* gameplay = Gameplay();
    EXPECT_TRUE(gameplay->IsOrganic()) << "the cash features stay hidden until the answer";
    // Tells the assumed organic state from an answered one: IsOrganic is true in both, but this
    // flag stays false until an answer arrives.
    EXPECT_FALSE(gameplay->isInstallReferInit());
    EXPECT_EQ(m_Sequence, (std::vector<std::string>{"SmallPaymentInit", "OnSceneLoaded started=1"}));

    AnswerLater(true);
    StepFrames(5);
    EXPECT_FALSE(gameplay->IsOrganic());
    EXPECT_TRUE(gameplay->isInstallReferInit());
    // The late answer adds the ladder and a control change with started=1; the scene start is not
    // repeated.
    EXPECT_EQ(m_Sequence, (std::vector<std::string>{"SmallPaymentInit", "OnSceneLoaded started=1", "LadderOn",
                                                    "OnIsControlChanged started=1"}));
    // This warning comes from a second StartGameplay call, so its absence shows that the late
    // answer took another path.
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kWarning, "the gameplay already started"));
}

TEST_F(GameplayMgrTest, TheGateAndTheStartRunOnlyOnce) {
    Engine::Preferences::SetString(GameplayMgr::kAttributionPreference, "organic");
    ScriptReferrer(false, false);
    ASSERT_TRUE(BootToHome());
    GameplayMgr* gameplay = Gameplay();
    // The boot has already run both steps, so these direct calls are repeats that may only log a
    // warning.
    gameplay->InitGameplay();
    gameplay->StartGameplay();
    StepFrames(5);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "the gameplay gate already ran"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "the gameplay already started"));
    EXPECT_EQ(CountOf("OnSceneLoaded started=1"), 1);
    EXPECT_EQ(CountOf("SmallPaymentInit"), 1);
}

// The gameplay start starts the hero manager over the loaded save: it knows the levels of
// the granted hero, and a level rise reaches the tasks.
TEST_F(GameplayMgrTest, TheGameplayStartStartsTheHeroManagerOverTheLoadedSave) {
    // The manager is shared across tests, so it is reset here to start clean and again at the end
    // to leave no state behind.
    FriendsMgr::ResetForTest();
    Engine::Preferences::SetString(GameplayMgr::kAttributionPreference, "organic");
    ScriptReferrer(false, false);
    ASSERT_TRUE(BootToHome());
    EXPECT_EQ(FriendsMgr::S().maxLv(), PlayerInfoMgr::data()->friendsDatas.GetMaxLv());
    // Rules out both sides of the comparison above being zero.
    EXPECT_GE(FriendsMgr::S().maxLv(), 1);
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kError, "FriendsMgr"));
    FriendsMgr::ResetForTest();
}

// --- the play-time clock, pause, focus, quit

class GameplayClockTest : public GameplayMgrTest {
protected:
    void SetUp() override {
        GameplayMgrTest::SetUp();
        Engine::Preferences::SetString(GameplayMgr::kAttributionPreference, "organic");
        ScriptReferrer(false, false);
    }
    // The record is null until the gameplay starts, so call this only after the boot has reached
    // home.
    static GameData& Data() { return *PlayerInfoMgr::data(); }
    static bool IsSaveWritten() { return std::filesystem::exists(PlayerInfoMgr::dataFilePath()); }
    // Deleting the file first lets a later existence check prove a new write. Removing a file that
    // is not there is harmless.
    static void RemoveSave() { std::filesystem::remove(PlayerInfoMgr::dataFilePath()); }
};

TEST_F(GameplayClockTest, TheClockStampsThePlayTimeAtOnceAndSavesEveryMinuteOfRealTime) {
    ASSERT_TRUE(BootToHome());
    ASSERT_NE(PlayerInfoMgr::data(), nullptr);
    EXPECT_NE(Data().lastPlayTimeString, "0");
    EXPECT_TRUE(IsSaveWritten()) << "the first stamp saved the new record";
    const int timer = Gameplay()->gameplayTimer();
    EXPECT_GT(timer, 0);

    // Game time alone does not move it; a minute of real time stamps and saves again.
    Data().SetDataDirty();
    // The first argument is game time and the second real time. After 61 game seconds and 0.01
    // real ones the record is still dirty; the next step reverses the two, passes the minute and
    // clears the flag.
    Step(61.f, 0.01f);
    EXPECT_TRUE(Data().GetIsDataDirty());
    Step(0.01f, 61.f);
    Step();
    EXPECT_FALSE(Data().GetIsDataDirty());

    // A pause and a resume log the way back and keep the same clock.
    Driver().Pause(true);
    Driver().Pause(false);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Game Unpause."));
    // An unchanged timer id shows that resuming did not start a second clock.
    EXPECT_EQ(Gameplay()->gameplayTimer(), timer);
}

TEST_F(GameplayClockTest, LosingFocusAndQuittingSaveOnlyAChangedRecord) {
    ASSERT_TRUE(BootToHome());
    ASSERT_TRUE(IsSaveWritten());
    RemoveSave();
    Driver().Focus(false);
    EXPECT_FALSE(IsSaveWritten()) << "nothing changed since the last save";
    Driver().Focus(true);

    // Same focus loss as before, now with a dirty record, so the flag alone decides whether the
    // file returns.
    Data().SetDataDirty();
    Driver().Focus(false);
    EXPECT_TRUE(IsSaveWritten());
    Driver().Focus(true);

    // The focus loss has just written the file; without removing it the quit check would pass on
    // that older save.
    RemoveSave();
    Data().SetDataDirty();
    Driver().Quit();
    EXPECT_TRUE(IsSaveWritten());
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
