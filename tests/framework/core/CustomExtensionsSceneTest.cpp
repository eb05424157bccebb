/*
 * Runs the extension and helper functions on a small tree of real scene objects. Root holds Left
 * and Right, and Right holds the inactive Off, so one call on Root shows which descendants it
 * reaches and which it skips. The tests cover bodies and colliders, animation sampling and events,
 * mesh bounds, texture read-back and walks over the tree. Functions that meet a missing clip or
 * render target are expected to log a warning, which the tests read from the fixture's log.
 */
#include "framework/core/CustomExtensions.h"
#include "framework/core/Helper.h"

#include "engine/render/Material.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Rigidbody.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Halvern::CustomExtensions;

// A ragdoll: the root and two limbs carry a body and a collider each; the left limb is
// tagged "StayKinematic"; a third limb is inactive.
class CustomExtensionsSceneTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Root = MakePart("Root", nullptr);
        m_Left = MakePart("Left", m_Root);
        m_Right = MakePart("Right", m_Root);
        m_Off = MakePart("Off", m_Right);
        m_Left->SetTag("StayKinematic");
        m_Off->SetActive(false);
    }
    static Engine::GameObject* MakePart(const std::string& name, Engine::GameObject* parent) {
        // Without a parent the object becomes a root of its own.
        Engine::GameObject* go = Engine::GameObject::Create(name, parent ? parent->GetTransform() : nullptr);
        go->AddComponent<Engine::Rigidbody>();
        go->AddComponent<Engine::BoxCollider2D>();
        return go;
    }
    // Body and IsColliderOn go through the component without a null check; MakePart has added both
    // components to the objects they are used on.
    static Engine::Rigidbody& Body(Engine::GameObject* go) { return *go->GetComponent<Engine::Rigidbody>(); }
    static bool IsColliderOn(Engine::GameObject* go) { return go->GetComponent<Engine::BoxCollider2D>()->IsEnabled(); }

    Engine::GameObject* m_Root = nullptr;
    Engine::GameObject* m_Left = nullptr;
    Engine::GameObject* m_Right = nullptr;
    Engine::GameObject* m_Off = nullptr;
};

TEST_F(CustomExtensionsSceneTest, KinematicFlagsFollowTheStateExceptWhereTheTagKeepsThem) {
    CustomExtensions::SetRigidBodiesKinematic(*m_Root, true);
    EXPECT_TRUE(Body(m_Root).IsKinematic());
    EXPECT_TRUE(Body(m_Right).IsKinematic());
    // The body was not kinematic to begin with, so the false value here means it was not touched.
    EXPECT_FALSE(Body(m_Off).IsKinematic()) << "an inactive part is left alone";
    CustomExtensions::SetRigidBodiesKinematic(*m_Root, false);
    EXPECT_FALSE(Body(m_Root).IsKinematic());
    EXPECT_FALSE(Body(m_Right).IsKinematic());
    EXPECT_TRUE(Body(m_Left).IsKinematic()) << "a \"StayKinematic\" body is always kinematic";
}

TEST_F(CustomExtensionsSceneTest, CollidersForcesAndDragsReachEveryActiveBody) {
    CustomExtensions::SetColliderEnable(*m_Root, false);
    // The tag on Left matters for the kinematic state alone; its collider is switched like the
    // others.
    EXPECT_FALSE(IsColliderOn(m_Root));
    EXPECT_FALSE(IsColliderOn(m_Left));
    EXPECT_TRUE(IsColliderOn(m_Off));
    CustomExtensions::SetColliderEnable(*m_Root, true);
    EXPECT_TRUE(IsColliderOn(m_Right)) << "disabled colliders on active objects are found again";

    CustomExtensions::AddRigidBodiesForce(*m_Root, {0.f, 3.f, 0.f}, Engine::ForceMode::kImpulse);
    // The same impulse is given twice to show that forces add up: 3 + 3 = 6 on the y axis. Drag,
    // in contrast, is simply set.
    CustomExtensions::AddRigidBodiesForce(*m_Root, {0.f, 3.f, 0.f}, Engine::ForceMode::kImpulse);
    CustomExtensions::SetRigidBodiesDrag(*m_Root, 0.4f);
    CustomExtensions::SetRigidBodiesAngularDrag(*m_Root, 0.7f);
    for (Engine::GameObject* part : {m_Root, m_Left, m_Right}) {
        SCOPED_TRACE(part->GetName());
        EXPECT_EQ(Body(part).GetAddedForce(Engine::ForceMode::kImpulse), (Engine::Vector3{0.f, 6.f, 0.f}));
        EXPECT_FLOAT_EQ(Body(part).GetDrag(), 0.4f);
        EXPECT_FLOAT_EQ(Body(part).GetAngularDrag(), 0.7f);
    }
    EXPECT_EQ(Body(m_Off).GetAddedForce(Engine::ForceMode::kImpulse), Engine::Vector3::Zero());
    // The inactive part keeps its starting values of zero force and zero drag.
    EXPECT_FLOAT_EQ(Body(m_Off).GetDrag(), 0.f);
}

TEST_F(CustomExtensionsSceneTest, SampledAnimatorStatesAndClipsHoldTheirTime) {
    auto* animator = m_Root->AddComponent<Engine::Animator>();
    animator->SetLayers({{"Base", {{"idle", 1.f, true}, {"fall", 2.f, false}}, "idle"}});
    CustomExtensions::SampleAnim(*animator, "fall", 0.4f, 0);
    // A state that went on playing would move past 0.4 during these frames, so the unchanged time
    // shows that the sample is held.
    StepFrames(10);
    EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "fall");
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.4f);

    auto* animation = m_Root->AddComponent<Engine::Animation>();
    animation->AddClip(std::make_shared<Engine::AnimationClip>("open", 1.f));
    CustomExtensions::SampleAnim(*animation, "open", 0.25f);
    StepFrames(10);
    EXPECT_FLOAT_EQ(animation->GetState("open")->GetNormalizedTime(), 0.25f);
    // A speed of zero is what holds the clip at a quarter of its length.
    EXPECT_FLOAT_EQ(animation->GetState("open")->GetSpeed(), 0.f);
    CustomExtensions::SampleAnim(*animation, "missing", 0.5f);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "no clip \"missing\""));
}

TEST_F(CustomExtensionsSceneTest, AnEventAtTheClipsEndIsAddedWithoutPlayingAndFiresWhenPlayed) {
    auto* animation = m_Root->AddComponent<Engine::Animation>();
    animation->AddClip(std::make_shared<Engine::AnimationClip>("die", 0.5f));
    std::vector<std::string> calls;
    animation->OnAnimationEvent.Add([&calls](const Engine::AnimationEvent& e) { calls.push_back(e.functionName); });

    CustomExtensions::AddAnimationEventAndPlay(*animation, "die", "OnDieEnd");
    ASSERT_EQ(animation->GetClip("die")->GetEvents().size(), 1u);
    // The event's time equals the clip's length of 0.5, so it is due when the clip ends.
    EXPECT_FLOAT_EQ(animation->GetClip("die")->GetEvents()[0].time, 0.5f);
    EXPECT_FALSE(animation->IsPlaying()) << "adding the event does not play the clip";
    // These frames would be enough to reach the event if adding it had started the clip.
    StepFrames(60);
    EXPECT_TRUE(calls.empty());

    CustomExtensions::PlayAnim(*animation, "die");
    EXPECT_FLOAT_EQ(animation->GetState("die")->GetSpeed(), 1.f);
    StepFrames(40);
    // A single entry shows that the event fires once in the run, not again after the end has been
    // reached.
    EXPECT_EQ(calls, (std::vector<std::string>{"OnDieEnd"}));
    CustomExtensions::AddAnimationEventAndPlay(*animation, "fly", "OnFlyEnd");
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "has no clip fly"));
}

TEST_F(CustomExtensionsSceneTest, MeshSizeAndCentreComeFromTheRenderersBounds) {
    EXPECT_EQ(CustomExtensions::GetMeshSize(*m_Root), Engine::Vector3::Zero()) << "no renderer, no size";
    m_Root->GetTransform()->SetPosition({10.f, 0.f, 0.f});
    // The position is moved away from the origin first, so this result cannot be mistaken for a
    // zero default.
    EXPECT_EQ(CustomExtensions::GetMeshCenter(*m_Root), (Engine::Vector3{10.f, 0.f, 0.f}))
        << "with nothing drawn the object's place is its centre";

    auto* body = m_Root->AddComponent<Engine::MeshRenderer>();
    // The bounds are given as centre and size. With Root at (10, 0) the local centre (0, 1) lies
    // at (10, 1) in the world.
    body->SetLocalBounds({{0.f, 1.f, 0.f}, {2.f, 4.f, 0.f}});
    auto* arm = m_Right->AddComponent<Engine::MeshRenderer>();
    arm->SetLocalBounds({{0.f, 0.f, 0.f}, {1.f, 1.f, 0.f}});
    // The arm's bounds are centred on its object, so its centre in the world is (20, 3). The mean
    // with Root's is ((10 + 20) / 2, (1 + 3) / 2) = (15, 2).
    m_Right->GetTransform()->SetPosition({20.f, 3.f, 0.f});
    auto* hidden = m_Left->AddComponent<Engine::MeshRenderer>();
    hidden->SetLocalBounds({{0.f, 0.f, 0.f}, {9.f, 9.f, 0.f}});
    // If this renderer counted, its centre at (10, 0) would pull the mean away from (15, 2).
    hidden->SetEnabled(false);

    EXPECT_EQ(CustomExtensions::GetMeshSize(*m_Root), (Engine::Vector3{2.f, 4.f, 0.f})) << "its own renderer only";
    const Engine::Vector3 centre = CustomExtensions::GetMeshCenter(*m_Root);
    EXPECT_FLOAT_EQ(centre.x, 15.f) << "the mean of (10, 1) and (20, 3); the disabled renderer does not count";
    EXPECT_FLOAT_EQ(centre.y, 2.f);
}

TEST_F(CustomExtensionsSceneTest, ARenderTargetBecomesATextureAndTheActiveTargetIsKept) {
    auto target = std::make_shared<Engine::RenderTexture>(2, 2);
    target->StorePixels({{1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255}, {10, 11, 12, 255}});
    auto before = std::make_shared<Engine::RenderTexture>(1, 1);
    // A second target is made active so that the check further down can tell whether the
    // conversion put it back or left another one active.
    Engine::RenderTexture::SetActive(before);

    std::unique_ptr<Engine::Texture2D> texture = CustomExtensions::toTexture2D(target, 2);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 2);
    EXPECT_EQ(texture->GetFormat(), Engine::TextureFormat::kRGBA32);
    EXPECT_FALSE(texture->HasMipMaps());
    EXPECT_EQ(texture->GetApplyCount(), 1);
    // Pixels are stored row by row with a width of 2, so (1, 1) is index 1 * 2 + 1 = 3, the last
    // of the four.
    EXPECT_EQ(texture->GetPixel(1, 1), (Engine::Color32{10, 11, 12, 255}));
    EXPECT_EQ(Engine::RenderTexture::GetActive(), before);

    EXPECT_EQ(CustomExtensions::toTexture2D(nullptr, 2), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "toTexture2D: no render texture"));
    // The active target is shared by the whole process, so it is cleared here and does not carry
    // over into other tests.
    Engine::RenderTexture::SetActive(nullptr);
}

// The helper's scene-object walks over the ragdoll: searches, layers, colliders, shaders,
// re-parenting and clearing.
TEST_F(CustomExtensionsSceneTest, HelperSceneObjectWalks) {
    using Halvern::Helper;
    // The tree now has two objects named Left, one directly under Root and one under Right. The
    // single search must return the upper one, and the search for several must list it first.
    Engine::GameObject* twin = MakePart("Left", m_Right);  // a second "Left", deeper
    EXPECT_EQ(Helper::FindChildRecursively(m_Root->GetTransform(), "Left"), m_Left->GetTransform());
    // Off is inactive, yet the search by name finds it, unlike the collider walk further down.
    EXPECT_EQ(Helper::FindChildRecursively(m_Root->GetTransform(), "Off"), m_Off->GetTransform());
    EXPECT_EQ(Helper::FindChildRecursively(m_Root->GetTransform(), "Root"), nullptr);  // itself is no child
    EXPECT_EQ(Helper::FindChildrenRecursively(m_Root->GetTransform(), "Left"),
              (std::vector<Engine::Transform*>{m_Left->GetTransform(), twin->GetTransform()}));
    EXPECT_TRUE(Helper::IsMyChild(m_Root->GetTransform(), m_Off->GetTransform()));
    EXPECT_FALSE(Helper::IsMyChild(m_Root->GetTransform(), m_Root->GetTransform()));
    // Off hangs below Right, so it is no descendant of Left even though both lie under Root.
    EXPECT_FALSE(Helper::IsMyChild(m_Left->GetTransform(), m_Off->GetTransform()));
    EXPECT_FALSE(Helper::IsMyChild(nullptr, m_Off->GetTransform()));

    // This puts Right, Off and the twin on layer 3. Off is then moved to 7, so the switch from 3
    // to 5 changes two objects and leaves Root on 0 and Off on 7.
    Helper::SetLayerRecursively(m_Right, 3);
    m_Off->SetLayer(7);
    Helper::SwitchLayerRecursively(m_Root, 3, 5);  // only those on layer 3
    EXPECT_EQ(m_Root->GetLayer(), 0);
    EXPECT_EQ(m_Right->GetLayer(), 5);
    EXPECT_EQ(twin->GetLayer(), 5);
    EXPECT_EQ(m_Off->GetLayer(), 7);
    // The mask has one bit per layer: 1 << 5 lets layer 5 through, 1 << 4 does not. Layer 40 is
    // refused even with all bits set, since a 32-bit mask has no place for it.
    EXPECT_TRUE(Helper::PassLayer(5, 1 << 5));
    EXPECT_FALSE(Helper::PassLayer(5, 1 << 4));
    EXPECT_FALSE(Helper::PassLayer(40, -1));

    Helper::SetCollider(m_Root, false);
    EXPECT_FALSE(IsColliderOn(m_Left));
    EXPECT_TRUE(IsColliderOn(m_Off));  // inactive parts are left alone

    auto shared = std::make_shared<Engine::Material>("Sprites/Default");
    auto* renderer = m_Left->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    Helper::SetShaderRecursively(m_Root, "UI/Grey");
    EXPECT_EQ(renderer->GetMaterial()->GetShaderName(), "UI/Grey");
    // The renderer now draws with a material of its own; changing the shared one would affect
    // other renderers that use it.
    EXPECT_EQ(shared->GetShaderName(), "Sprites/Default");

    m_Left->GetTransform()->SetLocalPosition({1.f, 2.f, 0.f});
    m_Left->GetTransform()->SetLocalScale({2.f, 2.f, 2.f});
    Helper::SetParent(m_Left->GetTransform(), m_Right->GetTransform());
    EXPECT_EQ(m_Left->GetTransform()->GetParent(), m_Right->GetTransform());
    // The local position is kept as it was under the old parent, so the object may end up
    // elsewhere in the world.
    EXPECT_EQ(m_Left->GetTransform()->GetLocalPosition(), (Engine::Vector3{1.f, 2.f, 0.f}));
    Helper::ResetTransform(m_Left->GetTransform());
    EXPECT_EQ(m_Left->GetTransform()->GetLocalPosition(), Engine::Vector3::Zero());
    // The scale was set to 2 earlier so that the reset has something to undo.
    EXPECT_EQ(m_Left->GetTransform()->GetLocalScale(), Engine::Vector3::One());
    Helper::SetLocalPosition(m_Left->GetTransform(), {0.f, 3.f, 0.f});
    EXPECT_EQ(m_Left->GetTransform()->GetLocalPosition(), (Engine::Vector3{0.f, 3.f, 0.f}));

    Helper::DestroyChildren(m_Right->GetTransform());
    // Destruction takes effect with the frame, so the children are counted after this step.
    Step();
    EXPECT_EQ(m_Right->GetTransform()->GetChildCount(), 0);
    // Left had moved under Right and was destroyed with the others there, which leaves Right as
    // Root's one child.
    EXPECT_EQ(m_Root->GetTransform()->GetChildCount(), 1);
}

}  // namespace
