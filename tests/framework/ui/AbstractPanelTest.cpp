/*
 * Checks how a panel behaves at the edges of its life: an open hook that throws, repeated sorting,
 * an unanswered back key, destruction during quit, and a mask that fades. The tests write their
 * own templates and open them through the UI manager, and the opening is carried out as frames are
 * stepped. RecordingPanel notes each hook it receives, and TakeLog returns those notes and clears
 * them, so an empty result means that nothing ran since the last call.
 */
#include "framework/ui/AbstractPanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/RawImage.h"
#include "framework/core/ComponentSingleton.h"
#include "framework/ui/MyMaskPanel.h"
#include "framework/core/EngineEventID.h"
#include "framework/ui/KeyCodeEventInfo.h"
#include "tests/framework/ui/UIFixture.h"

namespace UITest {
namespace {

using ::testing::ElementsAre;

class AbstractPanelTest : public UIFixture {};

TEST_F(AbstractPanelTest, AFailingOpenHookIsLoggedAndTheOpeningGoesOn) {
    WriteAndRegister(1, "Faulty");
    // The action is keyed by the panel's name and runs within its OnOpen hook. The record below
    // shows OnOpen, then the view event, the parameter update and the rest, so the exception cut
    // off nothing after it.
    RecordingPanel::OpenActions()["Faulty"] = [](RecordingPanel&, const Halvern::EventParam&) {
        throw std::runtime_error("broken open hook");
    };
    bool isCalled = false;
    Mgr().OpenPanel(1, Halvern::UIMgr::OpenCallback([&isCalled](Halvern::AbstractPanel*) { isCalled = true; }));
    Step();
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kException, "broken open hook"));
    EXPECT_THAT(TakeLog(), ElementsAre("Faulty.OnUIInit", "Faulty.OnBecomeVisible", "Faulty.OnOpen",
                                       "Faulty.OnViewEvent(OnPanelOpen)", "Faulty.OnPanelOpen()", "Faulty.OnParamUpdate",
                                       "Faulty.OnViewEvent(OnParamUpdate)"));
    EXPECT_TRUE(isCalled);
}

TEST_F(AbstractPanelTest, CanvasOrdersAreAppliedOnlyWhenTheyChangeOrAreMarkedDirty) {
    WritePanel("Three", 2);
    WritePanel("Bare");
    // Replaces the template written one line above, because this panel must have no canvas.
    Write("UI/Panels/Bare.json", R"({ "name": "Bare", "rect": {}, "components": [ { "type": "RecordingPanel" } ] })");
    Register(1, "Three");
    Register(2, "Bare");
    Mgr().OpenPanel(1);
    Mgr().OpenPanel(2);
    StepFrames(2);
    Halvern::AbstractPanel* three = Mgr().FindPanel(1);
    three->SetSiblingIndexAndSortingOrder(0, 40);
    // Canvases are 10 apart and the maximum is one step past the last: three canvases from 40 take
    // 40, 50 and 60, which gives 70.
    EXPECT_EQ(three->maxSortingOrder(), 70);
    TakeLog();
    three->SetSiblingIndexAndSortingOrder(0, 40);  // clean and unchanged: nothing
    EXPECT_TRUE(TakeLog().empty());
    // The mark forces a pass although index and order are the same as before, and the pass clears
    // the mark again.
    three->SetSortingOrderDirty();
    three->SetSiblingIndexAndSortingOrder(0, 40);
    EXPECT_THAT(TakeLog(), ElementsAre("Three.OnSortingLayerUpdate", "Three.OnViewEvent(OnSortingLayerUpdate)"));
    EXPECT_FALSE(three->isOrderDirty());
    // A panel without a canvas starts and ends at its own order: the re-sort placed it where
    // the three canvases below it ended (0, 10, 20).
    Halvern::AbstractPanel* bare = Mgr().FindPanel(2);
    EXPECT_EQ(bare->sortingOrder(), 30);
    EXPECT_EQ(bare->maxSortingOrder(), 30);
}

TEST_F(AbstractPanelTest, APanelThatDoesNotAnswerTheBackKeyLetsItPass) {
    Write("UI/Panels/Plain.json", R"({ "name": "Plain", "rect": {}, "components": [ { "type": "AbstractPanel" } ] })");
    Halvern::UIDataTable::AddPanelData(1, nullptr, "Plain", true, 0);
    Mgr().OpenPanel(1);
    Step();
    // The sender keeps a share of this object and reads the answer from it after Send. A panel
    // that handled the key would have marked it.
    const auto info = std::make_shared<Halvern::KeyCodeEventInfo>();
    Halvern::EventSystem::S().Send(Halvern::EngineEventID::BackKeyDown, {Engine::Value(info)});
    EXPECT_FALSE(info->IsProcess());
}

TEST_F(AbstractPanelTest, WhileQuittingADestroyedPanelTearsNothingDown) {
    WriteAndRegister(1, "Leaving");
    Mgr().OpenPanel(1);
    Step();
    TakeLog();
    // Must stay up until the frame has run, so that the flag is still seen if the destruction is
    // carried out there. It is static and so outlives the test, hence the reset afterwards.
    Halvern::ComponentSingleton::SetIsApplicationQuit(true);
    Engine::Object::Destroy(Mgr().FindPanel(1)->GetGameObject());
    Step();
    Halvern::ComponentSingleton::SetIsApplicationQuit(false);
    EXPECT_TRUE(TakeLog().empty());  // no OnClose, no BeforDestroy
}

TEST_F(AbstractPanelTest, TheFadingMaskFadesItsBackgroundInAndOut) {
    Write("UI/Panels/Fade.json", R"({ "name": "Fade", "rect": {},
        "components": [ { "type": "Canvas" }, { "type": "MyMaskPanel", "m_BgImage": { "ref": "Bg:RawImage" } } ],
        "children": [ { "name": "Bg", "rect": {}, "components": [ { "type": "RawImage", "color": "#102030FF" } ] } ] })");
    Halvern::UIDataTable::AddPanelData(1, &typeid(Halvern::MyMaskPanel), "Fade", true, 1);
    Mgr().OpenPanel(1);
    Step();
    Engine::RawImage* bg = Mgr().FindPanel(1)->GetGameObject()->FindChild("Bg")->GetComponent<Engine::RawImage>();
    // The fade may already have advanced by one frame, so the tolerance is wider than in the
    // checks below.
    EXPECT_NEAR(bg->GetColor().a, 0.f, 0.05f);
    StepFrames(30, 0.05f);
    EXPECT_NEAR(bg->GetColor().a, Halvern::MyMaskPanel::kShownAlpha, 1e-3f);
    // Only the alpha is faded: red keeps the 0x10 of the template's color, 16 / 255.
    EXPECT_NEAR(bg->GetColor().r, 0x10 / 255.f, 1e-3f);
    Mgr().ClosePanelAsUIID(1);  // cached: it fades out while parked
    StepFrames(30, 0.05f);
    EXPECT_NEAR(bg->GetColor().a, 0.f, 1e-3f);
}

}  // namespace
}  // namespace UITest
