/*
 * Checks how long a pooled battle effect lives and how it leaves: measured lifetime, endless mode,
 * gradual end, immediate end, and also its layer shifts. The tests play effects through the effect
 * control, let frames pass and ask the pool whether the object is back. An instance that has gone
 * back is handed out again by the next Play of that effect, so several tests follow one pointer
 * over two spawns and check that state changed in the first life, such as looping or endless mode,
 * is right in the second.
 */
#include "game/battle/ParticleCtrller.h"

#include "engine/effects/EffectPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/battle/EffectControl.h"
#include "tests/game/battle/BattleEffectsTest.h"

#include <gtest/gtest.h>

namespace Fenmark::Game::Testing {
namespace {

using Engine::EffectPool;

class ParticleCtrllerTest : public BattleEffectsTest {
protected:
    ParticleCtrller* Play(const std::string& name) {
        ParticleCtrller* ctrl = Effects().PlayPosEffect(Fx(name), {}, false);
        // EXPECT rather than ASSERT, because a fatal GoogleTest check cannot stand in a function
        // that returns a value; a null result is therefore handed on to the caller.
        EXPECT_NE(ctrl, nullptr) << name;
        return ctrl;
    }
    static bool IsBack(const ParticleCtrller* ctrl) { return EffectPool::IsDespawned(ctrl->GetGameObject()); }
};

struct LifetimeCase {
    const char* effect;
    float lifetime;
};

class ParticleCtrllerLifetimeTest : public ParticleCtrllerTest, public ::testing::WithParamInterface<LifetimeCase> {};

// Burst gives 0.2 delay + 1 duration = 1.2; its particle life of 0.5 is shorter than the duration
// and adds nothing. Mixed's 2.2 is likewise 0.2 + 2.
TEST_P(ParticleCtrllerLifetimeTest, TheLifetimeIsMeasuredAtEachSpawn) {
    const LifetimeCase& c = GetParam();
    SCOPED_TRACE(c.effect);
    ParticleCtrller* ctrl = Play(c.effect);
    ASSERT_NE(ctrl, nullptr);
    EXPECT_NEAR(ctrl->maxTime(), c.lifetime, 1e-5f);
    EXPECT_EQ(ctrl->time(), 0.f);
    ctrl->DestroyEffect(true);
    ParticleCtrller* again = Play(c.effect);
    EXPECT_EQ(again, ctrl);
    EXPECT_NEAR(again->maxTime(), c.lifetime, 1e-5f);
}

// Burst: delay 0.2, duration 1, particles 0.5. Loop: duration 2, particles 1, looping.
// Delay, particle life and duration are each the largest over the systems.
INSTANTIATE_TEST_SUITE_P(Cases, ParticleCtrllerLifetimeTest,
                         ::testing::Values(LifetimeCase{"Empty", 0.f}, LifetimeCase{"Burst", 1.2f},
                                           LifetimeCase{"Mixed", 2.2f}, LifetimeCase{"Animated", 1.5f},
                                           LifetimeCase{"Aura", 2.f}));

TEST_F(ParticleCtrllerTest, AnEffectEndsGraduallyOnceItsParticlesAreGone) {
    ParticleCtrller* burst = Play("Burst");
    Engine::ParticleSystem* ps = burst->GetGameObject()->GetComponent<Engine::ParticleSystem>();
    RunFor(1.1f);
    EXPECT_FALSE(burst->IsEnding());
    RunFor(0.2f);  // past its 1.2 s: emission off, the last particles still alive (until 1.7 s)
    EXPECT_TRUE(burst->IsEnding());
    EXPECT_FALSE(ps->IsEmissionEnabled());
    EXPECT_FALSE(IsBack(burst));
    RunFor(0.5f);
    EXPECT_TRUE(IsBack(burst));
}

TEST_F(ParticleCtrllerTest, SystemsThatNeverStopGoBackFiveSecondsAfterTheLifetime) {
    ParticleCtrller* frozen = Play("Frozen");  // its clock never runs, so it plays forever
    ASSERT_NEAR(frozen->maxTime(), 2.f, 1e-5f);
    RunFor(6.9f);
    EXPECT_TRUE(frozen->IsEnding());
    EXPECT_FALSE(IsBack(frozen));
    RunFor(0.2f);
    EXPECT_TRUE(IsBack(frozen));
}

TEST_F(ParticleCtrllerTest, LoopingSystemsLoopAgainOnTheNextSpawn) {
    ParticleCtrller* aura = Play("Aura");
    Engine::ParticleSystem* ps = aura->GetGameObject()->GetComponent<Engine::ParticleSystem>();
    ASSERT_TRUE(ps->IsLooping());
    ASSERT_TRUE(RunUntil([&] { return IsBack(aura); }, 600));
    EXPECT_FALSE(ps->IsLooping());  // the gradual end let it finish its cycle

    EXPECT_EQ(Play("Aura"), aura);
    // The first life switched looping off, so the spawn has to restore it; otherwise a reused Aura
    // would run a single cycle.
    EXPECT_TRUE(ps->IsLooping());
    EXPECT_TRUE(ps->IsEmissionEnabled());
    EXPECT_TRUE(ps->IsPlaying());
}

TEST_F(ParticleCtrllerTest, EndlessEffectsLiveUntilTheirLifetimeIsGivenBack) {
    ParticleCtrller* aura = Play("Aura");
    aura->SetMaxTimeUseless(false);
    EXPECT_TRUE(aura->IsEndless());
    RunFor(10.f);
    EXPECT_FALSE(IsBack(aura));
    EXPECT_FALSE(aura->IsEnding());

    aura->ResetMaxTimeUseful(-1.f);  // a stun ends: the effect fades from the next frame
    EXPECT_NEAR(aura->maxTime(), aura->time(), 1e-6f);
    Step();
    EXPECT_TRUE(aura->IsEnding());
    EXPECT_TRUE(RunUntil([&] { return IsBack(aura); }, 120));
}

TEST_F(ParticleCtrllerTest, ANewLifetimeCountsFromTheEnabling) {
    ParticleCtrller* aura = Play("Aura");
    aura->SetMaxTimeUseless(false);
    RunFor(1.f);
    aura->ResetMaxTimeUseful(3.f);
    // The 3 s include the 1 s already played: the effect is still on at 2.9 s and over at 3.1 s.
    // Counted from the call, it would last until 4 s.
    RunFor(1.9f);
    EXPECT_FALSE(aura->IsEnding());
    EXPECT_FALSE(IsBack(aura));
    RunFor(0.2f);  // its looping system, let finish, has nothing left to show: it ends at once
    EXPECT_TRUE(aura->IsEnding() || IsBack(aura));
}

TEST_F(ParticleCtrllerTest, AForeverRequestKeepsTheNextSpawnEndless) {
    ParticleCtrller* aura = Play("Aura");
    // Passing true lets the request outlive a despawn that does not go through DestroyEffect;
    // DestroyEffect itself clears it, as the second half shows.
    aura->SetMaxTimeUseless(true);
    EffectPool::DespawnAll();  // the pools emptied behind its back
    ParticleCtrller* again = Play("Aura");
    ASSERT_EQ(again, aura);
    EXPECT_TRUE(again->IsEndless());

    // An end clears the request: the spawn after it measures its lifetime again.
    again->SetMaxTimeUseless(true);
    again->DestroyEffect(true);
    EXPECT_NEAR(Play("Aura")->maxTime(), 2.f, 1e-5f);
}

TEST_F(ParticleCtrllerTest, AnEndlessEffectEndedByACallFadesAtMostFiveSeconds) {
    ParticleCtrller* frozen = Play("Frozen");
    frozen->SetMaxTimeUseless(false);
    RunFor(20.f);
    // The five seconds run from this call, not from the spawn 20 s earlier or the measured 2 s
    // lifetime: still out at 4.9 s, back at 5.1 s.
    frozen->DestroyEffectGradually();
    RunFor(4.9f);
    EXPECT_FALSE(IsBack(frozen));
    RunFor(0.2f);
    EXPECT_TRUE(IsBack(frozen));
}

TEST_F(ParticleCtrllerTest, AnImmediateEndStopsEverythingAndRecyclesOrDestroys) {
    ParticleCtrller* aura = Play("Aura");
    Engine::ParticleSystem* ps = aura->GetGameObject()->GetComponent<Engine::ParticleSystem>();
    aura->DestroyEffect(true);
    EXPECT_TRUE(IsBack(aura));
    EXPECT_TRUE(ps->IsStopped());
    EXPECT_TRUE(aura->IsEndless());

    ParticleCtrller* other = Play("Aura");
    Engine::GameObject* obj = other->GetGameObject();
    other->DestroyEffect(false);
    // With false the object is destroyed instead of pooled. The request is visible at once, the
    // destruction itself is left to the next frame, and after that the pool must count none as
    // spawned.
    EXPECT_TRUE(obj->IsDestroyRequested());
    Step();
    EXPECT_EQ(EffectPool::GetSpawnedCount(Effects().GetEffTemplate(Fx("Aura"))), 0);
}

TEST_F(ParticleCtrllerTest, LayersShiftFromTheAuthoredOrders) {
    ParticleCtrller* burst = Play("Burst");
    auto* particles = burst->GetGameObject()->GetComponent<Engine::ParticleSystemRenderer>();
    auto* sprite = burst->GetGameObject()->GetComponentInChildren<Engine::SpriteRenderer>();
    ASSERT_NE(particles, nullptr);
    ASSERT_NE(sprite, nullptr);
    burst->SetAllLayers(100);
    // The authored orders are 2 and 1, so 100 + 2 = 102 and 100 + 1 = 101. Shifting these results
    // by -50 would give 52 and 51 instead of the -48 and -49 expected below.
    EXPECT_EQ(particles->GetSortingOrder(), 102);
    EXPECT_EQ(sprite->GetSortingOrder(), 101);
    burst->SetAllLayers(-50);  // from the authored orders, not the shifted ones
    EXPECT_EQ(particles->GetSortingOrder(), -48);
    EXPECT_EQ(sprite->GetSortingOrder(), -49);
}

}  // namespace
}  // namespace Fenmark::Game::Testing
