/*
 * Opens panels through the manager, feeds them presses and taps from a headless input, and checks
 * when a tips panel closes itself. Each tap is queued first and takes effect in the following
 * Step, so the order of calls decides which frame sees it. The cases cover where the press and
 * release fall, which panel is on top, a listener that takes over, reuse from the cache, and
 * closing through a hide animation.
 */
#include "framework/ui/TipsPanel.h"

#include "engine/backend/headless/HeadlessInput.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/FloatMessage.h"
#include "framework/ui/FloatMessagePanel.h"
#include "tests/framework/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UITest {
namespace {

constexpr int kTipsId = 1;

// A panel with a 400 x 400 box in the middle of the screen and a tips component on its root.
class TipsPanelTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        Write("UI/Panels/Tips.json", R"({ "name": "Tips", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
            "components": [ { "type": "Canvas" }, { "type": "GraphicRaycaster" }, { "type": "RecordingPanel" },
                            { "type": "TipsPanel" } ],
            "children": [ { "name": "Box", "layer": 5, "rect": { "size": [400, 400] },
                            "components": [ { "type": "Image", "color": "#FFFFFF" } ] } ] })");
        Register(kTipsId, "Tips");
    }
    // Asks the manager anew on each call, so no pointer to a closed panel is held.
    static bool IsOpen() { return Mgr().FindPanel(kTipsId) != nullptr; }
};

TEST_F(TipsPanelTest, OnlyAPressAndReleaseBothOutsideClose) {
    Engine::HeadlessInput input(Driver());
    const Engine::Vector2 inside{540, 960};
    // The two points are 440 apart in x and 760 in y, more than the box's 400 on either axis, so
    // the box cannot hold both.
    const Engine::Vector2 outside{100, 200};
    struct Case {
        const char* name;
        Engine::Vector2 press;
        Engine::Vector2 release;
        bool staysOpen;
    };
    const Case cases[] = {
        {"inside", inside, inside, true},
        {"from the box to outside", inside, outside, true},
        {"from outside into the box", outside, inside, true},
        {"outside", outside, outside, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mgr().OpenPanel(kTipsId);
        // The open pass needs to be over before the press, since a tap in the opening frame is
        // ignored and the last case would then stay open.
        StepFrames(2);
        ASSERT_TRUE(IsOpen());
        input.Press(c.press);
        input.Release(c.release);
        Step();
        EXPECT_EQ(IsOpen(), c.staysOpen);
        // Closes what the first three cases left open, so that each case starts from a fresh
        // opening. After the last case the panel is already gone and the call has nothing to
        // close.
        Mgr().ClosePanelAsUIID(kTipsId);
        Step();
    }
}

TEST_F(TipsPanelTest, ATapInTheOpeningFrameOrOnALowerPanelIsIgnored) {
    Engine::HeadlessInput input(Driver());
    const Engine::Vector2 outside{100, 200};
    Mgr().OpenPanel(kTipsId);
    input.TapAt(outside);  // the frame of the open pass
    Step();
    EXPECT_TRUE(IsOpen());

    WriteAndRegister(2, "Above");
    Mgr().OpenPanel(2);
    StepFrames(2);
    input.TapAt(outside);  // tips panel no longer on top
    Step();
    EXPECT_TRUE(IsOpen());
    Mgr().ClosePanelAsUIID(2);
    StepFrames(2);
    // The same point that was ignored twice now closes the panel, which shows that the earlier
    // taps failed because of timing and panel order, not because of where they landed.
    input.TapAt(outside);
    Step();
    EXPECT_FALSE(IsOpen());
}

TEST_F(TipsPanelTest, AFloatingTextOnTopMakesTapsOutsideIgnored) {
    CopyShipped("bundles/ui/common/FloatMessagePanel.json", "UI/Panels/Common/FloatMessagePanel.json");
    CopyShipped("Resources/Sprites/common.sprites.json", "Sprites/common.sprites.json");
    // Added directly to the table because the panel has its own class and its id comes from the
    // engine's enum.
    Halvern::UIDataTable::AddPanelData(static_cast<int>(Halvern::EngineUI::FloatMessagePanel),
                                       &typeid(Halvern::FloatMessagePanel), "Common/FloatMessagePanel", true, 1);
    Engine::HeadlessInput input(Driver());
    Mgr().OpenPanel(kTipsId);
    StepFrames(2);
    Halvern::FloatMessage::S().ShowMsg("coins");
    StepFrames(2);
    // Confirms that the message panel really is on top; otherwise a tips panel that stays open
    // would prove nothing about it.
    EXPECT_EQ(Mgr().FindTopPanel(), static_cast<int>(Halvern::EngineUI::FloatMessagePanel));
    input.TapAt({100, 200});
    Step();
    EXPECT_TRUE(IsOpen());
}

TEST_F(TipsPanelTest, AListenerReplacesTheClosing) {
    Engine::HeadlessInput input(Driver());
    Mgr().OpenPanel(kTipsId);
    StepFrames(2);
    auto* tips = Mgr().FindPanel(kTipsId)->GetGameObject()->GetComponent<Halvern::TipsPanel>();
    ASSERT_NE(tips, nullptr);
    int heard = 0;
    // With a listener set, the tap only reaches the listener and the panel stays open, so closing
    // becomes the listener's job.
    tips->SetOnClickEmptyListener(Halvern::Run<>([&heard] { ++heard; }));
    input.TapAt({100, 200});
    Step();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(IsOpen());
}

TEST_F(TipsPanelTest, ACachedPanelStopsWatchingUntilItOpensAgain) {
    constexpr int kCachedId = 4;  // the same template, kept in the cache when closed
    Register(kCachedId, "Tips", true, 1);
    Engine::HeadlessInput input(Driver());
    Mgr().OpenPanel(kCachedId);
    StepFrames(2);
    // Held as a Ref so that the check after closing can tell whether the component still exists.
    Engine::Ref<Halvern::TipsPanel> tips(Mgr().FindPanel(kCachedId)->GetGameObject()->GetComponent<Halvern::TipsPanel>());
    ASSERT_TRUE(tips);
    EXPECT_TRUE(tips->IsEnabled());
    Mgr().ClosePanelAsUIID(kCachedId);
    StepFrames(2);
    ASSERT_TRUE(tips);  // kept in the cache
    EXPECT_FALSE(tips->IsEnabled());
    Mgr().OpenPanel(kCachedId);
    StepFrames(2);
    // The same object has to come back; a new instance would be enabled anyway and would say
    // nothing about waking from the cache.
    ASSERT_EQ(Mgr().FindPanel(kCachedId)->GetGameObject(), tips->GetGameObject());
    EXPECT_TRUE(tips->IsEnabled());
    input.TapAt({100, 200});
    Step();
    // FindPanel reports open panels only: a closed one yields null even when its object is kept in
    // the cache.
    EXPECT_EQ(Mgr().FindPanel(kCachedId), nullptr);
}

TEST_F(TipsPanelTest, WithTheHideAnimationATapOutsideHidesTheAnimatedPanelFirst) {
    constexpr int kAnimId = 3;
    Write("UI/Panels/AnimTips.json", R"({ "name": "AnimTips", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
        "components": [ { "type": "Canvas" }, { "type": "GraphicRaycaster" },
                        { "type": "UIAnimatedElement", "elementName": "AnimTips" }, { "type": "RecordingAnimPanel" },
                        { "type": "TipsPanel", "m_UseShowHideAnim": true } ],
        "children": [ { "name": "Box", "layer": 5, "rect": { "size": [400, 400] },
                        "components": [ { "type": "Image", "color": "#FFFFFF" } ] } ] })");
    Halvern::UIDataTable::AddPanelData(kAnimId, &typeid(RecordingAnimPanel), "AnimTips", true, 0);
    Engine::HeadlessInput input(Driver());
    Mgr().OpenPanel(kAnimId);
    // These 1.5 s let the show animation finish before the tap.
    StepFrames(30, 0.05f);
    // Drops the hooks recorded while showing, so that the first entry read below belongs to the
    // hiding.
    HookLog().clear();
    input.TapAt({100, 200});
    Step();
    EXPECT_NE(Mgr().FindPanel(kAnimId), nullptr);  // still open while the hide animation plays
    StepFrames(30, 0.05f);
    EXPECT_EQ(Mgr().FindPanel(kAnimId), nullptr);
    const std::vector<std::string> log = TakeLog();
    // Stops the test before the index below could read from an empty log.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "AnimTips.OnPanelHideBegin");
}

}  // namespace
}  // namespace UITest
