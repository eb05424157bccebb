/*
 * Checks a list of listeners that is called in the order of adding, with changes made before,
 * during and after a call. Listeners write their name and the received value to a journal owned by
 * the fixture, so a test can compare the exact sequence. Some also add or remove entries while
 * being called, which must not disturb the round in progress.
 */
#include "engine/base/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Records every call into a shared journal; can change the event while it is called.
struct Listener {
    // Make() fills the first three fields by position, so their order matters.
    std::string name;
    std::vector<std::string>* journal = nullptr;
    Engine::Event<int>* event = nullptr;
    Listener* toRemove = nullptr;
    Listener* toAdd = nullptr;
    bool removeSelf = false;

    void OnValue(int v) {
        // Written before any change to the event, so the journal shows the call even when the
        // listener removes itself.
        journal->push_back(name + std::to_string(v));
        if (removeSelf) event->Remove(this, &Listener::OnValue);
        if (toRemove) event->Remove(toRemove, &Listener::OnValue);
        if (toAdd) event->Add(toAdd, &Listener::OnValue);
    }
    // Has the same signature as OnValue, so it can show that removal compares the member and not
    // just the object.
    void OnOther(int) {}
};

class EventTest : public ::testing::Test {
protected:
    Listener Make(const char* name) { return Listener{name, &m_Journal, &m_Event}; }
    std::vector<std::string> Call(int v) {
        // Each round starts with an empty journal, so results hold that round alone.
        m_Journal.clear();
        m_Event(v);
        return m_Journal;
    }
    using Journal = std::vector<std::string>;

    Journal m_Journal;
    Engine::Event<int> m_Event;
};

TEST_F(EventTest, CallsInOrderAndRemovesTheLastEqualListener) {
    Listener a = Make("a");
    Listener b = Make("b");
    EXPECT_EQ(Call(0), Journal{});
    m_Event.Add(&a, &Listener::OnValue);
    m_Event.Add(&b, &Listener::OnValue);
    m_Event.Add(&a, &Listener::OnValue);
    EXPECT_EQ(m_Event.Count(), 3);
    EXPECT_EQ(Call(1), (Journal{"a1", "b1", "a1"}));

    EXPECT_TRUE(m_Event.Remove(&a, &Listener::OnValue));
    // Of the two entries for a, the later one went; dropping the first would give b2, a2.
    EXPECT_EQ(Call(2), (Journal{"a2", "b2"}));
    EXPECT_FALSE(m_Event.Remove(&a, &Listener::OnOther));
    EXPECT_TRUE(m_Event.Contains(&b, &Listener::OnValue));
    EXPECT_FALSE(m_Event.Contains(&b, &Listener::OnOther));

    m_Event.Add(Engine::Event<int>::Listener());  // empty: ignored
    EXPECT_EQ(m_Event.Count(), 2);
    m_Event.Clear();
    EXPECT_TRUE(m_Event.IsEmpty());
    EXPECT_EQ(Call(3), Journal{});
}

TEST_F(EventTest, ChangesDuringACallTakeEffectFromTheNextCall) {
    Listener a = Make("a");
    Listener b = Make("b");
    Listener c = Make("c");
    Listener d = Make("d");
    a.removeSelf = true;
    b.toRemove = &c;
    b.toAdd = &d;
    m_Event.Add(&a, &Listener::OnValue);
    m_Event.Add(&b, &Listener::OnValue);
    m_Event.Add(&c, &Listener::OnValue);
    // c still runs although b has just removed it, and d, added in the same round, does not.
    EXPECT_EQ(Call(1), (Journal{"a1", "b1", "c1"}));
    // Stops b from adding d a second time in the next round.
    b.toAdd = nullptr;
    EXPECT_EQ(Call(2), (Journal{"b2", "d2"}));
}

TEST_F(EventTest, RemoveTargetDropsEveryBindingOfAnObject) {
    Listener a = Make("a");
    Listener b = Make("b");
    m_Event.Add(&a, &Listener::OnValue);
    m_Event.Add(&b, &Listener::OnValue);
    m_Event.Add(&a, &Listener::OnOther);
    // Both members bound to a are dropped at once, and the result is the number of entries
    // removed.
    EXPECT_EQ(m_Event.RemoveTarget(&a), 2);
    EXPECT_EQ(Call(4), Journal{"b4"});
}

TEST_F(EventTest, AThrowingListenerStopsTheCallAndCopiesAreIndependent) {
    Listener a = Make("a");
    m_Event.Add(Engine::Event<int>::Listener::FromLambda(1, [](int) { throw std::runtime_error("boom"); }));
    m_Event.Add(&a, &Listener::OnValue);
    EXPECT_THROW(m_Event(5), std::runtime_error);
    EXPECT_TRUE(m_Journal.empty());

    Engine::Event<int> copy = m_Event;
    // Key 1 identifies the listener, so a different lambda with that key removes it.
    EXPECT_TRUE(copy.Remove(Engine::Event<int>::Listener::FromLambda(1, [](int) {})));
    EXPECT_EQ(copy.Count(), 1);
    EXPECT_EQ(m_Event.Count(), 2);
}

}  // namespace
