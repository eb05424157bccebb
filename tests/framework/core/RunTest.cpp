/*
 * Checks Run, a callback that holds an ordered list of object methods, free functions and lambdas,
 * with an empty list standing for a missing callback. Listeners write their names into a shared
 * Recorder, so the tests compare the exact order of calls rather than just their number. Combining
 * appends, while removal depends on callback equality, which is why identity has a test of its
 * own. The remaining tests cover failures, edits made during a call, splitting a list and lambdas
 * removed by key.
 */
#include "framework/core/Run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Exceptions.h"

namespace Halvern {
namespace {

// Test bodies are members of testing::Test, whose own Run hides ours: callbacks are
// spelled Halvern::Run<...> here.

// Records which listener ran, in order.
struct Recorder {
    std::vector<std::string> calls;
};

struct Listener {
    // Borrowed: the Recorder must outlive the calls made through this listener.
    Recorder* recorder = nullptr;
    std::string name;
    void OnTick() { recorder->calls.push_back(name); }
    void OnValue(int v) { recorder->calls.push_back(name + std::to_string(v)); }
    void OnOther() { recorder->calls.push_back(name + "-other"); }
};

// Serves the identity test, where one object is bound through a derived and a base pointer.
struct BaseListener {
    virtual ~BaseListener() = default;
    int count = 0;
    void Hit() { ++count; }
};
struct DerivedListener : BaseListener {
    int own = 0;
};

// A free function has no object to record into, so it counts here; the test that reads the count
// sets it to zero first.
int s_FreeCalls = 0;
void FreeTick() { ++s_FreeCalls; }

TEST(RunTest, EmptyRunIsAMissingCallbackAndThrowsNullReference) {
    Halvern::Run<> none;
    Halvern::Run<int> alsoNone = nullptr;
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_FALSE(static_cast<bool>(alsoNone));
    EXPECT_THROW(none(), Engine::NullReferenceException);
    EXPECT_THROW(alsoNone(3), Engine::NullReferenceException);

    // Taking everything out leaves a missing callback again.
    Recorder rec;
    Listener a{&rec, "a"};
    Halvern::Run<> r(&a, &Listener::OnTick);
    // Built anew rather than kept from above: removal matches on object and method, so an equal
    // callback is enough.
    r -= Halvern::Run<>(&a, &Listener::OnTick);
    EXPECT_TRUE(r == nullptr);
    EXPECT_THROW(r(), Engine::NullReferenceException);
}

TEST(RunTest, CallsInCombinedOrderAndAFailureStopsTheRest) {
    Recorder rec;
    Listener a{&rec, "a"}, b{&rec, "b"};
    Halvern::Run<int> r(&a, &Listener::OnValue);
    r += [&rec](int v) { rec.calls.push_back("lambda" + std::to_string(v)); };
    r += Halvern::Run<int>(&b, &Listener::OnValue);
    r(7);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"a7", "lambda7", "b7"}));

    rec.calls.clear();
    Halvern::Run<int> failing(&a, &Listener::OnValue);
    // Sits in the middle on purpose: "a1" is already recorded when it throws, the exception
    // reaches the caller, and b gets no call.
    failing += [](int) { throw Engine::InvalidOperationException("boom"); };
    failing += Halvern::Run<int>(&b, &Listener::OnValue);
    EXPECT_THROW(failing(1), Engine::InvalidOperationException);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"a1"}));
}

// Removal takes out the last occurrence of the removed list, as a whole.
TEST(RunTest, RemoveTakesOutTheLastOccurrence) {
    Recorder rec;
    Listener a{&rec, "a"}, b{&rec, "b"}, c{&rec, "c"};
    const Halvern::Run<> ra(&a, &Listener::OnTick), rb(&b, &Listener::OnTick), rc(&c, &Listener::OnTick);
    struct Case {
        const char* name;
        std::vector<Halvern::Run<>> list;
        Halvern::Run<> removed;
        std::vector<std::string> expected;
    };
    // In the pair case the list is a b c a b and the removed list a b. The match nearest the end
    // starts at index 3, so indexes 3 and 4 go and a b c stays. In a c b the two are present but
    // not side by side, so nothing goes.
    const Case cases[] = {
        {"single of many", {ra, rb, ra}, ra, {"a", "b"}},
        {"absent", {ra, rb}, rc, {"a", "b"}},
        {"pair as a whole", {ra, rb, rc, ra, rb}, ra + rb, {"a", "b", "c"}},
        {"pair not adjacent", {ra, rc, rb}, ra + rb, {"a", "c", "b"}},
        {"same object, other method", {ra}, Halvern::Run<>(&a, &Listener::OnOther), {"a"}},
        {"empty removes nothing", {ra}, Halvern::Run<>(), {"a"}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        Halvern::Run<> r;
        for (const Halvern::Run<>& part : tc.list) r += part;
        r -= tc.removed;
        rec.calls.clear();
        // Calling an emptied list throws, so a case that removes everything would compare against
        // no calls instead.
        if (!r.IsEmpty()) r();
        EXPECT_EQ(rec.calls, tc.expected);
    }
}

TEST(RunTest, IdentityOfMembersFunctionsAndLambdas) {
    Recorder rec;
    // Same recorder and same name, so the two differ just in address: equality goes by object
    // identity, not by content.
    Listener a{&rec, "a"}, a2{&rec, "a"};
    EXPECT_TRUE(Halvern::Run<>(&a, &Listener::OnTick) == Halvern::Run<>(&a, &Listener::OnTick));
    EXPECT_FALSE(Halvern::Run<>(&a, &Listener::OnTick) == Halvern::Run<>(&a2, &Listener::OnTick));
    EXPECT_FALSE(Halvern::Run<>(&a, &Listener::OnTick) == Halvern::Run<>(&a, &Listener::OnOther));
    EXPECT_TRUE(Halvern::Run<>(&FreeTick) == Halvern::Run<>(FreeTick));

    // A member bound through the derived object equals one bound through its base.
    DerivedListener d;
    BaseListener* asBase = &d;
    EXPECT_TRUE(Halvern::Run<>(&d, &BaseListener::Hit) == Halvern::Run<>(asBase, &BaseListener::Hit));

    // A lambda is the same callback as its copies only.
    auto body = [&rec] { rec.calls.push_back("l"); };
    const Halvern::Run<> lambda(body);
    const Halvern::Run<> copy = lambda;
    EXPECT_TRUE(lambda == copy);
    // Wrapping the same closure a second time makes a new callback. Code that wants to remove a
    // lambda later has to keep the Run it added, or use a key.
    EXPECT_FALSE(lambda == Halvern::Run<>(body));
    Halvern::Run<> list = lambda + lambda;
    // The list holds the same callback twice and one removal takes out one occurrence, leaving 1.
    list -= copy;
    EXPECT_EQ(list.Count(), 1);
}

TEST(RunTest, ChangesDuringACallTakeEffectAfterIt) {
    Recorder rec;
    Listener b{&rec, "b"};
    Halvern::Run<> list;
    // The lambda edits the list that is calling it. The running call keeps to the callbacks it
    // began with, so b still runs and "late" does not; afterwards the list holds this lambda and
    // the late one.
    list += [&] {
        rec.calls.push_back("first");
        list -= Halvern::Run<>(&b, &Listener::OnTick);  // removes the next one, but this call goes on
        list += [&rec] { rec.calls.push_back("late"); };
    };
    list += Halvern::Run<>(&b, &Listener::OnTick);
    list();
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"first", "b"}));
    EXPECT_EQ(list.Count(), 2);
}

TEST(RunTest, InvocationListSplitsIntoSingleCallbacks) {
    s_FreeCalls = 0;
    Recorder rec;
    Listener a{&rec, "a"};
    Halvern::Run<> r = Halvern::Run<>(FreeTick) + Halvern::Run<>(&a, &Listener::OnTick);
    const std::vector<Halvern::Run<>> parts = r.GetInvocationList();
    ASSERT_EQ(parts.size(), 2u);
    // A split-off part still equals a freshly bound callback, so it can be used for removal.
    EXPECT_TRUE(parts[1] == Halvern::Run<>(&a, &Listener::OnTick));
    parts[0]();
    EXPECT_EQ(s_FreeCalls, 1);
    EXPECT_TRUE(rec.calls.empty());
}

TEST(RunTest, AMemberOfAMissingObjectFailsWhenCalled) {
    Listener* none = nullptr;
    // Binding to a null object is accepted; the failure comes at the call.
    const Halvern::Run<> r(none, &Listener::OnTick);
    EXPECT_THROW(r(), Engine::NullReferenceException);
}

TEST(RunTest, AKeyedLambdaIsRemovedThroughItsKey) {
    Recorder rec;
    int owner = 0;
    Halvern::Run<> list = Halvern::Run<>::FromLambda({&owner, 1}, [&rec] { rec.calls.push_back("one"); });
    list += Halvern::Run<>::FromLambda({&owner, 2}, [&rec] { rec.calls.push_back("two"); });
    // The body is empty because the key alone decides the match: the owner's address with number
    // 1. The entry with number 2 has the same owner and stays.
    list -= Halvern::Run<>::FromLambda({&owner, 1}, [] {});
    list();
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"two"}));
}

}  // namespace
}  // namespace Halvern
