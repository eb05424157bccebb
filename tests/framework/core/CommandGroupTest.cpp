/*
 * Checks that a group starts its steps together, in the order they were added, and tells its
 * listener once they have all finished. Fake steps write to the fixture's journal, and the
 * listener counts the reports.
 */
#include "framework/core/CommandGroup.h"

#include "CommandStepFake.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

using Halvern::CommandGroup;
using Halvern::CommandNode;
using Halvern::Testing::CommandStepFake;

namespace {

class CommandGroupTest : public ::testing::Test {
protected:
    // The group takes ownership; the returned pointer stays usable while the group lives.
    CommandStepFake* AddStep(CommandGroup& group, const std::string& name, bool instant = false) {
        auto step = std::make_unique<CommandStepFake>(name, &m_Journal, instant);
        CommandStepFake* raw = step.get();
        group.Add(std::move(step));
        return raw;
    }
    void Listen(CommandNode& node) {
        node.SetCommandNodeEventListener(CommandNode::CommandNodeEvent([this](CommandNode&) { ++m_Finished; }));
    }

    std::vector<std::string> m_Journal;
    int m_Finished = 0;
};

}  // namespace

TEST_F(CommandGroupTest, StartsAllAtOnceAndFinishesAfterTheLast) {
    CommandGroup group;
    Listen(group);
    CommandStepFake* a = AddStep(group, "a");
    CommandStepFake* b = AddStep(group, "b");
    group.Start();
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"start a", "start b"}));
    // Finishing in reverse order shows that the group waits for the steps still open, not for the
    // one added last.
    b->Finish();
    EXPECT_EQ(m_Finished, 0);
    a->Finish();
    EXPECT_EQ(m_Finished, 1);
}

TEST_F(CommandGroupTest, EmptyGroupAndInstantStepsFinishAtOnce) {
    CommandGroup empty;
    Listen(empty);
    empty.Start();
    EXPECT_EQ(m_Finished, 1);

    CommandGroup instant;
    Listen(instant);
    AddStep(instant, "a", true);
    AddStep(instant, "b", true);
    instant.Start();
    // One report comes from the empty group. Step a finishes before b has started, and the group
    // must not report at that point.
    EXPECT_EQ(m_Finished, 2);
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"start a", "finish a", "start b", "finish b"}));
}

TEST_F(CommandGroupTest, NullStepIsRefused) {
    Engine::LogCapture capture;
    CommandGroup group;
    group.Add(nullptr);
    EXPECT_EQ(group.CommandCount(), 0);
    EXPECT_TRUE(capture.Contains(Engine::LogKind::kError, "null command"));
}
