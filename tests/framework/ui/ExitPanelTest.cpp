/*
 * Drives the exit confirmation panel through the UI manager and watches what it does to its mask,
 * the banner and the application. The fixture writes a small template for the exit panel,
 * registers it together with the mask panel, and records the banner events. Each test opens the
 * panel with OpenExit, then looks at the open state, feeds the back key, or presses the buttons.
 * The recorded event keys show that opening and closing are announced once each.
 */
#include "framework/ui/ExitPanel.h"

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/KeyCodeTracker.h"
#include "framework/ui/MaskPanel.h"
#include "framework/ui/PanelInfo.h"
#include "tests/framework/ui/BundleFixture.h"

namespace UITest {
namespace {

using Halvern::EngineUI;

// The exit confirmation over the shipped mask panel, registered in bundle mode as the game
// registers it and loaded from its bundle.
class ExitPanelTest : public BundleFixture {
protected:
    void SetUp() override {
        BundleFixture::SetUp();
        WriteBuiltIn("UI/Panels/Common/ExitPanel.json", R"({ "name": "ExitPanel", "rect": {},
            "components": [ { "type": "Canvas" }, { "type": "GraphicRaycaster" },
                            { "type": "ExitPanel", "m_OkButton": { "ref": "Ok:Button" },
                              "m_CancelButton": { "ref": "Cancel:Button" } } ],
            "children": [ { "name": "Ok", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" } ] },
                          { "name": "Cancel", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" } ] } ] })");
        // The exit panel is added before bundle mode goes on and the mask panel after it. That
        // matches where their templates are: the first was just written as a built-in resource,
        // the second comes from the bundle. Keep this order when adding panels here.
        Halvern::UIDataTable::AddPanelData(EngineUI::ExitPanel, &typeid(Halvern::ExitPanel), "Common/ExitPanel", true, 0);
        Halvern::UIDataTable::SetABMode(true);
        Halvern::UIDataTable::AddPanelData(EngineUI::MaskPanel, &typeid(Halvern::MaskPanel), "Common/MaskPanel", true, 1);
        for (auto id : {Halvern::EngineEventID::OnNeedHideBanner, Halvern::EngineEventID::OnNeedShowBanner}) {
            Halvern::EventSystem::S().Register(id, m_BannerListener);
        }
    }
    void TearDown() override {
        // The event system outlives the test, while the listener's lambda points into this
        // fixture. It has to be taken out before the fixture goes.
        for (auto id : {Halvern::EngineEventID::OnNeedHideBanner, Halvern::EngineEventID::OnNeedShowBanner}) {
            Halvern::EventSystem::S().UnRegister(id, m_BannerListener);
        }
        BundleFixture::TearDown();
    }
    void OpenExit() {
        Mgr().OpenPanel(EngineUI::ExitPanel);
        // Opening is not finished when OpenPanel returns; the tests look the panel up straight
        // after this, so the frames must run first.
        StepFrames(2);
    }
    static Engine::Button* ButtonOf(const char* name) {
        // Nothing is checked for null on the way, so call this only while the exit panel is open.
        return Mgr().FindPanel(EngineUI::ExitPanel)->GetGameObject()->FindChild(name)->GetComponent<Engine::Button>();
    }

    std::vector<int> m_BannerEvents;
    Halvern::OnEvent m_BannerListener = Halvern::OnEvent::FromLambda(
        this, [this](int key, const Halvern::EventParam&) { m_BannerEvents.push_back(key); });
};

TEST_F(ExitPanelTest, OpensOverTheMaskFromItsBundleAndHidesTheBanner) {
    OpenExit();
    Halvern::AbstractPanel* mask = Mgr().FindPanel(EngineUI::MaskPanel);
    ASSERT_NE(mask, nullptr);
    EXPECT_NE(dynamic_cast<Halvern::MaskPanel*>(mask), nullptr);
    EXPECT_EQ(Mgr().FindPanelInfoByPanelID(mask->panelID())->sortIndex(), 19);
    EXPECT_EQ(Mgr().FindTopPanel(), ToIntKey(EngineUI::ExitPanel));
    // A single entry also shows that the mask opening underneath sends no banner event of its own.
    EXPECT_EQ(m_BannerEvents, std::vector<int>{1000019});
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);
}

TEST_F(ExitPanelTest, TheBackKeyClosesItWithItsMaskAndNeverQuits) {
    OpenExit();
    Halvern::KeyCodeTracker tracker;
    int defaults = 0;
    // The default listener stands for what happens when no panel takes the key. Its count must
    // stay 0, since the open panel uses up the press.
    tracker.SetDefaultProcessListener(Halvern::Run<>([&defaults] { ++defaults; }));
    tracker.ProcessKeyDown();
    EXPECT_EQ(Mgr().FindPanel(EngineUI::ExitPanel), nullptr);
    EXPECT_EQ(Mgr().FindPanel(EngineUI::MaskPanel), nullptr);
    EXPECT_EQ(Mgr().cachedPanelCount(), 1);  // the mask keeps one closed instance
    EXPECT_EQ(defaults, 0);
    EXPECT_FALSE(tracker.isWaitingSecondPress());
    EXPECT_EQ(m_BannerEvents, (std::vector<int>{1000019, 1000018}));
}

TEST_F(ExitPanelTest, OkQuitsAndCancelCloses) {
    OpenExit();
    // Cancel is tried first because a quit request, once made, would hide whether Cancel had made
    // one too.
    ButtonOf("Cancel")->onClick.Invoke();
    EXPECT_EQ(Mgr().FindPanel(EngineUI::ExitPanel), nullptr);
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
    OpenExit();
    ButtonOf("Ok")->onClick.Invoke();
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

}  // namespace
}  // namespace UITest
