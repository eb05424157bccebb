/*
 * Checks two helpers: one finds the RectTransform of a component's object, the other maps a number
 * linearly from one range to another.
 */
#include "framework/core/ComponentExtensions.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

using Halvern::ComponentExtensions;

namespace {

class ComponentExtensionsTest : public Engine::Testing::EngineTest {};

class Marker : public Engine::Behaviour {};

}  // namespace

TEST_F(ComponentExtensionsTest, RectTransformOnlyForUIObjects) {
    Engine::GameObject* panel = Engine::GameObject::CreateWith<Engine::RectTransform>("Panel");
    Engine::GameObject* floor = Engine::GameObject::Create("Floor");
    const Marker* onPanel = panel->AddComponent<Marker>();
    const Marker* onFloor = floor->AddComponent<Marker>();
    EXPECT_EQ(ComponentExtensions::rectTransform(*onPanel), panel->GetComponent<Engine::RectTransform>());
    EXPECT_NE(ComponentExtensions::rectTransform(*onPanel), nullptr);
    // An object created without a RectTransform yields null, so callers must be ready for it.
    EXPECT_EQ(ComponentExtensions::rectTransform(*onFloor), nullptr);
}

TEST_F(ComponentExtensionsTest, RemapIsLinearAndUnclamped) {
    // The expected values follow from2 + (value - from1) / (to1 - from1) * (to2 - from2). For 2.5
    // in 0 to 10 the share is 0.25, and on the way from 100 to 0 that gives 75.
    struct Case { float value, from1, to1, from2, to2, expected; };
    const Case cases[] = {
        {5, 0, 10, 0, 100, 50},
        {15, 0, 10, 0, 100, 150},   // beyond the range: no clamp
        {2.5f, 0, 10, 100, 0, 75},  // a reversed target range
        {-1, -2, 2, 0, 1, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_FLOAT_EQ(ComponentExtensions::Remap(c.value, c.from1, c.to1, c.from2, c.to2), c.expected);
    }
}
