/*
 * Checks that a body takes its settings from a template and that added forces are summed
 * separately for each force mode until they are cleared. Kinematic bodies collect no force, and
 * out-of-range drag and mass are corrected by the setters.
 */
#include "engine/input/Rigidbody.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/input/InputComponents.h"
#include "tests/engine/assets/AssetsFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using RigidbodyTest = AssetsFixture;

TEST_F(RigidbodyTest, ATemplateSetsTheBodyAndForcesAddUpPerMode) {
    RegisterInputComponents(ComponentRegistry::Get());
    Write("Items/Crate.json", R"({ "name": "Crate",
      "components": [ { "type": "Rigidbody", "mass": 2, "drag": 0.5, "angularDrag": 0.25 } ] })");
    auto tmpl = Resources::Load<Template>("Items/Crate");
    ASSERT_TRUE(tmpl);
    auto* body = Instantiate(tmpl)->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_FLOAT_EQ(body->GetMass(), 2.f);
    EXPECT_FLOAT_EQ(body->GetDrag(), 0.5f);
    EXPECT_FLOAT_EQ(body->GetAngularDrag(), 0.25f);

    // Without a mode the force counts as kForce, so it joins the next call's: (1 + 0.5, 2 - 1, 0 +
    // 3) = (1.5, 1, 3). The impulse keeps its own sum.
    body->AddForce({1.f, 2.f, 0.f});
    body->AddForce({0.5f, -1.f, 3.f}, ForceMode::kForce);
    body->AddForce({0.f, 10.f, 0.f}, ForceMode::kImpulse);
    // The extra parentheses keep the preprocessor from splitting the braced vector at its commas.
    EXPECT_EQ(body->GetAddedForce(ForceMode::kForce), (Vector3{1.5f, 1.f, 3.f}));
    EXPECT_EQ(body->GetAddedForce(ForceMode::kImpulse), (Vector3{0.f, 10.f, 0.f}));
    EXPECT_EQ(body->GetAddedForce(ForceMode::kAcceleration), Vector3::Zero());
    body->ClearForces();
    EXPECT_EQ(body->GetAddedForce(ForceMode::kForce), Vector3::Zero());
}

TEST_F(RigidbodyTest, AKinematicBodyTakesNoForceAndBadSettingsAreMadeSafe) {
    GameObject* go = GameObject::Create("Body");
    auto* body = go->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    body->AddForce({5.f, 0.f, 0.f}, ForceMode::kVelocityChange);
    EXPECT_EQ(body->GetAddedForce(ForceMode::kVelocityChange), Vector3::Zero()) << "the transform alone moves it";
    body->SetKinematic(false);
    // The force refused above is dropped, not held back: the sum is 5 after this call, where a
    // stored one would make it 10.
    body->AddForce({5.f, 0.f, 0.f}, ForceMode::kVelocityChange);
    EXPECT_EQ(body->GetAddedForce(ForceMode::kVelocityChange), (Vector3{5.f, 0.f, 0.f}));

    // Negative drag becomes 0, while a mass of 0 becomes some positive value.
    body->SetDrag(-1.f);
    body->SetAngularDrag(-2.f);
    body->SetMass(0.f);
    EXPECT_EQ(body->GetDrag(), 0.f);
    EXPECT_EQ(body->GetAngularDrag(), 0.f);
    EXPECT_GT(body->GetMass(), 0.f) << "a force on a body without mass would be infinite";
}

}  // namespace
}  // namespace Engine::Testing
