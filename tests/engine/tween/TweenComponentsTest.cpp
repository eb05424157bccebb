/*
 * Checks that a JSON panel template can configure animated elements on its own object and on a
 * child, and that a request by name then reaches the right one. The component types are registered
 * before the template is loaded. One zero-length frame then lets the elements take their start
 * states before these are compared.
 */
#include "engine/tween/TweenComponents.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/assets/UiComponents.h"
#include "engine/tween/UIAnimatedElement.h"
#include "engine/tween/UIAnimations.h"
#include "tests/engine/assets/AssetsFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using TweenComponentsTest = AssetsFixture;

TEST_F(TweenComponentsTest, APanelTemplateNamesItsAnimatedElements) {
    RegisterUiComponents(ComponentRegistry::Get());
    RegisterTweenComponents(ComponentRegistry::Get());
    Write("UI/Panels/RulesPanel.json", R"({ "name": "RulesPanel", "layer": 5,
      "components": [ { "type": "UIAnimatedElement", "elementName": "RulesPanel", "startHidden": true } ],
      "children": [ { "name": "Page", "components": [ { "type": "UIAnimatedElement", "elementName": "RulesPanel_Page",
                                                        "category": "Pages", "animateAtStart": true } ] } ] })");
    auto tmpl = Resources::Load<Template>("UI/Panels/RulesPanel");
    ASSERT_TRUE(tmpl);
    GameObject* panel = Instantiate(tmpl);
    // The start pass of this frame applies the settings. As no time passes, the page is still
    // showing and not yet visible.
    Step(0.f, 0.f);
    auto* own = panel->GetComponent<UIAnimatedElement>();
    auto* page = panel->FindChild("Page")->GetComponent<UIAnimatedElement>();
    EXPECT_EQ(own->GetState(), UIAnimatedElement::State::kHidden);
    EXPECT_EQ(own->GetCategory(), "Uncategorized");
    EXPECT_EQ(page->GetCategory(), "Pages");
    EXPECT_EQ(page->GetState(), UIAnimatedElement::State::kShowing);
    // The panel's element is hidden and in the default category, so the request counts 1. Page has
    // a different name and is not reached.
    EXPECT_EQ(UIAnimations::ShowElements("RulesPanel"), 1);
}

}  // namespace
}  // namespace Engine::Testing
