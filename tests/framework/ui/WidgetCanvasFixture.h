#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/backend/headless/HeadlessInput.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/FrameworkComponents.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace Halvern::Testing {

// A full-screen overlay canvas (world units = screen pixels, origin bottom-left) that takes
// raycasts, with every engine and framework component registered and pointer injection.
class WidgetCanvasFixture : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::RegisterEngineComponents(Engine::ComponentRegistry::Get());
        RegisterFrameworkComponents(Engine::ComponentRegistry::Get());
        m_CanvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        m_CanvasObject->SetLayer(5);
        m_CanvasObject->AddComponent<Engine::Canvas>();
        m_CanvasObject->AddComponent<Engine::GraphicRaycaster>();
    }

    // A UI object of that size at a local position under the parent (the canvas when null).
    Engine::RectTransform* MakeRect(const std::string& name, Engine::Vector2 size, Engine::Vector2 position = {},
                                    Engine::Transform* parent = nullptr) {
        Engine::GameObject* go =
            Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent ? parent : m_CanvasObject->GetTransform());
        go->SetLayer(5);
        Engine::RectTransform* rect = Engine::RectTransform::From(go->GetTransform());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    // An instance of the template text under the parent (the canvas when null); nullptr,
    // with a test failure naming the first problem, when the text does not parse.
    Engine::GameObject* Build(const std::string& json, Engine::Transform* parent = nullptr) {
        std::vector<Engine::TemplateProblem> problems;
        auto tmpl = Engine::Template::Parse("Test", json, problems);
        EXPECT_NE(tmpl, nullptr) << (problems.empty() ? "" : problems[0].text);
        if (!tmpl) return nullptr;
        return Engine::Instantiate(tmpl, parent ? parent : m_CanvasObject->GetTransform());
    }

    Engine::HeadlessInput Input() { return Engine::HeadlessInput(Driver()); }

    Engine::GameObject* m_CanvasObject = nullptr;
};

}  // namespace Halvern::Testing
