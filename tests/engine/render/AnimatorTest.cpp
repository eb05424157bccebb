#include "engine/render/Animator.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/render/RenderComponents.h"
#include "tests/engine/assets/AssetsFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

// A body layer (idle loops, jump plays once) and a face layer, from a template.
class AnimatorTest : public AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        RegisterRenderComponents(ComponentRegistry::Get());
        Write("Models/Hero.json", R"({ "name": "Hero", "components": [ { "type": "Animator", "speed": 1,
          "layers": [
            { "name": "Body", "defaultState": "idle",
              "states": [ { "name": "jump", "length": 0.5, "isLooping": false }, { "name": "idle", "length": 2 } ] },
            { "name": "Face", "states": [ { "name": "blink", "length": 1 }, { "name": "smile", "length": 4 } ] } ] } ] })");
        auto tmpl = Resources::Load<Template>("Models/Hero");
        ASSERT_TRUE(tmpl);
        m_Animator = Instantiator::Instantiate(*tmpl)->GetComponent<Animator>();
        ASSERT_NE(m_Animator, nullptr);
    }
    Animator* m_Animator = nullptr;
};

TEST_F(AnimatorTest, LayersStartInTheirDefaultStateAndTimeRunsOnTheGameClock) {
    ASSERT_EQ(m_Animator->GetLayerCount(), 2);
    EXPECT_EQ(m_Animator->GetCurrentStateInfo(0).name, "idle");
    EXPECT_EQ(m_Animator->GetCurrentStateInfo(1).name, "blink") << "without a default a layer starts in its first state";
    Step(0.5f);
    EXPECT_FLOAT_EQ(m_Animator->GetCurrentStateInfo(0).normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(m_Animator->GetCurrentStateInfo(1).normalizedTime, 0.5f);
    Step(2.f);
    EXPECT_FLOAT_EQ(m_Animator->GetCurrentStateInfo(0).normalizedTime, 1.25f) << "a looping state goes on past one pass";

    m_Animator->Play("jump");
    Step(1.f);
    const Animator::StateInfo jump = m_Animator->GetCurrentStateInfo(0);
    EXPECT_EQ(jump.name, "jump");
    EXPECT_FLOAT_EQ(jump.normalizedTime, 1.f) << "a state that does not loop stays at its end";
    EXPECT_EQ(m_Animator->GetCurrentStateInfo(1).name, "blink") << "another layer plays on";

    m_Animator->SetSpeed(2.f);
    m_Animator->Play("smile", 1, 0.f);
    Step(1.f);
    EXPECT_FLOAT_EQ(m_Animator->GetCurrentStateInfo(1).normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, PlaybackModeFreezesAStatePlayedFromANormalisedTime) {
    m_Animator->StopPlayback();
    m_Animator->Play("smile", 1, 0.75f);
    m_Animator->StartPlayback();
    EXPECT_TRUE(m_Animator->IsInPlaybackMode());
    StepFrames(30);
    EXPECT_EQ(m_Animator->GetCurrentStateInfo(1).name, "smile");
    EXPECT_FLOAT_EQ(m_Animator->GetCurrentStateInfo(1).normalizedTime, 0.75f);
    EXPECT_FLOAT_EQ(m_Animator->GetCurrentStateInfo(0).normalizedTime, 0.f) << "no layer moves in playback mode";
    m_Animator->StopPlayback();
    Step(1.f);
    EXPECT_FLOAT_EQ(m_Animator->GetCurrentStateInfo(1).normalizedTime, 1.f);
}

TEST_F(AnimatorTest, UnknownStatesAndLayersWarnAndChangeNothing) {
    struct Case {
        const char* state;
        int layer;
        const char* warning;
    };
    const Case cases[] = {
        {"run", -1, "no layer has the state \"run\""},
        {"smile", 0, "layer 0 has no state \"smile\""},
        {"idle", 5, "no layer has the state \"idle\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        m_Animator->Play(c.state, c.layer, 0.5f);
        EXPECT_TRUE(Log().Contains(LogKind::kWarning, c.warning));
        EXPECT_EQ(m_Animator->GetCurrentStateInfo(0).name, "idle");
        EXPECT_EQ(m_Animator->GetCurrentStateInfo(1).name, "blink");
        EXPECT_FLOAT_EQ(m_Animator->GetCurrentStateInfo(0).normalizedTime, 0.f);
    }
    EXPECT_EQ(m_Animator->GetCurrentStateInfo(7).name, "") << "a layer that does not exist reports no state";
}

}  // namespace
}  // namespace Engine::Testing
