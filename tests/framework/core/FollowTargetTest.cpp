/*
 * Steps frames in an engine test scene to check that a FollowTarget sits at its target's position,
 * scaled per axis, plus an offset, and that Power returns the end position it was given. The
 * offset, axis and look-at settings come before SetTarget, because that call already places the
 * follower.
 */
#include "framework/core/FollowTarget.h"

#include "engine/scene/GameObject.h"
#include "framework/core/Power.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace Halvern {
namespace {

using Engine::Vector3;

class FollowTargetTest : public Engine::Testing::EngineTest {};

// The tolerance absorbs float error from the rotation and the rounding of constants such as
// 0.70711.
void ExpectNear(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

TEST_F(FollowTargetTest, FollowsTheScaledTargetPositionPlusOffsetEachFrame) {
    Engine::GameObject* targetObject = Engine::GameObject::Create("target");
    targetObject->GetTransform()->SetPosition({2.f, 4.f, 6.f});
    auto* follow = Engine::GameObject::Create("camera")->AddComponent<FollowTarget>();
    follow->SetOffset({0.f, 10.f, -10.f});
    // The zero makes the follower ignore the target's height, which is why moving the target to y
    // = 100 later changes nothing on that axis.
    follow->SetAxis({1.f, 0.f, 1.f});
    follow->SetLookAtTarget(true);

    follow->SetTarget(targetObject->GetTransform());  // placed at once
    // Per axis this is 2 * 1 + 0 = 2, 4 * 0 + 10 = 10 and 6 * 1 - 10 = -4.
    ExpectNear(follow->GetTransform()->GetPosition(), {2.f, 10.f, -4.f});
    // Looking along -offset: down 45 degrees toward +z.
    ExpectNear(follow->GetTransform()->GetRotation() * Vector3(0.f, 0.f, 1.f), {0.f, -0.70711f, 0.70711f});

    targetObject->GetTransform()->SetPosition({5.f, 100.f, 1.f});
    Step();
    ExpectNear(follow->GetTransform()->GetPosition(), {5.f, 10.f, -9.f});

    Engine::Object::DestroyImmediate(targetObject);
    Step();  // a destroyed target leaves the follower where it was
    ExpectNear(follow->GetTransform()->GetPosition(), {5.f, 10.f, -9.f});
}

TEST_F(FollowTargetTest, PowerKeepsItsEndPosition) {
    auto* power = Engine::GameObject::Create("power")->AddComponent<Power>();
    power->SetEndPos({1.f, 2.f, 3.f});
    EXPECT_EQ(power->GetEndPos(), Vector3(1.f, 2.f, 3.f));
}

}  // namespace
}  // namespace Halvern
