/*
 * Checks that EventRegisterHelper remembers the registrations it made on an EventSystem and takes
 * exactly those off again. That happens on UnRegisterAll, on binding another bus, on recycling
 * into the pool and on destruction. Each test sends on the bus afterwards and reads the keys that
 * an Owner recorded.
 */
#include "framework/core/EventRegisterHelper.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/core/ObjectPool.h"

using Halvern::EventParam;
using Halvern::EventRegisterHelper;
using Halvern::EventSystem;

namespace {

class Owner {
public:
    void OnEvent(int key, const EventParam&) { m_Keys.push_back(key); }
    // Builds a new handle on each call. Two handles for the same object and method compare as
    // equal, which is why the second helper's registration is refused as a duplicate.
    [[nodiscard]] Halvern::OnEvent Fun() { return Halvern::OnEvent(this, &Owner::OnEvent); }
    std::vector<int> m_Keys;
};

TEST(EventRegisterHelperTest, UnRegisterAllDropsOnlyWhatThisHelperRegistered) {
    EventSystem bus;
    Owner owner;
    EventRegisterHelper first(&bus);
    EventRegisterHelper second(&bus);
    EXPECT_TRUE(first.Register(1, owner.Fun()));
    EXPECT_TRUE(first.Register(2, owner.Fun()));
    EXPECT_FALSE(second.Register(1, owner.Fun()));  // a duplicate on the bus: not recorded
    EXPECT_EQ(second.registeredCount(), 0);

    // Nothing was recorded for this helper, so the call must leave the bus alone.
    second.UnRegisterAll();
    bus.Send(1);
    EXPECT_EQ(owner.m_Keys, (std::vector<int>{1}));  // the first helper's registration survives

    first.UnRegisterAll();
    bus.Send(1);
    bus.Send(2);
    EXPECT_EQ(owner.m_Keys, (std::vector<int>{1}));
    EXPECT_EQ(first.registeredCount(), 0);
}

TEST(EventRegisterHelperTest, PooledHelperIsUnboundAndEmptyWhenItComesBack) {
    auto& pool = Halvern::ObjectPool<EventRegisterHelper>::S();
    EventSystem bus;
    Owner owner;
    auto helper = pool.Allocate();
    helper->SetEventSystem(&bus);
    helper->Register(3, owner.Fun());
    // Kept to look at the object once the pool owns it, and to recognise it when it is allocated
    // again.
    EventRegisterHelper* raw = helper.get();
    ASSERT_TRUE(pool.Recycle(std::move(helper)));
    bus.Send(3);
    EXPECT_TRUE(owner.m_Keys.empty());
    EXPECT_EQ(raw->eventSystem(), nullptr);
    EXPECT_EQ(pool.Allocate().get(), raw);
}

TEST(EventRegisterHelperTest, RebindingOrDestroyingTheHelperLeavesNoListenerBehind) {
    EventSystem oldBus;
    EventSystem newBus;
    Owner owner;
    {
        EventRegisterHelper helper(&oldBus);
        helper.Register(1, owner.Fun());
        // Binding another bus first drops the registrations on the old one.
        helper.SetEventSystem(&newBus);
        oldBus.Send(1);
        EXPECT_TRUE(owner.m_Keys.empty());
        // Left registered on purpose: the helper's destructor at the end of this block has to
        // remove it.
        helper.Register(2, owner.Fun());
    }
    newBus.Send(2);
    EXPECT_TRUE(owner.m_Keys.empty());
}

TEST(EventRegisterHelperTest, RegisteringWithoutABusIsAnErrorNotACrash) {
    Engine::LogCapture log;
    EventRegisterHelper helper;
    Owner owner;
    EXPECT_FALSE(helper.Register(9, owner.Fun()));
    EXPECT_EQ(log.Count(Engine::LogKind::kError), 1);
}

}  // namespace
