#include "framework/core/CommandNode.h"

#include <gtest/gtest.h>

using Halvern::CommandNode;

namespace {

// Counts the reports it gets and which step sent the last one.
struct Listener {
    void OnFinished(CommandNode& node) {
        ++m_Count;
        m_Last = &node;
    }
    int m_Count = 0;
    CommandNode* m_Last = nullptr;
};

}  // namespace

TEST(CommandNodeTest, FinishTellsTheListenerWithTheNode) {
    CommandNode node;
    node.Start();       // the base step does nothing
    node.FinishCommand();  // no listener: nothing happens
    Listener listener;
    node.SetCommandNodeEventListener(CommandNode::CommandNodeEvent(&listener, &Listener::OnFinished));
    node.FinishCommand();
    EXPECT_EQ(listener.m_Count, 1);
    EXPECT_EQ(listener.m_Last, &node);
    node.SetCommandNodeEventListener(nullptr);
    node.FinishCommand();
    EXPECT_EQ(listener.m_Count, 1);
}

TEST(CommandNodeTest, ListenerMayReplaceItselfWhileRunning) {
    CommandNode node;
    int calls = 0;
    node.SetCommandNodeEventListener(CommandNode::CommandNodeEvent([&](CommandNode& self) {
        ++calls;
        self.SetCommandNodeEventListener(nullptr);
    }));
    node.FinishCommand();
    node.FinishCommand();
    EXPECT_EQ(calls, 1);
}
