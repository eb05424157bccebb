/*
 * Loads a JSON template with a box collider, instantiates it, and checks that the written values
 * arrive and that a physics query finds the box.
 */
#include "engine/input/InputComponents.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics2D.h"
#include "tests/engine/assets/AssetsFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using InputComponentsTest = AssetsFixture;

TEST_F(InputComponentsTest, ATemplateGivesAColliderItsBoxAndItCanBePicked) {
    // The template names its component by type, so the input types are registered before it is
    // loaded.
    RegisterInputComponents(ComponentRegistry::Get());
    Write("Items/Block.json", R"({ "name": "Block",
      "components": [ { "type": "BoxCollider2D", "size": [0.9, 0.9], "offset": [0, 0.1], "isTrigger": true } ] })");
    auto tmpl = Resources::Load<Template>("Items/Block");
    ASSERT_TRUE(tmpl);
    GameObject* block = Instantiate(tmpl);
    auto* box = block->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetSize(), Vector2(0.9f, 0.9f));
    EXPECT_EQ(box->GetOffset(), Vector2(0.f, 0.1f));
    EXPECT_TRUE(box->IsTrigger());
    // The box reaches up to 0.1 + 0.45 = 0.55, so 0.5 hits only because the offset was applied;
    // without it the top would be 0.45.
    EXPECT_EQ(Physics2D::OverlapPoint({0.f, 0.5f}), box);
}

}  // namespace
}  // namespace Engine::Testing
