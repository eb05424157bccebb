/*
 * Checks how a sequence orders its steps: Append waits for what came before, while Join runs a
 * step beside the previous one by placing both in a group. The fixture makes fake steps, hands
 * their ownership to the sequence and keeps pointers by name, so a test can finish them in an
 * order of its choice. The shared journal shows the order of starts and finishes, and a listener
 * counts completed runs.
 */
#include "framework/core/CommandSequence.h"

#include "CommandStepFake.h"
#include "engine/base/Log.h"
#include "framework/core/CommandGroup.h"

#include <gtest/gtest.h>

#include <map>

using Halvern::CommandGroup;
using Halvern::CommandNode;
using Halvern::CommandSequence;
using Halvern::Testing::CommandStepFake;

namespace {

class CommandSequenceTest : public ::testing::Test {
protected:
    // A step the test keeps a handle to while the sequence owns it.
    std::unique_ptr<CommandStepFake> Step(const std::string& name, bool instant = false) {
        // Moving the unique_ptr passes on ownership but leaves the step at its address, so the
        // stored pointer stays valid while the sequence lives.
        auto step = std::make_unique<CommandStepFake>(name, &m_Journal, instant);
        m_Steps[name] = step.get();
        return step;
    }
    CommandStepFake& At(const std::string& name) { return *m_Steps.at(name); }
    void Listen(CommandNode& node) {
        // Completion goes into the same journal as the steps, which makes its place among their
        // starts and finishes visible.
        node.SetCommandNodeEventListener(CommandNode::CommandNodeEvent([this](CommandNode&) {
            ++m_Finished;
            m_Journal.push_back("sequence done");
        }));
    }

    std::vector<std::string> m_Journal;
    std::map<std::string, CommandStepFake*> m_Steps;
    int m_Finished = 0;
};

// A group with a meaning of its own, which Join must not reuse.
class NamedGroup : public CommandGroup {};

}  // namespace

TEST_F(CommandSequenceTest, AppendedStepsRunOneAfterAnother) {
    CommandSequence sequence;
    Listen(sequence);
    sequence.Append(Step("a")).Append(Step("b"));
    sequence.Start();
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"start a"}));
    EXPECT_EQ(sequence.RuntimeCurrentNode(), &At("a"));
    At("a").Finish();
    EXPECT_EQ(At("b").StartCount(), 1);
    EXPECT_EQ(m_Finished, 0);
    At("b").Finish();
    EXPECT_EQ(m_Finished, 1);
}

TEST_F(CommandSequenceTest, JoinedStepRunsBesideThePreviousOne) {
    CommandSequence sequence;
    Listen(sequence);
    sequence.Append(Step("a")).Join(Step("b")).Append(Step("c"));
    sequence.Start();
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"start a", "start b"}));
    At("a").Finish();
    // Step c waits for the whole pair: a has finished, but b is still running beside it.
    EXPECT_EQ(At("c").StartCount(), 0);
    At("b").Finish();
    EXPECT_EQ(At("c").StartCount(), 1);
    At("c").Finish();
    EXPECT_EQ(m_Finished, 1);
}

TEST_F(CommandSequenceTest, JoinAfterSeveralStepsLinksThePreviousStepToTheGroup) {
    CommandSequence sequence;
    Listen(sequence);
    // Both joins attach to b, which gives the order a, then b with c and d, then e. Step a must
    // lead to the group that now holds b, not to b alone.
    sequence.Append(Step("a")).Append(Step("b")).Join(Step("c")).Join(Step("d")).Append(Step("e"));
    sequence.Start();
    At("a").Finish();
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"start a", "finish a", "start b", "start c", "start d"}));
    // The three finish in an order unlike their starting order, and e has to wait for the last of
    // them.
    At("d").Finish();
    At("b").Finish();
    EXPECT_EQ(At("e").StartCount(), 0);
    At("c").Finish();
    EXPECT_EQ(At("e").StartCount(), 1);
    At("e").Finish();
    EXPECT_EQ(m_Finished, 1);
}

TEST_F(CommandSequenceTest, JoinOnAnEmptySequenceRunsInAGroup) {
    CommandSequence sequence;
    Listen(sequence);
    // With no previous step to join, the step still runs and the sequence reports when it
    // finishes.
    sequence.Join(Step("a"));
    sequence.Start();
    EXPECT_EQ(At("a").StartCount(), 1);
    EXPECT_EQ(m_Finished, 0);
    At("a").Finish();
    EXPECT_EQ(m_Finished, 1);
}

TEST_F(CommandSequenceTest, JoinWrapsADerivedGroupInsteadOfJoiningIt) {
    CommandSequence sequence;
    Listen(sequence);
    auto named = std::make_unique<NamedGroup>();
    named->Add(Step("inner"));
    // The pointer is taken before the move, because the unique_ptr is empty afterwards.
    NamedGroup* namedRaw = named.get();
    sequence.Append(std::move(named)).Join(Step("b"));
    // The count stays at 1: b was not added to the named group but runs beside it, so both must
    // finish before the sequence does.
    EXPECT_EQ(namedRaw->CommandCount(), 1);
    sequence.Start();
    At("inner").Finish();
    EXPECT_EQ(m_Finished, 0);
    At("b").Finish();
    EXPECT_EQ(m_Finished, 1);
}

TEST_F(CommandSequenceTest, EmptyAndInstantSequencesFinishAtOnce) {
    CommandSequence empty;
    Listen(empty);
    empty.Start();
    EXPECT_EQ(m_Finished, 1);

    CommandSequence instant;
    Listen(instant);
    instant.Append(Step("a", true)).Join(Step("b", true)).Append(Step("c", true));
    instant.Start();
    EXPECT_EQ(m_Finished, 2);
    // The first entry comes from the empty sequence. After that, a finishes inside its own start,
    // yet c starts only once b is finished too.
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"sequence done", "start a", "finish a", "start b", "finish b",
                                                   "start c", "finish c", "sequence done"}));
}

TEST_F(CommandSequenceTest, NestedSequencesAndRestart) {
    CommandSequence outer;
    Listen(outer);
    auto inner = std::make_unique<CommandSequence>();
    inner->Append(Step("x")).Append(Step("y"));
    outer.Append(std::move(inner)).Append(Step("z"));
    outer.Start();
    // Finishing x and y completes the inner sequence, which acts as a single step of the outer one
    // and lets z start.
    At("x").Finish();
    At("y").Finish();
    At("z").Finish();
    EXPECT_EQ(m_Finished, 1);
    outer.Start();  // runs again from the first step
    // The second start of x shows that the steps are kept after a run and that the restart passes
    // through the inner sequence as well.
    EXPECT_EQ(At("x").StartCount(), 2);
}

TEST_F(CommandSequenceTest, NullStepsAreRefused) {
    Engine::LogCapture capture;
    CommandSequence sequence;
    Listen(sequence);
    // The refused Append still returns the sequence, so the chain goes on and both calls log an
    // error.
    sequence.Append(nullptr).Join(nullptr);
    EXPECT_EQ(capture.Count(Engine::LogKind::kError), 2);
    sequence.Start();
    // With both steps refused, the sequence behaves like an empty one and finishes at once.
    EXPECT_EQ(m_Finished, 1);
}
