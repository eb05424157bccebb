/*
 * Follows a cloud that drifts sideways across a rectangle on a sine wave and begins a new random
 * path each time it leaves. The tests read the drawn speed, base line and wave height back from
 * the component and predict each frame's position from them, so no random seed is needed.
 */
#include "framework/ui/CloudAnim.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class CloudAnimTest : public Engine::Testing::EngineTest {};

TEST_F(CloudAnimTest, FirstPathStartsInPlaceAndEveryExitRestartsAtTheEdgeItLeavesFrom) {
    Engine::GameObject* go = Engine::GameObject::Create("Cloud");
    // The object stays inactive until the rectangle and speed are set, because waking draws the
    // first path from them.
    go->SetActive(false);
    go->GetTransform()->SetLocalPosition({50.f, 20.f, 3.f});
    auto* cloud = go->AddComponent<Halvern::CloudAnim>();
    cloud->SetRect({0.f, 0.f, 100.f, 40.f});
    cloud->SetSpeedX(60.f);
    go->SetActive(true);
    // Waking chose a path but did not move the cloud.
    EXPECT_EQ(go->GetTransform()->GetLocalPosition(), (Engine::Vector3{50.f, 20.f, 3.f}));
    const float speed = std::abs(cloud->GetCurrentSpeed());
    EXPECT_GE(speed, 30.f);
    EXPECT_LE(speed, 60.f);
    EXPECT_EQ(speed, std::floor(speed));
    EXPECT_GE(cloud->GetBaseY(), 30.f);
    EXPECT_LT(cloud->GetBaseY(), 120.f);
    EXPECT_GE(cloud->GetWaveHeight(), 15.f);
    EXPECT_LE(cloud->GetWaveHeight(), 40.f);

    int restarts = 0;
    float previousSpeed = cloud->GetCurrentSpeed();
    float previousX = 50.f;
    float previousBaseY = cloud->GetBaseY();
    // The slowest crossing takes 100 / 30 = 3.4 s, about 67 frames, so 2000 frames leave ample
    // room for six restarts.
    for (int f = 0; f < 2000 && restarts < 6; ++f) {
        Step(0.05f);
        const Engine::Vector3 p = go->GetTransform()->GetLocalPosition();
        // A new path draws a new base line and speed (both equal by chance is all but impossible).
        const bool jumped = cloud->GetBaseY() != previousBaseY || cloud->GetCurrentSpeed() != previousSpeed;
        if (jumped) {
            ++restarts;
            SCOPED_TRACE(restarts);
            // The new path starts on the edge it moves away from, on its own base line.
            EXPECT_FLOAT_EQ(p.x, cloud->GetCurrentSpeed() > 0.f ? 0.f : 100.f);
            // On the restart frame the wave is not added yet. At the right edge it would already
            // shift y by sin(100 x 0.03), about 0.14 of the wave height.
            EXPECT_FLOAT_EQ(p.y, cloud->GetBaseY());
            EXPECT_FLOAT_EQ(p.z, 0.f);
        } else {
            // The first frame is measured from x = 50, which proves that the first path sets off
            // from where the cloud was placed.
            EXPECT_NEAR(p.x - previousX, previousSpeed * 0.05f, 1e-3f);
            EXPECT_NEAR(p.y, cloud->GetBaseY() + std::sin(p.x * 0.03f) * cloud->GetWaveHeight(), 1e-3f);
        }
        previousX = p.x;
        previousSpeed = cloud->GetCurrentSpeed();
        previousBaseY = cloud->GetBaseY();
    }
    EXPECT_EQ(restarts, 6);
    Engine::Object::Destroy(go);
    StepFrames(2);
}

TEST_F(CloudAnimTest, SlowTopSpeedDriftsAtThirty) {
    Engine::GameObject* go = Engine::GameObject::Create("Cloud");
    go->SetActive(false);
    auto* cloud = go->AddComponent<Halvern::CloudAnim>();
    cloud->SetRect({-500.f, 0.f, 1000.f, 20.f});
    go->SetActive(true);  // default top speed 10
    // The default top speed lies below the minimum of 30, so the minimum wins and only the
    // direction stays random.
    EXPECT_FLOAT_EQ(std::abs(cloud->GetCurrentSpeed()), 30.f);
}

}  // namespace
