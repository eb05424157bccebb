/*
 * Checks the helpers that change a whole UI tree in one call: layer, raycasters, canvases and
 * colours. The fixture builds Root, Middle and Leaf in a chain with Middle switched off, and the
 * tests call a helper on the root and look at the leaf. A helper that walked active objects alone
 * would leave the leaf unchanged and fail.
 */
#include "framework/ui/UITools.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIHelper.h"
#include "tests/support/EngineTest.h"

namespace UITest {
namespace {

using Halvern::UITools;

// A tree whose middle node is inactive: the switches reach below it too.
class UIToolsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Root = Make("Root", nullptr);
        Engine::GameObject* middle = Make("Middle", m_Root);
        m_Leaf = Make("Leaf", middle);
        middle->SetActive(false);
        // Root and leaf carry the same switchable components, so a test can tell the starting
        // object from a deep descendant.
        for (Engine::GameObject* go : {m_Root, m_Leaf}) {
            go->AddComponent<Engine::Canvas>();
            go->AddComponent<Engine::GraphicRaycaster>();
        }
        // The root gets an image and the leaf a text, so one recolouring call covers both graphic
        // types and both depths.
        m_Root->AddComponent<Engine::Image>();
        m_Leaf->AddComponent<Engine::Text>();
    }
    static Engine::GameObject* Make(const char* name, Engine::GameObject* parent) {
        return Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent ? parent->GetTransform() : nullptr);
    }
    Engine::GameObject* m_Root = nullptr;
    Engine::GameObject* m_Leaf = nullptr;
};

TEST_F(UIToolsTest, SwitchesReachInactiveDescendants) {
    UITools::SetSceneObjectLayer(m_Root, 10);
    EXPECT_EQ(m_Leaf->GetLayer(), 10);
    UITools::SetGraphicRaycasterState(m_Root, false);
    EXPECT_FALSE(m_Leaf->GetComponent<Engine::GraphicRaycaster>()->IsEnabled());
    EXPECT_FALSE(m_Root->GetComponent<Engine::GraphicRaycaster>()->IsEnabled());
    UITools::SetCanvasState(m_Root, false);
    EXPECT_FALSE(m_Leaf->GetComponent<Engine::Canvas>()->IsEnabled());
    // There is nothing to compare here: the call passes by returning without a crash.
    UITools::SetSceneObjectLayer(nullptr, 5);  // ignored
}

TEST_F(UIToolsTest, RecolouringReachesImagesAndTextsOfTheWholeTree) {
    Halvern::UIHelper::SetUINodeGrey(m_Root);
    EXPECT_EQ(m_Root->GetComponent<Engine::Image>()->GetColor(), Halvern::UIHelper::kGrey);
    EXPECT_EQ(m_Leaf->GetComponent<Engine::Text>()->GetColor(), Halvern::UIHelper::kGrey);
    Halvern::UIHelper::SetUINodeNormal(m_Root);
    // Normal means plain white, checked here on a text that was grey just before.
    EXPECT_EQ(m_Leaf->GetComponent<Engine::Text>()->GetColor(), Engine::Color::White());
}

TEST_F(UIToolsTest, WithoutATouchNothingIsOverTheUI) { EXPECT_FALSE(Halvern::UIHelper::IsPointOverSceneObjectMobile()); }

}  // namespace
}  // namespace UITest
