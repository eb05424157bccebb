/*
 * Checks how component classes are registered under a name with a list of fields, and what
 * templates can then do with them. Faulty registrations are reported in the log instead of being
 * thrown, so the tests read the log and then look the type up to see what was kept. The registry
 * is reached through one global Get(), and TestLabel, TestPage and TestPageBase are expected to be
 * in it before a test begins.
 */
#include "engine/assets/ComponentRegistry.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "tests/engine/assets/AssetsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

class Clash : public Behaviour {
public:
    std::string m_Unused;
};

class Reregistered : public Behaviour {
public:
    int a = 0;
    int b = 0;
};

class AbstractTestBase : public Behaviour {
public:
    virtual void Act() = 0;
    int m_Power = 0;
};

using ComponentRegistryTest = AssetsFixture;

// Both kinds of clash are tried: a new class under a used name, then a registered class under a
// second name. The look-ups afterwards show that the first registration of TestLabel stands
// unchanged and that neither refused entry can be found by name or by class.
TEST_F(ComponentRegistryTest, ANameOrAClassTakenByAnotherRegistrationIsRefused) {
    ComponentRegistry& registry = ComponentRegistry::Get();
    registry.Add<Clash>("TestLabel").Field("m_Unused", &Clash::m_Unused);  // the refused builder writes nowhere
    EXPECT_TRUE(Log().Contains(LogKind::kError,
                               "ComponentRegistry: 'TestLabel' is already the name of TestLabel; Clash is not registered"));
    registry.Add<TestLabel>("Label");
    EXPECT_TRUE(Log().Contains(LogKind::kError,
                               "ComponentRegistry: TestLabel is already registered as 'TestLabel'; 'Label' is refused"));
    const ComponentType* label = registry.Find("TestLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetTypeInfo(), typeid(TestLabel));
    EXPECT_EQ(label->FindField("m_Unused"), nullptr);
    EXPECT_EQ(registry.Find("Label"), nullptr);
    EXPECT_EQ(registry.Find(typeid(Clash)), nullptr);
}

TEST_F(ComponentRegistryTest, RegisteringAgainStartsTheFieldListAfresh) {
    ComponentRegistry& registry = ComponentRegistry::Get();
    registry.Add<Reregistered>().Field("a", &Reregistered::a).Field("b", &Reregistered::b);
    // The second Add drops 'b' because it replaces the field list instead of extending it, and
    // doing so is not an error.
    registry.Add<Reregistered>().Field("a", &Reregistered::a);
    const ComponentType* type = registry.Find("Reregistered");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->FindField("a"), nullptr);
    EXPECT_EQ(type->FindField("b"), nullptr);
    EXPECT_EQ(Log().Count(LogKind::kError), 0);
}

TEST_F(ComponentRegistryTest, FieldNamesTheTemplateUsesOrThatRepeatAreRefused) {
    ComponentRegistry::Get()
        .Add<Reregistered>()
        .Field("type", &Reregistered::a)
        .Field("enabled", &Reregistered::a)
        .Field("a", &Reregistered::a)
        .Field("a", &Reregistered::b);
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Reregistered may not name a field 'type'"));
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Reregistered may not name a field 'enabled'"));
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Reregistered registers the field 'a' twice"));
    // Of the four Field calls only the first 'a' is kept. The count doesn't depend on what another
    // test registered for this class, because Add starts a new list.
    EXPECT_EQ(ComponentRegistry::Get().Find("Reregistered")->GetOwnFields().size(), 1u);
}

TEST_F(ComponentRegistryTest, ASubclassInheritsTheFieldsOfItsRegisteredBase) {
    const ComponentType* page = ComponentRegistry::Get().Find("TestPage");
    const ComponentType* base = ComponentRegistry::Get().Find("TestPageBase");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(page->GetBase(), base);
    EXPECT_TRUE(page->IsA(*base));
    EXPECT_FALSE(base->IsA(*page));
    EXPECT_THAT(page->GetChain(), ElementsAre(base, page));
    // FindField also searches the base types and hands back, through its second argument, the type
    // that declared the field.
    const ComponentType* declaring = nullptr;
    EXPECT_NE(page->FindField("m_PageId", &declaring), nullptr);
    EXPECT_EQ(declaring, base);

    // The reference ":TestPageBase" has nothing before the colon, so it means the template's root
    // object. The root holds a TestPage, which is accepted because its registered base is
    // TestPageBase.
    Write("Pages.json", R"({ "name": "Panel", "components": [ { "type": "TestPage", "m_PageId": 7 } ],
        "children": [ { "name": "Sub", "components": [ { "type": "TestPage", "m_PageId": 8, "m_Parent": { "ref": ":TestPageBase" } } ] } ] })");
    auto tmpl = Resources::Load<Template>("Pages");
    ASSERT_TRUE(tmpl);
    GameObject* root = Instantiate(*tmpl);
    auto* sub = root->FindChild("Sub")->GetComponent<TestPage>();
    EXPECT_EQ(sub->m_PageId, 8);
    EXPECT_EQ(sub->m_Parent.Get(), root->GetComponent<TestPage>());
    EXPECT_EQ(root->GetComponent<TestPage>()->m_PageId, 7);
}

TEST_F(ComponentRegistryTest, AnAbstractBaseGivesFieldsButCannotBeAdded) {
    ComponentRegistry::Get().Add<AbstractTestBase>().Field("m_Power", &AbstractTestBase::m_Power);
    EXPECT_FALSE(ComponentRegistry::Get().Find("AbstractTestBase")->CanCreate());
    // Parsing alone must refuse the abstract type, before any object is built. The JSON gives the
    // object no name, so the problem text calls it GameObject.
    std::vector<TemplateProblem> problems;
    EXPECT_FALSE(Template::Parse("X", R"({ "components": [ { "type": "AbstractTestBase" } ] })", problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].text, "GameObject: component 'AbstractTestBase' can't be added (an abstract base)");
}

}  // namespace
}  // namespace Engine::Testing
