/*
 * Checks how UI elements are kept over points of the game world, and how the world manager finds
 * its root. A binding component on the canvas takes a target element and something to follow,
 * either an object or a fixed position; on a frame step it turns the world point into a UI
 * position and moves the element. The tests move the followed thing, step, and compare the
 * element's position. They also cover points out of view, destroyed objects and a binding that was
 * never given an element.
 */
#include "framework/ui/WorldUI.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/ui/UIRoot.h"
#include "framework/ui/WorldMgr.h"
#include "framework/ui/WorldRoot.h"
#include "framework/ui/WorldUIBindPos.h"
#include "framework/ui/WorldUIBindTransform.h"
#include "framework/ui/WorldUIBinding.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::GameObject;
using Engine::LogKind;
using Engine::Vector3;

// A main camera at the origin and a UI root whose UI camera sits at (100, 0): both
// orthographic, size 5, aspect 1, so world (x, y) shows at UI (100 + x, y).
class WorldUITest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& registry = Engine::ComponentRegistry::Get();
        Engine::RegisterRenderComponents(registry);
        // The template below names UIRoot, and its camera reference needs the Camera type, so
        // registration comes before parsing.
        registry.Register<Halvern::UIRoot>();
        registry.Register<Halvern::WorldRoot>();
        GameObject* main = GameObject::Create("Main Camera");
        main->SetTag(Engine::Camera::kMainCameraTag);
        m_Main = main->AddComponent<Engine::Camera>();
        m_Main->SetAspect(1.f);
        m_Main->SetOrthographicSize(5.f);
        main->GetTransform()->SetPosition({0, 0, -10});

        std::vector<Engine::TemplateProblem> problems;
        auto tmpl = Engine::Template::Parse("UIRoot", R"({
            "name": "UIRoot",
            "components": [ { "type": "UIRoot", "m_UICamera": { "ref": "UICamera:Camera" } } ],
            "children": [ { "name": "UICamera", "components": [ { "type": "Camera" } ] } ] })",
                                            problems);
        ASSERT_NE(tmpl, nullptr);
        GameObject* root = Engine::Instantiate(tmpl);
        Engine::Camera* uiCamera = root->GetComponent<Halvern::UIRoot>()->uiCamera();
        ASSERT_NE(uiCamera, nullptr);
        // Both cameras need the same aspect and size. Otherwise a viewport point would map to a
        // different distance from the centre and the plain shift by 100 would no longer hold.
        uiCamera->SetAspect(1.f);
        uiCamera->SetOrthographicSize(5.f);
        uiCamera->GetTransform()->SetPosition({100, 0, -10});

        m_Canvas = GameObject::Create("Canvas");
        // The canvas object stays at the origin, so the element's local and world positions are
        // the same numbers.
        m_Element = GameObject::Create("HpBar", m_Canvas->GetTransform())->GetTransform();
        m_Hero = GameObject::Create("Hero")->GetTransform();
    }

    Engine::Camera* m_Main = nullptr;
    GameObject* m_Canvas = nullptr;
    Engine::Transform* m_Element = nullptr;
    Engine::Transform* m_Hero = nullptr;
};

TEST_F(WorldUITest, FollowsAnObjectOnlyWhenItMovesAndKeepsZAtZero) {
    auto* ui = m_Canvas->AddComponent<Halvern::WorldUIBindTransform>();
    // The element is set before the followed object, because without an element no binding is made
    // and later setters have no effect.
    ui->SetTargetUI(m_Element);
    ui->SetUIOffset({0, 1, 5});
    m_Hero->SetPosition({2, 1, 0});
    ui->SetFollowTransform(m_Hero);
    Step();
    EXPECT_NEAR(m_Element->GetPosition().x, 102.f, 1e-4f);
    EXPECT_NEAR(m_Element->GetLocalPosition().y, 2.f, 1e-4f);  // 1 + the offset, once
    EXPECT_FLOAT_EQ(m_Element->GetLocalPosition().z, 5.f);      // z 0, then the offset
    // The hero rests for three frames. If the offset were added to the element's current position
    // on each pass, y would climb from 2 to 5.
    StepFrames(3);
    EXPECT_NEAR(m_Element->GetLocalPosition().y, 2.f, 1e-4f);  // no creeping while still
    m_Hero->SetPosition({-3, 0, 0});
    Step();
    EXPECT_NEAR(m_Element->GetPosition().x, 97.f, 1e-4f);

    // Clearing the followed object keeps the old one.
    ui->SetFollowTransform(nullptr);
    // The element moving to 101 shows that the old hero is still followed after the null.
    m_Hero->SetPosition({1, 0, 0});
    Step();
    EXPECT_NEAR(m_Element->GetPosition().x, 101.f, 1e-4f);
}

TEST_F(WorldUITest, InViewTestWidensTheScreenByAFifth) {
    auto* ui = m_Canvas->AddComponent<Halvern::WorldUIBindPos>();
    struct Case {
        float viewportX, viewportY;
        // The accepted range is -0.2 to 1.2 on both axes with the limits included, so 1.2 passes
        // and 1.2001 does not. One axis out of range is enough to fail, as -0.25 with a y of 1
        // shows.
        bool inView;
    } cases[] = {{0.5f, 0.5f, true}, {1.2f, 0.5f, true}, {1.2001f, 0.5f, false}, {-0.2f, -0.2f, true},
                 {0.5f, -0.21f, false}, {-0.25f, 1.f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.viewportX << ", " << c.viewportY);
        // The depth of 10 cancels the camera's z of -10, so the world points lie at z = 0.
        const Vector3 world = m_Main->ViewportToWorldPoint({c.viewportX, c.viewportY, 10});
        EXPECT_EQ(ui->IsWorldPositionInView(world), c.inView);
    }
}

TEST_F(WorldUITest, APointOutOfViewKeepsTheLastPlacementUntilDirty) {
    auto* ui = m_Canvas->AddComponent<Halvern::WorldUIBindPos>();
    ui->SetTargetUI(m_Element);
    ui->SetFollowPosition({1, 0, 0});
    Step();
    EXPECT_NEAR(m_Element->GetPosition().x, 101.f, 1e-4f);
    m_Element->SetPosition({0, 0, 0});  // moved by someone else
    // The view is 10 units wide, so x = 20 is at viewport 0.5 + 2 = 2.5, well past the limit of
    // 1.2.
    ui->SetFollowPosition({20, 0, 0});  // far off screen: placed once by the re-binding
    Step();
    EXPECT_NEAR(m_Element->GetPosition().x, 120.f, 1e-4f);
    // Moving the element away by hand makes a later placement visible: it stays at 0 if the
    // binding leaves it alone and jumps to 120 if it acts.
    m_Element->SetPosition({0, 0, 0});
    StepFrames(2);
    EXPECT_FLOAT_EQ(m_Element->GetPosition().x, 0.f);  // left alone while out of view
    // Marking the binding dirty forces one placement even though the point is still out of view.
    ui->SetDirty();
    Step();
    EXPECT_NEAR(m_Element->GetPosition().x, 120.f, 1e-4f);
}

TEST_F(WorldUITest, ADestroyedTargetDropsTheBindingWithoutTouchingIt) {
    struct Case {
        const char* what;
        bool destroyHero;  // else the element itself
    } cases[] = {{"followed object", true}, {"UI element", false}};
    // Each round makes its own element, hero and component, because one of them is destroyed on
    // the way.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Transform* element = GameObject::Create("Bar", m_Canvas->GetTransform())->GetTransform();
        Engine::Transform* hero = GameObject::Create("Monster")->GetTransform();
        auto* ui = m_Canvas->AddComponent<Halvern::WorldUIBindTransform>();
        ui->SetTargetUI(element);
        ui->SetFollowTransform(hero);
        Step();
        GameObject::Destroy(c.destroyHero ? hero->GetGameObject() : element->GetGameObject());
        Step();
        ui->SetDirty();  // a forced pass must not reach the dead object
        Step();
        // The binding object itself remains after the drop; its mode going to None is what shows
        // that it no longer follows anything.
        ASSERT_NE(ui->binding(), nullptr);
        EXPECT_EQ(ui->binding()->bindMode(), Halvern::WorldUIBinding::BindMode::None);
        EXPECT_EQ(Log().Count(LogKind::kException), 0);
        EXPECT_TRUE(Log().Contains(LogKind::kWarning, "binding dropped"));
        // The log is emptied so that the second round has to produce its own warning, and the
        // component is removed so that it does not run alongside the next one.
        Log().Clear();
        GameObject::Destroy(ui);
    }
}

// No element is set at all here, so the setters find no binding to write to, and the step must
// leave the fixture's element at 0.
TEST_F(WorldUITest, NullElementMakesLaterSettersDoNothing) {
    auto* ui = m_Canvas->AddComponent<Halvern::WorldUIBindTransform>();
    ui->SetFollowTransform(m_Hero);
    ui->SetWorldOffset({1, 0, 0});
    EXPECT_EQ(ui->binding(), nullptr);
    Step();
    EXPECT_FLOAT_EQ(m_Element->GetPosition().x, 0.f);
}

TEST_F(WorldUITest, WorldMgrFindsTheSceneRootOrSaysSo) {
    // The fixture registers the WorldRoot type but creates no such object, so the search comes
    // back empty and logs an error.
    EXPECT_EQ(Halvern::WorldMgr::S()->worldRoot(), nullptr);
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Failed to Find WorldRoot!"));
}

TEST_F(WorldUITest, WorldMgrTakesTheRootOfTheLoadedScene) {
    // The root has to exist before the manager is asked for it, and the same instance must come
    // back.
    auto* root = GameObject::Create("World")->AddComponent<Halvern::WorldRoot>();
    EXPECT_EQ(Halvern::WorldMgr::S()->worldRoot(), root);
    EXPECT_FALSE(Log().Contains(LogKind::kError, "Failed to Find WorldRoot!"));
}

TEST_F(WorldUITest, TheWorldOffsetMovesThePlacementButNotTheInViewTest) {
    auto* ui = m_Canvas->AddComponent<Halvern::WorldUIBindTransform>();
    ui->SetTargetUI(m_Element);
    // Placement uses the hero plus the offset: 3 - 20 = -17 in the world, which shows at 83 in the
    // UI.
    ui->SetWorldOffset({-20, 0, 0});
    m_Hero->SetPosition({3, 0, 0});
    ui->SetFollowTransform(m_Hero);
    Step();
    EXPECT_NEAR(m_Element->GetPosition().x, 83.f, 1e-4f);
    // Viewport 0.5 + 0.4 = 0.9 for the hero is in view, while the offset point at -16 is far
    // outside. The move to 84 shows that the hero's own position decides.
    m_Hero->SetPosition({4, 0, 0});  // the hero is in view, its offset point is not: followed
    Step();
    EXPECT_NEAR(m_Element->GetPosition().x, 84.f, 1e-4f);
    // The hero is now at viewport 3.5, so the element stays at 84 instead of going to 100 + 30 -
    // 20 = 110.
    m_Hero->SetPosition({30, 0, 0});  // the hero is out of view, its offset point in: left alone
    Step();
    EXPECT_NEAR(m_Element->GetPosition().x, 84.f, 1e-4f);
}

}  // namespace
