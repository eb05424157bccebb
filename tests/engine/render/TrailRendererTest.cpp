/*
 * Flies a comet in steps of 0.1 s and checks how many trail points are kept, how they age out and
 * what drops them at once. SetUp builds the comet from a JSON template; Fly then moves it and
 * steps the world, and the tests read the points back.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/assets/AssetsFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

// A comet whose trail keeps under half a second of its way.
class TrailRendererTest : public AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        RegisterRenderComponents(ComponentRegistry::Get());
        Write("Fx/Comet.json", R"({ "name": "Comet", "components": [ { "type": "TrailRenderer", "time": 0.45 } ] })");
        auto tmpl = Resources::Load<Template>("Fx/Comet");
        ASSERT_TRUE(tmpl);
        m_Comet = Instantiator::Instantiate(*tmpl);
        m_Trail = m_Comet->GetComponent<TrailRenderer>();
        ASSERT_NE(m_Trail, nullptr);
    }
    void Fly(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Moves before the step, so the nth recorded point lies at x = 0.1 * n.
            m_Comet->GetTransform()->Translate({0.1f, 0.f, 0.f});
            Step(0.1f);
        }
    }
    GameObject* m_Comet = nullptr;
    TrailRenderer* m_Trail = nullptr;
};

TEST_F(TrailRendererTest, TheTrailKeepsTheWayOfItsLastSeconds) {
    EXPECT_FLOAT_EQ(m_Trail->GetTime(), 0.45f);
    Fly(3);
    EXPECT_EQ(m_Trail->GetPositionCount(), 3);
    EXPECT_NEAR(m_Trail->GetPoints().back().position.x, 0.3f, 1e-5f);
    Fly(10);
    EXPECT_EQ(m_Trail->GetPositionCount(), 5);  // under 0.45 s old, at 0.1 s a frame
    // After 13 frames x is 1.3; points aged 0 to 0.4 s remain, so the oldest lies at 1.3 - 0.4 =
    // 0.9.
    EXPECT_NEAR(m_Trail->GetPoints().front().position.x, 0.9f, 1e-5f);

    m_Trail->SetEmitting(false);
    // Ten frames make 1 s, longer than the trail's 0.45 s, so the old points expire with no new
    // ones behind them.
    Fly(10);
    EXPECT_EQ(m_Trail->GetPositionCount(), 0);
}

TEST_F(TrailRendererTest, ClearingOrDeactivatingLeavesNoStreak) {
    Fly(3);
    m_Trail->Clear();
    EXPECT_EQ(m_Trail->GetPositionCount(), 0);
    Fly(2);
    // No Step follows: the points must be gone when SetActive returns.
    m_Comet->SetActive(false);
    EXPECT_EQ(m_Trail->GetPositionCount(), 0);
    m_Trail->SetTime(-1.f);
    EXPECT_EQ(m_Trail->GetTime(), 0.f);
}

}  // namespace
}  // namespace Engine::Testing
