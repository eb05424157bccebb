/*
 * Checks how effect copies are pooled: spawned from an inactive template, rested on despawn,
 * handed out again, capped, and dropped on a clear or when destroyed elsewhere. A small behaviour
 * counts its own wake, enable and disable steps, which is how a reused copy is told from a new
 * one. Plain pointers serve where a copy must still exist, and Ref handles where it may go,
 * because a handle reads false once its object is destroyed. Destruction shows in the handles only
 * after a Step(), while the pool's counts are also read before it.
 */
#include "engine/effects/EffectPool.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "tests/engine/scene/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

// Counts the enable steps an effect copy goes through (a pooled effect restarts its
// clock each time it is enabled).
class PooledSpark : public Behaviour {
public:
    static void RegisterComponent(ComponentRegistry& registry) {
        registry.Add<PooledSpark>().Field("m_Size", &PooledSpark::m_Size);
    }
    float m_Size = 1.f;
    // The counters are not registered as fields; the spawn test expects a new copy to stand at one
    // wake, whatever the template itself went through.
    int m_Wakes = 0;
    int m_Enables = 0;
    int m_Disables = 0;

protected:
    void Awake() override { ++m_Wakes; }
    void OnEnable() override { ++m_Enables; }
    void OnDisable() override { ++m_Disables; }
};

class EffectPoolTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // One registration per test is enough: the capacity test resets the world for each case
        // and does not register again.
        ComponentRegistry::Get().Register<PooledSpark>();
    }
    // An effect template as the effect player keeps it: inactive, under a root.
    static GameObject* Template(const char* name = "Spark") {
        GameObject* go = GameObject::Create(name);
        // The 2 differs from the default of 1, so a copy that kept the class default instead of
        // the template's value would be noticed.
        go->AddComponent<PooledSpark>()->m_Size = 2.f;
        go->SetActive(false);
        return go;
    }
    // The object must carry a PooledSpark, as copies of Template() do, because the pointer is
    // dereferenced unchecked.
    static PooledSpark& Spark(GameObject* copy) { return *copy->GetComponent<PooledSpark>(); }
};

TEST_F(EffectPoolTest, SpawnHandsOutTheLastDespawnedCopyOrANewOne) {
    GameObject* original = Template();
    GameObject* parent = GameObject::Create("GameEffectRoot");
    // The parent stands away from the origin to tell world from local placing: a spawn at (1, 2,
    // 0) taken as local would end up at (11, 2, 0).
    parent->GetTransform()->SetPosition({10.f, 0.f, 0.f});

    GameObject* first = EffectPool::Spawn(original, {1.f, 2.f, 0.f}, Quaternion::Identity(), parent->GetTransform());
    GameObject* second = EffectPool::Spawn(original, {3.f, 0.f, 0.f}, Quaternion::Identity(), parent->GetTransform());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->IsActiveInHierarchy());
    EXPECT_FALSE(original->IsActiveSelf()) << "the template stays as it was";
    EXPECT_EQ(first->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_EQ(first->GetTransform()->GetPosition(), Vector3(1.f, 2.f, 0.f));
    EXPECT_EQ(Spark(first).m_Size, 2.f) << "a copy of the template's fields";
    EXPECT_EQ(Spark(first).m_Wakes, 1) << "it woke where it was put";
    EXPECT_EQ(EffectPool::GetSpawnedCount(original), 2);

    ASSERT_TRUE(EffectPool::Despawn(first));
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_EQ(Spark(first).m_Disables, 1);
    EXPECT_TRUE(EffectPool::IsDespawned(first));
    EXPECT_EQ(first->GetTransform()->GetParent()->GetName(), "EffectPool") << "resting copies wait under the pools' root";
    // The pool is looked up through the copy that is still live; the one counted is the first
    // copy, which now rests.
    EXPECT_EQ(EffectPool::GetDespawnedCount(second), 1) << "a copy names its pool as its template does";

    // No parent is passed, so the copy must leave the pools' root and end up with none. Its enable
    // count reaches 2 while its wake count stays 1, since reuse does not build the object anew.
    GameObject* again = EffectPool::Spawn(original, {5.f, 5.f, 0.f}, Quaternion::Identity());
    EXPECT_EQ(again, first) << "the resting copy is used again";
    EXPECT_TRUE(again->IsActiveInHierarchy());
    EXPECT_EQ(again->GetTransform()->GetParent(), nullptr);
    EXPECT_EQ(again->GetTransform()->GetPosition(), Vector3(5.f, 5.f, 0.f));
    EXPECT_EQ(Spark(again).m_Enables, 2) << "its enable steps run on each spawn";
    EXPECT_EQ(Spark(again).m_Wakes, 1);
    EXPECT_EQ(EffectPool::GetSpawnedCount(original), 2);
    EXPECT_EQ(EffectPool::GetDespawnedCount(original), 0);
}

TEST_F(EffectPoolTest, ACapacityCapsHowManyCopiesAPoolHas) {
    struct Case {
        const char* name;
        int capacity;
        int spawns;
        int expectedLive;
    };
    // The live count is the smaller of spawns and capacity, with 0 meaning no cap. For a capacity
    // of 3 and 5 spawns, the fourth and fifth return null.
    const Case cases[] = {
        {"no capacity", 0, 5, 5},
        {"three copies at most", 3, 5, 3},
        {"a capacity above the need", 10, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty pool and an empty log: the warning from the capped case would
        // otherwise still be found in the case after it, which expects none.
        World::Get().Reset();
        Log().Clear();
        GameObject* original = Template();
        // The effect player warms a pool by spawning one copy, capping through it and despawning it.
        GameObject* warm = EffectPool::Spawn(original);
        // The first case leaves the capacity untouched, so the check below also pins the default
        // of 0.
        if (c.capacity > 0) EffectPool::SetCapacity(warm, c.capacity);
        EffectPool::Despawn(warm);
        EXPECT_EQ(EffectPool::GetCapacity(original), c.capacity);
        int live = 0;
        // The warmed copy is resting and is handed out first, so it takes one of the capped places
        // instead of adding to them.
        for (int i = 0; i < c.spawns; ++i) live += EffectPool::Spawn(original) != nullptr ? 1 : 0;
        EXPECT_EQ(live, c.expectedLive);
        EXPECT_EQ(EffectPool::GetSpawnedCount(original), c.expectedLive);
        // The warning is expected exactly when a spawn was refused: 3 < 5 holds, while 5 < 5 and 4
        // < 4 do not.
        EXPECT_EQ(Log().Contains(LogKind::kWarning, "the pool of 'Spark' is full"), c.expectedLive < c.spawns);
    }
}

TEST_F(EffectPoolTest, LoweringTheCapacityDropsCopiesAboveIt) {
    GameObject* original = Template();
    std::vector<Ref<GameObject>> copies;
    for (int i = 0; i < 4; ++i) copies.emplace_back(EffectPool::Spawn(original));
    // The order of these two despawns matters: copy 0 rests longer than copy 1, so it is the first
    // to be dropped.
    EffectPool::Despawn(copies[0].Get());
    EffectPool::Despawn(copies[1].Get());

    EffectPool::SetCapacity(original, 3);  // 2 live, 2 resting: the oldest resting one goes now
    Step();
    EXPECT_FALSE(copies[0]);
    EXPECT_TRUE(copies[1]);
    // Three copies are left against a capacity of 1. Dropping resting copy 1 still leaves two live
    // ones, so copy 2 is destroyed on its despawn instead of being kept, and copy 3 remains as the
    // only one.
    EffectPool::SetCapacity(original, 1);  // the other resting one goes; a live one goes when it comes back
    EffectPool::Despawn(copies[2].Get());
    Step();
    EXPECT_FALSE(copies[1]);
    EXPECT_FALSE(copies[2]);
    EXPECT_TRUE(copies[3]);
    EXPECT_EQ(EffectPool::GetSpawnedCount(original), 1);
    EXPECT_EQ(EffectPool::GetDespawnedCount(original), 0);
    EffectPool::Despawn(copies[3].Get());
    EXPECT_EQ(EffectPool::GetDespawnedCount(original), 1) << "within the capacity it is kept";
}

TEST_F(EffectPoolTest, DespawnsThatCannotBeAreLoggedAndIgnored) {
    GameObject* original = Template();
    GameObject* copy = EffectPool::Spawn(original);
    ASSERT_TRUE(EffectPool::Despawn(copy));
    GameObject* stranger = GameObject::Create("Stranger");
    struct Case {
        const char* name;
        GameObject* object;
        const char* warning;  // empty: none
    };
    // The copy was already despawned above, so the first row is its second despawn.
    const Case cases[] = {
        {"a second despawn", copy, "'Spark' is already despawned; the second despawn is ignored"},
        {"an object no pool made", stranger, "'Stranger' did not come from a pool; it is left as it is"},
        {"a template", original, "'Spark' did not come from a pool"},
        {"nothing", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log().Clear();
        EXPECT_FALSE(EffectPool::Despawn(c.object));
        // The count pins a single warning per refused despawn, and the text check then pins which
        // one it is.
        EXPECT_EQ(Log().Count(LogKind::kWarning), *c.warning ? 1 : 0);
        if (*c.warning) {
            EXPECT_TRUE(Log().Contains(LogKind::kWarning, c.warning));
        }
    }
    EXPECT_TRUE(stranger->IsActiveSelf());
    EXPECT_EQ(EffectPool::GetDespawnedCount(original), 1) << "the copy rests once";
    // The refused despawns must not have harmed the resting copy: it is handed out again, and is
    // therefore live when it is passed as a template two lines below.
    EXPECT_EQ(EffectPool::Spawn(original), copy);
    EXPECT_EQ(EffectPool::Spawn(nullptr), nullptr);
    EXPECT_EQ(EffectPool::Spawn(copy), nullptr) << "a copy is no template";
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "'Spark' is a pooled copy, not a template"));
}

TEST_F(EffectPoolTest, CopiesDestroyedElsewhereLeaveThePoolAndTheirHandlesReadNull) {
    GameObject* original = Template();
    GameObject* holder = GameObject::Create("Role_Monster_3");
    // Hung under the holder, this copy is destroyed along with it, without a Despawn that would
    // tell the pool.
    Ref<GameObject> onRole = EffectPool::Spawn(original, holder->GetTransform());
    Ref<GameObject> resting = EffectPool::Spawn(original);
    EffectPool::Despawn(resting.Get());
    Object::Destroy(holder);                // the effect hung under a role that went away
    Object::Destroy(resting.Get());         // and someone destroyed a resting copy
    // Read before the Step(), while the destroyed copy is still pending, so the pool must already
    // leave it out of its count.
    EXPECT_EQ(EffectPool::GetDespawnedCount(original), 0) << "a copy on its way out is not handed out";
    Step();
    EXPECT_FALSE(onRole);
    EXPECT_FALSE(resting);
    EXPECT_EQ(EffectPool::GetSpawnedCount(original), 0);
    GameObject* fresh = EffectPool::Spawn(original);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(EffectPool::GetSpawnedCount(original), 1);
}

TEST_F(EffectPoolTest, DespawnAllRestsEveryLiveCopyAndRestingCopiesOutliveASceneLoad) {
    SceneManager::RegisterScene("Battle", [](Scene) {});
    GameObject* templates = GameObject::Create("GameEffectRoot");  // kept across loads, as the effect player's
    Object::DontDestroyOnLoad(templates);
    GameObject* sparks = Template("Spark");
    GameObject* smoke = Template("Smoke");
    // The templates must outlive the scene load because the pool is looked up through one of them
    // at the end.
    sparks->SetParent(templates);
    smoke->SetParent(templates);
    GameObject* root = GameObject::Create("Role_Monster_1");  // a scene object, gone with the scene
    const Ref<GameObject> rootRef = root;
    std::vector<Ref<GameObject>> copies = {EffectPool::Spawn(sparks, root->GetTransform()),
                                           EffectPool::Spawn(sparks, root->GetTransform()),
                                           EffectPool::Spawn(smoke, root->GetTransform())};
    // Despawning also takes the copies out from under the role, as resting copies wait under the
    // pools' root. Left there, they would be destroyed with the role when the scene changes.
    EffectPool::DespawnAll();
    for (const Ref<GameObject>& copy : copies) {
        ASSERT_TRUE(copy);
        EXPECT_FALSE(copy->IsActiveSelf());
        EXPECT_TRUE(EffectPool::IsDespawned(copy.Get()));
    }
    ASSERT_TRUE(SceneManager::LoadScene("Battle"));
    Step();
    EXPECT_FALSE(rootRef) << "the scene's own objects went";
    for (const Ref<GameObject>& copy : copies) EXPECT_TRUE(copy) << "the pools keep their copies";

    // Clear() destroys even resting copies that survived the load; the handles are read after a
    // frame has run.
    EffectPool::Clear();
    Step();
    for (const Ref<GameObject>& copy : copies) EXPECT_FALSE(copy);
    EXPECT_EQ(EffectPool::GetDespawnedCount(sparks), 0);
}

}  // namespace
}  // namespace Engine::Testing
