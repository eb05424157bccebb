/*
 * Plays the game's tween builders, its two tween-owning components and its image frame player
 * against stepped time, and compares the scale, position, angle, alpha or sprite they produce with
 * worked values. The builders start tweens on a transform or image and hand back a sequence, whose
 * IsActive tells a finished animation from one still running. The components are built from JSON
 * text and then driven by enabling, disabling or direct calls. A sampled value depends on the sum
 * of the steps taken before it.
 */
#include "game/ui/Anim.h"
#include "game/ui/ImageFrameAnim.h"
#include "game/ui/SeqAnim.h"
#include "game/ui/SequenceAnim.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "tests/game/ui/GameWidgetFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Engine::GameObject;
using Engine::Transform;

class AnimationsTest : public GameUITest::GameWidgetFixture {};

float ScaleX(const Transform* t) { return t->GetLocalScale().x; }
float LocalX(const Transform* t) { return t->GetLocalPosition().x; }
float LocalY(const Transform* t) { return t->GetLocalPosition().y; }
// Angles past 180 are folded to the negative side so that a swing reads symmetrically: 340 becomes
// -20, while 20 stays 20.
float AngleZ(const Transform* t) {
    const float z = t->GetLocalEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

// Each builder sampled at fixed steps of its timeline.
TEST_F(AnimationsTest, EachAnimationBuilderSamplesAsDescribed) {
    // The step is the time added since the previous sample, not a point on the timeline.
    struct Sample {
        float step;
        float expected;
    };
    struct Case {
        const char* name;
        std::function<Engine::Sequence(Transform*)> build;
        std::function<float(const Transform*)> read;
        std::vector<Sample> samples;
        bool isActiveAfter;
    };
    // Breath holds 0.95 for its 0.25 s delay, then runs legs of 0.5 s, so two loops end at 0.25 +
    // 4 x 0.5 = 2.25 s. Endless move x reads 2.5 after 1.25 s because it begins again from 0 at 1
    // s; turning back would read 7.5. Move y takes 5 as a destination, not a distance: from 1 it
    // passes 3 halfway.
    const Case cases[] = {
        {"breath: 0.95 at once, out to 1.1 and back, twice after a delay",
         [](Transform* t) { return Fenmark::Game::Anim::PlayBreathEffect(t, 0.5f, 0.25f, 2); }, ScaleX,
         {{0.0f, 0.95f}, {0.25f, 0.95f}, {0.5f, 1.1f}, {0.5f, 0.95f}, {0.5f, 1.1f}, {0.5f, 0.95f}, {0.25f, 0.95f}}, false},
        {"jelly: 0.1 s out and back whatever the duration", [](Transform* t) { return Fenmark::Game::Anim::PlayJellyEffect(t, 1.2f, 5.0f, 1); },
         ScaleX, {{0.1f, 1.2f}, {0.1f, 1.0f}}, false},
        {"shake: absolute scales", [](Transform* t) {
             // Starting at 2 tells absolute scales from relative ones: the shake must end at 1,
             // not back at 2.
             t->SetLocalScale({2, 2, 2});
             return Fenmark::Game::Anim::PlayShakeEffect(t, 0.5f);
         },
         ScaleX, {{1.0f, 1.0f}}, false},
        {"rotate swing for ever", [](Transform* t) { return Fenmark::Game::Anim::PlayRotateEffect(t, 20.0f, 0.25f, -1); }, AngleZ,
         {{0.25f, 20.0f}, {0.25f, 0.0f}, {0.25f, -20.0f}, {0.25f, 0.0f}, {0.125f, 10.0f}}, true},
        {"move x for ever from the start", [](Transform* t) { return Fenmark::Game::Anim::PlayMoveX(t, 10.0f, 1.0f); }, LocalX,
         {{0.5f, 5.0f}, {0.25f, 7.5f}, {0.5f, 2.5f}}, true},
        {"move y once", [](Transform* t) { return Fenmark::Game::Anim::PlayMoveY(t, 5.0f, 1.0f); }, LocalY,
         {{0.5f, 3.0f}, {0.5f, 5.0f}, {0.5f, 5.0f}}, false},
        {"ping-pong x", [](Transform* t) { return Fenmark::Game::Anim::PlayPingPongMoveX(t, 2.0f, 0.25f); }, LocalX,
         {{0.25f, 2.0f}, {0.25f, 0.0f}, {0.25f, -2.0f}, {0.25f, 0.0f}, {0.125f, 1.0f}}, true},
        {"up and down", [](Transform* t) { return Fenmark::Game::Anim::PlayMoveUpDown(t, 0.4f, 0.25f); }, LocalY,
         {{0.25f, 1.4f}, {0.25f, 1.0f}, {0.25f, 0.6f}, {0.25f, 1.0f}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* t = GameObject::Create("Moving")->GetTransform();
        // A start height other than 0 shows that up and down moves around where the object stands:
        // 1.4 and 0.6 are 1 plus and minus 0.4.
        t->SetLocalPosition({0, 1, 0});
        const Engine::Sequence seq = c.build(t);
        Step(0.0f);
        for (const Sample& s : c.samples) {
            // A zero step reads the value as it stands, without running another frame.
            if (s.step > 0) Step(s.step);
            EXPECT_NEAR(c.read(t), s.expected, 1e-3f);
        }
        EXPECT_EQ(seq.IsActive(), c.isActiveAfter);
        // The endless cases still have tweens on this transform, so they are killed before its
        // object is destroyed.
        Engine::Tweens::Kill(t);
        Engine::Object::Destroy(t->GetGameObject());
        Step(0.0f);
    }
}

// Both effects drive the image's alpha. Largen sets scale and alpha to 0 within the call, before
// any step; the first 0.5 s brings them to 1.3 and 0.3, and the second fades alpha back to 0 and
// ends the sequence.
TEST_F(AnimationsTest, LargenAndShineFadeTheirImage) {
    GameObject* go = Build(R"({ "name": "Glow", "layer": 5, "components": [ { "type": "Image" } ] })");
    auto* image = go->GetComponent<Engine::Image>();
    const Engine::Sequence largen = Fenmark::Game::Anim::PlayLargenEffect(go->GetTransform(), 0.5f);
    EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
    Step(0.5f);
    EXPECT_NEAR(go->GetTransform()->GetLocalScale().x, 1.3f, 1e-3f);
    EXPECT_NEAR(image->GetColor().a, 0.3f, 1e-3f);
    Step(0.5f);
    EXPECT_NEAR(image->GetColor().a, 0.0f, 1e-3f);
    EXPECT_FALSE(largen.IsActive());
    // Without an image nothing starts.
    EXPECT_FALSE(Fenmark::Game::Anim::PlayLargenEffect(GameObject::Create("Bare")->GetTransform(), 0.5f).IsActive());
    // Shine reaches full alpha after 0.5 s and its sequence goes on from there.
    const Engine::Sequence shine = Fenmark::Game::Anim::PlayShine(image, 0.5f, 0.0f, 3.0f);
    Step(0.5f);
    EXPECT_NEAR(image->GetColor().a, 1.0f, 1e-3f);
    EXPECT_TRUE(shine.IsActive());
}

TEST_F(AnimationsTest, SeqAnimRunsOneSequenceFromEnableToDisable) {
    GameObject* go = Build(R"({ "name": "Idle", "layer": 5, "components": [ { "type": "SeqAnim", "m_Type": "Scale" } ] })");
    auto* anim = go->GetComponent<Fenmark::Game::SeqAnim>();
    // The handle is kept because the component is asked for its sequence again after re-enabling;
    // this one must have ended with the disable.
    const Engine::Sequence first = anim->sequence();
    go->SetActive(false);
    EXPECT_FALSE(first.IsActive());
    go->SetActive(true);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(anim->sequence().IsActive());
    // Kill returns how many tweens it stopped on the transform. A count of 1 after three enables
    // shows that the earlier runs left nothing behind to compete for the scale.
    EXPECT_EQ(Engine::Tweens::Kill(go->GetTransform()), 1) << "exactly one scale tween runs";
}

// Unlike SeqAnim, disabling does not stop these tweens, so code that needs them ended has to call
// Kill, which ends both the bob and the swing.
TEST_F(AnimationsTest, SequenceAnimRestartsOnEnableAndKillStopsBoth) {
    GameObject* go = Build(R"({ "name": "Float", "layer": 5, "components": [ { "type": "SequenceAnim", "m_Angle": 10 } ] })");
    auto* anim = go->GetComponent<Fenmark::Game::SequenceAnim>();
    EXPECT_TRUE(anim->bob().IsActive());
    EXPECT_TRUE(anim->swing().IsActive());
    go->SetActive(false);
    EXPECT_TRUE(anim->bob().IsActive()) << "disabling leaves them running";
    go->SetActive(true);
    anim->Kill();
    EXPECT_FALSE(anim->bob().IsActive());
    EXPECT_FALSE(anim->swing().IsActive());
}

// Four frames at 30 per second on an image, each frame change reported through its sprite.
constexpr const char* kFrames = R"({ "name": "Frames", "layer": 5, "components": [
  { "type": "Image", "sprite": "common/box" },
  { "type": "ImageFrameAnim", "mSprites": ["common/box", "common/button", "common/close", "common/icon_coin"],
    "mAutoPlay": %AUTO%, "mLoop": %LOOP%, "mReverse": %REVERSE% } ] })";

std::string FramesTemplate(bool autoPlay, bool loop, bool reverse) {
    std::string text = kFrames;
    // The marker is replaced by a bare JSON true or false. It must be present in the text:
    // otherwise find returns npos and replace throws std::out_of_range.
    const auto put = [&text](const std::string& key, bool value) { text.replace(text.find(key), key.size(), value ? "true" : "false"); };
    put("%AUTO%", autoPlay);
    put("%LOOP%", loop);
    put("%REVERSE%", reverse);
    return text;
}

TEST_F(AnimationsTest, FrameAnimationsPlayForwardReverseAndLooping) {
    struct Case {
        const char* name;
        bool loop, reverse;
        int startIndex;
        // Sprite names are listed as they change, so the one already showing when play begins is
        // left out. The finished list holds the callback's reversed flag for a single play and
        // stays empty for a loop.
        std::vector<std::string> shown;
        std::vector<bool> finished;
    } cases[] = {
        {"forward once", false, false, 0, {"button", "close", "icon_coin"}, {false}},
        {"reverse looping from 0 shows the last first", true, true, 0, {"icon_coin", "close", "button", "box", "icon_coin"}, {}},
        {"reverse once from 2", false, true, 2, {"button", "box"}, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = Build(FramesTemplate(false, c.loop, false));
        auto* anim = go->GetComponent<Fenmark::Game::ImageFrameAnim>();
        auto* image = go->GetComponent<Engine::Image>();
        std::vector<bool> finished;
        anim->cbOnSinglePlayFinished = [&finished](bool reversed) { finished.push_back(reversed); };
        Step();
        // Reach the start index by playing forward, then turn round.
        while (anim->frameIndex() < c.startIndex) {
            anim->Play(false);
            Step(0.04f);
        }
        anim->Play(c.reverse);
        std::vector<std::string> shown;
        std::string last = image->GetSprite()->name;
        // The cap of 40 steps makes a stuck animation fail instead of hanging, and the count of
        // names ends the wait on a loop that would never stop.
        for (int frame = 0; frame < 40 && static_cast<int>(shown.size()) < static_cast<int>(c.shown.size()); ++frame) {
            Step(0.04f);  // above the 1/30 s interval: one frame change every second step
            if (image->GetSprite()->name != last) {
                last = image->GetSprite()->name;
                shown.push_back(last);
            }
        }
        EXPECT_EQ(shown, c.shown);
        // The last sprite appears before the play is over, so a few more steps let a single play
        // report its end.
        StepFrames(4, 0.04f);
        EXPECT_EQ(finished, c.finished);
        EXPECT_EQ(anim->isPlaying(), c.loop);
        anim->ResetAndStop();
        EXPECT_EQ(image->GetSprite()->name, "box");
        EXPECT_EQ(anim->frameIndex(), 0);
        EXPECT_FALSE(anim->isPlaying());
        Engine::Object::Destroy(go);
        Step();
    }
}

// Nothing here calls Play. Twelve steps make 0.48 s, well past the 4/30 s the frames need, and the
// finished animation rests on its last sprite instead of going back to the first.
TEST_F(AnimationsTest, AnAutoPlayingFrameAnimationStartsByItself) {
    GameObject* go = Build(FramesTemplate(true, false, false));
    auto* anim = go->GetComponent<Fenmark::Game::ImageFrameAnim>();
    StepFrames(12, 0.04f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(go->GetComponent<Engine::Image>()->GetSprite()->name, "icon_coin");
}

}  // namespace
