/*
 * Tests points against a 2 by 1 box collider while its object is moved, scaled and turned and the
 * box itself is offset, one table row for each.
 */
#include "engine/input/BoxCollider2D.h"

#include "engine/scene/GameObject.h"
#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using BoxCollider2DTest = RenderFixture;

TEST_F(BoxCollider2DTest, TheBoxFollowsItsObjectsPlaceScaleAndTurn) {
    struct Case {
        const char* name;
        Vector3 position;
        Vector3 scale;
        float zTurn;
        Vector2 offset;
        Vector2 point;
        bool inside;
    };
    // The half size is 1 by 0.5 and the edge counts as inside. Scaling x by 3 makes the half width
    // 3, so 2.9 is in; an offset of 2 moves the box to x 1 to 3, so 0 is out. A quarter turn makes
    // it reach 1 upwards and 0.5 sideways, so (0, 0.9) is in and (0.9, 0) is out.
    const Case cases[] = {
        {"centre", {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, 0.f, {}, {0.f, 0.f}, true},
        {"on the edge", {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, 0.f, {}, {1.f, 0.5f}, true},
        {"just outside", {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, 0.f, {}, {1.01f, 0.f}, false},
        {"moved", {5.f, 5.f, -3.f}, {1.f, 1.f, 1.f}, 0.f, {}, {5.9f, 5.4f}, true},
        {"scaled up", {0.f, 0.f, 0.f}, {3.f, 1.f, 1.f}, 0.f, {}, {2.9f, 0.f}, true},
        {"offset", {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, 0.f, {2.f, 0.f}, {2.9f, 0.f}, true},
        {"offset leaves the middle", {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, 0.f, {2.f, 0.f}, {0.f, 0.f}, false},
        {"turned a quarter", {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, 90.f, {}, {0.f, 0.9f}, true},
        {"turned: the long side is upright", {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, 90.f, {}, {0.9f, 0.f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = GameObject::Create("Tile");
        go->GetTransform()->SetPosition(c.position);
        go->GetTransform()->SetLocalScale(c.scale);
        go->GetTransform()->SetEulerAngles({0.f, 0.f, c.zTurn});
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize({2.f, 1.f});
        box->SetOffset(c.offset);
        EXPECT_EQ(box->OverlapPoint(c.point), c.inside);
        // No frame runs inside the loop, so the object is removed at once.
        Object::DestroyImmediate(go);
    }
}

}  // namespace
}  // namespace Engine::Testing
