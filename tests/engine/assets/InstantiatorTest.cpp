/*
 * Builds live objects from templates and from other live objects, and checks that the copies are
 * complete, independent and woken at the right moment. Most tests write JSON, load it as a
 * Template and instantiate it, then compare the fields of a TestPanel with objects found by path
 * inside the same copy. The shared s_Journal shows which components woke and in what order, and
 * the log shows why a copy was refused. Nested templates, overrides, parenting and copies of live
 * objects are covered in turn.
 */
#include "engine/assets/Instantiator.h"

#include "engine/assets/Template.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/assets/AssetsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

// A reference is a path, optionally followed by a colon and a component type. "Box" binds the
// object itself, "Box:Transform" its transform and "Box/Title:TestLabel" the label on a
// grandchild. Paths start at the root of the template that contains them, and the root's own name
// is not part of the path.
constexpr const char* kPanel = R"({ "name": "Panel",
  "components": [ { "type": "TestPanel",
      "m_Title": { "ref": "Box/Title:TestLabel" },
      "m_Box": { "ref": "Box" },
      "m_BoxTransform": { "ref": "Box:Transform" },
      "m_Labels": [ { "ref": "Box/Title:TestLabel" }, { "ref": "Box/Body:TestLabel" } ] } ],
  "children": [ { "name": "Box", "children": [
      { "name": "Title", "components": [ { "type": "TestLabel", "text": "Hello", "fontSize": 40 } ] },
      { "name": "Body", "components": [ { "type": "TestLabel", "text": "World" } ] } ] } ] })";

class InstantiatorTest : public AssetsFixture {
protected:
    // A failed load is recorded here but doesn't stop the test, so callers assert on the returned
    // pointer before they use it.
    std::shared_ptr<const Template> Load(const std::string& path, const std::string& json) {
        Write(path + ".json", json);
        auto tmpl = Resources::Load<Template>(path);
        EXPECT_TRUE(tmpl) << path;
        return tmpl;
    }

    // Gives null both when the path names no object and when the object has no TestLabel.
    static TestLabel* LabelAt(GameObject* root, std::string_view path) {
        GameObject* go = root->FindChild(path);
        return go ? go->GetComponent<TestLabel>() : nullptr;
    }
};

TEST_F(InstantiatorTest, EachCopyBindsItsReferencesToItsOwnChildren) {
    auto tmpl = Load("UI/Panel", kPanel);
    ASSERT_TRUE(tmpl);
    GameObject* first = Instantiate(tmpl);
    GameObject* second = Instantiate(tmpl);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    for (GameObject* copy : {first, second}) {
        SCOPED_TRACE(copy == first ? "first" : "second");
        auto* panel = copy->GetComponent<TestPanel>();
        ASSERT_NE(panel, nullptr);
        // The expected targets are looked up in this copy, so a reference bound to the template or
        // to the other copy would fail here.
        EXPECT_EQ(panel->m_Title.Get(), LabelAt(copy, "Box/Title"));
        EXPECT_EQ(panel->m_Box.Get(), copy->FindChild("Box"));
        EXPECT_EQ(panel->m_BoxTransform.Get(), copy->FindChild("Box")->GetTransform());
        ASSERT_EQ(panel->m_Labels.size(), 2u);
        EXPECT_EQ(panel->m_Labels[0].Get(), LabelAt(copy, "Box/Title"));
        EXPECT_EQ(panel->m_Labels[1].Get(), LabelAt(copy, "Box/Body"));
        EXPECT_EQ(LabelAt(copy, "Box/Title")->m_FontSize, 40);
        EXPECT_EQ(copy->GetScene(), SceneManager::GetActiveScene());
    }
    EXPECT_NE(first->GetComponent<TestPanel>()->m_Title.Get(), second->GetComponent<TestPanel>()->m_Title.Get());
    EXPECT_EQ(first->GetName(), "Panel");
}

TEST_F(InstantiatorTest, ComponentsWakeOnlyAfterEveryObjectAndReferenceIsInPlace) {
    auto tmpl = Load("UI/Panel", kPanel);
    ASSERT_TRUE(tmpl);
    GameObject* copy = Instantiate(tmpl);
    ASSERT_NE(copy, nullptr);
    // The title label sits two levels below the panel. Seeing "Hello" here means that the child
    // existed, its text was set and m_Title was bound before the panel woke.
    EXPECT_EQ(copy->GetComponent<TestPanel>()->m_TitleAtAwake, "Hello");
    EXPECT_THAT(s_Journal, ElementsAre("Awake:Panel", "OnEnable:Panel"));
    EXPECT_TRUE(copy->IsActiveInHierarchy());
}

TEST_F(InstantiatorTest, AKeptInactiveCopyWakesAtItsFirstActivation) {
    auto tmpl = Load("UI/Panel", kPanel);
    ASSERT_TRUE(tmpl);
    Instantiator::Options options;
    options.keepInactive = true;
    GameObject* copy = Instantiator::Instantiate(*tmpl, nullptr, options);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->IsActiveSelf());
    EXPECT_TRUE(s_Journal.empty());
    // Binding doesn't wait for activation: the reference is already set while the copy sleeps and
    // the journal is empty.
    EXPECT_TRUE(copy->GetComponent<TestPanel>()->m_Title);
    copy->SetActive(true);
    EXPECT_THAT(s_Journal, ElementsAre("Awake:Panel", "OnEnable:Panel"));
}

TEST_F(InstantiatorTest, ATemplateWhoseRootIsInactiveStaysAsleep) {
    // The inactive root keeps the whole copy asleep, yet each child retains its own flag: "On" is
    // active itself even though its parent is not.
    auto tmpl = Load("Asleep", R"({ "name": "Asleep", "active": false, "components": [ { "type": "TestPanel" } ],
                                    "children": [ { "name": "Off", "active": false }, { "name": "On" } ] })");
    ASSERT_TRUE(tmpl);
    GameObject* copy = Instantiate(tmpl);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->IsActiveSelf());
    EXPECT_FALSE(copy->FindChild("Off")->IsActiveSelf());
    EXPECT_TRUE(copy->FindChild("On")->IsActiveSelf());
    EXPECT_TRUE(s_Journal.empty());
}

TEST_F(InstantiatorTest, TheParentKeepsLocalValuesOrWorldPlacementAsAsked) {
    auto tmpl = Load("Marker", R"({ "name": "Marker", "transform": { "position": [10, 0], "scale": 1 } })");
    ASSERT_TRUE(tmpl);
    GameObject* holder = GameObject::Create("Holder");
    holder->GetTransform()->SetPosition({100.f, 0.f, 0.f});
    holder->GetTransform()->SetLocalScale({2.f, 2.f, 2.f});
    struct Case {
        const char* name;
        Transform* parent;
        bool worldPositionStays;
        Vector3 local;
        Vector3 world;
    };
    // The holder stands at x = 100 with scale 2. Keeping local values puts the copy at 100 + 2 *
    // 10 = 120 in the world. Keeping the world placement at 10 needs a local x of (10 - 100) / 2 =
    // -45. Without a parent the local and world positions are the same.
    const Case cases[] = {
        {"no parent", nullptr, false, {10.f, 0.f, 0.f}, {10.f, 0.f, 0.f}},
        {"local values", holder->GetTransform(), false, {10.f, 0.f, 0.f}, {120.f, 0.f, 0.f}},
        {"world placement", holder->GetTransform(), true, {-45.f, 0.f, 0.f}, {10.f, 0.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* copy = Instantiate(*tmpl, c.parent, c.worldPositionStays);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetParent(), c.parent ? c.parent->GetGameObject() : nullptr);
        EXPECT_EQ(copy->GetTransform()->GetLocalPosition(), c.local);
        EXPECT_EQ(copy->GetTransform()->GetPosition(), c.world);
    }
}

TEST_F(InstantiatorTest, RectValuesMakeARectTransformAndPlainNodesKeepAPlainOne) {
    // The key on each node picks the transform type: "rect" makes a RectTransform, while "World"
    // keeps a plain Transform although its parent is a rect.
    auto tmpl = Load("Rects", R"({ "name": "Root", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
        "children": [ { "name": "Box", "rect": { "pivot": [0, 1], "pos": [30, -40], "size": [800, 500] } },
                      { "name": "World", "transform": { "position": [1, 2, 3] } } ] })");
    ASSERT_TRUE(tmpl);
    GameObject* copy = Instantiate(tmpl);
    ASSERT_NE(copy, nullptr);
    RectTransform* root = RectTransform::From(copy->GetTransform());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetAnchorMin(), Vector2(0.f, 0.f));
    EXPECT_EQ(root->GetAnchorMax(), Vector2(1.f, 1.f));
    RectTransform* box = RectTransform::From(copy->FindChild("Box")->GetTransform());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetPivot(), Vector2(0.f, 1.f));
    EXPECT_EQ(box->GetAnchoredPosition(), Vector2(30.f, -40.f));
    EXPECT_EQ(box->GetSizeDelta(), Vector2(800.f, 500.f));
    EXPECT_EQ(box->GetAnchorMin(), Vector2(0.5f, 0.5f));  // left out: the rect transform's default
    Transform* world = copy->FindChild("World")->GetTransform();
    // From gives null for a plain transform, which is how the test tells the two types apart.
    EXPECT_EQ(RectTransform::From(world), nullptr);
    EXPECT_EQ(world->GetLocalPosition(), Vector3(1.f, 2.f, 3.f));
}

TEST_F(InstantiatorTest, NestedTemplatesTakeTheirOverridesAndKeepTheirOwnReferences) {
    // The button must be written before the dialog is loaded, because the dialog's children name
    // it by its resource path.
    ASSERT_TRUE(Load("Common/Button", R"({ "name": "Button", "rect": { "size": [200, 80] },
        "components": [ { "type": "TestPanel", "m_Title": { "ref": "Label:TestLabel" } } ],
        "children": [ { "name": "Label", "components": [ { "type": "TestLabel", "text": "Button", "fontSize": 20 } ] } ] })"));
    // Both children use the same button template, the second through a path with a "Resources/"
    // prefix. Each gives the nested root a new name, and the dialog's own references use those
    // names, as in "Ok/Label:TestLabel".
    auto tmpl = Load("UI/Dialog", R"({ "name": "Dialog",
        "components": [ { "type": "TestPanel", "m_Title": { "ref": "Ok/Label:TestLabel" }, "m_Box": { "ref": "Cancel" } } ],
        "children": [
          { "template": "Common/Button", "name": "Ok", "rect": { "pos": [-180, -170] },
            "overrides": [ { "path": "Label", "type": "TestLabel", "text": "OK" } ] },
          { "template": "Resources/Common/Button", "name": "Cancel", "active": false,
            "components": [ { "type": "TestPanel", "m_Box": { "ref": "Cancel/Icon" } }, { "type": "TestLabel", "text": "extra" } ],
            "children": [ { "name": "Icon" } ] } ] })");
    ASSERT_TRUE(tmpl);
    GameObject* dialog = Instantiate(tmpl);
    ASSERT_NE(dialog, nullptr);
    GameObject* ok = dialog->FindChild("Ok");
    GameObject* cancel = dialog->FindChild("Cancel");
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);

    RectTransform* okRect = RectTransform::From(ok->GetTransform());
    ASSERT_NE(okRect, nullptr);
    // The two rects are merged value by value: the position comes from the dialog, while the size
    // it leaves out comes from the button.
    EXPECT_EQ(okRect->GetAnchoredPosition(), Vector2(-180.f, -170.f));
    EXPECT_EQ(okRect->GetSizeDelta(), Vector2(200.f, 80.f));  // the nested root's value stays
    // An override changes only the fields it lists. The text becomes "OK" and the font size stays
    // at the button's 20.
    EXPECT_EQ(LabelAt(dialog, "Ok/Label")->m_Text, "OK");
    EXPECT_EQ(LabelAt(dialog, "Ok/Label")->m_FontSize, 20);
    // The button wrote this reference as "Label:TestLabel", relative to its own root, and it still
    // resolves there although the root is now called Ok and lies inside a dialog.
    EXPECT_EQ(ok->GetComponent<TestPanel>()->m_Title.Get(), LabelAt(dialog, "Ok/Label"));

    EXPECT_FALSE(cancel->IsActiveSelf());
    EXPECT_EQ(LabelAt(dialog, "Cancel/Label")->m_Text, "Button");
    auto* cancelPanel = cancel->GetComponent<TestPanel>();
    // The dialog adds m_Box to the panel that the button already has, and m_Title keeps the
    // button's binding. The new reference is written from the dialog's root, hence "Cancel/Icon"
    // and not "Icon".
    EXPECT_EQ(cancelPanel->m_Title.Get(), LabelAt(dialog, "Cancel/Label"));
    EXPECT_EQ(cancelPanel->m_Box.Get(), dialog->FindChild("Cancel/Icon"));
    // A listed component whose type the nested root already has is merged into it, so there is
    // still one TestPanel. The root had no TestLabel, so that one is added.
    EXPECT_EQ(cancel->GetComponents<TestPanel>().size(), 1u);
    ASSERT_NE(cancel->GetComponent<TestLabel>(), nullptr);
    EXPECT_EQ(cancel->GetComponent<TestLabel>()->m_Text, "extra");
    // Children added by the dialog come after those of the nested template.
    EXPECT_EQ(cancel->GetChild(0)->GetName(), "Label");
    EXPECT_EQ(cancel->GetChild(1)->GetName(), "Icon");

    auto* dialogPanel = dialog->GetComponent<TestPanel>();
    EXPECT_EQ(dialogPanel->m_Title.Get(), LabelAt(dialog, "Ok/Label"));
    EXPECT_EQ(dialogPanel->m_Box.Get(), cancel);
}

TEST_F(InstantiatorTest, AnOverrideThatNamesNothingRefusesTheTemplate) {
    ASSERT_TRUE(Load("Common/Button", R"({ "name": "Button", "children": [ { "name": "Label" } ] })"));
    struct Case {
        const char* child;
        const char* expected;
    };
    // These children have no name of their own, so they keep the nested root's name and the
    // problems start with "Outer/Button". The rows fail at different stages: a path that finds no
    // object, an object without the named component, fields without a type, and a key that is not
    // known at all.
    const Case cases[] = {
        {R"({ "template": "Common/Button", "overrides": [ { "path": "Lable", "type": "TestLabel", "text": "x" } ] })",
         "Outer/Button: override path 'Lable' names no object"},
        {R"({ "template": "Common/Button", "overrides": [ { "path": "Label", "type": "TestLabel", "text": "x" } ] })",
         "Outer/Button/Label: override: no component \"TestLabel\" here"},
        {R"({ "template": "Common/Button", "overrides": [ { "path": "Label", "text": "x" } ] })",
         "Outer/Button/Label: override fields need a \"type\""},
        {R"({ "template": "Common/Button", "colour": 1 })", "Outer/Button: unknown key 'colour'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.child);
        std::vector<TemplateProblem> problems;
        // Parse is called directly so that the problems can be read from the list; the nested
        // button still comes from the resources written above.
        EXPECT_FALSE(Template::Parse("Outer", std::string(R"({ "name": "Outer", "children": [ )") + c.child + " ] }",
                                     problems));
        ASSERT_FALSE(problems.empty());
        EXPECT_EQ(problems.front().text, c.expected);
    }
}

TEST_F(InstantiatorTest, AReferenceOfTheWrongClassFoundWhileBuildingLeavesNothingBehind) {
    // Behaviour is not registered, so only the built instance can tell a marker is not one.
    auto tmpl = Load("Bad", R"({ "name": "Bad", "components": [ { "type": "TestPanel", "m_Any": { "ref": "Box:TestMarker" } } ],
                                 "children": [ { "name": "Box", "components": [ { "type": "TestMarker" } ] } ] })");
    ASSERT_TRUE(tmpl);
    // The template loaded without complaint, so the refusal has to come from Instantiate, after
    // the objects were built.
    EXPECT_EQ(Instantiate(tmpl), nullptr);
    EXPECT_TRUE(Log().Contains(LogKind::kError,
                               "Instantiate 'Bad': Bad: TestPanel.m_Any: 'Box:TestMarker' is a TestMarker; the field takes a Behaviour"));
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Instantiate 'Bad': refused, nothing was made"));
    // No component may have woken in the abandoned copy, and after one step no object of it may
    // remain in the world.
    EXPECT_TRUE(s_Journal.empty());
    Step();
    EXPECT_EQ(World::Get().GetGameObjectCount(), 0);
}

TEST_F(InstantiatorTest, ACopyOfALiveObjectRebindsInsideReferencesAndKeepsOutsideOnes) {
    auto tmpl = Load("UI/Panel", kPanel);
    ASSERT_TRUE(tmpl);
    GameObject* original = Instantiate(tmpl);
    ASSERT_NE(original, nullptr);
    GameObject* outside = GameObject::Create("Outside");
    auto* outsideLabel = outside->AddComponent<TestLabel>();
    auto* panel = original->GetComponent<TestPanel>();
    // This target lies outside the copied tree. The copy must keep pointing at it, while
    // references to objects inside the tree must move to the copied ones.
    panel->m_Any = outsideLabel;
    // From here the original is made to differ from its template, so the checks below can tell a
    // copy of the live state from a second copy of the template.
    LabelAt(original, "Box/Title")->m_Text = "Changed at run time";
    LabelAt(original, "Box/Body")->SetEnabled(false);
    LabelAt(original, "Box/Body")->SetColor(Color(1.f, 0.f, 0.f));
    original->FindChild("Box")->AddComponent<UnregisteredThing>();
    original->FindChild("Box/Body")->SetActive(false);
    original->SetLayer(5);
    GameObject* holder = GameObject::Create("Holder");
    holder->GetTransform()->SetPosition({50.f, 0.f, 0.f});
    original->GetTransform()->SetLocalPosition({7.f, 0.f, 0.f});
    // The original's own wake entries are dropped, leaving only those of the copy to be checked.
    s_Journal.clear();

    // With a parent and no request to keep the world placement, the local position is copied: the
    // copy stays at local x = 7 under a holder at 50.
    GameObject* copy = Instantiate(*original, holder->GetTransform());
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<TestPanel>();
    EXPECT_EQ(copy->GetName(), "Panel");
    EXPECT_EQ(copy->GetLayer(), 5);
    EXPECT_EQ(copy->GetParent(), holder);
    EXPECT_EQ(copy->GetTransform()->GetLocalPosition(), Vector3(7.f, 0.f, 0.f));
    EXPECT_EQ(copied->m_Title.Get(), LabelAt(copy, "Box/Title"));
    EXPECT_EQ(copied->m_Box.Get(), copy->FindChild("Box"));
    EXPECT_EQ(copied->m_BoxTransform.Get(), copy->FindChild("Box")->GetTransform());
    EXPECT_EQ(copied->m_Labels[1].Get(), LabelAt(copy, "Box/Body"));
    EXPECT_EQ(copied->m_Any.Get(), outsideLabel);
    // The panel woke with the label's changed text and not the template's "Hello", so live values
    // are in place before Awake here too.
    EXPECT_EQ(copied->m_TitleAtAwake, "Changed at run time");
    EXPECT_FALSE(LabelAt(copy, "Box/Body")->IsEnabled());
    EXPECT_EQ(LabelAt(copy, "Box/Body")->GetColor(), Color(1.f, 0.f, 0.f));
    EXPECT_FALSE(copy->FindChild("Box/Body")->IsActiveSelf());
    // A component that isn't registered can't be copied. It is left out with a warning, and the
    // rest of the copy still succeeds.
    EXPECT_EQ(copy->FindChild("Box")->GetComponent<UnregisteredThing>(), nullptr);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning,
                               "UnregisteredThing on 'Box' is not a registered component; the copy leaves it out"));
    EXPECT_THAT(s_Journal, ElementsAre("Awake:Panel", "OnEnable:Panel"));
    EXPECT_EQ(panel->m_Title.Get(), LabelAt(original, "Box/Title"));  // the original is untouched
}

TEST_F(InstantiatorTest, ACopyWithoutAParentKeepsTheOriginalsWorldPlacement) {
    GameObject* holder = GameObject::Create("Holder");
    holder->GetTransform()->SetPosition({50.f, 0.f, 0.f});
    GameObject* original = GameObject::Create("Original", holder->GetTransform());
    original->GetTransform()->SetLocalPosition({5.f, 0.f, 0.f});
    GameObject* copy = Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetParent(), nullptr);
    // The original stands at 50 + 5 = 55 in the world. A copy without a parent takes that as its
    // position and not the local 5.
    EXPECT_EQ(copy->GetTransform()->GetPosition(), Vector3(55.f, 0.f, 0.f));
    // Under the holder, keeping the world placement turns 55 back into a local x of 55 - 50 = 5.
    GameObject* placed = Instantiate(*original, holder->GetTransform(), true);
    EXPECT_EQ(placed->GetTransform()->GetLocalPosition(), Vector3(5.f, 0.f, 0.f));
}

TEST_F(InstantiatorTest, NothingToCopyGivesNullAndAnError) {
    // The pointer overload has to check for null itself, before there is any template to build
    // from.
    EXPECT_EQ(Instantiate(std::shared_ptr<const Template>()), nullptr);
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Instantiate: the template is null"));
    GameObject* gone = GameObject::Create("Gone");
    Object::DestroyImmediate(gone);
    // The error names the original, so the name of a destroyed object must still be readable at
    // this point.
    EXPECT_EQ(Instantiate(*gone), nullptr);
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Instantiate: the original 'Gone' is destroyed"));
}

}  // namespace
}  // namespace Engine::Testing
