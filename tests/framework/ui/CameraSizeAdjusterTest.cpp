/*
 * Checks the orthographic size, half the visible height in world units, that the adjuster picks
 * for a screen. A table drives the pure calculation with a reference of 1080 x 1920 at 100 pixels
 * per unit. Two more tests then let the component apply it to the camera on its own object, once
 * with default settings and once with settings from a template.
 */
#include "framework/ui/CameraSizeAdjuster.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Mode = Halvern::CameraSizeAdjuster::MatchMode;

class CameraSizeAdjusterTest : public Engine::Testing::EngineTest {};

TEST_F(CameraSizeAdjusterTest, SizesForTheScreenByMatchMode) {
    struct Case {
        const char* name;
        Mode mode;
        bool needFit;
        float width, height;
        float size;
    };
    // Matching the height gives 1920 / 100 / 2 = 9.6. Matching the width gives half of 10.8 units
    // divided by the aspect: 5.4 / (720 / 1920) = 14.4. With fit on, the larger size wins, so
    // nothing of the reference area is cut off; an empty screen gives 0 rather than a division by
    // zero.
    const Case cases[] = {
        {"height, same screen", Mode::Height, true, 1080, 1920, 9.6f},
        {"height, wider screen", Mode::Height, true, 1440, 1920, 9.6f},
        {"height, narrower screen fits the width", Mode::Height, true, 720, 1920, 14.4f},
        {"height, narrower screen without fit", Mode::Height, false, 720, 1920, 9.6f},
        {"width, one unit per 100 pixels", Mode::Width, false, 1080, 3840, 19.2f},
        {"width, short screen fits the height", Mode::Width, true, 1080, 1000, 9.6f},
        {"empty screen", Mode::Height, true, 0, 0, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Halvern::CameraSizeAdjuster::ComputeSize({1080, 1920}, 100.f, c.mode, c.needFit, c.width, c.height),
                    c.size, 1e-4f);
    }
}

TEST_F(CameraSizeAdjusterTest, SetsItsOwnCameraWhenItWakes) {
    Engine::RegisterRenderComponents(Engine::ComponentRegistry::Get());
    // The screen size must be set before the component is added, because the camera is sized on
    // waking and no frame is stepped before the check.
    Engine::Screen::SetSize(720, 1920);
    auto* go = Engine::GameObject::Create("Camera");
    auto* camera = go->AddComponent<Engine::Camera>();
    go->AddComponent<Halvern::CameraSizeAdjuster>();
    EXPECT_NEAR(camera->GetOrthographicSize(), 14.4f, 1e-4f);
}

TEST_F(CameraSizeAdjusterTest, ATemplateSetsTheMatchMode) {
    auto& registry = Engine::ComponentRegistry::Get();
    Engine::RegisterRenderComponents(registry);
    registry.Register<Halvern::CameraSizeAdjuster>();
    // On this narrow screen fit would raise height mode to 19.2 as well, so the template turns fit
    // off to let the result tell the two modes apart.
    Engine::Screen::SetSize(1080, 3840);
    std::vector<Engine::TemplateProblem> problems;
    auto tmpl = Engine::Template::Parse("Camera", R"({ "name": "Camera", "components": [ { "type": "Camera" },
        { "type": "CameraSizeAdjuster", "m_ReferenceResolution": [1080, 1920], "m_MatchMode": "Width", "m_NeedFit": false } ] })",
                                        problems);
    ASSERT_NE(tmpl, nullptr) << (problems.empty() ? "" : problems[0].text);
    Engine::GameObject* go = Engine::Instantiate(tmpl);
    EXPECT_NEAR(go->GetComponent<Engine::Camera>()->GetOrthographicSize(), 19.2f, 1e-4f);  // height 9.6 would be the default mode
}

}  // namespace
