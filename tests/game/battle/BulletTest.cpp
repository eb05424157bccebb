/*
 * Launches bullets through EffectControl, steps the headless engine frame by frame and checks
 * where they fly, when they land and what remains of a flight afterwards. PlayBulletEff takes a
 * copy from the effect pool and SetTarget then attaches the arrival callback to the flight already
 * under way, so the order of these two calls matters. Arrivals records each callback, which lets a
 * test tell a landing from a silent despawn. Several tests reuse one pooled copy to check that
 * nothing of an earlier flight leaks into the next.
 */
#include "game/battle/Bullet.h"

#include "engine/effects/EffectPool.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/EffectControl.h"
#include "tests/game/battle/BattleEffectsTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Engine::EffectPool;
using Engine::Vector3;

// The tolerance holds for each axis by itself, not for the distance between the points.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Records each arrival of a bullet.
struct Arrivals {
    std::vector<Vector3> positions;
    // The callback keeps a pointer to this struct, so an Arrivals must outlive each flight it is
    // handed to.
    Bullet::ReachCallback Callback() {
        return [this](Vector3 pos, std::shared_ptr<RoleBase>) { positions.push_back(pos); };
    }
};

class BulletTest : public BattleEffectsTest {
protected:
    // A straight arrow from the origin whose arrivals are recorded.
    Bullet* Launch(float speed, Vector3 end, Arrivals& arrivals) {
        // The start is the default vector, the origin, and the path is not raised. When no copy
        // can be played the caller gets null and no callback is attached.
        Bullet* bullet = Effects().PlayBulletEff(Fx("Arrow"), speed, {}, end, false, 0.f);
        if (bullet) bullet->SetTarget(nullptr, arrivals.Callback());
        return bullet;
    }
};

TEST_F(BulletTest, ARaisedPathPassesThreePointsAboveTheLine) {
    // The inner points stand at the quarters of the line, x = 1, 2 and 3. The middle one has the
    // full height of 2 and its neighbours 0.8 of it, 1.6, slightly more than the 1.5 of a true
    // parabola.
    const std::vector<Vector3> path = EffectControl::BulletPath({0.f, 0.f, 0.f}, {4.f, 0.f, 0.f}, true, 2.f);
    ASSERT_EQ(path.size(), 5u);
    ExpectNear(path[1], {1.f, 1.6f, 0.f}, 1e-5f);
    ExpectNear(path[2], {2.f, 2.f, 0.f}, 1e-5f);
    ExpectNear(path[3], {3.f, 1.6f, 0.f}, 1e-5f);
    ExpectNear(path[4], {4.f, 0.f, 0.f}, 1e-5f);
    // Without raising, the height of 2 adds no points: only the start and the end remain.
    const std::vector<Vector3> straight = EffectControl::BulletPath({1.f, 1.f, 0.f}, {2.f, 3.f, 0.f}, false, 2.f);
    ASSERT_EQ(straight.size(), 2u);
}

TEST_F(BulletTest, AParabolaBulletFliesThroughItsPointsFacingItsWayAndCallsBackOnce) {
    Bullet* bullet = Effects().PlayBulletEff(Fx("Arrow"), 2.f, {0.f, 0.f, 0.f}, {4.f, 0.f, 0.f}, true, 2.f);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->GetTransform()->GetParent(), Effects().effRoot()->GetTransform());
    // 4 units at speed 2 give 2 seconds. The arc is longer than the line, so the bullet covers it
    // faster than its nominal speed.
    EXPECT_FLOAT_EQ(bullet->moveAllTime(), 2.f);  // as long as the straight flight
    ASSERT_EQ(bullet->pathPos().size(), 4u);       // the start is dropped
    ExpectNear(bullet->GetTransform()->GetPosition(), {0.f, 0.f, 0.f}, 1e-5f);
    ASSERT_NE(bullet->trailRenderer(), nullptr);
    EXPECT_FLOAT_EQ(bullet->trailRenderer()->GetTime(), 0.5f);
    EXPECT_EQ(bullet->trailRenderer()->GetPositionCount(), 0);

    Arrivals arrivals;
    bullet->SetTarget(nullptr, arrivals.Callback());
    // These are the inner points of the raised path; the loop below keeps the smallest distance
    // the bullet ever has to each.
    const std::vector<Vector3> marks{{1.f, 1.6f, 0.f}, {2.f, 2.f, 0.f}, {3.f, 1.6f, 0.f}};
    std::vector<float> closest(marks.size(), std::numeric_limits<float>::max());
    RunFor(0.1f);
    // The heading is read early, while the bullet still rises. A straight line to the first point
    // would climb at atan(1.6), about 58 degrees, so the wide range only demands a nose pointing
    // up and forward.
    const float climbing = bullet->GetTransform()->GetEulerAngles().z;
    EXPECT_GT(climbing, 10.f);
    EXPECT_LT(climbing, 80.f);
    float elapsed = 0.1f;
    // The 3 second cap ends the loop if the bullet never lands; the time check after it then fails
    // instead of the test hanging.
    while (bullet->IsFlying() && elapsed < 3.f) {
        const Vector3 pos = bullet->GetTransform()->GetPosition();
        for (size_t i = 0; i < marks.size(); ++i) closest[i] = std::min(closest[i], Vector3::Distance(pos, marks[i]));
        Step();
        elapsed += Engine::HeadlessDriver::kDefaultDeltaSeconds;
    }
    // Positions are sampled once a frame, so the nearest sample can miss a point by part of a
    // frame's travel; hence a loose limit.
    for (size_t i = 0; i < marks.size(); ++i) EXPECT_LT(closest[i], 0.06f) << "point " << i;
    EXPECT_NEAR(elapsed, 2.f, 0.05f);
    ASSERT_EQ(arrivals.positions.size(), 1u);
    ExpectNear(arrivals.positions[0], {4.f, 0.f, 0.f}, 1e-3f);
    EXPECT_TRUE(EffectPool::IsDespawned(bullet->GetGameObject()));
    EXPECT_EQ(bullet->target(), nullptr);
    // Another second of frames shows that the landed bullet does not report again.
    RunFor(1.f);
    EXPECT_EQ(arrivals.positions.size(), 1u);
}

TEST_F(BulletTest, ABulletWithFewerThanTwoPointsIsRecycledAndKeepsNoCallback) {
    // One point gives no path to fly, yet the call returns the bullet, already back in its pool,
    // and not null.
    Bullet* bullet = Effects().PlayBulletEff(Fx("Arrow"), 1.f, std::vector<Vector3>{{1.f, 0.f, 0.f}});
    ASSERT_NE(bullet, nullptr);
    EXPECT_TRUE(EffectPool::IsDespawned(bullet->GetGameObject()));
    Arrivals stale;
    Log().Clear();
    // A callback accepted here would stay on the resting copy and fire on somebody else's flight,
    // so it is refused with a warning.
    bullet->SetTarget(nullptr, stale.Callback());
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "not flying"));

    // The same copy's next flight calls only its own callback.
    Arrivals own;
    EXPECT_EQ(Launch(10.f, {1.f, 0.f, 0.f}, own), bullet);
    RunFor(0.5f);
    EXPECT_TRUE(stale.positions.empty());
    EXPECT_EQ(own.positions.size(), 1u);
}

TEST_F(BulletTest, BulletsDespawnedBehindTheirBackForgetTheirFlight) {
    Arrivals old;
    // 5 units at speed 1 would take 5 seconds, so the bullet is still in the air when the pools
    // are emptied half a second later.
    Bullet* bullet = Launch(1.f, {5.f, 0.f, 0.f}, old);
    ASSERT_NE(bullet, nullptr);
    RunFor(0.5f);
    EffectPool::DespawnAll();  // the level ends with the bullet in the air
    EXPECT_FALSE(bullet->IsFlying());
    // Runs past the moment the old flight would have landed.
    RunFor(6.f);
    EXPECT_TRUE(old.positions.empty());

    Arrivals fresh;
    EXPECT_EQ(Launch(4.f, {2.f, 0.f, 0.f}, fresh), bullet);
    RunFor(1.f);
    EXPECT_TRUE(old.positions.empty());
    ASSERT_EQ(fresh.positions.size(), 1u);
    ExpectNear(fresh.positions[0], {2.f, 0.f, 0.f}, 1e-3f);
}

TEST_F(BulletTest, ABulletWithoutSpeedStillArrives) {
    Log().Clear();
    // Distance divided by a speed of 0 has no usable result, so the flight time is set to 0. The
    // arrival still waits for a frame, which leaves room to attach the callback after the launch.
    Bullet* bullet = Effects().PlayBulletEff(Fx("Arrow"), 0.f, {}, {3.f, 0.f, 0.f}, true, 1.f);
    ASSERT_NE(bullet, nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "arrives at once"));
    EXPECT_EQ(bullet->moveAllTime(), 0.f);
    Arrivals arrivals;
    bullet->SetTarget(nullptr, arrivals.Callback());
    StepFrames(2);
    ASSERT_EQ(arrivals.positions.size(), 1u);
    ExpectNear(arrivals.positions[0], {3.f, 0.f, 0.f}, 1e-3f);
}

TEST_F(BulletTest, AnArrivalCallbackMayLaunchTheNextBullet) {
    Bullet* first = Effects().PlayBulletEff(Fx("Arrow"), 10.f, {}, {1.f, 0.f, 0.f}, false, 0.f);
    Arrivals second;
    Bullet* launched = nullptr;
    // The second launch happens inside the first bullet's arrival, so the pool and the control
    // must cope with a new copy while one is landing. Each flight covers 1 unit at speed 10, about
    // 0.1 seconds, and both fit in the half second run below.
    first->SetTarget(nullptr, [&](Vector3 pos, std::shared_ptr<RoleBase>) {
        launched = Effects().PlayBulletEff(Fx("Arrow"), 10.f, pos, {2.f, 0.f, 0.f}, false, 0.f);
        launched->SetTarget(nullptr, second.Callback());
    });
    RunFor(0.5f);
    ASSERT_NE(launched, nullptr);
    EXPECT_NE(launched, first);  // the first was still out when its callback ran
    ASSERT_EQ(second.positions.size(), 1u);
    ExpectNear(second.positions[0], {2.f, 0.f, 0.f}, 1e-3f);
    EXPECT_TRUE(EffectPool::IsDespawned(first->GetGameObject()));
}

}  // namespace
}  // namespace Fenmark::Game::Testing
