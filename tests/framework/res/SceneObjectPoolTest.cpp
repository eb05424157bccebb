/*
 * Checks a pool that copies a template object, keeps idle copies under a hidden container and
 * hands them out again. Most tests build a pool on the stack, move copies through Allocate and
 * Recycle, and compare the idle count with the number ever created. Destroying an object takes
 * effect at the end of a frame, so tests call Step before they expect it to be gone. The last test
 * goes through the manager instead, which finds the pool for an object by that object's name.
 */
#include "framework/res/SceneObjectPool.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/core/LayerDefine.h"
#include "framework/res/PoolObjectComponent.h"
#include "framework/res/SceneObjectPoolGroup.h"
#include "framework/res/SceneObjectPoolMgr.h"
#include "framework/res/UIPoolStrategy.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::LogKind;
using Halvern::SceneObjectPool;

// Counts the resets the pool gives it, across copies (the count lives outside).
class CountingResetComponent : public Halvern::PoolObjectComponent {
public:
    static inline int s_ResetCount = 0;
    static void RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<CountingResetComponent>(); }
    void OnReset2Cache() override { ++s_ResetCount; }
};

class SceneObjectPoolTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::ComponentRegistry::Get().Register<CountingResetComponent>();
        // The static count outlives each test, so it starts from zero here to let the tests
        // compare exact numbers.
        CountingResetComponent::s_ResetCount = 0;
        m_Template = GameObject::Create("Toast");
        m_Template->AddComponent<CountingResetComponent>();
        // The child lets tests see that a copy takes its children along and that layer changes
        // reach below the top object.
        GameObject::Create("Label", m_Template->GetTransform());
        m_Parent = GameObject::Create("Parent");
    }

    GameObject* m_Template = nullptr;
    GameObject* m_Parent = nullptr;
};

TEST_F(SceneObjectPoolTest, InitPoolCutsThePreFillToTheCacheLimit) {
    // With a limit of 3, a pre-fill of 5 is cut to 3. Zero and negative limits do not cut: -1
    // still gives 5 and 0 still gives 2.
    struct Case {
        int maxCount, initCount, expectedCached;
    } cases[] = {{3, 5, 3}, {-1, 5, 5}, {0, 2, 2}, {10, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "max " << c.maxCount << " init " << c.initCount);
        SceneObjectPool pool;
        pool.InitPool("Toast", m_Parent->GetTransform(), m_Template, c.maxCount, c.initCount);
        EXPECT_EQ(pool.currentCount(), c.expectedCached);
        EXPECT_EQ(pool.createCount(), c.expectedCached);
        ASSERT_NE(pool.root(), nullptr);
        EXPECT_FALSE(pool.root()->GetGameObject()->IsActiveSelf());  // the default strategy hides the container
        EXPECT_EQ(pool.root()->GetParent(), m_Parent->GetTransform());
        // The second argument is false to keep the template, which the next row and its new pool
        // copy again.
        pool.RemoveAllObject(true, false);
    }
}

TEST_F(SceneObjectPoolTest, AllocateHandsOutTheLastRecycledAndCreatesOnlyUpToTheLimit) {
    SceneObjectPool pool;
    pool.SetMaxCreateCount(2);
    pool.InitPool("Toast", m_Parent->GetTransform(), m_Template, 10, 0);
    GameObject* a = pool.Allocate();
    GameObject* b = pool.Allocate();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->GetName(), "Toast");
    EXPECT_EQ(a->GetChildCount(), 1);
    EXPECT_EQ(pool.Allocate(), nullptr);  // creation limit, no log
    EXPECT_EQ(Log().Count(LogKind::kError), 0);

    pool.Recycle(a);
    pool.Recycle(b);
    // Idle copies come back in reverse order: a went in first and b last, so b is handed out
    // before a.
    EXPECT_EQ(pool.Allocate(), b);
    EXPECT_EQ(pool.Allocate(), a);

    // A destroyed instance does not give the pool a new creation.
    pool.Recycle(b);
    GameObject::Destroy(a);
    Step();
    // Two copies were created and the limit is 2. Destroying a does not lower the created number,
    // so once b is out again the pool has nothing left to give.
    EXPECT_EQ(pool.Allocate(), b);
    EXPECT_EQ(pool.Allocate(), nullptr);
    pool.RemoveAllObject(true, false);
}

TEST_F(SceneObjectPoolTest, RecyclingTwiceIsReportedAndNeverHandsTheInstanceOutTwice) {
    SceneObjectPool pool;
    pool.InitPool("Toast", m_Parent->GetTransform(), m_Template, 10, 0);
    GameObject* a = pool.Allocate();
    pool.Recycle(a);
    pool.Recycle(a);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "already in the cache"));
    EXPECT_EQ(pool.currentCount(), 1);
    // The second call stops before the reset, so the component is reset once and the cache holds
    // the object once.
    EXPECT_EQ(CountingResetComponent::s_ResetCount, 1);
    GameObject* first = pool.Allocate();
    GameObject* second = pool.Allocate();
    EXPECT_EQ(first, a);
    // With its only idle copy already out, the pool has to create a new one here. Had the object
    // been cached twice, both calls would return the same pointer.
    EXPECT_NE(second, a);
    pool.RemoveAllObject(true, false);
}

TEST_F(SceneObjectPoolTest, AnIdleInstanceDestroyedFromOutsideIsDroppedUntouched) {
    SceneObjectPool pool;
    pool.InitPool("Toast", m_Parent->GetTransform(), m_Template, 10, 2);
    ASSERT_EQ(pool.currentCount(), 2);
    // Of the two pre-filled copies this is the last child, the one that would be next in line for
    // Allocate.
    GameObject* top = pool.root()->GetGameObject()->GetChild(1);
    GameObject::Destroy(top);
    EXPECT_EQ(pool.currentCount(), 1);  // already out of count while it waits for the frame's end
    Step();
    GameObject* got = pool.Allocate();
    ASSERT_NE(got, nullptr);
    EXPECT_TRUE(got->IsAlive());
    EXPECT_EQ(pool.currentCount(), 0);
    // The surviving idle copy was handed out, so the created number is still the 2 of the
    // pre-fill.
    EXPECT_EQ(pool.createCount(), 2);
    pool.RemoveAllObject(true, false);
}

TEST_F(SceneObjectPoolTest, AFullCacheResetsAndDestroysTheExtraInstance) {
    SceneObjectPool pool;
    pool.InitPool("Toast", m_Parent->GetTransform(), m_Template, SceneObjectPool::kDefaultMaxCount, 0);
    std::vector<GameObject*> out;
    // Eleven copies are one more than the default limit of 10, so the last one recycled finds the
    // cache full.
    for (int i = 0; i < 11; ++i) out.push_back(pool.Allocate());
    for (GameObject* go : out) pool.Recycle(go);
    EXPECT_EQ(pool.currentCount(), 10);
    // The reset runs for the extra copy too, before it is destroyed.
    EXPECT_EQ(CountingResetComponent::s_ResetCount, 11);
    // The pointer can still be read because the object only goes away at the end of the frame, and
    // no frame has run yet.
    EXPECT_TRUE(out.back()->IsDestroyRequested());

    // A lower limit destroys the surplus instead of leaving it hidden for good.
    pool.SetMaxCacheCount(4);
    // The count falls from 10 to 4 at once, whereas the six surplus objects leave the container
    // only with the next Step.
    EXPECT_EQ(pool.currentCount(), 4);
    Step();
    EXPECT_EQ(pool.root()->GetGameObject()->GetChildCount(), 4);
    pool.RemoveAllObject(true, false);
}

TEST_F(SceneObjectPoolTest, ErrorsOfAnUninitialisedOrReinitialisedPool) {
    SceneObjectPool pool;
    EXPECT_EQ(pool.Allocate(), nullptr);
    EXPECT_TRUE(Log().Contains(LogKind::kError, "was not initialised with a template"));
    // A null template leaves the pool uninitialised, so the valid call below is still accepted as
    // the first one.
    pool.InitPool("Toast", m_Parent->GetTransform(), nullptr, 10, 1);  // nothing happens
    EXPECT_EQ(pool.root(), nullptr);
    pool.InitPool("Toast", m_Parent->GetTransform(), m_Template, 10, 1);
    // The refused call changes nothing: the pool keeps its first name and its single pre-filled
    // copy.
    pool.InitPool("Other", m_Parent->GetTransform(), m_Template, 10, 1);
    EXPECT_TRUE(Log().Contains(LogKind::kError, "is already initialised"));
    EXPECT_EQ(pool.poolName(), "Toast");
    EXPECT_EQ(pool.currentCount(), 1);
    // A Ref reads as empty once its object is destroyed, so it can be tested after Step, when a
    // raw pointer would dangle.
    Engine::Ref<GameObject> templateRef = m_Template;
    // Here the second argument is true, which destroys the template along with the copies.
    pool.RemoveAllObject(true, true);
    Step();
    EXPECT_FALSE(templateRef);
}

TEST_F(SceneObjectPoolTest, UIStrategySwitchesLayersOfTheWholeInstance) {
    SceneObjectPool pool;
    // This strategy leaves the container active and hides idle copies by moving them to a layer of
    // their own.
    pool.InitPool("Row", m_Parent->GetTransform(), m_Template, 10, 0, &Halvern::UIPoolStrategy::S());
    EXPECT_TRUE(pool.root()->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(pool.root()->GetGameObject()->GetLayer(), Halvern::LayerDefine::LAYER_HIDE_UI);
    GameObject* row = pool.Allocate();
    // Switched off to show that the layer change reaches inactive children as well.
    row->GetChild(0)->SetActive(false);
    pool.Recycle(row);
    EXPECT_TRUE(row->IsActiveSelf());
    EXPECT_EQ(row->GetLayer(), Halvern::LayerDefine::LAYER_HIDE_UI);
    EXPECT_EQ(row->GetChild(0)->GetLayer(), Halvern::LayerDefine::LAYER_HIDE_UI);
    EXPECT_EQ(pool.Allocate(), row);
    EXPECT_EQ(row->GetLayer(), Halvern::LayerDefine::LAYER_UI);
    EXPECT_EQ(row->GetChild(0)->GetLayer(), Halvern::LayerDefine::LAYER_UI);
    pool.RemoveAllObject(true, false);
}

TEST_F(SceneObjectPoolTest, ManagerGroupFindsPoolsByInstanceName) {
    auto* mgr = Halvern::SceneObjectPoolMgr::S();
    ASSERT_NE(mgr, nullptr);
    mgr->AddPool("Toast", m_Template, 5, 1);
    // The second call with the same name only logs a warning, and the pool from the first call
    // stays in use.
    mgr->AddPool("Toast", m_Template, 5, 1);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "already initialised: Toast"));
    GameObject* toast = mgr->Allocate("Toast");
    ASSERT_NE(toast, nullptr);
    mgr->Recycle(toast);
    // The one pre-filled copy went out and came back, so the pool holds it again.
    EXPECT_EQ(mgr->group()->GetPool("Toast")->currentCount(), 1);

    struct Case {
        const char* what;
        std::string expected;
    } cases[] = {{"allocate", "Allocate Not Find Pool:Missing"}, {"recycle", "Recycle Not Find Pool:Renamed"}};
    GameObject* renamed = mgr->Allocate("Toast");
    // The name is the key for finding the pool, so after the change Recycle finds none and logs an
    // error with the new name.
    renamed->SetName("Renamed");
    mgr->Recycle(renamed);
    EXPECT_EQ(mgr->Allocate("Missing"), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(Log().Contains(LogKind::kError, c.expected));
    }
    mgr->RemovePool("Unknown", true);  // nothing
    Engine::Ref<GameObject> templateRef = m_Template;
    // True also destroys the template, which the Ref taken above shows after the next frame.
    mgr->RemoveAllPool(true);
    EXPECT_FALSE(mgr->group()->HasPool("Toast"));
    Step();
    EXPECT_FALSE(templateRef);
}

}  // namespace
