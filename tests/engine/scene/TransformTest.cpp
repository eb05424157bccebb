/*
 * Checks the position, rotation and scale of objects in a tree, and how a subclass can take the
 * place of an object's transform. The tests set local values on a parent and child and compare the
 * world values with results worked out by hand. Others go the opposite way, setting world values
 * or changing the parent and reading back the local ones.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Ref.h"
#include "tests/engine/scene/WorldFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using TransformTest = WorldFixture;

// Compares each axis within 0.0001, because rotations leave small rounding errors.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A stand-in for the UI rect transform: extra state carried over on replacement.
class SizedTransform : public Transform {
public:
    Vector2 size;
    int adoptions = 0;

protected:
    void AdoptFrom(const Transform& previous) override {
        // The base version carries over the common values; leaving it out would lose the position
        // and scale of the replaced transform.
        Transform::AdoptFrom(previous);
        ++adoptions;
    }
};

TEST_F(TransformTest, WorldValuesComposeParentPositionRotationAndScale) {
    GameObject* parent = GameObject::Create("P");
    parent->GetTransform()->SetLocalPosition({10, 0, 0});
    parent->GetTransform()->SetLocalRotation(Quaternion::AngleAxis(90, {0, 0, 1}));
    parent->GetTransform()->SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("C", parent->GetTransform());
    Transform* t = child->GetTransform();
    t->SetLocalPosition({1, 0, 0});

    ExpectNear(t->GetPosition(), {10, 2, 0});  // (1,0) scaled to (2,0), turned to (0,2), moved
    ExpectNear(t->GetLossyScale(), {2, 2, 1});
    ExpectNear(t->GetEulerAngles(), {0, 0, 90});
    // A direction is only turned and keeps its length, while a vector is scaled as well and comes
    // out twice as long.
    ExpectNear(t->TransformDirection({1, 0, 0}), {0, 1, 0});
    ExpectNear(t->TransformVector({1, 0, 0}), {0, 2, 0});

    const Vector3 points[] = {{0, 0, 0}, {1, 2, 3}, {-4, 0.5f, 0}};
    for (Vector3 p : points) {
        // Each conversion followed by its inverse must give the point back, also for the origin
        // and negative values.
        ExpectNear(t->InverseTransformPoint(t->TransformPoint(p)), p);
        ExpectNear(t->InverseTransformVector(t->TransformVector(p)), p);
        ExpectNear(t->InverseTransformDirection(t->TransformDirection(p)), p);
    }

    t->SetPosition({10, 4, 0});
    // The offset from the parent is (0,4). Turning it back by 90 degrees gives (4,0), and dividing
    // by the scale of 2 gives (2,0).
    ExpectNear(t->GetLocalPosition(), {2, 0, 0});
    t->SetRotation(Quaternion::Identity());
    // Cancelling the parent's 90 degrees takes a local turn of -90, which is reported as 270.
    ExpectNear(t->GetLocalEulerAngles(), {0, 0, 270});
}

TEST_F(TransformTest, ReparentingKeepsWorldValuesOrLocalValuesAsAsked) {
    GameObject* parent = GameObject::Create("P");
    parent->GetTransform()->SetPosition({5, 5, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    GameObject* stays = GameObject::Create("Stays");
    stays->GetTransform()->SetPosition({7, 5, 0});
    GameObject* local = GameObject::Create("Local");
    local->GetTransform()->SetPosition({1, 0, 0});

    // Keeps the world values by default. The offset (2,0) divided by the parent's scale of 2 gives
    // a local x of 1, and the local scale drops to 0.5.
    stays->GetTransform()->SetParent(parent->GetTransform());
    ExpectNear(stays->GetTransform()->GetPosition(), {7, 5, 0});
    ExpectNear(stays->GetTransform()->GetLocalPosition(), {1, 0, 0});
    ExpectNear(stays->GetTransform()->GetLocalScale(), {0.5f, 0.5f, 0.5f});

    local->GetTransform()->SetParent(parent->GetTransform(), false);
    ExpectNear(local->GetTransform()->GetLocalPosition(), {1, 0, 0});
    // With the local values kept, the object moves in the world: 5 + 2 * 1 = 7 on x, and 5 on y.
    ExpectNear(local->GetTransform()->GetPosition(), {7, 5, 0});
    EXPECT_EQ(local->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_TRUE(local->GetTransform()->IsChildOf(parent->GetTransform()));
    EXPECT_EQ(local->GetTransform()->GetRoot(), parent->GetTransform());
    EXPECT_EQ(parent->GetTransform()->GetChild(1), local->GetTransform());
}

TEST_F(TransformTest, ASubclassReplacesTheTransformKeepingValuesAndHierarchy) {
    GameObject* parent = GameObject::Create("Canvas");
    GameObject* go = GameObject::Create("Panel", parent->GetTransform());
    GameObject* child = GameObject::Create("Title", go->GetTransform());
    go->GetTransform()->SetLocalPosition({3, 4, 0});
    go->GetTransform()->SetLocalScale({2, 2, 1});
    // Holds the old transform by handle so that its destruction can be seen after the swap.
    Ref<Transform> old = go->GetTransform();

    auto* sized = go->AddComponent<SizedTransform>();
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(go->GetTransform(), sized);
    // The new transform takes over slot 0, so the component count stays at 1.
    EXPECT_EQ(go->GetComponentAt(0), sized);
    EXPECT_EQ(go->GetComponentCount(), 1);
    EXPECT_EQ(sized->adoptions, 1);
    EXPECT_FALSE(old);
    ExpectNear(sized->GetLocalPosition(), {3, 4, 0});
    ExpectNear(sized->GetLocalScale(), {2, 2, 1});
    EXPECT_EQ(sized->GetParent(), parent->GetTransform());
    // Children must point to the new transform, or they would hang from a destroyed one.
    EXPECT_EQ(child->GetTransform()->GetParent(), sized);
    EXPECT_EQ(parent->GetTransform()->Find("Panel/Title"), child->GetTransform());
    EXPECT_EQ(go->AddComponent<SizedTransform>(), sized);  // already one
    // Asking for the plain base class also returns the present transform; it does not swap the
    // subclass back out.
    EXPECT_EQ(go->AddComponent<Transform>(), sized);

    // Creates the object with the subclass as its transform from the start, under the object that
    // owns the given parent.
    GameObject* ui = GameObject::CreateWith<SizedTransform>("Button", sized);
    EXPECT_NE(dynamic_cast<SizedTransform*>(ui->GetTransform()), nullptr);
    EXPECT_EQ(ui->GetParent(), go);
}

}  // namespace
}  // namespace Engine::Testing
