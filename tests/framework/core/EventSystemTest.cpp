/*
 * Pins how EventSystem delivers events, above all when listeners change the list in the middle of
 * a Send. The bus keeps an ordered list of listeners per key, and Send calls them one after
 * another before it returns. Each Listener writes its name to a shared journal and then runs an
 * optional action, which may remove or add listeners, reset the bus, send again or throw. The
 * journal thus gives the exact order of calls, and most tests send a second time to see what state
 * the first send left behind.
 */
#include "framework/core/EventSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/OXEventID.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/SDKEventID.h"
#include "framework/core/ViewEvent.h"

using Halvern::EngineEventID;
using Halvern::EventParam;
using Halvern::EventSystem;
using Halvern::OnEvent;

namespace {

// Stands in for the game's own ids, which share the bus with the framework's ranges.
enum class FakeEventID : int { OnHpZero = 12, OnClearSuccess = 40 };
// Gives the ids readable names, so the duplicate warning can say OnClearSuccess instead of 40.
ENGINE_ENUM_NAMES(FakeEventID, OnHpZero, OnClearSuccess)

// A named listener object that writes its calls to a shared journal and may run an
// action inside its call (remove others, register new ones, reset the bus).
class Listener {
public:
    Listener(std::string name, std::vector<std::string>& journal) : m_Name(std::move(name)), m_Journal(journal) {}

    void OnEvent(int, const EventParam& param) {
        // Written before the action runs, so a call that throws or resets the bus is still on
        // record.
        m_Journal.push_back(m_Name);
        // Only the address is kept, for comparison; the array belongs to the sender and may be
        // gone after the send.
        m_LastParam = &param;
        if (m_Action) m_Action();
    }
    // Makes an equal handle on every call, which is what lets Remove find a listener without
    // storing the handle used to register it.
    [[nodiscard]] Halvern::OnEvent Fun() { return Halvern::OnEvent(this, &Listener::OnEvent); }

    std::function<void()> m_Action;
    const EventParam* m_LastParam = nullptr;

private:
    std::string m_Name;
    std::vector<std::string>& m_Journal;
};

class EventSystemTest : public ::testing::Test {
protected:
    // Listeners "A", "B", ... registered in that order for one key.
    void MakeListeners(int count) {
        for (int i = 0; i < count; ++i) {
            // Held through unique_ptr so that a listener's address, which its handle on the bus
            // refers to, stays the same as the vector grows.
            m_Listeners.push_back(std::make_unique<Listener>(std::string(1, static_cast<char>('A' + i)), m_Journal));
            ASSERT_TRUE(m_Bus.Register(kKey, m_Listeners.back()->Fun()));
        }
    }
    // Maps 'A' to index 0 with no range check, so only names created by MakeListeners may be
    // passed.
    Listener& L(char name) { return *m_Listeners[static_cast<std::size_t>(name - 'A')]; }
    void Remove(char name) { m_Bus.UnRegister(kKey, L(name).Fun()); }
    std::vector<std::string> SendAndTake() {
        m_Journal.clear();
        m_Bus.Send(kKey);
        return m_Journal;
    }

    static constexpr FakeEventID kKey = FakeEventID::OnClearSuccess;
    EventSystem m_Bus;
    std::vector<std::string> m_Journal;
    std::vector<std::unique_ptr<Listener>> m_Listeners;
};

using Calls = std::vector<std::string>;

TEST_F(EventSystemTest, SendReportsWhetherTheKeyWasEverRegistered) {
    EXPECT_FALSE(m_Bus.Send(kKey));
    MakeListeners(1);
    Remove('A');
    // Removing the last listener does not forget the key, so Send still returns true though nobody
    // is called. Only the reset below makes the key unknown again.
    EXPECT_TRUE(m_Bus.Send(kKey));
    EXPECT_TRUE(m_Journal.empty());
    m_Bus.OnCacheReset();
    EXPECT_FALSE(m_Bus.Send(kKey));
}

TEST_F(EventSystemTest, DuplicateListenerIsRefusedWithTheKeyText) {
    Engine::LogCapture log;
    MakeListeners(1);
    EXPECT_FALSE(m_Bus.Register(kKey, L('A').Fun()));
    // Duplicates are judged per key: the same listener may sit under several keys, but only once
    // under each.
    EXPECT_TRUE(m_Bus.Register(Halvern::SDKEventID::OnAdECPM_R, L('A').Fun()));
    EXPECT_FALSE(m_Bus.Register(Halvern::SDKEventID::OnAdECPM_R, L('A').Fun()));
    // A plain int has no name, so its warning shows the number itself.
    EXPECT_TRUE(m_Bus.Register(1234, L('A').Fun()));
    EXPECT_FALSE(m_Bus.Register(1234, L('A').Fun()));
    EXPECT_TRUE(log.Contains(Engine::LogKind::kWarning, "Already Register Same Event:OnClearSuccess"));
    EXPECT_TRUE(log.Contains(Engine::LogKind::kWarning, "Already Register Same Event:OnAdECPM_R"));
    EXPECT_TRUE(log.Contains(Engine::LogKind::kWarning, "Already Register Same Event:1234"));
    EXPECT_EQ(SendAndTake(), Calls({"A"}));
}

TEST_F(EventSystemTest, ListenersRemovedDuringASendAreSkippedAndTheRestStillCalled) {
    struct Case {
        const char* what;
        char actor;                 // the listener that removes others when called
        std::string removes;        // whom it removes, in that order
        Calls firstSend;
        Calls secondSend;
    };
    // In the second row B removes itself and C: A and B have run, C is skipped, and D must still
    // be called although two entries before it are gone. In the fifth row C removes A, which has
    // already run, so the change shows only in the second send.
    const Case cases[] = {
        {"self", 'B', "B", {"A", "B", "C", "D"}, {"A", "C", "D"}},
        {"self and successor", 'B', "BC", {"A", "B", "D"}, {"A", "D"}},
        {"successor then self", 'B', "CB", {"A", "B", "D"}, {"A", "D"}},
        {"self and every later", 'A', "ABCD", {"A"}, {}},
        {"an earlier one", 'C', "A", {"A", "B", "C", "D"}, {"B", "C", "D"}},
        {"the last one from the first", 'A', "D", {"A", "B", "C"}, {"A", "B", "C"}},
        {"self as the last one", 'D', "D", {"A", "B", "C", "D"}, {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bus is emptied before the listeners are destroyed, so it never holds handles to dead
        // objects.
        m_Bus.OnCacheReset();
        m_Listeners.clear();
        MakeListeners(4);
        L(c.actor).m_Action = [this, &c] {
            for (char name : c.removes) Remove(name);
            L(c.actor).m_Action = nullptr;
        };
        EXPECT_EQ(SendAndTake(), c.firstSend);
        EXPECT_EQ(SendAndTake(), c.secondSend);
    }
}

TEST_F(EventSystemTest, ListenerAppendedDuringASendIsCalledInThatSend) {
    MakeListeners(2);
    Listener late("D", m_Journal);
    Listener later("E", m_Journal);
    // B, the last one, adds D; D adds E; and A removed itself meanwhile.
    L('A').m_Action = [this] { Remove('A'); };
    L('B').m_Action = [this, &late] { m_Bus.Register(kKey, late.Fun()); };
    late.m_Action = [this, &later] { m_Bus.Register(kKey, later.Fun()); };
    // The walk does not stop at the length the list had when it began: D is added while B, then
    // the last, is running, and E while D is running, yet both are reached.
    EXPECT_EQ(SendAndTake(), Calls({"A", "B", "D", "E"}));
    // Left in place, these actions would try to register D and E a second time.
    L('B').m_Action = nullptr;
    late.m_Action = nullptr;
    EXPECT_EQ(SendAndTake(), Calls({"B", "D", "E"}));
}

TEST_F(EventSystemTest, ListenerRemovedAndAddedAgainDuringASendIsCalledOnce) {
    MakeListeners(3);
    // B takes C out and puts it back: C is registered when its (new) turn comes.
    L('B').m_Action = [this] {
        Remove('C');
        // Succeeds only if the removal takes effect at once, even in the middle of a send;
        // otherwise C would be refused as a duplicate.
        EXPECT_TRUE(m_Bus.Register(kKey, L('C').Fun()));
    };
    // C must appear once: neither lost because its old entry went, nor called for both the old and
    // the new one.
    EXPECT_EQ(SendAndTake(), Calls({"A", "B", "C"}));
    L('B').m_Action = nullptr;
    EXPECT_EQ(SendAndTake(), Calls({"A", "B", "C"}));
}

TEST_F(EventSystemTest, NestedSendOfTheSameKeyKeepsBothWalksSound) {
    MakeListeners(3);
    int depth = 0;
    L('A').m_Action = [this, &depth] {
        // Only A's first call acts. Without the counter the inner send would call A, which would
        // send again without end.
        if (depth++ == 0) {
            Remove('B');
            m_Bus.Send(kKey);  // inner walk: A, C
        }
    };
    // Outer A removes B and sends again; the inner walk calls A and C, then the outer walk resumes
    // and calls C. B is skipped in both.
    EXPECT_EQ(SendAndTake(), Calls({"A", "A", "C", "C"}));
    EXPECT_EQ(SendAndTake(), Calls({"A", "C"}));
}

TEST_F(EventSystemTest, ResettingOrDroppingTheBusInsideASendStopsTheWalk) {
    MakeListeners(3);
    L('B').m_Action = [this] { m_Bus.OnCacheReset(); };
    // C is still waiting when B resets the bus, and must not be called.
    EXPECT_EQ(SendAndTake(), Calls({"A", "B"}));
    EXPECT_FALSE(m_Bus.Send(kKey));

    auto bus = Halvern::ObjectPool<EventSystem>::S().Allocate();
    Listener first("1", m_Journal);
    Listener second("2", m_Journal);
    // Gives up the bus while its own Send is still running, so Send must not go on to the second
    // listener.
    first.m_Action = [&bus] { bus.reset(); };
    bus->Register(kKey, first.Fun());
    bus->Register(kKey, second.Fun());
    m_Journal.clear();
    // The owning pointer is null once the send returns, so the call goes through a raw pointer
    // that is not used afterwards.
    EventSystem* raw = bus.get();
    raw->Send(kKey);
    EXPECT_EQ(m_Journal, Calls({"1"}));
    EXPECT_EQ(bus, nullptr);
}

TEST_F(EventSystemTest, AFailingListenerStopsTheSendButLeavesTheBusConsistent) {
    MakeListeners(3);
    L('B').m_Action = [this] {
        Remove('A');
        throw std::runtime_error("panel broke");
    };
    // The exception passes through Send to the caller, and C is not called in that send.
    EXPECT_THROW(m_Bus.Send(kKey), std::runtime_error);
    EXPECT_EQ(m_Journal, Calls({"A", "B"}));
    L('B').m_Action = nullptr;
    // The removal of A made before the throw still counts, and a new send walks the list as usual.
    // Registering A again then works, so no trace of its old entry is left.
    EXPECT_EQ(SendAndTake(), Calls({"B", "C"}));
    EXPECT_TRUE(m_Bus.Register(kKey, L('A').Fun()));
}

TEST_F(EventSystemTest, ListenersGetTheSendersArrayOrTheSharedEmptyOne) {
    MakeListeners(2);
    m_Bus.Send(kKey);
    // Compares addresses, not contents: a send without parameters passes one shared empty array,
    // and a send with them passes the caller's own array rather than a copy.
    EXPECT_EQ(L('A').m_LastParam, &EventSystem::EmptyParam());
    EXPECT_EQ(L('B').m_LastParam, &EventSystem::EmptyParam());
    const EventParam param{Engine::Value(3), Engine::Value(true)};
    m_Bus.Send(kKey, param);
    EXPECT_EQ(L('A').m_LastParam, &param);
    EXPECT_EQ(L('B').m_LastParam, &param);
}

TEST_F(EventSystemTest, EveryRangeSharesOneBusWithoutClashing) {
    std::vector<int> keys;
    auto record = [&keys](int key, const EventParam&) { keys.push_back(key); };
    Halvern::OnEvent fun(record);
    m_Bus.Register(EngineEventID::OnApplicationQuit, fun);
    m_Bus.Register(Halvern::SDKEventID::OnAFStatusFetched, fun);
    m_Bus.Register(Halvern::OXEventID::OnMissionComplete, fun);
    m_Bus.Register(FakeEventID::OnHpZero, fun);
    m_Bus.Send(EngineEventID::OnApplicationQuit);
    m_Bus.Send(Halvern::SDKEventID::OnAFStatusFetched);
    m_Bus.Send(Halvern::OXEventID::OnMissionComplete);
    // A plain number and an enum value are the same key, so 12 reaches the listener registered
    // under OnHpZero.
    m_Bus.Send(12);
    EXPECT_EQ(keys, (std::vector<int>{1000007, 2000036, 60012, 12}));
    EXPECT_EQ(Engine::EnumName(Halvern::ViewEvent::OnSortingLayerUpdate), "OnSortingLayerUpdate");
    EXPECT_EQ(static_cast<int>(Halvern::ViewEvent::DumpTest), 8);
}

TEST(EventSystemGlobalTest, TheGlobalBusIsOneInstanceAndPooledBusesComeBackEmpty) {
    EXPECT_EQ(&EventSystem::S(), &EventSystem::S());
    auto& pool = Halvern::ObjectPool<EventSystem>::S();
    auto bus = pool.Allocate();
    int calls = 0;
    Halvern::OnEvent fun([&calls](int, const EventParam&) { ++calls; });
    bus->Register(7, fun);
    EventSystem* raw = bus.get();
    ASSERT_TRUE(pool.Recycle(std::move(bus)));
    auto again = pool.Allocate();
    // The check below proves something only if this is the recycled object, since a new bus would
    // be empty anyway.
    ASSERT_EQ(again.get(), raw);
    // False means that even the key is forgotten, not just its listener.
    EXPECT_FALSE(again->Send(7));
    EXPECT_EQ(calls, 0);
}

}  // namespace
