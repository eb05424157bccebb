/*
 * Tests the pool's rules on ownership, limits and counting. Allocate hands an object out as a
 * unique_ptr, and Recycle takes it back, resets it and returns true only if it was cached. Apart
 * from the check of the shared instance, the tests build local pools whose counts start at zero.
 * Item's journal and serial counter are static and so span all of these pools.
 */
#include "framework/core/ObjectPool.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Halvern::ObjectPool;

namespace {

// A pooled record that numbers itself and notes every reset in a shared journal, so a reset
// is visible even for an object the pool then drops.
class Item : public Halvern::ICacheAble {
public:
    // Serials keep rising from test to test, so compare them with each other and not with fixed
    // numbers.
    Item() : m_Serial(++s_Made) {}
    void OnCacheReset() override {
        s_Resets.push_back(m_Serial);
        m_Payload = 0;
    }
    bool cacheFlag() const override { return m_CacheFlag; }
    void SetCacheFlag(bool flag) override { m_CacheFlag = flag; }

    static inline int s_Made = 0;
    static inline std::vector<int> s_Resets;
    int m_Serial;
    int m_Payload = 0;

private:
    bool m_CacheFlag = false;
};

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override { Item::s_Resets.clear(); }

    static std::vector<std::unique_ptr<Item>> AllocateMany(ObjectPool<Item>& pool, int count) {
        std::vector<std::unique_ptr<Item>> items;
        for (int i = 0; i < count; ++i) items.push_back(pool.Allocate());
        return items;
    }
};

TEST_F(ObjectPoolTest, RecycleTwiceCachesOnceAndTheSecondAllocationIsNew) {
    ObjectPool<Item> pool;
    std::unique_ptr<Item> item = pool.Allocate();
    // Stays valid after Recycle, because the pool then owns the object and keeps it alive.
    Item* raw = item.get();
    raw->m_Payload = 7;
    EXPECT_TRUE(pool.Recycle(std::move(item)));
    EXPECT_FALSE(pool.Recycle(std::move(item)));  // handed back already: nothing left to take
    EXPECT_TRUE(raw->cacheFlag());
    EXPECT_EQ(raw->m_Payload, 0);

    std::unique_ptr<Item> first = pool.Allocate();
    std::unique_ptr<Item> second = pool.Allocate();
    EXPECT_EQ(first.get(), raw);
    EXPECT_FALSE(first->cacheFlag());
    EXPECT_NE(second.get(), raw);
    // Three Allocate calls were made, but the second was served from the cache and created
    // nothing.
    EXPECT_EQ(pool.createCount(), 2);
}

TEST_F(ObjectPoolTest, AnObjectTheCacheAlreadyOwnsIsRefusedWithoutFreeingIt) {
    ObjectPool<Item> pool;
    std::unique_ptr<Item> item = pool.Allocate();
    Item* raw = item.get();
    ASSERT_TRUE(pool.Recycle(std::move(item)));
    // A second owner of the same cached object (a caller's bug) must not free the pool's copy.
    const bool wasEcho = Engine::LogSink::IsEcho();
    Engine::LogSink::SetEcho(false);
    Engine::LogCapture capture;
    // The temporary points at an object the pool still owns, so the refusal has to let go of it
    // without deleting; otherwise the cached pointer would dangle.
    EXPECT_FALSE(pool.Recycle(std::unique_ptr<Item>(raw)));
    Engine::LogSink::SetEcho(wasEcho);
    EXPECT_TRUE(capture.Contains(Engine::LogKind::kError, "ObjectPool<Item>: an object the pool holds came back"));
    EXPECT_EQ(pool.currentCount(), 1);
    EXPECT_EQ(pool.Allocate().get(), raw);
}

TEST_F(ObjectPoolTest, FullCacheStillResetsTheObjectItDrops) {
    ObjectPool<Item> pool;
    pool.SetMaxCacheCount(2);
    auto items = AllocateMany(pool, 3);
    // Read before recycling, since the third object finds the cache full and is destroyed. Its
    // reset still has to be the last journal entry.
    const int thirdSerial = items[2]->m_Serial;
    EXPECT_TRUE(pool.Recycle(std::move(items[0])));
    EXPECT_TRUE(pool.Recycle(std::move(items[1])));
    EXPECT_FALSE(pool.Recycle(std::move(items[2])));
    EXPECT_EQ(pool.currentCount(), 2);
    ASSERT_EQ(Item::s_Resets.size(), 3u);
    EXPECT_EQ(Item::s_Resets.back(), thirdSerial);
}

TEST_F(ObjectPoolTest, CreationLimitRefusesNewObjectsButHandsOutCachedOnes) {
    ObjectPool<Item> pool;
    pool.SetMaxCreateCount(3);
    auto items = AllocateMany(pool, 3);
    EXPECT_EQ(pool.Allocate(), nullptr);
    Item* raw = items[1].get();
    // Recycling does not give back any of the creation limit: the next Allocate succeeds only
    // through this cached item, and the one after it returns null again.
    ASSERT_TRUE(pool.Recycle(std::move(items[1])));
    EXPECT_EQ(pool.Allocate().get(), raw);
    EXPECT_EQ(pool.Allocate(), nullptr);

    ObjectPool<Item> closed;
    // A negative limit forbids creation altogether.
    closed.SetMaxCreateCount(-1);
    EXPECT_EQ(closed.Allocate(), nullptr);
    EXPECT_EQ(closed.createCount(), 0);
}

TEST_F(ObjectPoolTest, InitFillsTheCacheUpToTheLimitWithoutCountingCreations) {
    struct Case { int maxCount; int initCount; int cached; int limit; };
    // A positive maxCount caps the fill, so Init(5, 10) caches 5. Zero and negative values set no
    // cap: Init(-1, 2) caches both objects.
    const Case cases[] = {
        {5, 10, 5, 5},
        {0, 3, 3, 0},
        {-1, 2, 2, -1},
        {4, 0, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Init(" << c.maxCount << ", " << c.initCount << ")");
        ObjectPool<Item> pool;
        pool.Init(c.maxCount, c.initCount);
        EXPECT_EQ(pool.currentCount(), c.cached);
        EXPECT_EQ(pool.maxCacheCount(), c.limit);
        EXPECT_EQ(pool.createCount(), 0);
    }
    // A second Init only tops the cache up.
    ObjectPool<Item> pool;
    pool.Init(0, 2);
    // Two are cached already, so one is added; the result is 3, not 5.
    pool.Init(0, 3);
    EXPECT_EQ(pool.currentCount(), 3);
}

TEST_F(ObjectPoolTest, LoweringTheLimitKeepsTheEarliestRecycled) {
    ObjectPool<Item> pool;
    auto items = AllocateMany(pool, 5);
    std::vector<Item*> order;
    for (auto& item : items) {
        order.push_back(item.get());
        ASSERT_TRUE(pool.Recycle(std::move(item)));
    }
    // Trimming drops the objects recycled last and leaves order[0] and order[1]. Allocate then
    // takes the most recent of these first, hence the reversed order below.
    pool.SetMaxCacheCount(2);
    EXPECT_EQ(pool.currentCount(), 2);
    EXPECT_EQ(pool.Allocate().get(), order[1]);
    EXPECT_EQ(pool.Allocate().get(), order[0]);
}

TEST_F(ObjectPoolTest, OnePoolPerElementType) {
    EXPECT_EQ(&ObjectPool<Item>::S(), &ObjectPool<Item>::S());
}

}  // namespace
