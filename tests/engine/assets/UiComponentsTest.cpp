/*
 * Checks that JSON templates drive the UI components through registered names. The fixture
 * registers the engine components and writes a sprite sheet, so that both exist before a template
 * is loaded. One test follows the full path, from a written file through Resources::Load and
 * Instantiate to getters on the built objects. The other stops at Template::Parse and compares the
 * first reported problem with an expected piece of text.
 */
#include "engine/assets/UiComponents.h"

#include "engine/assets/EngineComponents.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/assets/AssetsFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

class UiComponentsTest : public AssetsFixture {
protected:
    // The base fixture is set up first, then the component types, then the sheet. A sprite is
    // addressed as the sheet's file stem plus its own name, so this file supplies "common/box" to
    // the panel test below.
    void SetUp() override {
        AssetsFixture::SetUp();
        RegisterEngineComponents(ComponentRegistry::Get());
        Write("Sprites/common.sprites.json",
              R"({ "sprites": [ { "name": "box", "size": [64, 64], "shape": "round", "border": 16 } ] })");
    }
};

// The template mixes plain values, enum member names, partial objects and references in one tree,
// so each kind of conversion is followed to a live component. References are written as a path
// below the panel's root, a colon and a component type.
TEST_F(UiComponentsTest, APanelTemplateSetsTheToolkitsPropertiesByTheirNames) {
    Write("UI/Panels/MsgBoxPanel.json", R"({ "name": "MsgBoxPanel", "layer": 5,
      "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
      "components": [ { "type": "Canvas", "overrideSorting": true, "sortingOrder": 40 }, { "type": "GraphicRaycaster" } ],
      "children": [
        { "name": "Box", "rect": { "size": [800, 500] },
          "components": [ { "type": "Image", "sprite": "common/box", "imageType": "Sliced", "color": "#2E3B55" },
                          { "type": "HorizontalLayoutGroup", "spacing": 8, "childAlignment": "MiddleCenter",
                            "padding": { "left": 10, "top": 4 } } ],
          "children": [
            { "name": "Title", "rect": { "pos": [0, 180], "size": [700, 80] },
              "components": [ { "type": "Text", "text": "Title", "fontSize": 40, "alignment": "MiddleCenter",
                                "fontStyle": "Bold", "raycastTarget": false } ] },
            { "name": "Ok", "components": [ { "type": "Image" },
                                            { "type": "Button", "targetGraphic": { "ref": "Box/Ok:Image" }, "interactable": false } ] },
            { "name": "Volume", "components": [ { "type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 7 } ] },
            { "name": "Tabs", "components": [ { "type": "ToggleGroup" } ] },
            { "name": "Tab", "components": [ { "type": "Toggle", "group": { "ref": "Box/Tabs:ToggleGroup" }, "isOn": true } ] } ] } ] })");
    auto tmpl = Resources::Load<Template>("UI/Panels/MsgBoxPanel");
    ASSERT_TRUE(tmpl);
    GameObject* panel = Instantiate(tmpl);
    ASSERT_NE(panel, nullptr);
    auto* canvas = panel->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->GetOverrideSorting());
    EXPECT_EQ(canvas->GetSortingOrder(), 40);

    auto* box = panel->FindChild("Box")->GetComponent<Image>();
    // Asserted rather than expected, because the next line dereferences the sprite. A null here
    // means that the name was not resolved against the sheet from SetUp.
    ASSERT_NE(box->GetSprite(), nullptr);
    EXPECT_EQ(box->GetSprite()->GetFullName(), "common/box");
    EXPECT_EQ(box->GetType(), Image::Type::kSliced);
    auto* row = panel->FindChild("Box")->GetComponent<HorizontalLayoutGroup>();
    EXPECT_EQ(row->GetSpacing(), 8.f);
    EXPECT_EQ(row->GetChildAlignment(), TextAnchor::kMiddleCenter);
    EXPECT_EQ(row->GetPadding().left, 10);
    EXPECT_EQ(row->GetPadding().top, 4);
    // The template's padding names left and top alone; a side it leaves out stays at 0.
    EXPECT_EQ(row->GetPadding().right, 0);

    auto* title = panel->FindChild("Box/Title")->GetComponent<Text>();
    EXPECT_EQ(title->GetText(), "Title");
    EXPECT_EQ(title->GetFontSize(), 40);
    EXPECT_EQ(title->GetAlignment(), TextAnchor::kMiddleCenter);
    EXPECT_EQ(title->GetFontStyle(), Text::FontStyle::kBold);
    EXPECT_FALSE(title->GetRaycastTarget());

    auto* ok = panel->FindChild("Box/Ok")->GetComponent<Button>();
    // The reference must lead to the Image on the instantiated Ok object itself, so pointers are
    // compared, not values.
    EXPECT_EQ(ok->GetTargetGraphic(), panel->FindChild("Box/Ok")->GetComponent<Image>());
    EXPECT_FALSE(ok->GetInteractable());
    auto* volume = panel->FindChild("Box/Volume")->GetComponent<Slider>();
    // The range 0 to 10 matters here: 7 has to come through unclamped, and being whole it is
    // unaffected by wholeNumbers.
    EXPECT_EQ(volume->GetValue(), 7.f);
    auto* tab = panel->FindChild("Box/Tab")->GetComponent<Toggle>();
    // This reference crosses from one child to its sibling, so it can be resolved only once the
    // group's object exists.
    EXPECT_EQ(tab->GetGroup(), panel->FindChild("Box/Tabs")->GetComponent<ToggleGroup>());
    EXPECT_TRUE(tab->GetIsOn());
}

TEST_F(UiComponentsTest, ToolkitNamesAndBasesAreChecked) {
    // One faulty component as JSON text, and a part of the message it must cause. The match is by
    // substring, so an expected text may stop in the middle of a list, as the TextAnchor one does.
    struct Case {
        const char* component;
        const char* expected;
    };
    const Case cases[] = {
        {R"({ "type": "Text", "alignment": "Middle" })",
         "Text.alignment: 'Middle' is not a member of TextAnchor (UpperLeft, UpperCenter, UpperRight, MiddleLeft"},
        {R"({ "type": "Image", "fillMethod": "Radial" })", "Image.fillMethod: 'Radial' is not a member of FillMethod"},
        {R"({ "type": "Graphic" })", "component 'Graphic' can't be added (an abstract base)"},
        {R"({ "type": "HorizontalLayoutGroup", "padding": [1, 2, 3, 4] })", "HorizontalLayoutGroup.padding: expected an object"},
        {R"({ "type": "Button", "targetGraphic": { "ref": ":Canvas" } })", "':Canvas' is a Canvas; the field takes a Graphic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        std::vector<TemplateProblem> problems;
        // Each case is spliced in behind a Canvas on the same object. The last case needs that
        // Canvas: its reference ":Canvas" has an empty path, finds the component beside it, and is
        // then refused because a Canvas is not a Graphic.
        EXPECT_FALSE(Template::Parse("X", std::string(R"({ "name": "X", "components": [ { "type": "Canvas" }, )") +
                                              c.component + " ] }",
                                     problems));
        // Stops the test before front() is called on an empty vector, which would be undefined
        // behaviour.
        ASSERT_FALSE(problems.empty());
        EXPECT_NE(problems.front().text.find(c.expected), std::string::npos) << problems.front().text;
    }
}

}  // namespace
}  // namespace Engine::Testing
