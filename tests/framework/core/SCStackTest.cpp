/*
 * Checks a last-in, first-out stack whose Pop and Top give a default value when it is empty.
 */
#include "framework/core/SCStack.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Halvern::SCStack;

TEST(SCStackTest, LastInFirstOut) {
    SCStack<std::string> stack;
    EXPECT_TRUE(stack.IsEmpty());
    stack.Push("a");
    stack.Push("b");
    EXPECT_EQ(stack.Top(), "b");
    EXPECT_EQ(stack.Pop(), "b");
    EXPECT_EQ(stack.Pop(), "a");
    EXPECT_TRUE(stack.IsEmpty());
}

TEST(SCStackTest, EmptyStackGivesDefaults) {
    SCStack<int> stack;
    EXPECT_EQ(stack.Pop(), 0);
    EXPECT_EQ(stack.Top(), 0);
    stack.Push(5);
    (void)stack.Pop();
    // Emptied after use, the stack must behave like a new one.
    EXPECT_EQ(stack.Pop(), 0);
    EXPECT_TRUE(stack.IsEmpty());

    SCStack<std::unique_ptr<int>> owning;  // move-only elements pop out whole
    // A unique_ptr cannot be copied, so Pop has to move the element out; its default is null.
    owning.Push(std::make_unique<int>(3));
    EXPECT_EQ(*owning.Pop(), 3);
    EXPECT_EQ(owning.Pop(), nullptr);
}
