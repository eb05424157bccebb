/*
 * Loads Animator components from JSON templates and checks how states, triggers, playback mode and
 * motions behave as time passes. Each fixture writes a template, loads it through Resources,
 * instantiates it and keeps a raw pointer to the Animator. The tests then take turns between
 * choosing a state with Play or SetTrigger and moving the clock with Step, and read the outcome
 * from GetCurrentStateInfo or the object's transform. Expected values come from the lengths and
 * strengths in the JSON and add up over the steps of a test, so changing one step shifts the
 * checks after it.
 */
#include "engine/render/Animator.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/render/RenderComponents.h"
#include "tests/engine/assets/AssetsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine::Testing {
namespace {

// A body layer (idle loops, jump plays once) and a face layer, from a template.
class AnimatorTest : public AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        // The JSON names its component by the string "Animator", so the type has to be registered
        // before the template is turned into an object.
        RegisterRenderComponents(ComponentRegistry::Get());
        // jump is listed before idle, so starting in idle can only come from defaultState. Face
        // names no default.
        Write("Models/Hero.json", R"({ "name": "Hero", "components": [ { "type": "Animator", "speed": 1,
          "layers": [
            { "name": "Body", "defaultState": "idle",
              "states": [ { "name": "jump", "length": 0.5, "isLooping": false }, { "name": "idle", "length": 2 } ] },
            { "name": "Face", "states": [ { "name": "blink", "length": 1 }, { "name": "smile", "length": 4 } ] } ] } ] })");
        auto tmpl = Resources::Load<Template>("Models/Hero");
        // A fatal failure returns from SetUp before the dereference below, and GoogleTest then
        // skips the test body, so the tests can use m_Animator without checking it.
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
    // 0.5 s of idle's 2 s is 0.25, and of blink's 1 s is 0.5. After 2 s more, idle stands at 2.5 /
    // 2 = 1.25, so the number is not wrapped at 1.
    EXPECT_FLOAT_EQ(m_Animator->GetCurrentStateInfo(0).normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(m_Animator->GetCurrentStateInfo(1).normalizedTime, 0.5f);
    Step(2.f);
    EXPECT_FLOAT_EQ(m_Animator->GetCurrentStateInfo(0).normalizedTime, 1.25f) << "a looping state goes on past one pass";

    // No layer is given, so the state is looked up by name and found in Body. The step of 1 s is
    // twice jump's length, which would read 2 if the time were not held at the end.
    m_Animator->Play("jump");
    Step(1.f);
    const Animator::StateInfo jump = m_Animator->GetCurrentStateInfo(0);
    EXPECT_EQ(jump.name, "jump");
    EXPECT_FLOAT_EQ(jump.normalizedTime, 1.f) << "a state that does not loop stays at its end";
    EXPECT_EQ(m_Animator->GetCurrentStateInfo(1).name, "blink") << "another layer plays on";

    m_Animator->SetSpeed(2.f);
    m_Animator->Play("smile", 1, 0.f);
    // At speed 2 one second of game time moves smile by 2 of its 4 seconds, which gives 0.5.
    Step(1.f);
    EXPECT_FLOAT_EQ(m_Animator->GetCurrentStateInfo(1).normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, PlaybackModeFreezesAStatePlayedFromANormalisedTime) {
    // Playback mode has not been started yet, so this also shows that stopping it early does no
    // harm to the Play that follows.
    m_Animator->StopPlayback();
    m_Animator->Play("smile", 1, 0.75f);
    m_Animator->StartPlayback();
    EXPECT_TRUE(m_Animator->IsInPlaybackMode());
    StepFrames(30);
    EXPECT_EQ(m_Animator->GetCurrentStateInfo(1).name, "smile");
    EXPECT_FLOAT_EQ(m_Animator->GetCurrentStateInfo(1).normalizedTime, 0.75f);
    EXPECT_FLOAT_EQ(m_Animator->GetCurrentStateInfo(0).normalizedTime, 0.f) << "no layer moves in playback mode";
    m_Animator->StopPlayback();
    // Goes on from 0.75, which is 3 of 4 seconds, so one second more reaches 1. The 30 frozen
    // frames are not made up for.
    Step(1.f);
    EXPECT_FLOAT_EQ(m_Animator->GetCurrentStateInfo(1).normalizedTime, 1.f);
}

TEST_F(AnimatorTest, UnknownStatesAndLayersWarnAndChangeNothing) {
    struct Case {
        const char* state;
        int layer;
        const char* warning;
    };
    // Layer -1 searches each layer. The last case uses a state that does exist, so it is the layer
    // number 5 that makes the search fail. The three warnings differ in text, so one case cannot
    // pass on the message of another.
    const Case cases[] = {
        {"run", -1, "no layer has the state \"run\""},
        {"smile", 0, "layer 0 has no state \"smile\""},
        {"idle", 5, "no layer has the state \"idle\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Starting at 0.5 makes a wrongly accepted Play visible in the time as well as in the
        // name.
        m_Animator->Play(c.state, c.layer, 0.5f);
        EXPECT_TRUE(Log().Contains(LogKind::kWarning, c.warning));
        EXPECT_EQ(m_Animator->GetCurrentStateInfo(0).name, "idle");
        EXPECT_EQ(m_Animator->GetCurrentStateInfo(1).name, "blink");
        EXPECT_FLOAT_EQ(m_Animator->GetCurrentStateInfo(0).normalizedTime, 0.f);
    }
    EXPECT_EQ(m_Animator->GetCurrentStateInfo(7).name, "") << "a layer that does not exist reports no state";
}


// A tile's animator: triggers light it up (a pulse that loops), shake it once and go back to
// idle, squash it on landing; each motion starts from the pose the tile had and gives it back.
class AnimatorTriggerTest : public AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        RegisterRenderComponents(ComponentRegistry::Get());
        Write("Tiles/Tile.json", R"({ "name": "Tile", "components": [ { "type": "Animator",
          "layers": [ { "name": "Base", "defaultState": "Idle", "states": [
            { "name": "Idle", "trigger": "Reset" },
            { "name": "Lit", "trigger": "SuggestedMatch", "length": 0.8, "motion": "Pulse", "strength": 0.2 },
            { "name": "Shake", "trigger": "NoMatches", "length": 0.3, "isLooping": false, "next": "Idle",
              "motion": "Shake", "strength": 0.5 },
            { "name": "Land", "trigger": "Falling", "length": 0.2, "isLooping": false, "next": "Gone",
              "motion": "Squash", "strength": 0.1 } ] } ] } ] })");
        auto tmpl = Resources::Load<Template>("Tiles/Tile");
        ASSERT_TRUE(tmpl);
        m_Object = Instantiator::Instantiate(*tmpl);
        // A rest scale other than 1 shows that motions multiply the pose: a pulse of strength 0.2
        // peaks at 2 * 1.2 = 2.4, where adding would give 2.2.
        m_Object->GetTransform()->SetLocalScale({2.f, 2.f, 1.f});
        m_Animator = m_Object->GetComponent<Animator>();
        ASSERT_NE(m_Animator, nullptr);
    }
    [[nodiscard]] Vector3 Scale() const { return m_Object->GetTransform()->GetLocalScale(); }
    // Folds angles above 180 into the negative range, so that 350 reads as -10 and a small turn
    // either way stays near zero.
    [[nodiscard]] float Turn() const {
        const float z = m_Object->GetTransform()->GetLocalEulerAngles().z;
        return z > 180.f ? z - 360.f : z;
    }
    GameObject* m_Object = nullptr;
    Animator* m_Animator = nullptr;
};

TEST_F(AnimatorTriggerTest, TriggersPlayTheirStatesAndMotionsGiveThePoseBack) {
    EXPECT_FALSE(m_Animator->SetTrigger("Unknown")) << "a trigger no state takes changes nothing";
    EXPECT_EQ(m_Animator->GetCurrentStateInfo(0).name, "Idle");
    // An unknown trigger is silent, while Play with an unknown state warns.
    EXPECT_EQ(Log().Count(LogKind::kWarning), 0);

    ASSERT_TRUE(m_Animator->SetTrigger("SuggestedMatch"));
    EXPECT_EQ(m_Animator->GetCurrentStateInfo(0).name, "Lit");
    Step(0.4f);  // half a pulse: the largest
    EXPECT_NEAR(Scale().x, 2.4f, 1e-4f);
    EXPECT_NEAR(Scale().y, 2.4f, 1e-4f);
    EXPECT_FLOAT_EQ(Scale().z, 1.f);
    // 1.2 s in all is one and a half passes of 0.8 s, so the pulse is at its peak again, this time
    // in the second pass.
    Step(0.8f);  // loops on
    EXPECT_EQ(m_Animator->GetCurrentStateInfo(0).name, "Lit");
    EXPECT_NEAR(Scale().x, 2.4f, 1e-3f);

    ASSERT_TRUE(m_Animator->SetTrigger("Reset"));
    // No Step lies between the trigger and this check, so the pose must come back inside
    // SetTrigger.
    EXPECT_EQ(Scale(), (Vector3{2.f, 2.f, 1.f})) << "a state without motion gives the rest pose back at once";

    ASSERT_TRUE(m_Animator->SetTrigger("NoMatches"));
    Step(0.025f);  // a twelfth of the shake: the first swing at its widest
    // Strength 0.5 times 30 degrees, times the 11/12 of the shake still to run, is 13.75. The
    // absolute value leaves the direction of the first swing open.
    EXPECT_NEAR(std::fabs(Turn()), 0.5f * 30.f * (11.f / 12.f), 0.5f) << "the shake turns the tile";
    Step(0.3f);
    EXPECT_EQ(m_Animator->GetCurrentStateInfo(0).name, "Idle") << "a shake ends in the state it names";
    EXPECT_NEAR(Turn(), 0.f, 1e-3f);

    ASSERT_TRUE(m_Animator->SetTrigger("Falling"));
    // Half of the 0.2 s squash, its strongest point: x grows to 2 * 1.1 = 2.2 while y shrinks to 2
    // * 0.9 = 1.8.
    Step(0.1f);
    EXPECT_NEAR(Scale().x, 2.2f, 1e-3f);
    EXPECT_NEAR(Scale().y, 1.8f, 1e-3f);
    Step(0.2f);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "goes on to \"Gone\"")) << "a next state the layer lacks warns";
    EXPECT_EQ(m_Animator->GetCurrentStateInfo(0).name, "Land") << "and the layer stays at the end";
}

TEST_F(AnimatorTriggerTest, DeactivatingTheObjectRestsItInItsDefaultState) {
    m_Animator->SetTrigger("SuggestedMatch");
    Step(0.4f);
    // The pulse is at its peak here, so the scale check below fails unless deactivating restores
    // the pose by itself, without a further step.
    m_Object->SetActive(false);
    EXPECT_EQ(Scale(), (Vector3{2.f, 2.f, 1.f}));
    m_Object->SetActive(true);
    EXPECT_EQ(m_Animator->GetCurrentStateInfo(0).name, "Idle");
    // Had Lit started again, 0.4 s would bring the scale back to 2.4.
    Step(0.4f);
    EXPECT_EQ(Scale(), (Vector3{2.f, 2.f, 1.f}));
}

}  // namespace
}  // namespace Engine::Testing
