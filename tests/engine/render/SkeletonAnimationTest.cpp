/*
 * Plays skeleton animations on a stepped clock and checks completions, queueing, bones, bounds and
 * what is handed over for drawing. SkeletonAnimationTest builds its skeleton in code and looks at
 * tracks, events and bone transforms; SkeletonModelTest loads a model file and adds motions, pose
 * pictures and material effects. In both, a helper creates the model and attaches a listener that
 * appends animation names to a list in the fixture. Tests set an animation, advance time with Step
 * and then compare the list, the pose or the draw item. Loops over cases reset the world first.
 */
#include "engine/render/SkeletonAnimation.h"

#include "engine/assets/ModelDescriptor.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "tests/engine/assets/AssetsFixture.h"
#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

// Uses a skeleton without motions or pictures, so that timing and bone placement can be checked on
// their own.
class SkeletonAnimationTest : public RenderFixture {
protected:
    // "idle" lasts 1 s and "attack" 0.5 s. "hit" sits one unit above "root", and the bounds run
    // from (-1, 0) to (1, 2), so the model stands on its origin.
    static SkeletonDescriptor Hero() {
        SkeletonDescriptor d;
        d.name = "hero";
        d.animations = {{"idle", 1.f}, {"attack", 0.5f}};
        d.bones = {{"root", "", {0.f, 0.f, 0.f}}, {"hit", "root", {0.f, 1.f, 0.f}}};
        d.bounds = Bounds{{0.f, 1.f, 0.f}, {2.f, 2.f, 0.f}};
        return d;
    }
    // The listeners write to the fixture's lists in the order of events, which lets tests compare
    // whole sequences. They are added before a test can add its own to the same model.
    SkeletonAnimation* NewModel(const SkeletonDescriptor& d = Hero()) {
        GameObject* go = GameObject::Create("Model");
        SkeletonAnimation* anim = go->AddComponent<SkeletonAnimation>();
        anim->SetSkeleton(d);
        anim->OnComplete.Add([this](SkeletonAnimation::Entry e) { m_Completed.push_back(e->GetAnimationName()); });
        anim->OnStart.Add([this](SkeletonAnimation::Entry e) { m_Started.push_back(e->GetAnimationName()); });
        return anim;
    }
    // A quarter second is exact in binary, so sums such as 0.5 and 1 meet the animation lengths
    // without rounding error.
    static void Quarters(int n) {
        for (int i = 0; i < n; ++i) Step(0.25f);
    }
    std::vector<std::string> m_Completed;
    std::vector<std::string> m_Started;
};

TEST_F(SkeletonAnimationTest, LoopingAndSingleAnimationsReportEachCompletion) {
    struct Case {
        const char* name;
        const char* animation;
        bool loop;
        float timeScale;
        int expectedCompletions;  // after 2.5 s
    };
    // Completions are the scaled time divided by the length, rounded down. At double speed 2.5 s
    // count as 5 s, giving 5 loops of "idle"; at half speed they count as 1.25 s, giving 2 loops
    // of the 0.5 s "attack". An animation that does not loop stops at 1.
    const Case cases[] = {
        {"idle looping", "idle", true, 1.f, 2},
        {"attack once", "attack", false, 1.f, 1},
        {"idle at double speed", "idle", true, 2.f, 5},
        {"attack looping at half speed", "attack", true, 0.5f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The models share one list of completions, so the world is reset before the list is
        // cleared; a model left from the case before would go on adding to it.
        World::Get().Reset();
        m_Completed.clear();
        SkeletonAnimation* anim = NewModel();
        anim->SetTimeScale(c.timeScale);
        SkeletonAnimation::Entry entry = anim->SetAnimation(0, c.animation, c.loop);
        ASSERT_NE(entry, nullptr);
        Quarters(10);
        EXPECT_EQ(static_cast<int>(m_Completed.size()), c.expectedCompletions);
        // Looping keeps the same entry instead of making a new one, and a finished single
        // animation stays current while nothing follows it.
        EXPECT_EQ(anim->GetCurrent(0), entry);
    }
}

TEST_F(SkeletonAnimationTest, AQueuedAnimationFollowsItsDelayAfterTheCompletion) {
    SkeletonAnimation* anim = NewModel();
    anim->SetAnimation(0, "attack", false);
    // The delay counts from the end of the entry in front: 0.5 s of "attack" plus 0.25 s gives a
    // start at 0.75 s. Until then the finished "attack" remains the current entry.
    SkeletonAnimation::Entry idle = anim->AddAnimation(0, "idle", true, 0.25f);
    Quarters(2);  // attack completes at 0.5 s
    EXPECT_EQ(m_Completed, std::vector<std::string>{"attack"});
    EXPECT_EQ(anim->GetCurrent(0)->GetAnimationName(), "attack");
    Quarters(1);  // 0.75 s: idle begins
    EXPECT_EQ(anim->GetCurrent(0), idle);
    EXPECT_EQ(m_Started, (std::vector<std::string>{"attack", "idle"}));
    // "idle" began at 0.75 s and lasts 1 s, so its first loop ends with the last of these steps,
    // at 1.75 s.
    Quarters(4);
    EXPECT_EQ(m_Completed, (std::vector<std::string>{"attack", "idle"}));
}

TEST_F(SkeletonAnimationTest, AListenerMayStartTheNextAnimationFromACompletion) {
    SkeletonAnimation* anim = NewModel();
    // The listener replaces the track's entry while the completion of the old one is still being
    // reported. The update must cope with the current entry changing under it.
    anim->OnComplete.Add([anim](SkeletonAnimation::Entry e) {
        if (e->GetAnimationName() == "attack") anim->SetAnimation(0, "idle", true);
    });
    SkeletonAnimation::Entry attack = anim->SetAnimation(0, "attack", false);
    Quarters(2);
    // The replaced entry can still be read through the handle the test kept: it is no longer
    // current but remembers its one completion.
    EXPECT_FALSE(attack->IsCurrent());
    EXPECT_EQ(anim->GetCurrent(0)->GetAnimationName(), "idle");
    EXPECT_EQ(attack->GetCompletedCount(), 1);
}

TEST_F(SkeletonAnimationTest, AnUnknownAnimationLeavesTheTrackAsItWas) {
    SkeletonAnimation* anim = NewModel();
    SkeletonAnimation::Entry idle = anim->SetAnimation(0, "idle", true);
    // An unknown name gives a null entry, so callers must check the result before using it. The
    // running "idle" is not stopped.
    EXPECT_EQ(anim->SetAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(anim->GetCurrent(0), idle);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "no animation 'dance'"));
    EXPECT_EQ(anim->FindAnimation("attack")->duration, 0.5f);
    EXPECT_EQ(anim->FindAnimation("dance"), nullptr);
    // This scale is static state and applies beyond this model, so it is put back to 1 at the end
    // of the test.
    Time::SetTimeScale(0.f);
    // These 2 s would complete "idle" twice if the clock were running.
    Quarters(8);
    EXPECT_TRUE(m_Completed.empty()) << "the game clock stands still";
    Time::SetTimeScale(1.f);
}

TEST_F(SkeletonAnimationTest, BonesAreChildTransformsAndTheBoundsFollowTheModel) {
    SkeletonDescriptor d = Hero();
    // A bone whose parent is not in the skeleton is kept: it hangs directly under the model's own
    // transform, and a warning names the missing parent.
    d.bones.push_back({"lost", "missing", {1.f, 0.f, 0.f}});
    SkeletonAnimation* anim = NewModel(d);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "unknown parent 'missing'"));
    Transform* model = anim->GetTransform();
    model->SetPosition({3.f, 0.f, 0.f});
    model->SetLocalScale({2.f, 2.f, 1.f});
    ASSERT_NE(anim->FindBone("hit"), nullptr);
    // The local (0, 1) doubled by the scale is (0, 2), and the model's position moves it to (3,
    // 2). The bounds below follow the same sum: centre (0, 1) becomes (3, 2) and size 2 becomes 4.
    EXPECT_EQ(anim->FindBone("hit")->GetPosition(), Vector3(3.f, 2.f, 0.f));
    EXPECT_EQ(anim->FindBone("lost")->GetParent(), model);
    EXPECT_EQ(anim->FindBone("nope"), nullptr);
    Bounds b = anim->GetBounds();
    EXPECT_EQ(b.center, Vector3(3.f, 2.f, 0.f));
    EXPECT_EQ(b.size, Vector3(4.f, 4.f, 0.f));
    // NewModel adds no MeshRenderer itself, so the one found here came with the SkeletonAnimation.
    EXPECT_NE(anim->GetMeshRenderer(), nullptr);

    // A new model replaces the old bones.
    SkeletonDescriptor other = Hero();
    other.bones = {{"head", "", {0.f, 2.f, 0.f}}};
    anim->SetSkeleton(other);
    EXPECT_EQ(anim->FindBone("hit"), nullptr);
    EXPECT_NE(anim->FindBone("head"), nullptr);
}

// A hero from its model file: placed bones, pose pictures in "figures" (none for
// death) and a motion per animation. Its body is 1 x 2 units; its pictures 2 x 2
// with the feet 0.1 above their bottom edge.
class SkeletonModelTest : public AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        // The setup positions are relative to the parent, so "head" stands at 1 + 0.8 = 1.8.
        // "attack_point" has a negative x because the model faces left when not mirrored. "loose"
        // is listed as a bone but has no setup, and "freezed" has no motion.
        Write("Models/hero.model.json", R"({ "size": [1, 2], "pivot": [0.5, 0], "color": "#3C9BF0", "label": "Marlo",
          "bones": ["root", "body", "head", "attack_point", "loose"], "skins": ["hero_t"], "defaultAnimation": "idle",
          "boneSetup": [ { "name": "body", "position": [0, 1] },
                         { "name": "head", "parent": "body", "position": [0, 0.8] },
                         { "name": "attack_point", "position": [-0.5, 1] } ],
          "poseAtlas": "figures", "posePivot": [0.5, 0.05],
          "animations": [ { "name": "idle", "duration": 1, "loop": true, "motion": "Breathe" },
                          { "name": "attack", "duration": 0.4, "motion": "Lunge" },
                          { "name": "hurt", "duration": 0.4, "motion": "Flash" },
                          { "name": "death", "duration": 0.8, "motion": "Fade" },
                          { "name": "freezed", "duration": 1, "loop": true } ] })");
        // A picture is found by skin and animation, as in "hero_t" and "idle" giving
        // "hero_t_idle". The 200 x 200 pixels are drawn as 2 x 2 units, and the pose pivot of 0.05
        // times that height gives the 0.1 under the feet.
        Write("Sprites/figures.sprites.json", R"({ "atlas": "figures", "sprites": [
          { "name": "hero_t_idle", "size": [200, 200] }, { "name": "hero_t_attack", "size": [200, 200] },
          { "name": "hero_t_hurt", "size": [200, 200] }, { "name": "hero_t_freezed", "size": [200, 200] } ] })");
    }
    // The listener is added after SetModel, once the model's animations are in place.
    SkeletonAnimation* NewHero(Vector3 position = Vector3::Zero()) {
        GameObject* go = GameObject::Create("Hero");
        go->GetTransform()->SetPosition(position);
        // Added by hand before the SkeletonAnimation, so the test holds the renderer whose
        // material the model draws with.
        m_Renderer = go->AddComponent<MeshRenderer>();
        auto* anim = go->AddComponent<SkeletonAnimation>();
        anim->SetModel(Resources::Load<ModelDescriptor>("Models/hero"));
        anim->OnComplete.Add([this](SkeletonAnimation::Entry e) { m_Completed.push_back(e->GetAnimationName()); });
        return anim;
    }
    // A missing bone gives a position far from any expected one, so the comparison fails with its
    // message instead of the test crashing on a null pointer.
    static Vector3 BoneAt(const SkeletonAnimation& anim, const char* bone) {
        const Transform* t = anim.FindBone(bone);
        return t ? t->GetPosition() : Vector3{-999.f, -999.f, -999.f};
    }
    // Compares x and y only; z is not checked. The tolerance absorbs the rounding of summed time
    // steps.
    static void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    }
    // Belongs to the hero made last. A world reset leaves it stale until NewHero sets it again.
    MeshRenderer* m_Renderer = nullptr;
    std::vector<std::string> m_Completed;
};

TEST_F(SkeletonModelTest, EachAnimationMovesTheBodyByItsMotionAndShowsItsPicture) {
    struct Case {
        const char* animation;
        float seconds;         // played before the look is taken
        float offsetX;         // of the body, unmirrored
        float stretchY;
        float flash;
        float alpha;
        const char* sprite;    // the picture drawn; empty: the card
    };
    // Times are best read as a share of the length. "attack" at 0.2 of 0.4 s is halfway, at its
    // full reach of 0.5 to the left. "hurt" at 0.1 of 0.4 s has a quarter behind it and its flash
    // is down to 0.75; at 0.6 s it is over and has no effect left. "death" starts to fade at a
    // fifth of 0.8 s, which is 0.16 s, so at 0.15 s it is still opaque.
    const Case cases[] = {
        {"idle", 0.25f, 0.f, 1.025f, 0.f, 1.f, "figures/hero_t_idle"},
        // The lunge reaches half a body width forward at the middle, where the hit lands.
        {"attack", 0.2f, -0.5f, 1.f, 0.f, 1.f, "figures/hero_t_attack"},
        {"attack", 0.4f, 0.12f, 1.f, 0.f, 1.f, "figures/hero_t_attack"},
        {"hurt", 0.1f, 0.0707f, 1.f, 0.75f, 1.f, "figures/hero_t_hurt"},
        {"hurt", 0.6f, 0.f, 1.f, 0.f, 1.f, "figures/hero_t_hurt"},
        {"death", 0.15f, 0.f, 1.f, 0.f, 1.f, ""},  // the fade starts a fifth of the way in
        {"death", 0.8f, 0.f, 1.f, 0.f, 0.f, ""},
        {"freezed", 0.5f, 0.f, 1.f, 0.f, 1.f, "figures/hero_t_freezed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " after " + std::to_string(c.seconds) + " s");
        World::Get().Reset();
        SkeletonAnimation* anim = NewHero();
        // Loops "idle" and "freezed" and plays the other three once, so that they can be looked at
        // on or after their last moment.
        const bool isLooping = anim->FindAnimation(c.animation) && std::string(c.animation) != "attack" &&
                               std::string(c.animation) != "hurt" && std::string(c.animation) != "death";
        ASSERT_NE(anim->SetAnimation(0, c.animation, isLooping), nullptr);
        // The small slack keeps rounding in t from adding a step: 0.2 s must be four steps of
        // 0.05, not five.
        for (float t = 0.f; t < c.seconds - 1e-4f; t += 0.05f) Step(0.05f);
        const SkeletonPose& pose = anim->GetPose();
        EXPECT_EQ(pose.animation, c.animation);
        EXPECT_NEAR(pose.offset.x, c.offsetX, 1e-3f);
        EXPECT_NEAR(pose.stretchY, c.stretchY, 1e-3f);
        const SkeletonDrawItem item = anim->GetDrawItem();
        EXPECT_NEAR(item.flash.a, c.flash, 1e-3f);
        EXPECT_NEAR(item.color.a, c.alpha, 1e-3f);
        EXPECT_EQ(item.sprite.GetFullName(), c.sprite);
        EXPECT_EQ(item.animation, c.animation);
    }
    // The missing picture does not stop the drawing: the item has an empty sprite name, as the two
    // "death" rows expect.
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "no pose picture 'figures/hero_t_death'; it is drawn as a card"));
}

TEST_F(SkeletonModelTest, ThePictureStandsOnTheFeetAndTurnsRoundWhenMirrored) {
    SkeletonAnimation* anim = NewHero({3.f, 0.f, 0.f});
    anim->SetAnimation(0, "attack", false);
    StepFrames(1);
    // Together with the single frame of 1/60 s before it, this makes 0.2 s, half of the 0.4 s
    // attack.
    Step(0.2f - 1.f / 60.f);  // the middle of the lunge: half a unit forward (to the left)
    SkeletonDrawItem item = anim->GetDrawItem();
    // A 2 x 2 picture with the feet 0.1 above its bottom, moved 0.5 to the left.
    ExpectNear(item.corners[0], {1.5f, -0.1f, 0.f}, "bottom-left");
    // The lunge moves the hero's x from 3 to 2.5, and the picture reaches one unit to either side:
    // 1.5 to 3.5. Its height of 2 starts 0.1 below the feet and so ends at 1.9.
    ExpectNear(item.corners[2], {3.5f, 1.9f, 0.f}, "top-right");

    anim->SetScaleX(-1.f);
    EXPECT_TRUE(anim->IsMirrored());
    // Read again without a step between: the mirror shows at once. The lunge now leads to 3.5, so
    // the left edge is drawn at 4.5 and the right edge at 2.5.
    item = anim->GetDrawItem();
    // Facing right: the lunge goes right and the picture's left edge is on the right.
    ExpectNear(item.corners[0], {4.5f, -0.1f, 0.f}, "mirrored bottom-left");
    ExpectNear(item.corners[2], {2.5f, 1.9f, 0.f}, "mirrored top-right");
    // The bounds leave out the lunge: the centre stays at x = 3, although the picture is centred
    // on 3.5.
    const Bounds bounds = anim->GetBounds();
    ExpectNear(bounds.center, {3.f, 1.f, 0.f}, "the box stays on the feet");
    ExpectNear(bounds.size, {1.f, 2.f, 0.f}, "the box keeps its size");
}

TEST_F(SkeletonModelTest, BonesFollowTheSetupPoseTheMirrorAndTheLunge) {
    SkeletonAnimation* anim = NewHero();
    ExpectNear(BoneAt(*anim, "body"), {0.f, 1.f, 0.f}, "body");
    ExpectNear(BoneAt(*anim, "head"), {0.f, 1.8f, 0.f}, "head, under the body");
    ExpectNear(BoneAt(*anim, "attack_point"), {-0.5f, 1.f, 0.f}, "attack point in front");
    ExpectNear(BoneAt(*anim, "loose"), {0.f, 1.f, 0.f}, "a bone the file does not place: the body's centre");

    anim->SetScaleX(-1.f);
    ExpectNear(BoneAt(*anim, "attack_point"), {0.5f, 1.f, 0.f}, "mirrored attack point");

    // The lunge carries the bones: after the update that reached the middle they are there.
    anim->SetAnimation(0, "attack", false);
    // Setting an animation does not move the bones by itself; they stay where they were until the
    // next update.
    ExpectNear(BoneAt(*anim, "attack_point"), {0.5f, 1.f, 0.f}, "not before an update");
    // Four steps make 0.2 s, the middle of the attack. Mirrored, the lunge adds 0.5 to x:
    // "attack_point" goes from 0.5 to 1 and "head" from 0 to 0.5.
    for (int i = 0; i < 4; ++i) Step(0.05f);
    ExpectNear(BoneAt(*anim, "attack_point"), {1.f, 1.f, 0.f}, "at the reach of the lunge");
    ExpectNear(BoneAt(*anim, "head"), {0.5f, 1.8f, 0.f}, "children follow");

    // This resets the bones and the picture but not the track. The attack entry keeps its time,
    // which is why UpdateWorldTransform can put the bones back at the reach of the lunge without a
    // step.
    anim->SetToSetupPose();
    ExpectNear(BoneAt(*anim, "attack_point"), {0.5f, 1.f, 0.f}, "setup pose");
    EXPECT_EQ(anim->GetDrawItem().sprite.GetFullName(), "figures/hero_t_idle") << "the setup pose shows the default";
    EXPECT_TRUE(anim->GetDrawItem().animation.empty());
    anim->UpdateWorldTransform();
    ExpectNear(BoneAt(*anim, "attack_point"), {1.f, 1.f, 0.f}, "posed again on demand");

    anim->SetSlotsToSetupPose();
    ExpectNear(BoneAt(*anim, "attack_point"), {1.f, 1.f, 0.f}, "slots leave the bones alone");
    EXPECT_TRUE(anim->GetDrawItem().animation.empty());
}

TEST_F(SkeletonModelTest, ATimeScaleOfZeroHoldsThePoseAndTheCompletion) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*freeze)(SkeletonAnimation&, bool isFrozen);
    };
    const Case cases[] = {
        {"the model's time scale", [](SkeletonAnimation& a, bool f) { a.SetTimeScale(f ? 0.f : 1.f); }},
        {"the entry's time scale", [](SkeletonAnimation& a, bool f) { a.GetCurrent(0)->SetTimeScale(f ? 0.f : 1.f); }},
        {"the game clock", [](SkeletonAnimation&, bool f) { Time::SetTimeScale(f ? 0.f : 1.f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Get().Reset();
        m_Completed.clear();
        SkeletonAnimation* anim = NewHero();
        anim->SetAnimation(0, "hurt", false);
        // Stops where the flash is 0.75, partway through its fall, so that further movement of the
        // pose would show.
        Step(0.1f);
        const float flash = anim->GetDrawItem().flash.a;
        c.freeze(*anim, true);
        // These 3 s are far longer than the 0.4 s of "hurt", so time leaking through the freeze
        // would complete it.
        for (int i = 0; i < 30; ++i) Step(0.1f);
        EXPECT_FLOAT_EQ(anim->GetDrawItem().flash.a, flash) << "a frozen pose stays as it was";
        EXPECT_TRUE(m_Completed.empty());
        // Also puts the game clock back to normal, which would otherwise stay stopped after the
        // last case.
        c.freeze(*anim, false);
        // The 0.1 s played before the freeze and these 0.3 s make exactly the 0.4 s of "hurt". The
        // frozen time must not count.
        for (int i = 0; i < 3; ++i) Step(0.1f);
        EXPECT_EQ(m_Completed, std::vector<std::string>{"hurt"});
    }
}

TEST_F(SkeletonModelTest, QueuedAnimationsPlayInTurnAndTheLastOneLoops) {
    SkeletonAnimation* anim = NewHero();
    anim->SetAnimation(0, "hurt", false);
    anim->AddAnimation(0, "attack", false);
    SkeletonAnimation::Entry last = anim->AddAnimation(0, "idle", true);
    std::vector<std::string> shown;
    // 44 steps make 2.2 s: "hurt" runs to 0.4 s, "attack" to 0.8 s, and "idle" completes its first
    // loop at 1.8 s.
    for (int i = 0; i < 44; ++i) {
        Step(0.05f);
        // A name is noted only when it differs from the one before, which turns 44 samples into
        // the order of play.
        if (shown.empty() || shown.back() != anim->GetPose().animation) shown.push_back(anim->GetPose().animation);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"hurt", "attack", "idle"}));
    EXPECT_EQ(anim->GetCurrent(0), last);
    EXPECT_EQ(m_Completed, (std::vector<std::string>{"hurt", "attack", "idle"})) << "idle looped once by 2.2 s";
}

TEST_F(SkeletonModelTest, TheMaterialTintsFadesAndLightsTheDrawing) {
    struct Case {
        const char* name;
        void (*set)(Material&);
        float alpha;
        float flash;
        Color flashColor;
    };
    // An overlay's alpha becomes the strength of the flash and its colour the flash colour, itself
    // opaque. Brightness counts by what it has above 1: 2 gives a full white flash, 1 gives none.
    const Case cases[] = {
        {"no material properties", [](Material&) {}, 1.f, 0.f, Color::White()},
        {"a half faded colour", [](Material& m) { m.SetMainColor({1.f, 1.f, 1.f, 0.5f}); }, 0.5f, 0.f, Color::White()},
        {"an overlay", [](Material& m) { m.SetVector(SkeletonAnimation::kOverlayColor, {1.f, 0.f, 0.f, 0.9f}); }, 1.f,
         0.9f, Color{1.f, 0.f, 0.f, 1.f}},
        {"double brightness", [](Material& m) { m.SetFloat(SkeletonAnimation::kBrightness, 2.f); }, 1.f, 1.f,
         Color::White()},
        {"normal brightness", [](Material& m) { m.SetFloat(SkeletonAnimation::kBrightness, 1.f); }, 1.f, 0.f,
         Color::White()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Get().Reset();
        SkeletonAnimation* anim = NewHero();
        ASSERT_NE(m_Renderer->GetSharedMaterial(), nullptr) << "a model draws with the model shader's starting values";
        EXPECT_EQ(m_Renderer->GetSharedMaterial()->GetMainColor(), Color::White()) << "fades start from white";
        // GetMaterial gives this renderer its own copy, so a case does not change the material
        // other models start from. The draw item is read without a step, so the change must show
        // at once.
        c.set(*m_Renderer->GetMaterial());
        const SkeletonDrawItem item = anim->GetDrawItem();
        EXPECT_FLOAT_EQ(item.color.a, c.alpha);
        EXPECT_FLOAT_EQ(item.flash.a, c.flash);
        EXPECT_EQ(item.flash.r, c.flashColor.r);
        // Green is what tells the red overlay from white, as both have full red.
        EXPECT_EQ(item.flash.g, c.flashColor.g);
    }
}

}  // namespace
}  // namespace Engine::Testing
