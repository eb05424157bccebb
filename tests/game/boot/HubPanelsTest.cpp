// The home screen's shared panels and popups, built from their shipped templates and driven
// by injected taps on the headless clock.
#include "engine/backend/headless/HeadlessInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/EngineDefine.h"
#include "framework/core/ServiceHooks.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/KeyCodeTracker.h"
#include "framework/ui/UIDataTable.h"
#include "game/boot/GameComponents.h"
#include "game/core/UIID.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/ui/OfflinePanel.h"
#include "game/ui/RatePanel.h"
#include "tests/game/ui/GameUIFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GameUITest {
namespace {

using Fenmark::Game::UIID;
using Halvern::EngineUI;

// Every analytics event, in order.
class RecordingAnalytics : public Halvern::IAnalyticsHook {
public:
    void CustomEvent(const std::string& eventName, const std::string& tag) override { events.emplace_back(eventName, tag); }
    // Pairs of event name and tag. The list grows until a test clears it, so a test with several
    // cases clears it before each one.
    std::vector<std::pair<std::string, std::string>> events;
};

// An ad that is always ready and, when shown, rewards at once.
class RewardingAds : public Halvern::IAdHook {
public:
    bool IsAdReady(const std::string& /*adInterface*/) override { return ready; }
    bool IsMixViewAdReady(const std::string& /*placementId*/) override { return ready; }
    // The result callback runs inside Show, before it returns, so a panel's reaction to the reward
    // belongs to the same tap that asked for the ad. The tag is stored first, so it is already
    // recorded when the callback runs.
    void Show(Halvern::AdShowRequest request, const std::string& tag) override {
        shownTags.push_back(tag);
        request.onResult(Halvern::AdShowOutcome{true, true, false, {}});
    }
    bool ready = true;
    std::vector<std::string> shownTags;
};

// Tests open panels through Open, tap them with a HeadlessInput, then read the result by object
// path. The recorders are members of the fixture and are reached through global hooks, so SetUp
// and TearDown must stay paired.
class HubPanelsTest : public GameUIFixture {
protected:
    void SetUp() override {
        GameUIFixture::SetUp();
        Fenmark::Game::RegisterGameComponents(Engine::ComponentRegistry::Get());
        Halvern::UIDataTable::SetABMode(true);
        // The table is keyed by plain int, so ids from both enums and the local kPrivacyId share
        // one number space and must not collide.
        const std::pair<int, const char*> records[] = {
            {static_cast<int>(UIID::SettingPanel), "GamePanel/SettingPanel/SettingPanel"},
            {static_cast<int>(UIID::RulePanel), "GamePanel/RulePanel/RulePanel"},
            {static_cast<int>(UIID::OfflinePanel), "GamePanel/OfflinePanel/OfflinePanel"},
            {static_cast<int>(UIID::RevivePanel), "GamePanel/RevivePanel/RevivePanel"},
            {static_cast<int>(EngineUI::RatePanel), "GamePanel/RatePanel"},
            {static_cast<int>(UIID::LevelFailedPanel), "GamePanel/LevelFailedPanel/LevelFailedPanel"},
            // Not in the game's registry; a host that shows them registers them like this.
            {static_cast<int>(UIID::ProcessWinPanel), "GamePanel/ProcessWinPanel/ProcessWinPanel"},
            {kPrivacyId, "GamePanel/PrivacyPanel/PrivacyPanel"},
        };
        for (const auto& [id, path] : records) Halvern::UIDataTable::AddPanelData(id, nullptr, path, true, 0);
        // No test opens the mask itself. It has to be registered because the settings, rules and
        // rating tests check that it comes and goes with their panel.
        Halvern::UIDataTable::AddPanelData(static_cast<int>(EngineUI::MaskPanel), nullptr, "Common/MaskPanel", true, 1);
        // The hooks are given the addresses of fixture members, so TearDown must clear them before
        // the fixture is destroyed.
        Halvern::ServiceHooks::SetAnalytics(&m_Analytics);
        Halvern::ServiceHooks::SetAds(&m_Ads);
        // The callback captures this and replaces opening a real store page with a counter. It too
        // is cleared in TearDown.
        Fenmark::Game::RatePanel::SetOpenMarketRatePage([this] { ++m_StoreOpens; });
        // Drops whatever setup logged, so that error counts start from the test's own actions.
        Log().Clear();
    }
    void TearDown() override {
        Fenmark::Game::RatePanel::SetOpenMarketRatePage(nullptr);
        Halvern::ServiceHooks::SetAnalytics(nullptr);
        Halvern::ServiceHooks::SetAds(nullptr);
        // Null in tests that never called StartSave, where reset does nothing. The save object
        // goes before the static state is reset, and the base fixture is torn down last.
        m_Save.reset();
        Fenmark::Game::PlayerInfoMgr::ResetForTest();
        GameUIFixture::TearDown();
    }

    template <class T>
    void Open(T id, const Halvern::EventParam& args = {}) {
        // Two frames follow the request, so callers can inspect the panel straight away. A show
        // animation may still be running, which is why tests that tap an animated panel call
        // Settle first.
        Mgr().OpenPanel(id, Halvern::PanelType::Top, nullptr, args);
        Step();
        Step();
    }
    template <class T>
    [[nodiscard]] bool IsOpen(T id) const {
        // A panel that is still playing its hide animation counts as open; it must be gone from
        // the manager for this to be false.
        return Mgr().FindPanel(static_cast<int>(id)) != nullptr;
    }
    // Lets a show or hide animation run out.
    void Settle() { StepFrames(90); }

    // A panel's part by path; the part may be inactive.
    static Engine::GameObject* Node(const std::string& path) {
        // The part before the first slash names the root and the rest is looked up below it:
        // "RatePanel/Box/Stars" finds "RatePanel", then "Box/Stars". Without a slash the whole
        // path is the root's name.
        const std::size_t slash = path.find('/');
        Engine::GameObject* root = Engine::GameObject::Find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        Engine::Transform* found = root->GetTransform()->Find(path.substr(slash + 1));
        return found ? found->GetGameObject() : nullptr;
    }
    template <class C>
    static C* Comp(const std::string& path) {
        Engine::GameObject* go = Node(path);
        return go ? go->GetComponent<C>() : nullptr;
    }
    static std::string TextAt(const std::string& path) {
        // The marker tells a missing object or component apart from a text that is empty.
        const Engine::Text* text = Comp<Engine::Text>(path);
        return text ? text->GetText() : "<none>";
    }
    static bool Shown(const std::string& path) {
        Engine::GameObject* go = Node(path);
        // False for a missing part as well as for one hidden by itself or by a parent.
        return go && go->IsActiveInHierarchy();
    }
    void StartSave() { m_Save = std::make_unique<Fenmark::Game::PlayerInfoMgr>(); }

    static constexpr int kPrivacyId = 990001;
    RecordingAnalytics m_Analytics;
    RewardingAds m_Ads;
    int m_StoreOpens = 0;
    std::unique_ptr<Fenmark::Game::PlayerInfoMgr> m_Save;
};

TEST_F(HubPanelsTest, SettingsSwitchesStartFromTheStoredValuesAndStoreTheirChanges) {
    StartSave();
    // Music is stored as off while sound and vibration keep their defaults, so the switches must
    // show a mix of states and cannot pass by all starting alike.
    Halvern::AudioMgr::S()->SetIsMusicEnable(false);
    Engine::Application::SetVersion("2.3.4");
    Open(UIID::SettingPanel);
    ASSERT_TRUE(IsOpen(UIID::SettingPanel));
    EXPECT_TRUE(IsOpen(EngineUI::MaskPanel));
    EXPECT_EQ(TextAt("SettingPanel/Box/Version"), "2.3.4");
    EXPECT_FALSE(Comp<Engine::Toggle>("SettingPanel/Box/Music/Toggle")->GetIsOn());
    EXPECT_TRUE(Comp<Engine::Toggle>("SettingPanel/Box/Sound/Toggle")->GetIsOn());
    EXPECT_TRUE(Comp<Engine::Toggle>("SettingPanel/Box/Vibrate/Toggle")->GetIsOn());
    // Building the panel changed nothing: the vibration key is still absent.
    EXPECT_FALSE(Engine::Preferences::HasKey(Halvern::EngineDefine::BUZZ_STATE));
    // Setting the switch from the stored value must not count as a user change and write back.
    EXPECT_FALSE(Halvern::AudioMgr::S()->isMusicEnable());

    Engine::HeadlessInput input(Driver());
    struct Case {
        bool vibrateFlag;
        int buzzState;
    };
    // The order matters: vibration starts on, so the first tap stores false and 0, and the second
    // returns it to true and 1.
    const Case cases[] = {{false, 0}, {true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buzzState);
        ASSERT_TRUE(input.Tap("SettingPanel/Box/Vibrate/Toggle"));
        Step();
        EXPECT_EQ(Fenmark::Game::PlayerInfoMgr::data()->vibrateFlag, c.vibrateFlag);
        // The fallback of -1 keeps an absent key from passing for a stored 0.
        EXPECT_EQ(Engine::Preferences::GetInt(Halvern::EngineDefine::BUZZ_STATE, -1), c.buzzState);
    }
    ASSERT_TRUE(input.Tap("SettingPanel/Box/Music/Toggle"));
    ASSERT_TRUE(input.Tap("SettingPanel/Box/Sound/Toggle"));
    Step();
    EXPECT_TRUE(Halvern::AudioMgr::S()->isMusicEnable());
    EXPECT_FALSE(Halvern::AudioMgr::S()->isSoundEnable());

    // A fresh object at the next opening reads the switches again.
    Mgr().ClosePanelAsUIID(UIID::SettingPanel);
    Step();
    EXPECT_FALSE(IsOpen(EngineUI::MaskPanel));
    Open(UIID::SettingPanel);
    EXPECT_TRUE(Comp<Engine::Toggle>("SettingPanel/Box/Music/Toggle")->GetIsOn());
    EXPECT_FALSE(Comp<Engine::Toggle>("SettingPanel/Box/Sound/Toggle")->GetIsOn());
}

TEST_F(HubPanelsTest, TheRulesCloseAfterTheirHideAnimationAndThePrivacyOkAtOnce) {
    Open(UIID::RulePanel);
    Settle();
    ASSERT_TRUE(IsOpen(UIID::RulePanel));
    EXPECT_TRUE(IsOpen(EngineUI::MaskPanel));
    Engine::HeadlessInput input(Driver());
    ASSERT_TRUE(input.Tap("RulePanel/Box/Close"));
    Step();
    EXPECT_TRUE(IsOpen(UIID::RulePanel));  // hiding
    Settle();
    EXPECT_FALSE(IsOpen(UIID::RulePanel));
    EXPECT_FALSE(IsOpen(EngineUI::MaskPanel));

    Open(kPrivacyId);
    ASSERT_TRUE(IsOpen(kPrivacyId));
    EXPECT_TRUE(Shown("PrivacyPanel/Box/Pellam"));
    EXPECT_FALSE(Shown("PrivacyPanel/Box/Orvane"));
    // One step is enough here, whereas the rules panel above needed Settle to disappear.
    ASSERT_TRUE(input.Tap("PrivacyPanel/Box/Ok"));
    Step();
    EXPECT_FALSE(IsOpen(kPrivacyId));
}

TEST_F(HubPanelsTest, TheOfflineAmountIsShownShortAndABadAmountKeepsTheText) {
    struct Case {
        Engine::Value amount;
        const char* text;
        int errors;
    };
    // The panel is not closed between cases, so the order matters: the bad "12a" must leave the
    // "+500" of the case before it. Amounts arrive as strings or as integers, and 12345 is
    // shortened to 12.3K.
    const Case cases[] = {
        {Engine::Value(std::string("12345")), "+12.3K壕气值", 0},
        {Engine::Value(500), "+500壕气值", 0},
        {Engine::Value(std::string("12a")), "+500壕气值", 1},  // the last opening's text stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Log().Clear();
        Open(UIID::OfflinePanel, {c.amount});
        EXPECT_EQ(TextAt("OfflinePanel/Box/Reward"), c.text);
        EXPECT_FALSE(Shown("OfflinePanel/Box/Count"));
        EXPECT_EQ(Log().Count(Engine::LogKind::kError), c.errors);
    }
    // A watched ad hides the panel; nothing else happens here.
    Engine::HeadlessInput input(Driver());
    // The tap reaches the fake ad, which rewards at once; Settle then covers the hide animation.
    ASSERT_TRUE(input.Tap("OfflinePanel/Box/Confirm"));
    Settle();
    EXPECT_EQ(m_Ads.shownTags, std::vector<std::string>{"OfflineReward"});
    EXPECT_FALSE(IsOpen(UIID::OfflinePanel));
}

TEST_F(HubPanelsTest, TheReviveDeclineWaitsTwoRealSecondsAfterEveryOpening) {
    Engine::HeadlessInput input(Driver());
    // The first round ends with the revive button and the second leaves the panel open for the
    // decline below. The second round also proves that the button is hidden again and the wait
    // restarts.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Open(UIID::RevivePanel);
        EXPECT_FALSE(Shown("RevivePanel/Box/No"));
        Step(0.f, 1.9f);  // game time paused: the wait runs on real time
        EXPECT_FALSE(Shown("RevivePanel/Box/No"));
        // 1.9 + 0.2 = 2.1 real seconds, just past the two-second wait, while game time has
        // advanced by zero in both steps.
        Step(0.f, 0.2f);
        Step();
        EXPECT_TRUE(Shown("RevivePanel/Box/No"));
        if (opening == 0) {
            ASSERT_TRUE(input.Tap("RevivePanel/Box/Revive"));
            Step();
            EXPECT_FALSE(IsOpen(UIID::RevivePanel));  // closed at once
        }
    }
    ASSERT_TRUE(input.Tap("RevivePanel/Box/No"));
    Step();
    Step();
    EXPECT_FALSE(IsOpen(UIID::RevivePanel));
    EXPECT_TRUE(IsOpen(UIID::LevelFailedPanel));
    // One entry, from the first round's revive: declining shows no ad.
    EXPECT_EQ(m_Ads.shownTags, std::vector<std::string>{"Revive"});
}

TEST_F(HubPanelsTest, StarTapsRateTurnLowerStarsOnAndStoreHasRate) {
    struct Case {
        const char* star;
        std::vector<std::string> labels;
        int storeOpens;
    };
    // Labels count from zero, with the tapped star first and the lower ones following in ascending
    // order: Star3 gives 2, then 0 and 1. Of these two cases, the five-star one opens the store.
    const Case cases[] = {
        {"Star3", {"2", "0", "1"}, 0},
        {"Star5", {"4", "0", "1", "2", "3"}, 1},
    };
    Engine::HeadlessInput input(Driver());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.star);
        m_Analytics.events.clear();
        m_StoreOpens = 0;
        // Removes the key stored by the previous case; otherwise the check that it is still absent
        // during hiding would fail.
        Engine::Preferences::DeleteAll();
        Open(EngineUI::RatePanel);
        Settle();
        ASSERT_TRUE(input.Tap(std::string("RatePanel/Box/Stars/") + c.star));
        Step();
        std::vector<std::string> labels;
        for (const auto& [name, label] : m_Analytics.events) {
            EXPECT_EQ(name, "RateStar");
            labels.push_back(label);
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(m_StoreOpens, c.storeOpens);
        EXPECT_FALSE(Engine::Preferences::HasKey(Fenmark::Game::RatePanel::kHasRateKey));  // still hiding
        Settle();
        EXPECT_FALSE(IsOpen(EngineUI::RatePanel));
        EXPECT_FALSE(IsOpen(EngineUI::MaskPanel));
        EXPECT_EQ(Engine::Preferences::GetInt(Fenmark::Game::RatePanel::kHasRateKey, 0), 1);
    }
}

TEST_F(HubPanelsTest, TheBackKeyHidesTheRatingAndIsNotSeenBelow) {
    Open(EngineUI::RatePanel);
    Settle();
    Halvern::KeyCodeTracker tracker;
    int defaults = 0;
    // Counts key presses that no panel has taken. It must stay at zero while the rating panel is
    // open.
    tracker.SetDefaultProcessListener(Halvern::Run<>([&defaults] { ++defaults; }));
    tracker.ProcessKeyDown();
    Settle();
    EXPECT_EQ(defaults, 0);
    EXPECT_FALSE(IsOpen(EngineUI::RatePanel));
    EXPECT_EQ(Engine::Preferences::GetInt(Fenmark::Game::RatePanel::kHasRateKey, 0), 1);
    // Leaving by the back key stores the has-rate key just as a star tap does, but reports no
    // star.
    EXPECT_TRUE(m_Analytics.events.empty());
}

TEST_F(HubPanelsTest, WinStarsPlayOneTenthOfASecondApartUpToTheStarsThePanelHas) {
    struct Case {
        int stars;
        int played;
    };
    // Seven stars are capped at the three the panel has, and zero plays none.
    const Case cases[] = {{0, 0}, {3, 3}, {7, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        Open(UIID::ProcessWinPanel, {Engine::Value(c.stars)});
        auto playing = [] {
            int count = 0;
            for (int i = 1; i <= 3; ++i) {
                const Engine::Animation* anim = Comp<Engine::Animation>("ProcessWinPanel/Box/Stars/Star" + std::to_string(i));
                if (anim && anim->IsPlaying()) ++count;
            }
            return count;
        };
        // The first star starts on opening and each 0.1 s step adds one, so three stars give 1, 2,
        // 3. The count is of animations still running, so the first must outlast both steps.
        EXPECT_EQ(playing(), std::min(c.played, 1));
        Step(0.1f);
        EXPECT_EQ(playing(), std::min(c.played, 2));
        Step(0.1f);
        EXPECT_EQ(playing(), c.played);
        // Closing here gives the next case a new opening, with no star left playing from this one.
        Mgr().ClosePanelAsUIID(UIID::ProcessWinPanel);
        Step();
    }
}

}  // namespace
}  // namespace GameUITest
