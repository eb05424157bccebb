/*
 * Plays a page flip frame by frame and compares the horizontal scale of both pages with the
 * expected curve. FlipPage folds the current front page to 0, then unfolds the other and makes it
 * the front, so a second call turns back. The second test destroys a page halfway.
 */
#include "framework/ui/FlipAnim.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

class FlipAnimTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Flip = Engine::GameObject::Create("Card")->AddComponent<Halvern::FlipAnim>();
        m_Front = Engine::GameObject::Create("Front")->GetTransform();
        m_Back = Engine::GameObject::Create("Back")->GetTransform();
        m_Flip->SetPages(m_Front, m_Back);
    }
    Halvern::FlipAnim* m_Flip = nullptr;
    Engine::Transform* m_Front = nullptr;
    Engine::Transform* m_Back = nullptr;
};

TEST_F(FlipAnimTest, FrontFoldsThenBackUnfoldsAndTheNextCallTurnsBack) {
    // Half a flip is 6 frames of 0.05 s. At frame 9, 0.45 s have passed: the front is folded and
    // the back is 0.15 / 0.3 = 0.5 open.
    m_Flip->FlipPage();
    // Linear, 0.3 s each, the back waiting for the front.
    const struct {
        int frames;  // of 0.05 s, from the call
        float front;
        float back;
    } table[] = {{3, 0.5f, 0.f}, {6, 0.f, 0.f}, {9, 0.f, 0.5f}, {12, 0.f, 1.f}};
    int done = 0;
    for (const auto& row : table) {
        SCOPED_TRACE(row.frames);
        // The table counts frames from the call, so only the difference to the previous row is
        // stepped.
        StepFrames(row.frames - done, 0.05f);
        done = row.frames;
        EXPECT_NEAR(m_Front->GetLocalScale().x, row.front, 0.02f);
        EXPECT_NEAR(m_Back->GetLocalScale().x, row.back, 0.02f);
        EXPECT_FLOAT_EQ(m_Front->GetLocalScale().y, 1.f);
    }
    EXPECT_EQ(m_Flip->GetFrontPage(), m_Back);
    m_Flip->FlipPage(Engine::Ease::kInSine, 0.1f);
    // Five frames make 0.25 s, enough for two halves of 0.1 s.
    StepFrames(5, 0.05f);
    EXPECT_NEAR(m_Back->GetLocalScale().x, 0.f, 0.001f);
    EXPECT_NEAR(m_Front->GetLocalScale().x, 1.f, 0.001f);
}

TEST_F(FlipAnimTest, DestroyingAPageMidFlipIsSafe) {
    m_Flip->FlipPage();
    StepFrames(2, 0.05f);
    Engine::Object::Destroy(m_Back->GetGameObject());
    StepFrames(20, 0.05f);
    // The tween of the destroyed page must end as well, not stay active without a target.
    EXPECT_EQ(Engine::TweenManager::Get().GetActiveCount(), 0);
    EXPECT_NEAR(m_Front->GetLocalScale().x, 0.f, 0.001f);
    m_Flip->FlipPage();  // the lost page is skipped
    StepFrames(20, 0.05f);
    EXPECT_NEAR(m_Front->GetLocalScale().x, 1.f, 0.001f);
}

}  // namespace
