#include "engine/render/SkeletonAnimation.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

class SkeletonAnimationTest : public RenderFixture {
protected:
    static SkeletonDescriptor Hero() {
        SkeletonDescriptor d;
        d.name = "hero";
        d.animations = {{"idle", 1.f}, {"attack", 0.5f}};
        d.bones = {{"root", "", {0.f, 0.f, 0.f}}, {"hit", "root", {0.f, 1.f, 0.f}}};
        d.bounds = Bounds{{0.f, 1.f, 0.f}, {2.f, 2.f, 0.f}};
        return d;
    }
    SkeletonAnimation* NewModel(const SkeletonDescriptor& d = Hero()) {
        GameObject* go = GameObject::Create("Model");
        SkeletonAnimation* anim = go->AddComponent<SkeletonAnimation>();
        anim->SetSkeleton(d);
        anim->OnComplete.Add([this](SkeletonAnimation::Entry e) { m_Completed.push_back(e->GetAnimationName()); });
        anim->OnStart.Add([this](SkeletonAnimation::Entry e) { m_Started.push_back(e->GetAnimationName()); });
        return anim;
    }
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
    const Case cases[] = {
        {"idle looping", "idle", true, 1.f, 2},
        {"attack once", "attack", false, 1.f, 1},
        {"idle at double speed", "idle", true, 2.f, 5},
        {"attack looping at half speed", "attack", true, 0.5f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Get().Reset();
        m_Completed.clear();
        SkeletonAnimation* anim = NewModel();
        anim->SetTimeScale(c.timeScale);
        SkeletonAnimation::Entry entry = anim->SetAnimation(0, c.animation, c.loop);
        ASSERT_NE(entry, nullptr);
        Quarters(10);
        EXPECT_EQ(static_cast<int>(m_Completed.size()), c.expectedCompletions);
        EXPECT_EQ(anim->GetCurrent(0), entry);
    }
}

TEST_F(SkeletonAnimationTest, AQueuedAnimationFollowsItsDelayAfterTheCompletion) {
    SkeletonAnimation* anim = NewModel();
    anim->SetAnimation(0, "attack", false);
    SkeletonAnimation::Entry idle = anim->AddAnimation(0, "idle", true, 0.25f);
    Quarters(2);  // attack completes at 0.5 s
    EXPECT_EQ(m_Completed, std::vector<std::string>{"attack"});
    EXPECT_EQ(anim->GetCurrent(0)->GetAnimationName(), "attack");
    Quarters(1);  // 0.75 s: idle begins
    EXPECT_EQ(anim->GetCurrent(0), idle);
    EXPECT_EQ(m_Started, (std::vector<std::string>{"attack", "idle"}));
    Quarters(4);
    EXPECT_EQ(m_Completed, (std::vector<std::string>{"attack", "idle"}));
}

TEST_F(SkeletonAnimationTest, AListenerMayStartTheNextAnimationFromACompletion) {
    SkeletonAnimation* anim = NewModel();
    anim->OnComplete.Add([anim](SkeletonAnimation::Entry e) {
        if (e->GetAnimationName() == "attack") anim->SetAnimation(0, "idle", true);
    });
    SkeletonAnimation::Entry attack = anim->SetAnimation(0, "attack", false);
    Quarters(2);
    EXPECT_FALSE(attack->IsCurrent());
    EXPECT_EQ(anim->GetCurrent(0)->GetAnimationName(), "idle");
    EXPECT_EQ(attack->GetCompletedCount(), 1);
}

TEST_F(SkeletonAnimationTest, AnUnknownAnimationLeavesTheTrackAsItWas) {
    SkeletonAnimation* anim = NewModel();
    SkeletonAnimation::Entry idle = anim->SetAnimation(0, "idle", true);
    EXPECT_EQ(anim->SetAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(anim->GetCurrent(0), idle);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "no animation 'dance'"));
    EXPECT_EQ(anim->FindAnimation("attack")->duration, 0.5f);
    EXPECT_EQ(anim->FindAnimation("dance"), nullptr);
    Time::SetTimeScale(0.f);
    Quarters(8);
    EXPECT_TRUE(m_Completed.empty()) << "the game clock stands still";
    Time::SetTimeScale(1.f);
}

TEST_F(SkeletonAnimationTest, BonesAreChildTransformsAndTheBoundsFollowTheModel) {
    SkeletonDescriptor d = Hero();
    d.bones.push_back({"lost", "missing", {1.f, 0.f, 0.f}});
    SkeletonAnimation* anim = NewModel(d);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "unknown parent 'missing'"));
    Transform* model = anim->GetTransform();
    model->SetPosition({3.f, 0.f, 0.f});
    model->SetLocalScale({2.f, 2.f, 1.f});
    ASSERT_NE(anim->FindBone("hit"), nullptr);
    EXPECT_EQ(anim->FindBone("hit")->GetPosition(), Vector3(3.f, 2.f, 0.f));
    EXPECT_EQ(anim->FindBone("lost")->GetParent(), model);
    EXPECT_EQ(anim->FindBone("nope"), nullptr);
    Bounds b = anim->GetBounds();
    EXPECT_EQ(b.center, Vector3(3.f, 2.f, 0.f));
    EXPECT_EQ(b.size, Vector3(4.f, 4.f, 0.f));
    EXPECT_NE(anim->GetMeshRenderer(), nullptr);

    // A new model replaces the old bones.
    SkeletonDescriptor other = Hero();
    other.bones = {{"head", "", {0.f, 2.f, 0.f}}};
    anim->SetSkeleton(other);
    EXPECT_EQ(anim->FindBone("hit"), nullptr);
    EXPECT_NE(anim->FindBone("head"), nullptr);
}

}  // namespace
}  // namespace Engine::Testing
