/*
 * Runs a one-step guide over the real main panel and checks it from start to end. The fixture
 * boots with guide tracking switched off, then the test parses its own guide and step tables and
 * starts tracking by hand, so the tables must be in place before StartGuideTrack. Injected taps
 * then go through the input and UI event systems: those in the corners must change nothing, while
 * one on the start button must both click it and finish the guide, after which the mask, the hand
 * and the lifted canvas are cleared away.
 */
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRenderQuery.h"
#include "framework/data/AppConfig.h"
#include "framework/data/DataRecord.h"
#include "framework/data/DataRecord_Default.h"
#include "framework/data/TDTableMetaData.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/RectLayoutHelper.h"
#include "game/boot/GameplayMgr.h"
#include "game/tables/PreloadTableRegistry.h"
#include "guide/core/GuideMgr.h"
#include "guide/setup/GuideSetup.h"
#include "guide/tables/TDGuideStepTable.h"
#include "guide/tables/TDGuideTable.h"
#include "tests/guide/setup/GuideBootFixture.h"

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

using Halvern::EngineUI;

// The game booted to its home screen with the guide layer installed, and a fixture guide over
// the main panel: once the main panel is on top it darkens the screen, lifts the start button
// above the darkness, points the hand at it and lets a tap on it alone through.
class GuideOverMainPanelTest : public GuideBootFixture {
protected:
    // The base SetUp comes first because it installs the guide layer and a fresh record. The
    // switch set here stays off through the boot, and the base TearDown resets the configuration
    // afterwards.
    void SetUp() override {
        GuideBootFixture::SetUp();
        Engine::Preferences::SetString(GameplayMgr::kAttributionPreference, "organic");
        ScriptReferrer(false, false);
        // The fixture guide is tracked by the test alone, not the boot tables' guides with it.
        Halvern::AppConfig::S().SetIsGuideActive(false);
    }
    // Fills both guide tables from tab-separated text: a title row, a row of column types, a row
    // of column names, then the data. Step 101 belongs to guide 1 through its GuideID. Its trigger
    // and its three commands all refer to #0, while the finder for MainPanel and
    // MiddleBar/BtnStart is written once in CommonParam, so they work on the same button.
    static void LoadFixtureGuide() {
        const std::string guides =
            "Guides\t\t\t\t\nint\tstring\tstring\tint\tstring\nId\tTrigger\tCommonParam\tRequireGuideId\tJumpTrigger\n"
            "1\tTopPanelTrigger:MainPanel\t\t0\t\n";
        const std::string steps =
            "Steps\t\t\t\t\t\t\nint\tint\tstring\tstring\tstring\tint\tbool\n"
            "Id\tGuideID\tTrigger\tCommand\tCommonParam\tRequireStepId\tKeyFrame\n"
            "101\t1\tUINodeVisibleTrigger:#0\tHighlightUICommand:#0;GuideHandCommand:#0;ButtonHackCommand:#0\t"
            "UINodeFinder:MainPanel,MiddleBar/BtnStart\t0\ttrue\n";
        const Halvern::TableBytes guideBytes(guides.begin(), guides.end());
        const Halvern::TableBytes stepBytes(steps.begin(), steps.end());
        ASSERT_TRUE(Halvern::TDGuideTable::Parse(&guideBytes));
        ASSERT_TRUE(Halvern::TDGuideStepTable::Parse(&stepBytes));
    }
    // Gives null while the main panel is not open, so callers check the result before using it.
    static Engine::Transform* Node(const std::string& path) {
        Halvern::AbstractPanel* panel = FindPanel(UIID::MainPanel);
        return panel ? panel->GetTransform()->Find(path) : nullptr;
    }
    // Averages the two viewport corners and scales by the screen size to get the node's centre in
    // pixels. With x corners at 0.4 and 0.6 on a screen 1000 wide, x is 0.5 * 1000 = 500. The node
    // must exist, which the test asserts before it asks for a point.
    static Engine::Vector2 PointOn(const std::string& path) {
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(Node(path));
        const auto view = Halvern::RectLayoutHelper::GetRectLayoutViewPort(rect);
        return {(view[0].x + view[1].x) / 2.f * static_cast<float>(Engine::Screen::GetWidth()),
                (view[0].y + view[1].y) / 2.f * static_cast<float>(Engine::Screen::GetHeight())};
    }
    // Sends the press and the release to both the polled input and the UI event queue, so the two
    // agree on the pointer. The step after each half lets the press be handled before the release
    // arrives.
    void Tap(Engine::Vector2 p) {
        Engine::Input::InjectPointerDown(p);
        Engine::UIEventSystem::QueuePointerDown(p);
        Step();
        Engine::Input::InjectPointerUp(p);
        Engine::UIEventSystem::QueuePointerUp(p);
        Step();
    }
    // Dereferences the manager without a check, so it is for use only once the boot has succeeded.
    static Halvern::UIMgr& Mgr() { return *Halvern::UIMgr::Find(); }
};

TEST_F(GuideOverMainPanelTest, TheGuideDarkensLiftsAndPointsAtOneButtonAndEndsOnATapOfItAlone) {
    ASSERT_TRUE(BootToHome());
    LoadFixtureGuide();
    Halvern::GuideMgr::S()->StartGuideTrack();
    StepFrames(5);

    ASSERT_NE(Mgr().FindPanel(EngineUI::HighlightMaskPanel), nullptr);
    ASSERT_NE(Mgr().FindPanel(EngineUI::GuideHandPanel), nullptr);
    EXPECT_EQ(Mgr().topPanelHideMask(), Halvern::PanelHideMask::UnInteractive);
    Engine::Transform* start = Node("MiddleBar/BtnStart");
    ASSERT_NE(start, nullptr);
    const auto* lifted = start->GetGameObject()->GetComponent<Engine::Canvas>();
    ASSERT_NE(lifted, nullptr);
    // The lift is relative to the mask: with the mask at order 100 the button's canvas would be at
    // 101.
    EXPECT_EQ(lifted->GetSortingOrder(), Mgr().FindPanel(EngineUI::HighlightMaskPanel)->sortingOrder() + 1);

    // Drawn back to front: the darkness over the main panel, the button over the darkness.
    const Halvern::AbstractPanel* mask = Mgr().FindPanel(EngineUI::HighlightMaskPanel);
    const Engine::Graphic* dark = mask->GetTransform()->Find("Mask")->GetGameObject()->GetComponent<Engine::RawImage>();
    const Engine::Graphic* button = start->GetGameObject()->GetComponent<Engine::Image>();
    // An index of -1 means the graphic was never drawn. The mask's index is asserted first, since
    // otherwise a button at 0 would pass as drawn above a mask that is missing at -1.
    int darkAt = -1, buttonAt = -1, index = 0;
    for (const Engine::UIDrawItem& item : Engine::UIRenderQuery::Collect()) {
        if (item.graphic == dark) darkAt = index;
        if (item.graphic == button) buttonAt = index;
        ++index;
    }
    ASSERT_GE(darkAt, 0);
    EXPECT_GT(buttonAt, darkAt);

    // Counts clicks on the button's own event, which shows whether a tap really got through the
    // mask and not just whether the guide moved on.
    int clicks = 0;
    start->GetGameObject()->GetComponent<Engine::Button>()->onClick.AddListener(
        Engine::Delegate<void()>([&clicks] { ++clicks; }));
    // Anywhere else (the top and bottom corners): nothing.
    Tap({0.1f * static_cast<float>(Engine::Screen::GetWidth()), 0.95f * static_cast<float>(Engine::Screen::GetHeight())});
    Tap({0.1f * static_cast<float>(Engine::Screen::GetWidth()), 0.05f * static_cast<float>(Engine::Screen::GetHeight())});
    EXPECT_FALSE(Halvern::GuideMgr::IsGuideFinish(1));
    EXPECT_EQ(clicks, 0);
    Tap(PointOn("MiddleBar/BtnStart"));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Halvern::GuideMgr::IsGuideFinish(1));
    // The panels are looked up one step after the guide finishes, which gives their closing a
    // frame to take effect.
    Step();
    EXPECT_EQ(Mgr().FindPanel(EngineUI::HighlightMaskPanel), nullptr);
    EXPECT_EQ(Mgr().FindPanel(EngineUI::GuideHandPanel), nullptr);
    EXPECT_EQ(Mgr().topPanelHideMask(), Halvern::PanelHideMask::None);
    // A removed component may linger until its destruction is carried out, so a canvas already
    // marked for destruction counts as gone.
    EXPECT_EQ(start->GetGameObject()->GetComponent<Engine::Canvas>() == nullptr ||
                  start->GetGameObject()->GetComponent<Engine::Canvas>()->IsDestroyRequested(),
              true);
    EXPECT_TRUE(BootErrors().empty());
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
