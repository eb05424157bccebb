/*
 * Drives the Animation component through whole frames and checks its clock, its end and loop
 * handling and the events it fires. The fixture builds the component from a JSON template, as a
 * loaded asset would be, and collects event names in m_Calls; the tests advance time with Step and
 * compare clip times and that list.
 */
#include "engine/render/Animation.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/render/RenderComponents.h"
#include "tests/engine/assets/AssetsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

// A chest with an "open" clip of 1 s and a looping "shine" clip of 0.5 s, and a
// receiver that notes every event's function name with the clip time it came at.
class AnimationTest : public AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        // The template names its component by the text "Animation", so the type has to be
        // registered before the template is instantiated.
        RegisterRenderComponents(ComponentRegistry::Get());
        Write("Items/Chest.json", R"({ "name": "Chest", "components": [ { "type": "Animation",
          "clips": [ { "name": "open", "length": 1 }, { "name": "shine", "length": 0.5, "isLooping": true } ] } ] })");
        auto tmpl = Resources::Load<Template>("Items/Chest");
        ASSERT_TRUE(tmpl);
        m_Anim = Instantiator::Instantiate(*tmpl)->GetComponent<Animation>();
        ASSERT_NE(m_Anim, nullptr);
        m_Anim->OnAnimationEvent.Add([this](const AnimationEvent& e) { m_Calls.push_back(e.functionName); });
    }
    Animation* m_Anim = nullptr;
    std::vector<std::string> m_Calls;
};

TEST_F(AnimationTest, TheLongestClipSaysHowLongTheAnimationCanRun) {
    EXPECT_FLOAT_EQ(m_Anim->GetLongestClipLength(), 1.f);
    m_Anim->AddClip(std::make_shared<AnimationClip>("slam", 2.5f), "slam");
    EXPECT_FLOAT_EQ(m_Anim->GetLongestClipLength(), 2.5f);
    // Without clips the length is 0.
    EXPECT_FLOAT_EQ(GameObject::Create("Bare")->AddComponent<Animation>()->GetLongestClipLength(), 0.f);
}

TEST_F(AnimationTest, AClipPlaysAtItsSpeedAndStopsAtItsEnd) {
    EXPECT_EQ(m_Anim->GetClipCount(), 2);
    EXPECT_EQ(m_Anim->GetDefaultClip(), "open");
    EXPECT_FALSE(m_Anim->IsPlaying()) << "nothing plays unless asked";
    ASSERT_TRUE(m_Anim->Play("open"));
    AnimationState* open = m_Anim->GetState("open");
    ASSERT_NE(open, nullptr);
    open->SetSpeed(0.5f);
    Step(1.f);
    EXPECT_FLOAT_EQ(open->GetNormalizedTime(), 0.5f);
    // At half speed 1.5 s adds 0.75 to the 0.5 already played; the sum of 1.25 is held at the end,
    // 1, and the clip stops.
    Step(1.5f);
    EXPECT_FLOAT_EQ(open->GetNormalizedTime(), 1.f);
    EXPECT_FALSE(m_Anim->IsPlaying("open"));

    ASSERT_TRUE(m_Anim->Play("shine"));
    Step(0.6f);
    EXPECT_TRUE(m_Anim->IsPlaying("shine")) << "a looping clip starts again";
    // 0.6 s into a clip of 0.5 s wraps round to 0.1 s.
    EXPECT_NEAR(m_Anim->GetState("shine")->GetTime(), 0.1f, 1e-5f);
    EXPECT_FALSE(m_Anim->Play("close"));
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "no clip \"close\""));
    EXPECT_TRUE(m_Anim->IsPlaying("shine")) << "an unknown clip stops nothing";
}

TEST_F(AnimationTest, EventsFireWhenPlaybackPassesTheirTime) {
    AnimationClip* open = m_Anim->GetClip("open");
    ASSERT_NE(open, nullptr);
    // Added out of time order on purpose of the check below: they must fire by their time, not in
    // the order they were added.
    open->AddEvent({1.f, "OnOpened"});
    open->AddEvent({0.f, "OnLidMoves"});
    open->AddEvent({0.5f, "OnHalfWay"});
    ASSERT_TRUE(m_Anim->Play("open"));
    Step(0.25f);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"OnLidMoves"})) << "an event at 0 fires when the clip starts";
    Step(0.25f);
    EXPECT_EQ(m_Calls.back(), "OnHalfWay");
    // Far past the end: the event at 1 s must still fire, and just once.
    Step(5.f);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"OnLidMoves", "OnHalfWay", "OnOpened"}))
        << "an event at the clip's length fires as it ends, once";
    Step(1.f);
    EXPECT_EQ(m_Calls.size(), 3u);

    m_Calls.clear();
    m_Anim->GetClip("shine")->AddEvent({0.5f, "OnSparkle"});
    ASSERT_TRUE(m_Anim->Play("shine"));
    // 6 steps of 0.25 s make 1.5 s, three passes of the 0.5 s clip. Its event sits exactly at the
    // clip's length, where one pass ends and the next begins, so it could easily be missed or
    // fired twice.
    for (int i = 0; i < 6; ++i) Step(0.25f);
    EXPECT_EQ(m_Calls, (std::vector<std::string>(3, "OnSparkle"))) << "a looping clip fires on every pass";
}

TEST_F(AnimationTest, ASampledClipHoldsItsTimeAndFiresNothing) {
    m_Anim->GetClip("open")->AddEvent({0.8f, "OnOpened"});
    ASSERT_TRUE(m_Anim->Play("open"));
    AnimationState* open = m_Anim->GetState("open");
    open->SetSpeed(1.f);
    open->SetNormalizedTime(0.6f);
    // With speed 0 the clip still counts as playing but its time stands still, so 20 frames leave
    // it at 0.6, short of the event at 0.8.
    open->SetSpeed(0.f);
    StepFrames(20);
    EXPECT_FLOAT_EQ(open->GetNormalizedTime(), 0.6f);
    EXPECT_TRUE(m_Calls.empty());
    ASSERT_TRUE(m_Anim->Play("open")) << "playing a clip that plays goes on from where it is";
    open->SetSpeed(1.f);
    // Moves from 0.6 to 0.9 and so past 0.8. Had Play started the clip again from 0, the time
    // would only reach 0.3 and nothing would fire.
    Step(0.3f);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"OnOpened"}));
}

}  // namespace
}  // namespace Engine::Testing
