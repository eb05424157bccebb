/*
 * Checks how a rectangle is fitted to a list of corner points, with offsets added to its size and
 * position. Each row gets a new object whose rectangle starts at an x, y and size unlike any
 * fitted result, then SetLocatingPoints runs once and position and size are read back. The last
 * row expects the starting values again, which shows that a refused list changes nothing.
 */
#include "framework/ui/RectLayoutModify.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::Vector2;
using Engine::Vector3;

class RectLayoutModifyTest : public Engine::Testing::EngineTest {};

TEST_F(RectLayoutModifyTest, FitsTheRectangleToItsCornersOrIgnoresTooFewPoints) {
    struct Case {
        const char* name;
        std::vector<Vector3> corners;
        Vector2 sizeOffset;
        Vector2 positionOffset;
        Vector3 position;
        Vector2 size;
    };
    const std::vector<Vector3> box{{0, 0, 0}, {0, 100, 0}, {200, 100, 0}, {200, 0, 0}};
    // For the box with offsets, the centre (100, 50) plus (5, 6) gives (105, 56), and 200 x 100
    // plus (10, -20) gives 210 x 80. The reversed row has corners at z 3 and 9 and still expects z
    // 0.
    const Case cases[] = {
        {"plain box", box, {}, {}, {100, 50, 0}, {200, 100}},
        {"with offsets", box, {10, -20}, {5, 6}, {105, 56, 0}, {210, 80}},
        {"reversed corners give a positive size", {{200, 100, 3}, {0, 0, 0}, {0, 0, 9}, {0, 0, 0}}, {}, {},
         {100, 50, 0}, {200, 100}},
        {"three points do nothing", {{0, 0, 0}, {0, 100, 0}, {200, 100, 0}}, {}, {}, {7, 8, 0}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* go = Engine::GameObject::Create("Highlight");
        auto* layout = go->AddComponent<Halvern::RectLayoutModify>();
        auto* rect = Engine::RectTransform::From(go->GetTransform());
        ASSERT_NE(rect, nullptr);  // added when the object had none
        rect->SetLocalPosition({7, 8, 0});
        rect->SetSizeDelta({1, 2});
        layout->SetLocatingPoints(c.corners, c.sizeOffset, c.positionOffset);
        EXPECT_FLOAT_EQ(rect->GetLocalPosition().x, c.position.x);
        EXPECT_FLOAT_EQ(rect->GetLocalPosition().y, c.position.y);
        EXPECT_FLOAT_EQ(rect->GetLocalPosition().z, c.position.z);
        EXPECT_FLOAT_EQ(rect->GetSizeDelta().x, c.size.x);
        EXPECT_FLOAT_EQ(rect->GetSizeDelta().y, c.size.y);
    }
}

}  // namespace
