/*
 * Runs particle systems through quarter-second steps and checks when they emit, stay alive and
 * report that they have stopped. Most systems come from the fixture's Burst descriptor through
 * NewSystem, which also hooks OnStopped to a counter. The tests then call Step and compare the
 * state with times worked out from the delay, the duration and the particle lifetime. World, the
 * time scale and the counter outlive a single case, so the loops over cases set them up anew.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

class ParticleSystemTest : public RenderFixture {
protected:
    // A burst: waits 0.5 s, emits for 1 s, its particles live 0.5 s.
    static ParticleSystemDescriptor Burst(bool isLooping = false) {
        // With these times a single run emits from 0.5 s to 1.5 s, and its last particles are gone
        // at 2 s.
        ParticleSystemDescriptor d;
        d.name = "hit";
        d.duration = 1.f;
        d.isLooping = isLooping;
        d.startDelay = 0.5f;
        d.startLifetime = 0.5f;
        d.emissionRate = 10.f;
        return d;
    }
    // Made inactive so the descriptor is in place before the system plays on enable.
    ParticleSystem* NewSystem(const ParticleSystemDescriptor& d, const char* name = "Fx") {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        ParticleSystem* ps = go->AddComponent<ParticleSystem>();
        ps->SetDescriptor(d);
        ps->OnStopped.Add([this] { ++m_Stops; });
        go->SetActive(true);
        return ps;
    }
    // Counts the stops of all systems made by NewSystem, so a loop over cases has to set it back
    // to zero.
    int m_Stops = 0;
};

TEST_F(ParticleSystemTest, ABurstWaitsEmitsAndEndsWhenItsLastParticleDies) {
    ParticleSystem* ps = NewSystem(Burst());
    // Nothing here adds a renderer; adding the particle system must bring it along.
    ASSERT_NE(ps->GetComponent<ParticleSystemRenderer>(), nullptr);
    struct Expect {
        int frames;  // quarter seconds since it started playing
        bool isEmitting;
        bool isAlive;
        int stops;
    };
    // Frame 1 (0.25 s) is still in the delay, yet the system counts as alive. Emission starts at
    // frame 2 (0.5 s), and frame 8 (2 s) is when the last particle dies and the one stop is
    // reported. Frame 12 shows that it is not reported again.
    const Expect timeline[] = {
        {1, false, true, 0}, {2, true, true, 0}, {5, true, true, 0},
        {6, false, true, 0},  // emission over at 1.5 s, particles still alive
        {7, false, true, 0}, {8, false, false, 1}, {12, false, false, 1},
    };
    int frame = 0;
    for (const Expect& e : timeline) {
        SCOPED_TRACE(e.frames);
        // The frame count carries on from entry to entry, so the timeline must be in rising order.
        while (frame < e.frames) {
            Step(0.25f);
            ++frame;
        }
        EXPECT_EQ(ps->IsEmitting(), e.isEmitting);
        EXPECT_EQ(ps->IsAlive(), e.isAlive);
        EXPECT_EQ(m_Stops, e.stops);
    }
}

TEST_F(ParticleSystemTest, StoppingALoopLetsItsParticlesFadeOrClearsThem) {
    struct Case {
        const char* name;
        ParticleSystem::StopBehavior behavior;
        // A particle lives 0.5 s, which is two frames of 0.25 s; clearing takes no frame at all.
        int framesToEnd;  // after Stop
    };
    const Case cases[] = {
        {"stop emitting", ParticleSystem::StopBehavior::kStopEmitting, 2},
        {"stop and clear", ParticleSystem::StopBehavior::kStopEmittingAndClear, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Get().Reset();
        m_Stops = 0;
        ParticleSystem* ps = NewSystem(Burst(true));
        // 5 s is well past one delay and one cycle of 1 s, so a system still emitting here must
        // have looped.
        for (int i = 0; i < 20; ++i) Step(0.25f);
        ASSERT_TRUE(ps->IsEmitting());
        EXPECT_GT(ps->GetParticleCount(), 0);
        ps->Stop(true, c.behavior);
        EXPECT_FALSE(ps->IsEmitting());
        // For the clearing case this loop does not run, so the system must be dead, and its stop
        // reported, straight after Stop.
        for (int i = 0; i < c.framesToEnd; ++i) {
            EXPECT_TRUE(ps->IsAlive());
            Step(0.25f);
        }
        EXPECT_FALSE(ps->IsAlive());
        EXPECT_EQ(m_Stops, 1);
    }
}

TEST_F(ParticleSystemTest, ItsClockFollowsGameTimeTimesItsSpeedOrRealTime) {
    struct Case {
        const char* name;
        float timeScale;
        float speed;
        bool unscaled;
        // Four frames make 1 s, less the delay of 0.5 s. At double speed it is 2 - 0.5 = 1.5, so
        // the delay is used up at the system's own speed too.
        float expectedTime;  // seconds into the cycle after 4 frames of 0.25 s (0.5 s of delay first)
    };
    const Case cases[] = {
        {"game time", 1.f, 1.f, false, 0.5f},
        {"stopped game", 0.f, 1.f, false, 0.f},
        {"double speed", 1.f, 2.f, false, 1.5f},
        {"real time while the game stands still", 0.f, 1.f, true, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Get().Reset();
        Time::SetTimeScale(c.timeScale);
        ParticleSystemDescriptor d = Burst();
        // Longer than any case runs, so the time cannot reach the end of a cycle.
        d.duration = 5.f;
        d.simulationSpeed = c.speed;
        d.useUnscaledTime = c.unscaled;
        ParticleSystem* ps = NewSystem(d);
        for (int i = 0; i < 4; ++i) Step(0.25f);
        EXPECT_FLOAT_EQ(ps->GetTime(), c.expectedTime);
    }
    // The time scale is global and would otherwise carry over into later tests.
    Time::SetTimeScale(1.f);
}

TEST_F(ParticleSystemTest, PlayingWithChildrenStartsTheSystemsBelow) {
    ParticleSystemDescriptor idle = Burst();
    // Keeps both systems still when their objects become active, so only the call to Play can
    // start them.
    idle.playOnAwake = false;
    ParticleSystem* parent = NewSystem(idle, "Parent");
    GameObject* child = GameObject::Create("Child", parent->GetTransform());
    // The same order as in NewSystem, done by hand because that helper cannot set a parent.
    child->SetActive(false);
    ParticleSystem* childSystem = child->AddComponent<ParticleSystem>();
    childSystem->SetDescriptor(idle);
    child->SetActive(true);
    EXPECT_FALSE(childSystem->IsPlaying());
    parent->Play();
    EXPECT_TRUE(parent->IsPlaying());
    EXPECT_TRUE(childSystem->IsPlaying());
    parent->Pause();
    Step(0.25f);
    EXPECT_TRUE(childSystem->IsPaused());
    EXPECT_FLOAT_EQ(childSystem->GetTime(), 0.f);
    // The first argument leaves the systems below out, so the child stays alive, though still
    // paused, while the parent is cleared.
    parent->Stop(false, ParticleSystem::StopBehavior::kStopEmittingAndClear);
    EXPECT_FALSE(parent->IsAlive());
    EXPECT_TRUE(childSystem->IsAlive());
}

}  // namespace
}  // namespace Engine::Testing
