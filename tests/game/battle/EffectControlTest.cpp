/*
 * Drives EffectControl against fixture templates and checks its root object, its template cache,
 * the pools behind it and its lists of tracked effects and bullets. A play call looks up the
 * template, loading it on first use, takes a copy from that template's pool, places it under the
 * root and tracks it; a failure at any step gives null. The fixture's set-up has already called
 * InitEffectControl, so each test starts with a root and a working loader. Pool state is read
 * through EffectPool and failures through the captured log.
 */
#include "game/battle/EffectControl.h"

#include "engine/assets/Instantiator.h"
#include "engine/effects/EffectPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/battle/Bullet.h"
#include "game/battle/ParticleCtrller.h"
#include "tests/game/battle/BattleEffectsTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Engine::EffectPool;
using Engine::Vector3;

// Gives these tests their own suite name and serves as the base of the parameterised cache tests.
class EffectControlTest : public BattleEffectsTest {};

TEST_F(EffectControlTest, TheRootWaitsFarAwayAcrossSceneLoads) {
    // This line was logged by the fixture's set-up, so the log must not be cleared before this
    // check.
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "InitEffectControl."));
    Engine::GameObject* root = Effects().effRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), "GameEffectRoot");
    EXPECT_EQ(root->GetTransform()->GetPosition(), Vector3(5000.f, 5000.f, 5000.f));
    EXPECT_EQ(root->GetTransform()->GetLocalScale(), Vector3(1.f, 1.f, 1.f));
    // Objects in this scene survive scene loads, which keeps the root and the templates under it
    // alive between levels.
    EXPECT_TRUE(root->GetScene() == Engine::SceneManager::GetDontDestroyOnLoadScene());

    // A second set-up keeps the one root.
    Effects().InitEffectControl(&Loader());
    EXPECT_EQ(Effects().effRoot(), root);
}

TEST_F(EffectControlTest, AnEffectPlaysAtItsPlaceUnderTheRootAndIsTracked) {
    ParticleCtrller* spark = Effects().PlayPosEffect(Fx("Burst"), {1.f, 2.f, 0.f}, false);
    ASSERT_NE(spark, nullptr);
    Engine::GameObject* obj = spark->GetGameObject();
    EXPECT_TRUE(obj->IsActiveInHierarchy());
    EXPECT_TRUE(EffectPool::IsSpawned(obj));
    EXPECT_EQ(obj->GetTransform()->GetParent(), Effects().effRoot()->GetTransform());
    // The place is a world position. Taken as a local one, it would put the spark near 5001 on the
    // x axis, because the root stands at 5000.
    EXPECT_EQ(obj->GetTransform()->GetPosition(), Vector3(1.f, 2.f, 0.f));
    EXPECT_EQ(Effects().trackedEffectCount(), 1);

    // The template is cached inactive under the root, loaded once.
    Engine::GameObject* tmpl = Effects().GetEffTemplate(Fx("Burst"));
    ASSERT_NE(tmpl, nullptr);
    EXPECT_FALSE(tmpl->IsActiveSelf());
    EXPECT_EQ(tmpl->GetTransform()->GetParent(), Effects().effRoot()->GetTransform());
    // A template rests exactly on the root, far from the level.
    EXPECT_EQ(tmpl->GetTransform()->GetLocalPosition(), Vector3());
    EXPECT_EQ(Effects().GetEffTemplate(Fx("Burst")), tmpl);
}

TEST_F(EffectControlTest, ScaleIsResetOnlyWhenAsked) {
    ParticleCtrller* kept = Effects().PlayPosEffect(Fx("Aura"), {}, false);
    ParticleCtrller* reset = Effects().PlayPosEffect(Fx("Aura"), {}, true);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(reset, nullptr);
    // The fixture is authored at scale 2, which the first copy keeps; the reset flag sets the
    // second to 1. Both copies are out at once, so neither result comes from reusing the other.
    EXPECT_EQ(kept->GetTransform()->GetLocalScale(), Vector3(2.f, 2.f, 2.f));
    EXPECT_EQ(reset->GetTransform()->GetLocalScale(), Vector3(1.f, 1.f, 1.f));
}

TEST_F(EffectControlTest, MissingOrEmptyNamesPlayNothingAndLogEachAttempt) {
    Log().Clear();
    EXPECT_EQ(Effects().PlayPosEffect("", {}, false), nullptr);
    EXPECT_EQ(Effects().PlayBulletEff("", 1.f, {}, {1.f, 0.f, 0.f}, false, 0.f), nullptr);
    Effects().GenEffWithPool("", 3);
    Effects().PreLoadWithPool("", 3);
    // An empty name counts as no effect wanted: null or no action, without an error.
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);

    const std::string missing = Fx("Nope");
    EXPECT_EQ(Effects().PlayPosEffect(missing, {}, false), nullptr);
    EXPECT_EQ(Effects().PlayBulletEff(missing, 1.f, {}, {1.f, 0.f, 0.f}, true, 1.f), nullptr);
    Effects().GenEffWithPool(missing, 2);
    Effects().PreLoadWithPool(missing, 2);
    EXPECT_EQ(Effects().GetEffTemplate(missing), nullptr);
    // Counts only error lines with the exact name and reason, so other messages about the missing
    // file do not disturb the total.
    int notFound = 0;
    for (const Engine::LogLine& line : Log().Lines()) {
        if (line.kind == Engine::LogKind::kError && line.text.find(missing + " not found") != std::string::npos) ++notFound;
    }
    // Five calls used the missing name: two plays, two cache requests and one template lookup.
    // Each logs its own error, so a failed load is not remembered as a result.
    EXPECT_EQ(notFound, 5);
    EXPECT_FALSE(Effects().IsCached(missing));
    EXPECT_EQ(Effects().trackedEffectCount(), 0);
    EXPECT_EQ(Effects().trackedBulletCount(), 0);
}

TEST_F(EffectControlTest, WithoutALoaderNothingLoads) {
    // A repeated set-up keeps the root but does replace the loader, here with none. Burst has not
    // been loaded in this test, so there is no cached template to fall back on.
    Effects().InitEffectControl(nullptr);
    Log().Clear();
    EXPECT_EQ(Effects().PlayPosEffect(Fx("Burst"), {}, false), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, Fx("Burst") + " not found"));
}

TEST_F(EffectControlTest, CopiesComeBackToTheirPoolAndAreReused) {
    ParticleCtrller* first = Effects().PlayPosEffect(Fx("Empty"), {}, false);
    ASSERT_NE(first, nullptr);
    const int id = first->GetGameObject()->GetInstanceId();
    Step();  // no systems, no animations: a lifetime of 0 ends on the first frame
    EXPECT_TRUE(EffectPool::IsDespawned(first->GetGameObject()));

    ParticleCtrller* second = Effects().PlayPosEffect(Fx("Empty"), {3.f, 0.f, 0.f}, false);
    ASSERT_NE(second, nullptr);
    // The instance id shows that this is the same object and not a new one; the position shows
    // that a reused copy is placed afresh.
    EXPECT_EQ(second->GetGameObject()->GetInstanceId(), id);
    EXPECT_EQ(second->GetTransform()->GetPosition(), Vector3(3.f, 0.f, 0.f));
    // The same copy played twice is tracked once.
    EXPECT_EQ(Effects().trackedEffectCount(), 1);
    // The copy has moved from resting to spawned, so the pool counts one out.
    EXPECT_EQ(EffectPool::GetSpawnedCount(second->GetGameObject()), 1);
}

// One way of caching a template and the pool it should leave behind.
struct CacheCase {
    const char* label;
    bool isPreload;
    int limit;
    int capacity;  // of the pool afterwards
    int resting;   // copies waiting in it
};

class EffectControlCacheTest : public EffectControlTest, public ::testing::WithParamInterface<CacheCase> {};

TEST_P(EffectControlCacheTest, CachingSetsTheCapacityAndWarmsThePool) {
    const CacheCase& c = GetParam();
    SCOPED_TRACE(c.label);
    // Both calls cache the template and set the capacity from the limit; they differ in whether a
    // pool without a limit is warmed.
    if (c.isPreload) {
        Effects().PreLoadWithPool(Fx("Aura"), c.limit);
    } else {
        Effects().GenEffWithPool(Fx("Aura"), c.limit);
    }
    ASSERT_TRUE(Effects().IsCached(Fx("Aura")));
    Engine::GameObject* tmpl = Effects().GetEffTemplate(Fx("Aura"));
    EXPECT_EQ(EffectPool::GetCapacity(tmpl), c.capacity);
    EXPECT_EQ(EffectPool::GetDespawnedCount(tmpl), c.resting);
    // The warming copy must be back at rest, not left playing in the scene.
    EXPECT_EQ(EffectPool::GetSpawnedCount(tmpl), 0);

    // A name already cached is left as it is.
    Effects().GenEffWithPool(Fx("Aura"), 7);
    // The first caller's limit wins: a pool made with 3 still has a capacity of 3 after these
    // requests for 7.
    Effects().PreLoadWithPool(Fx("Aura"), 7);
    EXPECT_EQ(EffectPool::GetCapacity(tmpl), c.capacity);
}

// A limit of 0 leaves the capacity at 0, meaning no limit. Warming makes a single copy whatever
// the limit, so limit 3 gives capacity 3 with 1 resting; only the gen call without a limit makes
// none.
INSTANTIATE_TEST_SUITE_P(Cases, EffectControlCacheTest,
                         ::testing::Values(CacheCase{"gen, no limit", false, 0, 0, 0},
                                           CacheCase{"gen, limit 3", false, 3, 3, 1},
                                           CacheCase{"preload, no limit", true, 0, 0, 1},
                                           CacheCase{"preload, limit 2", true, 2, 2, 1}));

TEST_F(EffectControlTest, AFullPoolPlaysNothing) {
    // With a capacity of 2, the first two plays take both copies and the third gets null. A full
    // pool neither grows nor takes back a copy that is still playing.
    Effects().GenEffWithPool(Fx("Aura"), 2);
    EXPECT_NE(Effects().PlayPosEffect(Fx("Aura"), {}, false), nullptr);
    EXPECT_NE(Effects().PlayPosEffect(Fx("Aura"), {}, false), nullptr);
    EXPECT_EQ(Effects().PlayPosEffect(Fx("Aura"), {}, false), nullptr);
    EXPECT_EQ(Effects().PlayBulletEff(Fx("Aura"), 1.f, {}, {1.f, 0.f, 0.f}, false, 0.f), nullptr);
    // The refused calls add nothing to the tracked list.
    EXPECT_EQ(Effects().trackedEffectCount(), 2);
}

TEST_F(EffectControlTest, PlayParticleSystemReplaysAnObjectAtAPlace) {
    Engine::GameObject* tmpl = Effects().GetEffTemplate(Fx("Aura"));
    ASSERT_NE(tmpl, nullptr);
    Engine::GameObject* obj = Engine::Instantiate(*tmpl);
    // The cached template is kept inactive, so a copy made directly from it, without the pool, is
    // switched on by hand before it is played.
    obj->SetActive(true);
    Effects().PlayParticleSystem(obj, {4.f, 4.f, 0.f});
    EXPECT_EQ(obj->GetTransform()->GetParent(), Effects().effRoot()->GetTransform());
    EXPECT_EQ(obj->GetTransform()->GetPosition(), Vector3(4.f, 4.f, 0.f));
    EXPECT_TRUE(obj->GetComponent<Engine::ParticleSystem>()->IsPlaying());
    Effects().PlayParticleSystem(nullptr, {});  // nothing to play
}

TEST_F(EffectControlTest, RecycleAllReturnsEverythingTrackedWithoutCallingBack) {
    ParticleCtrller* aura = Effects().PlayPosEffect(Fx("Aura"), {}, false);
    ParticleCtrller* gone = Effects().PlayPosEffect(Fx("Burst"), {}, false);
    // 10 units at speed 1 take 10 seconds, so the arrow is still flying when everything is
    // recycled.
    Bullet* arrow = Effects().PlayBulletEff(Fx("Arrow"), 1.f, {}, {10.f, 0.f, 0.f}, false, 0.f);
    ASSERT_NE(aura, nullptr);
    ASSERT_NE(gone, nullptr);
    ASSERT_NE(arrow, nullptr);
    int arrivals = 0;
    arrow->SetTarget(nullptr, [&arrivals](Vector3, std::shared_ptr<RoleBase>) { ++arrivals; });
    aura->SetMaxTimeUseless(false);
    Engine::Object::Destroy(gone->GetGameObject());  // a tracked copy destroyed elsewhere is skipped
    // Gives the destruction a frame to take effect, so RecycleAll meets an entry whose object is
    // already gone.
    Step();

    Effects().RecycleAll();
    EXPECT_TRUE(EffectPool::IsDespawned(aura->GetGameObject()));
    EXPECT_TRUE(EffectPool::IsDespawned(arrow->GetGameObject()));
    EXPECT_EQ(Effects().trackedEffectCount(), 0);
    EXPECT_EQ(Effects().trackedBulletCount(), 0);
    // 12 seconds go past the arrow's landing time of 10, so a callback that survived the recycling
    // would show up here.
    RunFor(12.f);
    EXPECT_EQ(arrivals, 0);

    // The pools are warm for the next fight; templates stay cached.
    EXPECT_TRUE(Effects().IsCached(Fx("Aura")));
    // The same pointer comes back because the recycled copy was waiting in its pool.
    EXPECT_EQ(Effects().PlayPosEffect(Fx("Aura"), {}, false), aura);
}

}  // namespace
}  // namespace Fenmark::Game::Testing
