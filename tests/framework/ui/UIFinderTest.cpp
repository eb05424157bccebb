/*
 * Runs path lookups against a small tree, Root/Box/Title/Icon, and compares both the result and
 * the error log. SetUp builds the tree anew for each test. The main test is a table of lambdas
 * that take the root and answer found or not found, each with the error line it must leave. The
 * rules it pins down: a missing child is logged with the text that was searched for, while a child
 * lacking the component and a null parent fail silently.
 */
#include "framework/ui/UIFinder.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace UITest {
namespace {

using Halvern::UIFinder;

class UIFinderTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Root = Engine::GameObject::CreateWith<Engine::RectTransform>("Root");
        Engine::GameObject* box = Engine::GameObject::CreateWith<Engine::RectTransform>("Box", m_Root->GetTransform());
        Engine::GameObject* title = Engine::GameObject::CreateWith<Engine::RectTransform>("Title", box->GetTransform());
        title->AddComponent<Engine::Text>();
        Engine::GameObject* icon = Engine::GameObject::CreateWith<Engine::RectTransform>("Icon", title->GetTransform());
        icon->AddComponent<Engine::Image>();
        // Icon holds the only Image in the tree and is inactive, so the flag passed to
        // FindInChildChildren alone decides whether an Image is found.
        icon->SetActive(false);
    }
    Engine::Transform* Root() const { return m_Root->GetTransform(); }
    Engine::GameObject* m_Root = nullptr;
};

struct FindCase {
    const char* label;
    // The pointer each lambda returns is narrowed to bool, so a row tells whether something was
    // found, not which object.
    std::function<bool(Engine::Transform*)> find;  // true when something came back
    bool isFound;
    const char* error;  // expected error line, or nullptr for none
};

TEST_F(UIFinderTest, MissingChildrenAreLoggedWithTheirPath) {
    const FindCase cases[] = {
        {"component on a child", [](Engine::Transform* r) { return UIFinder::Find<Engine::Text>(r, "Box/Title"); }, true,
         nullptr},
        {"child without that component", [](Engine::Transform* r) { return UIFinder::Find<Engine::Image>(r, "Box"); },
         false, nullptr},
        {"missing child", [](Engine::Transform* r) { return UIFinder::Find<Engine::Text>(r, "Box/Nope"); }, false,
         "Error Not Find Compoment:Box/Nope"},
        {"transform", [](Engine::Transform* r) { return UIFinder::FindTransform(r, "Box/Title"); }, true, nullptr},
        {"missing transform", [](Engine::Transform* r) { return UIFinder::FindTransform(r, "Gone"); }, false,
         "Error Not Find Obj:Gone"},
        {"null parent", [](Engine::Transform*) { return UIFinder::FindTransform(nullptr, "Box"); }, false, nullptr},
        {"node in child", [](Engine::Transform* r) { return UIFinder::FindInChild<Engine::Text>(r, "Box", "Title"); },
         true, nullptr},
        {"in a missing child", [](Engine::Transform* r) { return UIFinder::FindInChild<Engine::Text>(r, "Nope", "Title"); },
         false, "Error Not Find Obj:Nope"},
        {"missing node", [](Engine::Transform* r) { return UIFinder::FindInChild<Engine::Text>(r, "Box", "Nope"); }, false,
         "Error Not Find Compoment:Nope"},
        {"inactive descendant asked for",
         [](Engine::Transform* r) { return UIFinder::FindInChildChildren<Engine::Image>(r, "Box", true); }, true, nullptr},
        {"inactive descendant skipped",
         [](Engine::Transform* r) { return UIFinder::FindInChildChildren<Engine::Image>(r, "Box", false); }, false,
         nullptr},
        {"children of a missing child",
         [](Engine::Transform* r) { return UIFinder::FindInChildChildren<Engine::Image>(r, "Lost", true); }, false,
         "Error Not Find:Lost"},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The log must be emptied for each row; an error left by an earlier row would break the
        // zero count of a silent one.
        Log().Clear();
        EXPECT_EQ(c.find(Root()), c.isFound);
        if (c.error) {
            EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, c.error));
        } else {
            EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);
        }
    }
}

TEST_F(UIFinderTest, FindInChildWithAMissingChildLogsOnlyTheMissingChild) {
    // Starts from the GameObject instead of its Transform. The count of one shows that the search
    // ends at "Nope": going on to "Title" would add a second error, which the table's Contains
    // check could not notice.
    EXPECT_EQ(UIFinder::FindInChild<Engine::Text>(m_Root, "Nope", "Title"), nullptr);
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), 1);
}

}  // namespace
}  // namespace UITest
