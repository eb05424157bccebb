/*
 * Checks two small helpers that turn a number into a transform change: one places a target along a
 * line by progress, the other turns a target to an angle in degrees. Both keep their value when
 * there is no target to move, either because none was set yet or because it has been destroyed.
 */
#include "framework/ui/ProgressPositionSetter.h"

#include "framework/ui/TransformHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

class ProgressPositionSetterTest : public Engine::Testing::EngineTest {};

TEST_F(ProgressPositionSetterTest, PlacesTheTargetAlongTheLineWithoutClamping) {
    auto* marker = Engine::GameObject::Create("Marker")->GetTransform();
    auto* setter = Engine::GameObject::Create("Bar")->AddComponent<Halvern::ProgressPositionSetter>();
    setter->SetLine({0, 10, 0}, {200, 10, 0});
    setter->SetProgress(0.5f);  // no target yet: only stored
    EXPECT_FLOAT_EQ(setter->progress(), 0.5f);
    setter->SetTarget(marker);
    const struct {
        float progress;
        // x is 200 times the progress, so 1.5 gives 300 and -0.5 gives -100: values outside 0 to 1
        // run on past the ends of the line.
        float x;
    } cases[] = {{0.f, 0.f}, {0.25f, 50.f}, {1.f, 200.f}, {1.5f, 300.f}, {-0.5f, -100.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        setter->SetProgress(c.progress);
        EXPECT_FLOAT_EQ(marker->GetLocalPosition().x, c.x);
        EXPECT_FLOAT_EQ(marker->GetLocalPosition().y, 10.f);
    }
}

TEST_F(ProgressPositionSetterTest, DegreeValueTurnsTheTargetAndSurvivesItsDestruction) {
    auto* go = Engine::GameObject::Create("Wheel");
    // The handler is a local object and not a component of the wheel, so it outlives the wheel and
    // must notice that its transform is gone.
    Halvern::TransformHandler handler(go->GetTransform());
    handler.SetDegreeValue(90.f);
    EXPECT_NEAR(go->GetTransform()->GetLocalEulerAngles().z, 90.f, 1e-3f);
    Engine::Object::Destroy(go);
    Step();
    handler.SetDegreeValue(30.f);  // the wheel is gone: only the value changes
    EXPECT_FLOAT_EQ(handler.degreeValue(), 30.f);
}

}  // namespace
