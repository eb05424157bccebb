/*
 * Follows a transition builder from its creation to the panel that receives it, checking that the
 * settings arrive unchanged. The test puts a recording panel under the transition panel's id, so
 * the arguments of the opening can be read back.
 */
#include "framework/ui/TransitionHelper.h"

#include "framework/ui/EngineUI.h"
#include "tests/framework/ui/UIFixture.h"

#include <gtest/gtest.h>

namespace {

class TransitionHelperTest : public UITest::UIFixture {};

// Has no behaviour of its own; only its identity is compared at the end.
struct Fade : Halvern::ITransitionAction {};

TEST_F(TransitionHelperTest, OpenHandsTheBuilderToTheTransitionPanelOnTop) {
    WriteAndRegister(1, "Home");
    WriteAndRegister(static_cast<int>(Halvern::EngineUI::TransitionPanel), "TransitionPanel");
    Mgr().OpenPanel(1);
    Step();
    Halvern::AbstractPanel* home = Mgr().FindPanel(1);
    ASSERT_NE(home, nullptr);
    auto builder = Halvern::TransitionHelper::CreateBuilder();
    // Until a next panel is set, the id reads -1.
    EXPECT_EQ(builder->nextPanelUIID(), -1);
    auto fade = std::make_shared<Fade>();
    builder->SetPrePanel(home).SetNextPanelUIID(7L).SetNeedClosePrePanel(true).SetOpenParam({Engine::Value(3)}).SetTransitionAction(fade);
    builder->Open();
    Step();
    UITest::RecordingPanel* transition = Panel(static_cast<int>(Halvern::EngineUI::TransitionPanel));
    ASSERT_NE(transition, nullptr);
    ASSERT_EQ(transition->lastArgs().size(), 1u);
    auto received = transition->lastArgs()[0].GetShared<Halvern::TransitionHelper::OpenParam>();
    // Compares pointers: the panel gets the builder object itself through a shared pointer, not a
    // copy.
    ASSERT_EQ(received, builder);
    EXPECT_EQ(received->prePanel(), home);
    EXPECT_EQ(received->nextPanelUIID(), 7);
    EXPECT_TRUE(received->needClosePrePanel());
    ASSERT_EQ(received->args().size(), 1u);
    EXPECT_EQ(received->action(), fade);
}

}  // namespace
