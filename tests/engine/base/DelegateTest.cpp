/*
 * Checks a callable wrapper through its two duties: calling what it is bound to, and comparing
 * equal when two wrappers stand for the same target. Equality depends on the kind of binding:
 * object and member, function pointer, caller-chosen key, or the stored callable itself. The last
 * test separates an empty wrapper from one bound to a null object, though both throw when called.
 */
#include "engine/base/Delegate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using IntDelegate = Engine::Delegate<int(int)>;

struct Counter {
    int base = 0;
    // Changes the object, so a later call shows whether the delegate works on the original or on a
    // copy.
    int Add(int n) { return base += n; }
    int Twice(int n) { return 2 * n + base; }
    int Peek(int n) const { return base + n; }
};

struct Base {
    virtual ~Base() = default;
    virtual int Name(int) { return 1; }
};
struct Derived : Base {
    int Name(int) override { return 2; }
};

int Square(int n) { return n * n; }
int Cube(int n) { return n * n * n; }

TEST(DelegateTest, MemberBindingsAreEqualForTheSameObjectAndMember) {
    Counter a;
    Counter b;
    IntDelegate first(&a, &Counter::Add);
    EXPECT_EQ(first, IntDelegate(&a, &Counter::Add));
    EXPECT_NE(first, IntDelegate(&b, &Counter::Add));
    EXPECT_NE(first, IntDelegate(&a, &Counter::Twice));
    EXPECT_EQ(IntDelegate(&a, &Counter::Peek), Engine::MakeDelegate(&a, &Counter::Peek));
    EXPECT_EQ(first.Target(), &a);
    EXPECT_EQ(first(5), 5);
    // The first call left base at 5, so this one gives 5 + 2 = 7, and Peek(1) below then gives 8.
    EXPECT_EQ(first(2), 7);
    EXPECT_EQ(IntDelegate(&a, &Counter::Peek)(1), 8);
}

TEST(DelegateTest, VirtualMemberCallsTheOverrideAndKeepsItsIdentityThroughTheBase) {
    Derived d;
    // The derived pointer must be reduced to the same object and member as the base pointer below,
    // or the two would not match.
    IntDelegate viaDerived(&d, &Base::Name);
    IntDelegate viaBase(static_cast<Base*>(&d), &Base::Name);
    EXPECT_EQ(viaDerived, viaBase);
    EXPECT_EQ(viaBase(0), 2);
}

TEST(DelegateTest, FunctionsCompareByFunction) {
    IntDelegate square(&Square);
    EXPECT_EQ(square, IntDelegate(Square));
    EXPECT_NE(square, IntDelegate(&Cube));
    EXPECT_EQ(square(3), 9);
}

TEST(DelegateTest, LambdasCompareByKeyOtherCallablesByTheirOwnCopies) {
    int owner = 0;
    auto plusOne = [](int n) { return n + 1; };
    auto minusOne = [](int n) { return n - 1; };
    IntDelegate keyed = IntDelegate::FromLambda({&owner, 1}, plusOne);
    EXPECT_EQ(keyed, IntDelegate::FromLambda({&owner, 1}, minusOne));  // same key: same listener
    EXPECT_NE(keyed, IntDelegate::FromLambda({&owner, 2}, plusOne));
    // A key may also be a bare number without an owner; it differs from a key that has one.
    EXPECT_NE(keyed, IntDelegate::FromLambda(7, plusOne));
    EXPECT_EQ(keyed(1), 2);

    std::string captured = "x";
    IntDelegate callable([captured](int n) { return n + static_cast<int>(captured.size()); });
    IntDelegate copy = callable;
    EXPECT_EQ(copy, callable);
    // The same source text written again makes a separate callable, and without a key there is
    // nothing to match them by.
    EXPECT_NE(callable, IntDelegate([captured](int n) { return n + static_cast<int>(captured.size()); }));
    EXPECT_EQ(copy(1), 2);

    int calls = 0;
    // A callable that returns int fits a void signature; its result is discarded.
    Engine::Delegate<void(int)> dropsResult([&calls](int n) { return ++calls + n; });
    dropsResult(1);
    EXPECT_EQ(calls, 1);
}

TEST(DelegateTest, EmptyDelegatesAreDistinctAndThrowWhenCalled) {
    Counter a;
    IntDelegate empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(static_cast<bool>(empty));
    EXPECT_EQ(empty, IntDelegate(nullptr));
    EXPECT_NE(empty, IntDelegate(&a, &Counter::Add));
    EXPECT_THROW(empty(1), Engine::NullReferenceException);
    EXPECT_TRUE(IntDelegate(static_cast<int (*)(int)>(nullptr)).IsEmpty());
    EXPECT_TRUE(IntDelegate(&a, static_cast<int (Counter::*)(int)>(nullptr)).IsEmpty());
    IntDelegate onNull(static_cast<Counter*>(nullptr), &Counter::Add);
    // A null object with a valid member still counts as bound; the failure comes at the call, not
    // at construction.
    EXPECT_FALSE(onNull.IsEmpty());
    EXPECT_THROW(onNull(1), Engine::NullReferenceException);
}

}  // namespace
