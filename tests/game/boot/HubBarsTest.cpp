// The home screen's top bar, bottom menu, middle hub and player card over the booted game:
// the level map opens them once the first guide is recorded finished, and injected taps,
// bus events and save changes drive them on the headless clock.
#include "tests/game/boot/BootFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/backend/headless/HeadlessInput.h"
#include "engine/base/Format.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/EventSystem.h"
#include "framework/core/ServiceHooks.h"
#include "framework/data/DataRecord.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/EngineUI.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/boot/GamePanels.h"
#include "game/ui/CashoutBtn.h"
#include "game/ui/MiddleUIButtonItemBase.h"
#include "game/ui/MiddleUIPanel.h"
#include "game/ui/TopBarPanel.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

using Call = Engine::HeadlessAudioBackend::Call;
using CallKind = Engine::HeadlessAudioBackend::CallKind;

// Menu rows of every kind (Ore and Shop locked until level 5, Homeland coming soon, Summon
// shown from level 4), five player levels, two star boxes and two spin-count rewards.
std::string HubFixtureFolder() {
    // Starts from this source file: two parents up from "tests/game/boot" is "tests/game", then
    // "ui/fixtures". The folder is found whatever the working directory is, as long as the sources
    // stay where they were compiled.
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "ui" / "fixtures").string();
}
std::string MetaFixtureFolder() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "meta" / "fixtures").string();
}

// Every analytics event, in order, into the shared trail.
class TrailAnalytics : public Halvern::IAnalyticsHook {
public:
    // Keeps only a reference, so the trail has to outlive the hook.
    explicit TrailAnalytics(std::vector<std::string>& trail) : m_Trail(trail) {}
    // Joins name and tag with one space, which gives entries such as "menu_bottom_click task".
    void CustomEvent(const std::string& eventName, const std::string& tag) override {
        m_Trail.push_back(eventName + " " + tag);
    }

private:
    std::vector<std::string>& m_Trail;
};

// Boots to the home screen over fixture tables and gives the tests panel look-ups, taps and one
// trail. Watched bus events and analytics go into that same list, so a test can check their order
// against each other and not just that each one happened.
class HubBarsTest : public BootFixture {
protected:
    // The order matters: search paths, install attribution and the guide hook are in place before
    // the boot reads them, while the recorders are attached after it, so the boot's own events
    // stay out of the trail.
    void SetUp() override {
        BootFixture::SetUp();
        (void)Halvern::FileMgr::ResetInstance();
        Halvern::FileMgr::S().AddSearchPath(HubFixtureFolder());
        Halvern::FileMgr::S().AddSearchPath(MetaFixtureFolder());
        Halvern::FileMgr::S().AddSearchPath(GameFixtureFolder());
        // The install counts as organic from the start, which is why the cash item and the cash
        // button are hidden until a test changes it.
        Engine::Preferences::SetString(GameplayMgr::kAttributionPreference, "organic");
        ScriptReferrer(false, false);
        Engine::SceneManager::SetAsyncLoadFrames(1);
        // The guide layer answers from the key-value record; the game's tests read it alike.
        GameBootHooks::Get().isGuideFinish = [](int id) {
            return Halvern::DataRecord::S().GetBool(Engine::Format("guide_{0}", id), false);
        };
        // A failed boot ends the set-up here. GoogleTest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(BootToHome());
        StepFrames(20);
        Halvern::ServiceHooks::SetAnalytics(&m_Analytics);
        // TearDown goes through the same three events, so an event added here has to be added
        // there too.
        for (EventID id : {EventID::OnRefreshMenuButton, EventID::OnChapterEnter, EventID::OnRefreshTopPanelHeadBtn}) {
            Halvern::EventSystem::S().Register(id, m_Watch);
        }
    }
    // The event handler and the analytics hook both point into this fixture, so they are detached
    // before the base tears the game down and before the object is destroyed.
    void TearDown() override {
        for (EventID id : {EventID::OnRefreshMenuButton, EventID::OnChapterEnter, EventID::OnRefreshTopPanelHeadBtn}) {
            Halvern::EventSystem::S().UnRegister(id, m_Watch);
        }
        Halvern::ServiceHooks::SetAnalytics(nullptr);
        BootFixture::TearDown();
    }

    // To the level map with the first guide recorded finished or not; waits for the bars.
    bool EnterMap(bool isGuideDone) {
        // Written before the scene change, because the level map decides on the bars from this
        // record while it opens.
        Halvern::DataRecord::S().SetBool("guide_1", isGuideDone);
        Flow()->ChangeScene(SceneEnum::LevelMap, false);
        // Waits for the end of loading and for the loading panel to go; with either still there, a
        // tap or a look-up could come too early.
        const bool isIdle =
            RunUntil([] { return !Flow()->isLoading() && FindPanel(UIID::LoadingPanel) == nullptr; }, 900);
        if (!isIdle) return false;
        // The bars are awaited only when they are expected. Without the guide they do not open,
        // and waiting for them would just run into the limit.
        if (isGuideDone && !RunUntil([] {
                return IsPanelOpen(UIID::TopBarPanel) && IsPanelOpen(UIID::MenuBarPanel) &&
                       IsPanelOpen(UIID::MiddleUIPanel);
            }, 120)) {
            return false;
        }
        Settle();
        // Opening the map and its bars sends watched events as well; clearing at the very end lets
        // a test compare the trail with exact lists.
        m_Trail.clear();
        return true;
    }
    // Thirty frames of 0.05 seconds, one and a half seconds in all, for opening animations and
    // delayed refreshes to finish.
    void Settle() { StepFrames(30, 0.05f); }

    static GameData& Data() { return *PlayerInfoMgr::data(); }
    static void Send(EventID id, const Halvern::EventParam& args = {}) { Halvern::EventSystem::S().Send(id, args); }
    // Builds event arguments that are all strings, the form the menu, plus-button and red-point
    // events take in these tests.
    static Halvern::EventParam Texts(const std::vector<std::string>& texts) {
        Halvern::EventParam args;
        for (const std::string& t : texts) args.emplace_back(t);
        return args;
    }

    // A panel's part by path from the panel's root ("Bar/Items/Item1/Num").
    static Engine::Transform* Node(UIID panel, const std::string& path) {
        Halvern::AbstractPanel* p = FindPanel(panel);
        return p ? p->GetTransform()->Find(path) : nullptr;
    }
    template <class C>
    static C* Comp(UIID panel, const std::string& path) {
        Engine::Transform* node = Node(panel, path);
        return node ? node->GetGameObject()->GetComponent<C>() : nullptr;
    }
    static std::string TextAt(UIID panel, const std::string& path) {
        const auto* text = Comp<Engine::Text>(panel, path);
        return text ? text->GetText() : "<none>";
    }
    // Reads the node's own switch and not its parents', so a part can count as active inside a
    // parent that is hidden. Where visibility matters, the path has to name the node that is
    // really switched.
    static bool ActiveSelf(UIID panel, const std::string& path) {
        Engine::Transform* node = Node(panel, path);
        return node && node->GetGameObject()->IsActiveSelf();
    }
    // An image without a sprite gives an empty name instead of a null access.
    static std::string SpriteName(const Engine::Image* image) {
        return image && image->GetSprite() ? image->GetSprite()->name : std::string();
    }
    bool Tap(UIID panel, const std::string& path) {
        Halvern::AbstractPanel* p = FindPanel(panel);
        // The panel object's own name starts the path, so tests give only the part below the root.
        // With the panel closed nothing is tapped and the result is false.
        const bool isTapped = p && Input().Tap(p->GetGameObject()->GetName() + "/" + path);
        // One frame runs so that the click is handled before the caller looks; what happens over
        // several frames still needs RunUntil or Settle.
        Step();
        return isTapped;
    }
    static bool WasPlayed(const std::string& clip) {
        // Searches the recorded play calls since the last ClearSounds. A part of the clip's name
        // is enough to match, so folders or endings around it do not matter.
        const auto& calls = Engine::AudioSystem::Get().GetRecorder()->GetCalls();
        return std::any_of(calls.begin(), calls.end(), [&](const Call& call) {
            return call.kind == CallKind::kPlay && call.clip.find(clip) != std::string::npos;
        });
    }
    static void ClearSounds() { Engine::AudioSystem::Get().GetRecorder()->ClearCalls(); }
    Engine::HeadlessInput& Input() {
        // Created on first use, because the driver it needs exists only once the game has been
        // booted.
        if (!m_Input) m_Input = std::make_unique<Engine::HeadlessInput>(Driver());
        return *m_Input;
    }
    // Goes through the hub's own button list and compares object names. References whose button is
    // gone are skipped; a closed hub or an unknown name gives null.
    static MiddleUIButtonItemBase* HubButton(const std::string& type) {
        auto* hub = dynamic_cast<MiddleUIPanel*>(FindPanel(UIID::MiddleUIPanel));
        if (!hub) return nullptr;
        for (const auto& ref : hub->buttons()) {
            if (ref.Get() && ref->GetGameObject()->GetName() == type) return ref.Get();
        }
        return nullptr;
    }

    void OnWatched(int key, const Halvern::EventParam& args) {
        // The bus hands over the event as a number, which is turned back into its name to keep the
        // trail readable.
        std::string text = Engine::EnumName(static_cast<EventID>(key));
        // Object arguments become a fixed "<button>", so expectations do not depend on which
        // object was sent. A false flag gives "OnChapterEnter False".
        for (const Engine::Value& v : args) text += " " + (v.AsObject() ? std::string("<button>") : v.ToString());
        m_Trail.push_back(text);
    }

    std::vector<std::string> m_Trail;  // watched events and analytics, in order
    // Declared after m_Trail, to which it holds a reference; members are destroyed in reverse
    // order, so the hook goes first.
    TrailAnalytics m_Analytics{m_Trail};
    std::unique_ptr<Engine::HeadlessInput> m_Input;  // made once the driver runs

private:
    // The same handler object is used to register and to unregister, so it lives as long as the
    // fixture.
    Halvern::OnEvent m_Watch{this, &HubBarsTest::OnWatched};
};

TEST_F(HubBarsTest, TheLevelMapOpensTheBarsOnlyOnceTheFirstGuideIsRecordedFinished) {
    ASSERT_TRUE(EnterMap(false));
    EXPECT_EQ(FindPanel(UIID::TopBarPanel), nullptr);
    EXPECT_EQ(FindPanel(UIID::MenuBarPanel), nullptr);
    EXPECT_EQ(FindPanel(UIID::MiddleUIPanel), nullptr);

    // Sounds from the first visit are dropped, so the silence checked below concerns the opening
    // of the bars.
    ClearSounds();
    ASSERT_TRUE(EnterMap(true));
    // The menu selects the level map's own button, silently, and the head button is touchable.
    EXPECT_TRUE(ActiveSelf(UIID::MenuBarPanel, "Bar/Buttons/Chapter/Select"));
    EXPECT_FALSE(ActiveSelf(UIID::MenuBarPanel, "Bar/Buttons/Friends/Select"));
    EXPECT_FALSE(WasPlayed("【3】切换界面"));
    // The player card switches this button off while it is open, so the bar has to start with it
    // on.
    EXPECT_TRUE(Comp<Engine::Button>(UIID::TopBarPanel, "Bar/Head")->IsInteractable());
    EXPECT_FALSE(ActiveSelf(UIID::TopBarPanel, "Bar/Cheat"));
    // GoogleTest evaluates the streamed part only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(BootErrors().empty()) << BootErrors().front();
}

TEST_F(HubBarsTest, TopBarValuesAndFillBarsFollowTheSave) {
    ASSERT_TRUE(EnterMap(true));
    // The cases share one save and one open bar and run in the order given, so a case can rely on
    // what the one before it left.
    struct Case {
        const char* name;
        std::function<void(GameData&)> set;
        const char* item;
        std::string text;
        float fill;          // -1: the bar is not touched
        const char* sprite;  // "" with fill -1
    };
    // The fill is amount over capacity, kept within 1: 15 of 12 gives 1, and 6 of 12 gives 0.5.
    // Zero stamina changes the text but leaves the 0.5 from the case before, so moving that row
    // would break it. A capacity of zero gives an empty bar instead of a division.
    const Case cases[] = {
        {"stamina over the cap", [](GameData& d) { d.staminaData.stamina = 15; }, "Item1", "15/12", 1.f, "result_limit_2"},
        {"stamina half", [](GameData& d) { d.staminaData.stamina = 6; }, "Item1", "6/12", 0.5f, "result_limit_3"},
        {"stamina empty keeps the bar", [](GameData& d) { d.staminaData.stamina = 0; }, "Item1", "0/12", 0.5f, "result_limit_3"},
        {"coins without a capacity",
         [](GameData& d) {
             d.currencyData.coin = 50;
             d.currencyData.maxCoin = 0;
         },
         "Item2", "50", 0.f, "result_limit_3"},
        {"ore full",
         [](GameData& d) {
             d.materialData.oreNum = 80;
             d.materialData.maxOreNum = 80;
         },
         "Item3", "80", 1.f, "result_limit_2"},
        {"senior stones", [](GameData& d) { d.materialData.keySeniorNum = 7; }, "Item4", "7", -1.f, ""},
        {"money", [](GameData& d) { d.currencyData.money = 1234; }, "Item5", "1234", -1.f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(Data());
        // The half-stamina case goes through the stamina event and the others through the general
        // refresh, so both ways into the bar are covered. The name is turned into a string so that
        // its characters are compared and not its address.
        Send(c.name == std::string("stamina half") ? EventID::OnStaminaAdded : EventID::OnRefreshTopPanel);
        const std::string item = std::string("Bar/Items/") + c.item;
        EXPECT_EQ(TextAt(UIID::TopBarPanel, item + "/Num"), c.text);
        const auto* fill = Comp<Engine::Image>(UIID::TopBarPanel, item + "/Fill");
        ASSERT_NE(fill, nullptr);
        if (c.fill >= 0.f) {
            EXPECT_FLOAT_EQ(fill->GetFillAmount(), c.fill);
            EXPECT_EQ(SpriteName(fill), c.sprite);
        } else {
            // Items without a capacity still have a fill image; it must stay as it was built, at
            // zero.
            EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.f);
        }
    }
    // Cash is unlocked at level 1 but this install is organic: its item stays off.
    EXPECT_FALSE(ActiveSelf(UIID::TopBarPanel, "Bar/Items/Item5"));
    EXPECT_TRUE(ActiveSelf(UIID::TopBarPanel, "Bar/Items/Item3"));
}

TEST_F(HubBarsTest, PlusButtonsShowAndHideByTheEventsArguments) {
    ASSERT_TRUE(EnterMap(true));
    struct Case {
        std::vector<std::string> args;
        std::vector<bool> shown;  // Stamina, Coin, Ore, Stone
    };
    // Each row starts from the state the row before it left. Two or more names show exactly those
    // named, and an unknown name is ignored. A single argument other than the show-all word hides
    // the whole set, even when it is the name of an item. The repeated show-all row makes the
    // hide-all row start from visible buttons.
    const Case cases[] = {
        {{"BTN_OF_SHOW_ALL"}, {true, true, true, true}},
        {{}, {true, true, true, true}},  // no argument: no change
        {{"Coin"}, {false, false, false, false}},
        {{"BTN_OF_SHOW_ALL"}, {true, true, true, true}},
        {{"BTN_OF_HIDE_ALL"}, {false, false, false, false}},
        {{"Coin", "Ore"}, {false, true, true, false}},
        {{"Stamina", "Nothing", "Stone"}, {true, false, false, true}},
    };
    for (const Case& c : cases) {
        // Labels a row by its first argument and the number of further ones, such as "Coin +1";
        // the empty list is handled first because it has no front.
        SCOPED_TRACE(c.args.empty() ? std::string("none") : c.args.front() + " +" + std::to_string(c.args.size() - 1));
        Send(EventID::OnRefreshTopPanelAddBtn, Texts(c.args));
        // The four columns belong to Item1 to Item4; the node numbers start at 1 and the array at
        // 0.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(ActiveSelf(UIID::TopBarPanel, "Bar/Items/Item" + std::to_string(i + 1) + "/Add"), c.shown[i]) << i;
        }
    }
    // Ore opens after level 5: its plus button says so, with the row's level and name.
    Send(EventID::OnRefreshTopPanelAddBtn, Texts({"BTN_OF_SHOW_ALL"}));
    // The plus button is visible although its feature is locked; the tap answers with the reason
    // instead of opening anything.
    ASSERT_TRUE(Tap(UIID::TopBarPanel, "Bar/Items/Item3/Add"));
    ASSERT_TRUE(RunUntil([] { return FloatMessageShows("Beat Stage5 to unlock Ore!"); }, 60));
    // An event while the bar is closed reaches nobody.
    Halvern::UIMgr::Find()->ClosePanelAsUIID(UIID::TopBarPanel);
    // One frame lets the close finish. No check follows the two sends: the test only needs them to
    // return with the bar gone.
    Step();
    Send(EventID::OnRefreshTopPanelAddBtn, Texts({"BTN_OF_SHOW_ALL"}));
    Send(EventID::OnRefreshTopPanel);
}

TEST_F(HubBarsTest, ALevelGainFillsTheBarOncePerLevelThenGrowsToTheNewProgress) {
    ASSERT_TRUE(EnterMap(true));
    auto* bar = dynamic_cast<TopBarPanel*>(FindPanel(UIID::TopBarPanel));
    ASSERT_NE(bar, nullptr);
    // Half of the 100 points that level 2 needs. This plain refresh, without arguments, sets the
    // bar at once and gives the animation below its starting width of 50.
    Data().playerData.exp = 50;
    Send(EventID::OnRefreshPlayerLv);
    EXPECT_EQ(TextAt(UIID::TopBarPanel, "Bar/Head/Level"), "1");
    // Full width is 100 units, so here the width reads directly as a percentage.
    EXPECT_FLOAT_EQ(bar->expBarWidth(), 50.f);  // 50 of level 2's 100
    // The bar's height follows its sprite.
    EXPECT_FLOAT_EQ(Comp<Engine::Image>(UIID::TopBarPanel, "Bar/Exp/Holder/Fill")->GetRectTransform()->GetSizeDelta().y, 32.f);

    // Three levels at once, with 50 of level 5's 200 left over.
    Data().playerData.lv = 4;
    Data().playerData.exp = 50;
    // The old and the new level come as arguments, and they are what starts the animation; a
    // refresh without them simply shows the current state.
    Send(EventID::OnRefreshPlayerLv, {Engine::Value(1), Engine::Value(4)});
    struct Mark {
        float atSeconds;
        const char* level;
        float width;
    };
    // Each step takes half a second. Level 1 grows from 50 to 100, so it stands at 75 after 0.25
    // seconds; levels 2 and 3 each run from 0 to 100; level 4 grows to 50/200 of the width, which
    // is 25. The last mark shows that it then stays there.
    const Mark marks[] = {{0.25f, "1", 75.f}, {0.5f, "2", 0.f}, {0.75f, "2", 50.f}, {1.0f, "3", 0.f},
                          {1.5f, "4", 0.f},   {1.75f, "4", 12.5f}, {2.0f, "4", 25.f}, {3.0f, "4", 25.f}};
    float clock = 0.f;
    for (const Mark& m : marks) {
        SCOPED_TRACE(m.atSeconds);
        // Sums of 0.05 are not exact in floats, so a small margin keeps the loop from taking one
        // frame too many when the clock falls just short of a mark. The clock runs on from mark to
        // mark.
        while (clock + 1e-4f < m.atSeconds) {
            Step(0.05f);
            clock += 0.05f;
        }
        EXPECT_EQ(TextAt(UIID::TopBarPanel, "Bar/Head/Level"), m.level);
        // The tolerance covers one frame of the last stage, 2.5 units, but not one of a full
        // level's stage, which moves 10 units a frame.
        EXPECT_NEAR(bar->expBarWidth(), m.width, 2.6f);
    }
    EXPECT_EQ(bar->lvLastMark(), 4);

    // The last level of the table: "MAX" and an empty bar.
    Data().playerData.lv = 5;
    // Sent without levels, so the bar jumps to its final state and can be checked without running
    // frames.
    Send(EventID::OnRefreshPlayerLv);
    EXPECT_EQ(TextAt(UIID::TopBarPanel, "Bar/Exp/Text"), "MAX");
    EXPECT_FLOAT_EQ(bar->expBarWidth(), 0.f);
}

TEST_F(HubBarsTest, MenuClicksSwitchPagesWithSoundEventsAndAnalyticsInOrder) {
    ASSERT_TRUE(EnterMap(true));
    ClearSounds();
    ASSERT_TRUE(Tap(UIID::MenuBarPanel, "Bar/Buttons/Task/Unselect/Bg"));
    // The whole list is compared: the menu refresh comes first, then the map is told that it was
    // left, and the analytics entry closes the click. An extra event would fail as well.
    EXPECT_EQ(m_Trail, (std::vector<std::string>{"OnRefreshMenuButton <button>", "OnChapterEnter False",
                                                 "menu_bottom_click task"}));
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::TaskPanel); }, 60));
    // The sound may start some frames after the click, so it is awaited instead of checked at
    // once.
    EXPECT_TRUE(RunUntil([] { return WasPlayed("【3】切换界面"); }, 60));
    EXPECT_TRUE(ActiveSelf(UIID::MenuBarPanel, "Bar/Buttons/Task/Select"));
    EXPECT_FALSE(ActiveSelf(UIID::MenuBarPanel, "Bar/Buttons/Chapter/Select"));

    // The heroes page replaces the task page; the map's button closes every page.
    m_Trail.clear();
    ASSERT_TRUE(Tap(UIID::MenuBarPanel, "Bar/Buttons/Friends/Unselect/Bg"));
    // The old page is gone by the frame after the tap, while the new one may still be opening;
    // therefore one is checked directly and the other awaited.
    EXPECT_EQ(FindPanel(UIID::TaskPanel), nullptr);
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::ChooseFriendsPanel); }, 60));
    // Only the last entry is compared here; the full order was checked with the first click.
    EXPECT_EQ(m_Trail.back(), "menu_bottom_click friends");
    Settle();
    m_Trail.clear();
    ASSERT_TRUE(Tap(UIID::MenuBarPanel, "Bar/Buttons/Chapter/Unselect/Bg"));
    // The map's button sends True where the pages send False, and it opens no page of its own.
    EXPECT_EQ(m_Trail, (std::vector<std::string>{"OnRefreshMenuButton <button>", "OnChapterEnter True",
                                                 "menu_bottom_click chapter"}));
    EXPECT_EQ(FindPanel(UIID::ChooseFriendsPanel), nullptr);

    // Locked and coming-soon buttons only say so; the selection stays.
    m_Trail.clear();
    ASSERT_TRUE(Tap(UIID::MenuBarPanel, "Bar/Buttons/Shop/Unselect/Bg"));
    ASSERT_TRUE(RunUntil([] { return FloatMessageShows("Beat Stage5 to unlock Shop!"); }, 60));
    ASSERT_TRUE(Tap(UIID::MenuBarPanel, "Bar/Buttons/Homeland/Unselect/Bg"));
    ASSERT_TRUE(RunUntil([] { return FloatMessageShows("Comming soon!"); }, 60));
    // A refused click must not switch, report or count anything, so neither click may leave a
    // trace in the trail.
    EXPECT_TRUE(m_Trail.empty());
    EXPECT_EQ(FindPanel(UIID::ShopPanel), nullptr);
    EXPECT_TRUE(ActiveSelf(UIID::MenuBarPanel, "Bar/Buttons/Chapter/Select"));

    // From anywhere: the menu-switch event with a kind selects it and opens its page.
    Send(EventID::OnRefreshMenuButton, Texts({"Shop"}));
    // Shop is still locked at this level, and its click was refused above; the event selects it
    // and opens its page all the same.
    EXPECT_TRUE(ActiveSelf(UIID::MenuBarPanel, "Bar/Buttons/Shop/Select"));
    EXPECT_TRUE(RunUntil([] { return IsPanelOpen(UIID::ShopPanel); }, 60));
}

TEST_F(HubBarsTest, TheSelectedButtonTakesMoreRoomAndItsNeighboursMoveAside) {
    ASSERT_TRUE(EnterMap(true));
    struct Case {
        const char* selected;
        // These are the buttons' centres. With Chapter selected it spans -375 to -185 with its
        // centre at -280, and Friends follows with its centre 70 further, at -115. One button of
        // 190 and four of 140 make 750, so the row runs from -375 to 375 whichever is selected.
        std::vector<float> xs;  // Chapter, Friends, Task, Shop, Homeland
    };
    // Unselected buttons are 140 wide, the selected one 190, from x = -375.
    const Case cases[] = {
        {"Chapter", {-280, -115, 25, 165, 305}},  {"Friends", {-305, -140, 25, 165, 305}},
        {"Task", {-305, -165, 0, 165, 305}},      {"Shop", {-305, -165, -25, 140, 305}},
        {"Homeland", {-305, -165, -25, 115, 280}},
    };
    const char* names[] = {"Chapter", "Friends", "Task", "Shop", "Homeland"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        // Selecting by event moves the buttons without a tap, so a locked button such as Shop can
        // be measured too.
        Send(EventID::OnRefreshMenuButton, Texts({c.selected}));
        for (int i = 0; i < 5; ++i) {
            // Found by name and not by index: the selected button becomes the last child, so the
            // order of the children changes with each case.
            Engine::Transform* button = Node(UIID::MenuBarPanel, std::string("Bar/Buttons/") + names[i]);
            ASSERT_NE(button, nullptr) << names[i];
            EXPECT_FLOAT_EQ(button->GetLocalPosition().x, c.xs[i]) << names[i];
        }
        // The selected button draws above its neighbours.
        EXPECT_EQ(Node(UIID::MenuBarPanel, "Bar/Buttons")->GetChild(4)->GetGameObject()->GetName(), c.selected);
    }
}

TEST_F(HubBarsTest, TheTaskDotsCountClaimableRewards) {
    ASSERT_TRUE(EnterMap(true));
    // A reference into the save, so the changes below are what the menu counts at its next
    // refresh.
    auto& tasks = Data().taskDatas.lstTasks;
    ASSERT_GE(tasks.size(), 2u) << "the fixture tables give daily tasks";
    // With no task completed there is nothing to claim, which gives a known start whatever the
    // boot had recorded.
    for (auto& task : tasks) task.completed = false;
    Send(EventID::OnRefreshBottomMenuRedPoint);
    EXPECT_FALSE(ActiveSelf(UIID::MenuBarPanel, "Bar/Buttons/Task/Unselect/RedDot"));
    for (int i = 0; i < 2; ++i) {
        // A reward counts when its task is completed and not yet collected, so both flags are set;
        // two such tasks give the "2" below.
        tasks[i].completed = true;
        tasks[i].rewarded = false;
    }
    Send(EventID::OnRefreshBottomMenuRedPoint, Texts({"Friends"}));  // another kind: untouched
    // The save already holds two claimable rewards, yet the dot stays off: a refresh for one kind
    // must not update another.
    EXPECT_FALSE(ActiveSelf(UIID::MenuBarPanel, "Bar/Buttons/Task/Unselect/RedDot"));
    Send(EventID::OnRefreshBottomMenuRedPoint, Texts({"Task"}));
    EXPECT_TRUE(ActiveSelf(UIID::MenuBarPanel, "Bar/Buttons/Task/Unselect/RedDot"));
    // The selected and the unselected look of the button are separate nodes with a dot each, and
    // both have to follow the count.
    EXPECT_TRUE(ActiveSelf(UIID::MenuBarPanel, "Bar/Buttons/Task/Select/RedDot"));
    EXPECT_EQ(TextAt(UIID::MenuBarPanel, "Bar/Buttons/Task/Unselect/RedDot/Count"), "2");
    EXPECT_EQ(TextAt(UIID::MenuBarPanel, "Bar/Buttons/Task/Select/RedDot/Count"), "2");
    EXPECT_FALSE(ActiveSelf(UIID::MenuBarPanel, "Bar/Buttons/Friends/Unselect/RedDot"));
}

// The menu's task dot follows real play: a report that completes a task lights it, the claim
// on the task page puts it out.
TEST_F(HubBarsTest, TheMenuTaskDotFollowsACompletingReportAndTheClaimOnTheTaskPage) {
    ASSERT_TRUE(EnterMap(true));
    auto& tasks = Data().taskDatas.lstTasks;
    // Looks for a task that an ordinary report can complete: still open, not of the Specific
    // subtype and with a row in the tables.
    auto open = std::find_if(tasks.begin(), tasks.end(), [](const DailyTaskData& t) {
        return !t.completed && t.GetSubType() != Enum_TaskSubType::Specific && t.GetConf() != nullptr;
    });
    ASSERT_NE(open, tasks.end()) << "the fixture tables give an open task";
    // The comparison is evaluated first and goes into both flags. The chosen task gets false twice
    // and is open; the others become completed and collected, so none of them can add to the dot.
    for (auto& task : tasks) task.completed = task.rewarded = task.id != open->id;
    // The id is kept because later checks look the task up again in the save instead of holding on
    // to the iterator.
    const int id = open->id;
    // One short of the goal, so that a single report completes it: with a goal of 5 the count
    // stands at 4.
    open->current = open->goal - 1;
    Send(EventID::OnRefreshBottomMenuRedPoint, Texts({"Task"}));
    EXPECT_FALSE(ActiveSelf(UIID::MenuBarPanel, "Bar/Buttons/Task/Unselect/RedDot"));

    // Reports one unit of the task's type, as play would. The test sends no red-point event after
    // it, so the dot can light only through the report itself.
    Send(EventID::OnTaskTrigger, Halvern::EventParam{open->GetTaskType(), 1});
    ASSERT_TRUE(Data().taskDatas.GetTask(id)->completed);
    EXPECT_TRUE(ActiveSelf(UIID::MenuBarPanel, "Bar/Buttons/Task/Unselect/RedDot"));
    EXPECT_EQ(TextAt(UIID::MenuBarPanel, "Bar/Buttons/Task/Unselect/RedDot/Count"), "1");

    ASSERT_TRUE(Tap(UIID::MenuBarPanel, "Bar/Buttons/Task/Unselect/Bg"));
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::TaskPanel); }, 60));
    Settle();
    // The list names its rows by task id, so the claim hits the right task wherever it stands in
    // the list.
    ASSERT_TRUE(Tap(UIID::TaskPanel, "List/Viewport/Content/taskItem_" + std::to_string(id) + "/Get"));
    EXPECT_TRUE(Data().taskDatas.GetTask(id)->rewarded);
    // The button is selected while its page is open, so this is the dot on screen; the other one
    // must go out as well, or it would return with the next page switch.
    EXPECT_FALSE(ActiveSelf(UIID::MenuBarPanel, "Bar/Buttons/Task/Select/RedDot"));
    EXPECT_FALSE(ActiveSelf(UIID::MenuBarPanel, "Bar/Buttons/Task/Unselect/RedDot"));
}

TEST_F(HubBarsTest, HubRedPointsAndTheStarBoxFollowTheSave) {
    ASSERT_TRUE(EnterMap(true));
    struct Case {
        const char* name;
        std::function<void(GameData&)> set;
        const char* button;
        bool isShown;
        bool isRed;
        const char* percent;  // star box only
    };
    // The cases change one save in turn, and a later row counts on what earlier ones set. Star
    // boxes count from the end of the previous box: with 10 stars for the first, 18 stars show
    // 8/15 in the second and 25 fill it. For the turntable it is the spin milestone that decides,
    // not the free spins.
    const Case cases[] = {
        {"box 2, 18 stars", [](GameData& d) { d.currentStarBoxID = 2; d.currentStarCount = 18; }, "StarBox", true, false, "8/15"},
        {"box 2, 25 stars", [](GameData& d) { d.currentStarCount = 25; }, "StarBox", true, true, "15/15"},
        {"box 1, 4 stars", [](GameData& d) { d.currentStarBoxID = 1; d.currentStarCount = 4; }, "StarBox", true, false, "4/10"},
        {"every box taken", [](GameData& d) { d.currentStarBoxID = 3; }, "StarBox", false, false, ""},
        {"signed in", [](GameData& d) { d.isSignIn = true; }, "SignIn", true, false, ""},
        {"not signed in", [](GameData& d) { d.isSignIn = false; }, "SignIn", true, true, ""},
        {"spin milestone reached",
         [](GameData& d) {
             d.turntableCount = 0;
             d.turntableTimes = 6;
             d.lstTurntableReward = {false, false};
         },
         "Turntable", true, true, ""},
        {"milestone taken, next not reached", [](GameData& d) { d.lstTurntableReward = {true, false}; }, "Turntable", true,
         false, ""},
        {"free spins but an unreached milestone", [](GameData& d) { d.turntableCount = 2; }, "Turntable", true, false, ""},
        {"summon at its own level", [](GameData& d) { d.currentLevel = 3; }, "Aerolite", false, false, ""},
        {"summon a level later with a stone",
         [](GameData& d) {
             d.currentLevel = 4;
             d.materialData.keyNum = 1;
         },
         "Aerolite", true, true, ""},
        {"summon with nothing to spend",
         [](GameData& d) {
             d.materialData.keyNum = 0;
             d.materialData.keySeniorNum = 0;
             d.stoneFreeCount = 0;
         },
         "Aerolite", true, false, ""},
        {"dungeons with entries left",
         [](GameData& d) {
             d.currentLevel = 40;
             for (auto& dungeon : d.dungeonDatas.saveDatas) dungeon.dailyNum = 2;
         },
         "Dungeon", true, true, ""},
        {"dungeons spent",
         [](GameData& d) {
             for (auto& dungeon : d.dungeonDatas.saveDatas) dungeon.dailyNum = 0;
         },
         "Dungeon", true, false, ""},
        {"the gift never", [](GameData&) {}, "Gift", true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(Data());
        // Sent without arguments, so the hub brings its buttons up to date from the save.
        Send(EventID::OnRefreshRedPoint);
        MiddleUIButtonItemBase* button = HubButton(c.button);
        ASSERT_NE(button, nullptr);
        // Reads the button's own switch; whether the hub around it is visible plays no part.
        EXPECT_EQ(button->GetGameObject()->IsActiveSelf(), c.isShown);
        // The point and the percentage of a hidden button are not part of what a case promises.
        if (!c.isShown) continue;
        EXPECT_EQ(button->IsRedPointShown(), c.isRed);
        if (std::string(c.button) == "StarBox") {
            const auto* text = button->GetTransform()->Find("SliderBg/Percent")->GetGameObject()->GetComponent<Engine::Text>();
            EXPECT_EQ(text->GetText(), c.percent);
        }
    }
    // With no dungeons the loops in the two dungeon cases would change nothing, and their results
    // would say little about entries.
    ASSERT_FALSE(Data().dungeonDatas.saveDatas.empty()) << "the dungeon case needs the fixture's dungeons";

    // The turntable recovers free spins while the hub is on screen, and shows the point again.
    Data().turntableCount = 3;
    // No refresh event is sent: one frame must be enough for the hub to notice the recovered
    // spins. The refresh above left the point off although two free spins were there.
    Step();
    EXPECT_TRUE(HubButton("Turntable")->IsRedPointShown());

    // The gift only says it is not there yet.
    m_Trail.clear();
    ASSERT_TRUE(Input().Tap("MiddleUIPanel/Right/Gift"));
    Step();
    // The click is reported even though nothing opens, unlike a refused click in the bottom menu,
    // which leaves no trail.
    EXPECT_EQ(m_Trail, (std::vector<std::string>{"menu_middle_click giftbag"}));
    ASSERT_TRUE(RunUntil([] { return FloatMessageShows("System is not enabled! Please wait!"); }, 60));
}

TEST_F(HubBarsTest, EveryHubButtonOpensItsPanelAndTheCashButtonShowsOnlyToPaidInstalls) {
    ASSERT_TRUE(EnterMap(true));
    // High enough for the dungeon and summon buttons to be there; the refresh after it makes the
    // hub take up the new level.
    Data().currentLevel = 10;
    Send(EventID::OnRefreshRedPoint);
    // Checked while the install is still organic, to compare with the fresh hub further down.
    EXPECT_FALSE(ActiveSelf(UIID::MiddleUIPanel, "Right/CashoutBtn"));
    struct Case {
        const char* path;
        UIID panel;
        const char* label;
    };
    // Each row gives the button's place in its column, the panel it has to open and the label
    // reported to analytics, which is not always the button's name in lower case.
    const Case cases[] = {{"Left/SignIn", UIID::SignInPanel, "sign"},
                          {"Left/Turntable", UIID::TurntablePanel, "turntable"},
                          {"Left/StarBox", UIID::StarBoxPanel, "starbox"},
                          {"Right/Dungeon", UIID::ChooseDungeonPanel, "dungeon"},
                          {"Right/Aerolite", UIID::StoneMainPanel, "aerolite"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        m_Trail.clear();
        ASSERT_TRUE(Input().Tap(std::string("MiddleUIPanel/") + c.path));
        Step();
        // The exact list shows that a hub click sends its analytics entry and none of the watched
        // events.
        EXPECT_EQ(m_Trail, (std::vector<std::string>{std::string("menu_middle_click ") + c.label}));
        ASSERT_TRUE(RunUntil([&] { return IsPanelOpen(c.panel); }, 60));
        // The opened panel is closed and given time to go before the next button is tapped.
        Halvern::UIMgr::Find()->ClosePanelAsUIID(c.panel);
        Settle();
    }

    // A paid install: a fresh hub shows the cash button last in the right column.
    Gameplay()->SetIsControl(false);
    // The hub that is already open was built for an organic install, so it is closed and opened
    // again to take up the change.
    Halvern::UIMgr::Find()->ClosePanelAsUIID(UIID::MiddleUIPanel);
    Step();
    Halvern::UIMgr::Find()->OpenPanel(UIID::MiddleUIPanel);
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::MiddleUIPanel); }, 60));
    Settle();
    Engine::Transform* right = Node(UIID::MiddleUIPanel, "Right");
    ASSERT_NE(right, nullptr);
    // The column lays out its children in order, so being the last child is what puts the button
    // at the bottom.
    EXPECT_EQ(right->GetChild(right->GetChildCount() - 1)->GetGameObject()->GetName(), "CashoutBtn");
    // The column lays it out below the others.
    EXPECT_LT(Node(UIID::MiddleUIPanel, "Right/CashoutBtn")->GetLocalPosition().y,
              Node(UIID::MiddleUIPanel, "Right/Gift")->GetLocalPosition().y - 150.f);
    EXPECT_TRUE(ActiveSelf(UIID::MiddleUIPanel, "Right/CashoutBtn"));
    // The button holds more than one icon; for this state the sign is the one switched on.
    EXPECT_TRUE(ActiveSelf(UIID::MiddleUIPanel, "Right/CashoutBtn/Icons/Sign"));
    EXPECT_FALSE(ActiveSelf(UIID::MiddleUIPanel, "Right/CashoutBtn/Icons/Star"));
    // Earlier taps played sounds too; after clearing, the opening sound can only come from the tap
    // below.
    ClearSounds();
    ASSERT_TRUE(Input().Tap("MiddleUIPanel/Right/CashoutBtn"));
    Step();
    // The small cash-out panel belongs to the cash layer and opens in its tests; here the tap
    // asks for it with its sound.
    ASSERT_TRUE(GamePanels::IsSuppliedAbove(Halvern::ToIntKey(UIID::SmallPaymentPanel)));
    EXPECT_TRUE(WasPlayed(CashoutBtn::kOpenSound));
}

TEST_F(HubBarsTest, ThePlayerCardShowsTheLevelsValuesAndLocksTheHeadButtonWhileOpen) {
    ASSERT_TRUE(EnterMap(true));
    // Level and points are written before the card opens, because the card is filled from the save
    // at that time.
    Data().playerData.lv = 3;
    Data().playerData.exp = 40;
    m_Trail.clear();
    ASSERT_TRUE(Tap(UIID::TopBarPanel, "Bar/Head"));
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::PlayerInfoPanel); }, 60));
    Settle();
    // The card sends False for the head button as it opens and True as it closes. The pair keeps a
    // second tap from opening the card again while it is up.
    EXPECT_EQ(m_Trail, (std::vector<std::string>{"OnRefreshTopPanelHeadBtn False"}));
    EXPECT_FALSE(Comp<Engine::Button>(UIID::TopBarPanel, "Bar/Head")->IsInteractable());
    // The mask lies behind the card and belongs to it while it is open.
    EXPECT_NE(Halvern::UIMgr::Find()->FindPanel(Halvern::EngineUI::MaskPanel), nullptr);
    const UIID card = UIID::PlayerInfoPanel;
    EXPECT_EQ(TextAt(card, "Box/Head/Lv"), "3");
    EXPECT_EQ(TextAt(card, "Box/ExpText"), "EXP 40/100");
    // 40 of 100 points fill two fifths of a bar 461 units wide, which is 184.4; a small tolerance
    // allows for float rounding.
    EXPECT_NEAR(Comp<Engine::Image>(card, "Box/ExpBar/Fill")->GetRectTransform()->GetSizeDelta().x, 184.4f, 1e-3f);
    EXPECT_EQ(TextAt(card, "Box/CurHp"), "590");
    EXPECT_EQ(TextAt(card, "Box/CurAtk"), "22");
    EXPECT_EQ(TextAt(card, "Box/CurFriendAtkBuff"), "12.5%");
    EXPECT_EQ(TextAt(card, "Box/Next/NextFriendAtkBuff"), "10%");
    EXPECT_EQ(TextAt(card, "Box/UserId"), "player");
    EXPECT_TRUE(ActiveSelf(card, "Box/Next"));

    // Music off here is what the settings page reads next time.
    ASSERT_TRUE(Tap(card, "Box/Music/Toggle"));
    // Read from the audio manager and not from the toggle, since the setting is what other pages
    // use.
    EXPECT_FALSE(Halvern::AudioMgr::S()->isMusicEnable());

    m_Trail.clear();
    ASSERT_TRUE(Tap(card, "Box/Close"));
    // Tap has already run one frame; this second one lets the closing finish before the panel is
    // looked up.
    Step();
    EXPECT_EQ(FindPanel(card), nullptr);
    EXPECT_EQ(m_Trail, (std::vector<std::string>{"OnRefreshTopPanelHeadBtn True"}));
    EXPECT_TRUE(Comp<Engine::Button>(UIID::TopBarPanel, "Bar/Head")->IsInteractable());
    // Turns the music back on, so the tap above leaves no changed setting behind.
    Halvern::AudioMgr::S()->SetIsMusicEnable(true);

    // At the table's last level: "EXP MAX", an empty bar, the descriptions, no next level.
    Data().playerData.lv = 5;
    // The card is opened anew so that it takes up level 5; the first one was filled for level 3.
    ASSERT_TRUE(Tap(UIID::TopBarPanel, "Bar/Head"));
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::PlayerInfoPanel); }, 60));
    EXPECT_EQ(TextAt(card, "Box/ExpText"), "EXP MAX");
    // There is no next level to measure against, so the bar is empty although the save still holds
    // 40 points.
    EXPECT_FLOAT_EQ(Comp<Engine::Image>(card, "Box/ExpBar/Fill")->GetRectTransform()->GetSizeDelta().x, 0.f);
    // The expected texts come from the language table itself, so a change of wording there does
    // not break the test.
    EXPECT_EQ(TextAt(card, "Box/CurHpDesc"), Halvern::TDLanguageTable::Get("Player_desc_hp"));
    EXPECT_EQ(TextAt(card, "Box/CurAtkDesc"), Halvern::TDLanguageTable::Get("Player_desc_atk"));
    EXPECT_EQ(TextAt(card, "Box/CurFriendAtkBuffDesc"), Halvern::TDLanguageTable::Get("Player_desc_atkbuff"));
    // The whole block for the next level is hidden, since the table has no further row to fill it
    // from.
    EXPECT_FALSE(ActiveSelf(card, "Box/Next"));
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
