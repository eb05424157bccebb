/*
 * Checks the handles that refer to scene objects without keeping them alive. The tests take
 * handles to objects or components, destroy the targets at once or at the end of a frame, and then
 * expect every way of reading the handle to give null. Identity numbers are checked here too,
 * since a handle keeps its number after its target is gone.
 */
#include "engine/scene/Ref.h"

#include "engine/base/Exceptions.h"
#include "tests/engine/scene/WorldFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace Engine::Testing {
namespace {

using RefTest = WorldFixture;

class Base : public Behaviour {};
class Derived : public Base {};

TEST_F(RefTest, EveryFormOfNullHoldsOnceTheObjectIsDestroyed) {
    GameObject* go = GameObject::Create("A");
    auto* derived = go->AddComponent<Derived>();
    Ref<GameObject> object = go;
    Ref<Base> base = derived;  // converts like a pointer
    // Goes back down from base to derived; the same cast on a dead handle gives an empty one and
    // does not throw.
    Ref<Derived> copy = RefCast<Derived>(base);
    ASSERT_TRUE(object && base && copy);
    EXPECT_TRUE(base == copy);
    EXPECT_TRUE(copy == derived);

    Object::Destroy(go);
    EXPECT_TRUE(object);  // still there until the end of the frame
    Step();
    EXPECT_FALSE(object);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_TRUE(object == nullptr);
    EXPECT_TRUE(base == nullptr);
    EXPECT_TRUE(copy == nullptr);
    EXPECT_EQ(RefCast<Derived>(base).Get(), nullptr);
    EXPECT_NE(object.GetInstanceId(), 0);  // the id stays readable
}

TEST_F(RefTest, DereferencingADeadOrEmptyHandleThrowsTheNullReferenceError) {
    Ref<GameObject> empty;
    // An empty handle and a dead one fail alike, with an exception that can be caught instead of a
    // read through a null pointer.
    EXPECT_THROW((void)empty->GetName(), NullReferenceException);
    GameObject* go = GameObject::Create("A");
    Ref<GameObject> dead = go;
    Object::DestroyImmediate(go);
    EXPECT_THROW((void)dead->GetName(), NullReferenceException);
}

TEST_F(RefTest, HandlesToDifferentObjectsDifferAndTwoDeadHandlesReadEqual) {
    Ref<GameObject> a = GameObject::Create("A");
    Ref<GameObject> b = GameObject::Create("B");
    EXPECT_FALSE(a == b);
    Object::DestroyImmediate(a.Get());
    Object::DestroyImmediate(b.Get());
    // The identity numbers still differ, so equality has to go by what the handles read and not by
    // the number.
    EXPECT_TRUE(a == b);  // both read null
}

TEST_F(RefTest, InstanceIdsAreUniqueAndNeverReusedAcrossResets) {
    std::set<int> ids;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 10; ++i) {
            GameObject* go = GameObject::Create("A");
            // The insert reports false for a number seen before. Three rounds of ten objects with
            // three numbers each must give 90 different ones.
            EXPECT_TRUE(ids.insert(go->GetInstanceId()).second);
            EXPECT_TRUE(ids.insert(go->AddComponent<Base>()->GetInstanceId()).second);
            EXPECT_TRUE(ids.insert(go->GetTransform()->GetInstanceId()).second);
        }
        // The set of numbers outlives the reset, so a counter that started again would fail in the
        // next round.
        World::Get().Reset();
    }
}

TEST_F(RefTest, AHandleOutlivesTheMemoryOfItsObject) {
    Ref<Base> ref = GameObject::Create("A")->AddComponent<Base>();
    Object::Destroy(ref->GetGameObject());
    Step();  // freed at the end of this frame
    Step();
    EXPECT_FALSE(ref);  // reads the shared flag only; ASan would flag a read of the freed object
}

}  // namespace
}  // namespace Engine::Testing
