/*
 * Checks that a role's sprites get their sorting order from its height, so that a lower role
 * covers a higher one. The fixture builds a body with a sprite and a particle renderer below it; a
 * test places the body, adds the sorter and either calls Init or steps frames before reading the
 * orders back. The expected numbers follow -3000 - 100 * (y + offset), and the particle renderer
 * is the control that has to stay unchanged.
 */
#include "game/roles/PosRendererSorter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace Fenmark::Game::Testing {
namespace {

// The sorter's template, beside these tests.
std::string SorterFixtureFolder() { return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string(); }

// A role body: a sprite and a particle renderer below it, at a height.
class PosRendererSorterTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PosRendererSorter::RegisterComponent(Engine::ComponentRegistry::Get());
        m_Body = Engine::GameObject::Create("body");
        m_Sprite = Engine::GameObject::Create("Sprite", m_Body->GetTransform())->AddComponent<Engine::SpriteRenderer>();
        m_Particles =
            Engine::GameObject::Create("Aura", m_Body->GetTransform())->AddComponent<Engine::ParticleSystemRenderer>();
        m_Particles->SetSortingOrder(42);
    }
    void TearDown() override {
        EngineTest::TearDown();
        // One test installs a provider for the fixture folder in global state; without the reset a
        // later test would load from there too.
        Engine::Resources::SetProvider(nullptr);
    }

    PosRendererSorter* AddSorter(float y) {
        // The height is set before the sorter exists, so it finds the final position whenever it
        // first sorts.
        m_Body->GetTransform()->SetPosition({0.f, y, 0.f});
        return m_Body->AddComponent<PosRendererSorter>();
    }

    Engine::GameObject* m_Body = nullptr;
    Engine::SpriteRenderer* m_Sprite = nullptr;
    Engine::ParticleSystemRenderer* m_Particles = nullptr;
};

struct SortCase {
    float y;
    float offsetY;
    int order;
};

class PosRendererSorterOrderTest : public PosRendererSorterTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(PosRendererSorterOrderTest, LowerRolesDrawInFront) {
    const SortCase& c = GetParam();
    SCOPED_TRACE(testing::Message() << "y " << c.y << ", offset " << c.offsetY);
    PosRendererSorter* sorter = AddSorter(c.y);
    sorter->SetOffsetY(c.offsetY);
    // Init sorts at once, without a frame.
    sorter->Init();
    EXPECT_EQ(m_Sprite->GetSortingOrder(), c.order);
    EXPECT_EQ(m_Particles->GetSortingOrder(), 42);  // effects keep their own order
}

// base - 100 y - 100 offset, truncated toward zero.
INSTANTIATE_TEST_SUITE_P(Cases, PosRendererSorterOrderTest,
                         ::testing::Values(SortCase{1.f, 0.f, -3100}, SortCase{-1.f, 0.f, -2900},
                                           SortCase{1.f, 0.5f, -3150}, SortCase{0.333f, 0.f, -3033},
                                           SortCase{-0.337f, 0.f, -2966}));

TEST_F(PosRendererSorterTest, ItSortsAgainAfterEveryFrame) {
    AddSorter(1.f);
    Step();
    EXPECT_EQ(m_Sprite->GetSortingOrder(), -3100);
    // Nothing tells the sorter of the move; the next frame has to pick it up: -3000 - 100 * -2 =
    // -2800.
    m_Body->GetTransform()->SetPosition({0.f, -2.f, 0.f});
    Step();
    EXPECT_EQ(m_Sprite->GetSortingOrder(), -2800);
}

TEST_F(PosRendererSorterTest, ARunOnceSorterSortsOnceAndGoes) {
    PosRendererSorter* sorter = AddSorter(2.f);
    sorter->SetRunOnce(true);
    Step();
    EXPECT_EQ(m_Sprite->GetSortingOrder(), -3200);
    Step();
    EXPECT_EQ(m_Body->GetComponent<PosRendererSorter>(), nullptr);
    // At height 0 a sorter still at work would write -3000, so the old -3200 below proves that
    // none is left.
    m_Body->GetTransform()->SetPosition({0.f, 0.f, 0.f});
    Step();
    EXPECT_EQ(m_Sprite->GetSortingOrder(), -3200);
}

TEST_F(PosRendererSorterTest, AListSetInTheTemplateSortsOnlyThoseRenderers) {
    Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(SorterFixtureFolder()));
    auto tmpl = Engine::Resources::Load<Engine::Template>("Sorter/Listed");
    ASSERT_NE(tmpl, nullptr);
    Engine::GameObject* obj = Engine::Instantiate(*tmpl);
    obj->GetTransform()->SetPosition({0.f, 1.f, 0.f});
    Step();
    Engine::Transform* trs = obj->GetTransform();
    EXPECT_EQ(trs->Find("Body")->GetGameObject()->GetComponent<Engine::SpriteRenderer>()->GetSortingOrder(), -3100);
    // Shadow is not in the sorter's list, so it keeps the 7 it was loaded with instead of getting
    // -3100 like Body.
    EXPECT_EQ(trs->Find("Shadow")->GetGameObject()->GetComponent<Engine::SpriteRenderer>()->GetSortingOrder(), 7);
}

}  // namespace
}  // namespace Fenmark::Game::Testing
