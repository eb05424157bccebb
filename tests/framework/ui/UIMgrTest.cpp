#include "framework/ui/UIMgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/ui/IPanelEventLogger.h"
#include "tests/framework/ui/UIFixture.h"

namespace UITest {
namespace {

using ::testing::ElementsAre;
using Halvern::UIMgr;

class UIMgrTest : public UIFixture {};

TEST_F(UIMgrTest, TheShippedRootGivesThePanelParents) {
    Halvern::UIRoot* root = Mgr().uiRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->panelRoot(), nullptr);
    EXPECT_NE(root->hideRoot(), nullptr);
    EXPECT_NE(root->uiCamera(), nullptr);
    EXPECT_NE(root->rootCanvas(), nullptr);
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kError, ""));
}

TEST_F(UIMgrTest, FirstOpenRunsTheHooksAtTheNextPassAndTheCallbackLast) {
    WriteAndRegister(1, "A");
    Mgr().OpenPanel(1, UIMgr::OpenCallback([](Halvern::AbstractPanel*) { HookLog().push_back("callback"); }),
                    {Engine::Value(7)});
    EXPECT_TRUE(TakeLog().empty());
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("A.OnUIInit", "A.OnBecomeVisible", "A.OnOpen", "A.OnViewEvent(OnPanelOpen)",
                                       "A.OnPanelOpen(7)", "A.OnParamUpdate", "A.OnViewEvent(OnParamUpdate)", "callback"));
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("A.OnSortingLayerUpdate", "A.OnViewEvent(OnSortingLayerUpdate)"));
    for (const auto& line : Log().Lines()) ADD_FAILURE() << line.text;
}

}  // namespace
}  // namespace UITest
