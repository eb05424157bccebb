#include "framework/ui/TipsPanel.h"

#include "engine/backend/headless/HeadlessInput.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/FloatMessage.h"
#include "framework/ui/FloatMessagePanel.h"
#include "tests/framework/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <string>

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
    static bool IsOpen() { return Mgr().FindPanel(kTipsId) != nullptr; }
};

TEST_F(TipsPanelTest, OnlyAPressAndReleaseBothOutsideClose) {
    Engine::HeadlessInput input(Driver());
    const Engine::Vector2 inside{540, 960};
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
        StepFrames(2);
        ASSERT_TRUE(IsOpen());
        input.Press(c.press);
        input.Release(c.release);
        Step();
        EXPECT_EQ(IsOpen(), c.staysOpen);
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
    input.TapAt(outside);
    Step();
    EXPECT_FALSE(IsOpen());
}

TEST_F(TipsPanelTest, AFloatingTextOnTopMakesTapsOutsideIgnored) {
    CopyShipped("bundles/ui/common/FloatMessagePanel.json", "UI/Panels/Common/FloatMessagePanel.json");
    CopyShipped("Resources/Sprites/common.sprites.json", "Sprites/common.sprites.json");
    Halvern::UIDataTable::AddPanelData(static_cast<int>(Halvern::EngineUI::FloatMessagePanel),
                                       &typeid(Halvern::FloatMessagePanel), "Common/FloatMessagePanel", true, 1);
    Engine::HeadlessInput input(Driver());
    Mgr().OpenPanel(kTipsId);
    StepFrames(2);
    Halvern::FloatMessage::S().ShowMsg("coins");
    StepFrames(2);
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
    tips->SetOnClickEmptyListener(Halvern::Run<>([&heard] { ++heard; }));
    input.TapAt({100, 200});
    Step();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(IsOpen());
}

}  // namespace
}  // namespace UITest
