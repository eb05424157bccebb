/*
 * Builds the scene shared by tests of components that sit on a vertical scroll view: a canvas with
 * a raycaster, an event system, the view and its content. Tests add their component to the view
 * after this SetUp and read the result through Position(), where 1 is the top of the content and 0
 * the bottom.
 */
#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EngineComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIEventSystem.h"
#include "tests/support/EngineTest.h"

namespace Halvern::Testing {

// A 400 x 400 vertical scroll view in the middle of the screen over a 400 x 1200 content
// (800 units of travel), for the page-snap and range-guard components.
class ScrollPageFixture : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::RegisterEngineComponents(Engine::ComponentRegistry::Get());
        Engine::GameObject* canvasGo = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        canvasGo->SetLayer(5);
        canvasGo->AddComponent<Engine::Canvas>();
        canvasGo->AddComponent<Engine::GraphicRaycaster>();
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UIEventSystem>();
        m_View = Engine::GameObject::CreateWith<Engine::RectTransform>("View", canvasGo->GetTransform());
        m_View->SetLayer(5);
        Engine::RectTransform::From(m_View->GetTransform())->SetSizeDelta({400, 400});
        // The image is the graphic the raycaster can hit, so simulated drags reach the view.
        m_View->AddComponent<Engine::Image>();
        Engine::GameObject* content = Engine::GameObject::CreateWith<Engine::RectTransform>("Content", m_View->GetTransform());
        m_Content = Engine::RectTransform::From(content->GetTransform());
        // Anchored along the view's top edge with the pivot at the top, so the content hangs down
        // from there and its anchored y grows as it scrolls.
        m_Content->SetAnchors({0, 1}, {1, 1});
        m_Content->SetPivot({0.5f, 1.f});
        // With stretched anchors a width of 0 means the view's own 400.
        m_Content->SetSizeDelta({0, 1200});
        m_Scroll = m_View->AddComponent<Engine::ScrollRect>();
        m_Scroll->SetContent(m_Content);
        m_Scroll->SetHorizontal(false);
    }

    [[nodiscard]] float Position() const { return m_Scroll->GetVerticalNormalizedPosition(); }

    Engine::GameObject* m_View = nullptr;
    Engine::RectTransform* m_Content = nullptr;
    Engine::ScrollRect* m_Scroll = nullptr;
};

}  // namespace Halvern::Testing
