/*
 * Opens a panel built from a JSON file and runs its animations frame by frame, checking in which
 * order its hooks are called and when it really closes. The hooks write lines to a log that
 * TakeLog returns and empties, so each call shows what happened since the one before. The panel's
 * own element plays as part of opening and hiding, while sub-elements play on request and report
 * through a callback.
 */
#include "framework/ui/AbstractAnimPanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/tween/UIAnimatedElement.h"
#include "tests/framework/ui/UIFixture.h"

namespace UITest {
namespace {

using ::testing::ElementsAre;

// Animated panels over the show-and-hide package: the panel's own element is named like
// the panel's short name ("Anim"); "Badge" is a sub-element.
class AbstractAnimPanelTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        Write("UI/Panels/Anim.json", R"({ "name": "Anim", "rect": {},
            "components": [ { "type": "Canvas" }, { "type": "GraphicRaycaster" },
                            { "type": "UIAnimatedElement", "elementName": "Anim" }, { "type": "RecordingAnimPanel" } ],
            "children": [ { "name": "Badge", "rect": {},
                            "components": [ { "type": "UIAnimatedElement", "elementName": "Badge" } ] } ] })");
        // Ties id 1 to the panel class and the file written above; the tests open and find the
        // panel by this id.
        Halvern::UIDataTable::AddPanelData(1, &typeid(RecordingAnimPanel), "Anim", true, 0);
    }
    // Gives null once the panel is closed, because a dynamic_cast of null is null, so the tests
    // call it while the panel is open.
    static Halvern::AbstractAnimPanel* Anim() { return dynamic_cast<Halvern::AbstractAnimPanel*>(Mgr().FindPanel(1)); }
    // A null child asks for the panel's own element. The panel must be open, as the lookup starts
    // from its game object.
    static Engine::UIAnimatedElement* Element(const char* child) {
        Engine::GameObject* go = Mgr().FindPanel(1)->GetGameObject();
        if (child) go = go->FindChild(child);
        return go->GetComponent<Engine::UIAnimatedElement>();
    }
    // Lets the package's animations run to their end (real time).
    void Animate() { StepFrames(30, 0.05f); }
};

TEST_F(AbstractAnimPanelTest, OpeningPlaysTheShowAnimationAndItsMomentsFollowInLaterFrames) {
    Mgr().OpenPanel(1);
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("Anim.OnUIInit", "Anim.OnBecomeVisible", "Anim.OnOpen",
                                       "Anim.OnViewEvent(OnPanelOpen)", "Anim.OnPanelOpen()", "Anim.OnParamUpdate",
                                       "Anim.OnViewEvent(OnParamUpdate)"));
    EXPECT_TRUE(Element(nullptr)->IsVisible());
    EXPECT_FALSE(Element("Badge")->IsVisible());  // sub-elements wait for their own request
    // Runs 30 frames of 0.05 seconds, 1.5 seconds in all, which is enough for the animation to
    // end.
    Animate();
    std::vector<std::string> moments;
    // Opening lines such as OnPanelOpen would match too, but the first TakeLog has already removed
    // them. The filter leaves out other lines that may lie between the two moments.
    for (const std::string& line : TakeLog()) {
        if (line.find("OnPanel") != std::string::npos) moments.push_back(line);
    }
    EXPECT_THAT(moments, ElementsAre("Anim.OnPanelShowBegin", "Anim.OnPanelShowComplete"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Anim show in"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Anim end in"));
}

TEST_F(AbstractAnimPanelTest, HidingWithTheAnimationClosesThePanelFromItsHideCompleteHook) {
    Mgr().OpenPanel(1);
    Animate();
    int hideBegun = 0;
    Anim()->SetOnHideBeginListener(Halvern::Run<>([&hideBegun] { ++hideBegun; }));
    // Drops the lines of the opening, so that the log read below begins with the hiding.
    TakeLog();
    Anim()->HideSelfWithAnim();
    EXPECT_NE(Mgr().FindPanel(1), nullptr);  // still open while the animation plays
    Animate();
    EXPECT_EQ(hideBegun, 1);
    EXPECT_EQ(Mgr().FindPanel(1), nullptr);
    const std::vector<std::string> log = TakeLog();
    // The order is the point: OnClose follows OnPanelHideComplete, so the panel closes when the
    // animation is over. Lines after these three are not compared.
    EXPECT_THAT(std::vector<std::string>(log.begin(), log.begin() + 3),
                ElementsAre("Anim.OnPanelHideBegin", "Anim.OnPanelHideComplete", "Anim.OnClose"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Anim end out"));
}

TEST_F(AbstractAnimPanelTest, SubElementsPlayAndALaterCallbackReplacesTheEarlierOne) {
    Mgr().OpenPanel(1);
    Animate();
    std::vector<std::string> calls;
    // Makes a callback that adds its text to calls. It holds a reference to that list, which
    // therefore has to outlive the animations.
    const auto note = [&calls](const char* what) { return Halvern::Run<>([&calls, what] { calls.push_back(what); }); };
    Anim()->ShowSubElements("Anim", note("own"));  // the panel's own element: nothing
    Anim()->ShowSubElements("Badge", note("first show"));
    Animate();
    EXPECT_TRUE(Element("Badge")->IsVisible());
    Anim()->HideSubElements("Badge", note("hidden"));
    Animate();
    EXPECT_FALSE(Element("Badge")->IsVisible());
    // Hiding the sub-element must not touch the panel's own element.
    EXPECT_TRUE(Element(nullptr)->IsVisible());
    Anim()->ShowSubElements("Badge", note("second show"));
    Animate();
    // "first show" appears once although Badge was shown twice: the second request replaced its
    // callback. "own" is missing because the request for the panel's own element was ignored.
    EXPECT_THAT(calls, ElementsAre("first show", "hidden", "second show"));
}

}  // namespace
}  // namespace UITest
