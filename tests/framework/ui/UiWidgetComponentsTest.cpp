/*
 * Checks that the widget types can be named in templates and that their fields arrive on the
 * created component. The first part parses a minimal template per type name, without creating an
 * object. The second builds a clock from a template and checks its fields and the text it shows.
 * Engine and widget components must be registered first, since parsing looks the types up by name.
 */
#include "framework/ui/UiWidgetComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/ui/TimeLabel.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class UiWidgetComponentsTest : public Engine::Testing::EngineTest {};

TEST_F(UiWidgetComponentsTest, TemplatesCarryTheWidgetsWithTheirFields) {
    auto& registry = Engine::ComponentRegistry::Get();
    Engine::RegisterEngineComponents(registry);
    Halvern::RegisterUiWidgetComponents(registry);
    const char* types[] = {"RectLayoutModify", "CameraSizeAdjuster", "ProgressPositionSetter", "PopupMenu",
                           "MultiStepProgressBar", "TimeLabel", "TextCountChanger", "AutoDisableBehaviour",
                           "ToggleExtend", "NumberUpdateAnim", "RotateSelf", "AsyncSpriteRenderer", "AlphaGradient", "SizeAdjuster", "SortingOrderObserver", "RotateForever",
                           "MeshUpdater", "EffectMask", "UIMeshModify", "SwitchAnimShaderEffect"};
    // A new widget that templates should carry belongs in this list; a name that does not parse
    // fails with the first problem's text.
    for (const char* type : types) {
        SCOPED_TRACE(type);
        std::vector<Engine::TemplateProblem> problems;
        auto tmpl = Engine::Template::Parse(
            "Widget", std::string(R"({ "name": "Widget", "rect": {}, "components": [ { "type": ")") + type + R"(" } ] })",
            problems);
        EXPECT_NE(tmpl, nullptr) << (problems.empty() ? "" : problems[0].text);
    }
    std::vector<Engine::TemplateProblem> problems;
    // The keys must match the registered field names letter for letter, and the enum is given by
    // its value's name. Text sits on the same object because the label writes its time there.
    auto tmpl = Engine::Template::Parse("Clock", R"({ "name": "Clock", "rect": {},
        "components": [ { "type": "Text" }, { "type": "TimeLabel", "m_ZeroPretect": true, "m_Time": 61, "m_TimeMode": "Normal" } ] })",
                                        problems);
    ASSERT_NE(tmpl, nullptr) << (problems.empty() ? "" : problems[0].text);
    Engine::GameObject* go = Engine::Instantiate(tmpl);
    auto* label = go->GetComponent<Halvern::TimeLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->zeroPretect());
    EXPECT_EQ(label->timeMode(), Halvern::TimeLabel::TimeMode::Normal);
    // No frame is stepped before this, so the text has to be written during instantiation. 62
    // seconds read as one minute and two seconds.
    EXPECT_EQ(go->GetComponent<Engine::Text>()->GetText(), "01:02");  // counting up: 61 + 1 on waking
}

}  // namespace
