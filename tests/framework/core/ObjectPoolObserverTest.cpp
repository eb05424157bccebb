/*
 * Checks that the observer keeps pool names and cached counts in two lists with matching indices,
 * and that the counts are a snapshot which UpdateState refreshes. The pools are shared instances
 * that may already hold objects, so the expected counts are relative to those read at the start.
 */
#include "framework/core/ObjectPoolObserver.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/core/CoreComponents.h"
#include "framework/core/ObjectPool.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class Shell : public Halvern::ICacheAble {
public:
    void OnCacheReset() override {}
    bool cacheFlag() const override { return m_CacheFlag; }
    void SetCacheFlag(bool flag) override { m_CacheFlag = flag; }

private:
    bool m_CacheFlag = false;
};

// Adds no behaviour; a distinct type is enough to get a second pool.
class Spark : public Shell {};

using ObjectPoolObserverTest = Engine::Testing::EngineTest;

TEST_F(ObjectPoolObserverTest, TheListsRunInParallelAndCountsMoveOnlyOnUpdate) {
    Halvern::RegisterCoreComponents(Engine::ComponentRegistry::Get());
    ASSERT_NE(Engine::ComponentRegistry::Get().Find("ObjectPoolObserver"), nullptr);
    auto* observer = Engine::GameObject::Create("Pools")->AddComponent<Halvern::ObjectPoolObserver>();
    auto& shells = Halvern::ObjectPool<Shell>::S();
    auto& sparks = Halvern::ObjectPool<Spark>::S();
    // Guarantees a cached shell, so the later Allocate takes it from the cache and lowers the
    // count by one.
    shells.Recycle(std::make_unique<Shell>());
    const int shellsAtStart = shells.currentCount();
    const int sparksAtStart = sparks.currentCount();

    observer->AddObserverObject("Shell", &shells);
    observer->AddObserverObject("Spark", &sparks);
    // A null pool is left out of both lists, which keeps their indices aligned.
    observer->AddObserverObject("Nothing", nullptr);
    EXPECT_EQ(observer->GetPoolTypeArray(), (std::vector<std::string>{"Shell", "Spark"}));
    EXPECT_EQ(observer->GetPoolCount(), (std::vector<int>{shellsAtStart, sparksAtStart}));

    sparks.Recycle(std::make_unique<Spark>());
    sparks.Recycle(std::make_unique<Spark>());
    std::unique_ptr<Shell> taken = shells.Allocate();
    EXPECT_EQ(observer->GetPoolCount()[1], sparksAtStart) << "the read-out keeps its last counts until updated";
    observer->UpdateState();
    EXPECT_EQ(observer->GetPoolCount(), (std::vector<int>{shellsAtStart - 1, sparksAtStart + 2}));
}

}  // namespace
