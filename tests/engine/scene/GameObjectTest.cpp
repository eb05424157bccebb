/*
 * Exercises the object hierarchy: creation, sibling order, parenting, searches by path and by
 * component type, and the rules for destroyed or inactive objects. The tests build small trees
 * from an empty world, change them and read the result back through the object, its transform or
 * its scene. Hardly any test needs a frame, because parenting, activation and component changes
 * take effect at once. Refused operations are checked through the captured log, and change
 * notifications through the shared journal.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "tests/engine/scene/WorldFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

using GameObjectTest = WorldFixture;

class Panel : public Behaviour {};
class MsgBoxPanel : public Panel {};
class Other : public Behaviour {};

// Lists the direct children in sibling order; grandchildren are left out.
std::vector<std::string> ChildNames(const GameObject* go) {
    std::vector<std::string> names;
    for (int i = 0; i < go->GetChildCount(); ++i) names.push_back(go->GetChild(i)->GetName());
    return names;
}

TEST_F(GameObjectTest, ANewObjectIsAnActiveRootOfTheActiveSceneWithItsTransformFirst) {
    GameObject* go = GameObject::Create("Hero");
    EXPECT_EQ(go->GetName(), "Hero");
    EXPECT_TRUE(go->IsActiveSelf());
    EXPECT_TRUE(go->IsActiveInHierarchy());
    EXPECT_EQ(go->GetLayer(), 0);
    EXPECT_EQ(go->GetTag(), "Untagged");
    ASSERT_EQ(go->GetComponentCount(), 1);
    // The transform counts as a component and holds slot 0, so a new object has one component and
    // not none.
    EXPECT_EQ(go->GetComponentAt(0), go->GetTransform());
    EXPECT_EQ(go->GetTransform()->GetGameObject(), go);
    EXPECT_EQ(go->GetScene().GetName(), "Default");
    EXPECT_EQ(go->GetScene().GetRootGameObjects(), std::vector<GameObject*>{go});
    go->SetLayer(5);
    go->SetTag("Player");
    auto* panel = go->AddComponent<Panel>();
    // A component answers name and tag queries with those of its object.
    EXPECT_EQ(panel->GetName(), "Hero");
    EXPECT_TRUE(panel->CompareTag("Player"));
    EXPECT_EQ(go->GetLayer(), 5);
}

TEST_F(GameObjectTest, SiblingOrderFollowsTheSiblingCalls) {
    // One sibling change and the child names it should leave, starting from A, B, C.
    struct Case {
        const char* name;
        std::function<void(GameObject* a, GameObject* b, GameObject* c)> act;
        std::vector<std::string> expected;
    };
    // An index is the place the child has after the move: A to 1 gives B, A, C. Values outside the
    // range are clamped, so 99 means last and -3 means first.
    const Case cases[] = {
        {"creation order", [](GameObject*, GameObject*, GameObject*) {}, {"A", "B", "C"}},
        {"C first", [](GameObject*, GameObject*, GameObject* c) { c->SetAsFirstSibling(); }, {"C", "A", "B"}},
        {"A last", [](GameObject* a, GameObject*, GameObject*) { a->SetAsLastSibling(); }, {"B", "C", "A"}},
        {"A to 1", [](GameObject* a, GameObject*, GameObject*) { a->SetSiblingIndex(1); }, {"B", "A", "C"}},
        {"index clamped", [](GameObject* a, GameObject*, GameObject*) { a->SetSiblingIndex(99); }, {"B", "C", "A"}},
        {"negative clamped", [](GameObject*, GameObject*, GameObject* c) { c->SetSiblingIndex(-3); }, {"C", "A", "B"}},
        {"reparent appends",
         [](GameObject*, GameObject* b, GameObject*) {
             // Leaving the parent gives up the old place, so B comes back at the end and not
             // between A and C. The lambda gets no pointer to the parent and looks it up by name,
             // which needs a single active "P" in the world.
             b->SetParent(nullptr);
             b->SetParent(GameObject::Find("P"));
         },
         {"A", "C", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh world; otherwise the parent of an earlier case would still be
        // there for Find("P") to return.
        World::Get().Reset();
        GameObject* parent = GameObject::Create("P");
        GameObject* a = GameObject::Create("A", parent->GetTransform());
        GameObject* b = GameObject::Create("B", parent->GetTransform());
        GameObject* cc = GameObject::Create("C", parent->GetTransform());
        c.act(a, b, cc);
        EXPECT_EQ(ChildNames(parent), c.expected);
        // Stored indices must match the positions after every move, with no gaps or repeats.
        for (int i = 0; i < parent->GetChildCount(); ++i) EXPECT_EQ(parent->GetChild(i)->GetSiblingIndex(), i);
    }
}

TEST_F(GameObjectTest, RootsHaveASiblingOrderInTheirScene) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    b->SetAsFirstSibling();
    EXPECT_EQ(b->GetSiblingIndex(), 0);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    // The scene's root list has the same order as the sibling indices, so moving a root also
    // reorders this list.
    EXPECT_EQ(a->GetScene().GetRootGameObjects(), (std::vector<GameObject*>{b, a}));
}

TEST_F(GameObjectTest, ChildPathsFindDescendantsByName) {
    GameObject* root = GameObject::Create("MsgBoxPanel");
    GameObject* box = GameObject::Create("Box", root->GetTransform());
    GameObject* title = GameObject::Create("Title", box->GetTransform());
    title->SetActive(false);  // inactive children are found by path
    struct Case {
        const char* path;
        GameObject* expected;
    };
    // Paths start at the direct children of the object. "Title" alone finds nothing because it is
    // a grandchild, a doubled slash counts as one, and an empty path gives null rather than the
    // object itself.
    const Case cases[] = {
        {"Box", box},       {"Box/Title", title}, {"Box//Title", title},
        {"Title", nullptr}, {"Box/Ok", nullptr},  {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(root->FindChild(c.path), c.expected);
        Transform* t = root->GetTransform()->Find(c.path);
        // The transform version returns a transform, so it is mapped back to its object and both
        // searches can share one expected value.
        EXPECT_EQ(t ? t->GetGameObject() : nullptr, c.expected);
    }
}

TEST_F(GameObjectTest, FindLooksForActiveObjectsInEveryLoadedSceneAtAnyDepth) {
    GameObject* app = GameObject::Create("[App]");
    // Puts this tree in the scene kept across loads, so finding AppLoopMgr proves that the search
    // goes beyond the active scene.
    Object::DontDestroyOnLoad(app);
    GameObject* loop = GameObject::Create("AppLoopMgr", app->GetTransform());
    GameObject* tools = GameObject::Create("[Tools]");
    GameObject* ui = GameObject::Create("UIMgr", tools->GetTransform());
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    EXPECT_EQ(GameObject::Find("AppLoopMgr"), loop);
    EXPECT_EQ(GameObject::Find("UIMgr"), ui);
    EXPECT_EQ(GameObject::Find("[App]/AppLoopMgr"), loop);
    // The whole path must match: AppLoopMgr exists, but under [App] and not under [Tools].
    EXPECT_EQ(GameObject::Find("[Tools]/AppLoopMgr"), nullptr);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find(""), nullptr);
    tools->SetActive(false);
    // UIMgr's own flag is still on; the inactive parent is enough to hide it from the search.
    EXPECT_EQ(GameObject::Find("UIMgr"), nullptr);
}

TEST_F(GameObjectTest, ComponentLookupsCountSubclassesAndSkipInactiveObjectsUnlessAsked) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", root->GetTransform());
    GameObject* leaf = GameObject::Create("Leaf", mid->GetTransform());
    auto* rootPanel = root->AddComponent<Panel>();
    auto* box = leaf->AddComponent<MsgBoxPanel>();
    auto* leafOther = leaf->AddComponent<Other>();
    auto* second = leaf->AddComponent<Panel>();

    EXPECT_EQ(leaf->GetComponent<Panel>(), box);  // first in adding order, subclasses count
    EXPECT_EQ(leaf->GetComponent<MsgBoxPanel>(), box);
    // Both panels on the leaf come back in the order they were added, the subclass instance
    // included.
    EXPECT_EQ(leaf->GetComponents<Panel>(), (std::vector<Panel*>{box, second}));
    EXPECT_EQ(root->GetComponent<Other>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Other>(), leafOther);
    EXPECT_EQ(root->GetComponentInChildren<Panel>(), rootPanel);  // itself first
    EXPECT_EQ(leaf->GetComponentInParent<Panel>(), box);
    // Mid has no panel itself, so the search goes up to Root.
    EXPECT_EQ(mid->GetComponentInParent<Panel>(), rootPanel);
    // Parents come before their descendants, and components on one object keep their adding order.
    EXPECT_EQ(root->GetComponentsInChildren<Panel>(), (std::vector<Panel*>{rootPanel, box, second}));
    EXPECT_EQ(box->GetComponent<Other>(), leafOther);  // from a component too

    // Switching off Mid also makes Leaf inactive in the hierarchy, although Leaf's own flag stays
    // on.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Other>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Other>(true), leafOther);
    // Leaf's own panels are passed over now because Leaf is inactive, and the search climbs on to
    // the active Root. Asking for inactive objects too brings back box on Leaf itself.
    EXPECT_EQ(leaf->GetComponentInParent<Panel>(), rootPanel);
    EXPECT_EQ(leaf->GetComponentInParent<Panel>(true), box);
}

TEST_F(GameObjectTest, FindObjectOfTypeSeesActiveLivingComponentsOnly) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    off->AddComponent<MsgBoxPanel>();
    // The component itself is enabled; its inactive object is what rules it out.
    EXPECT_EQ(Object::FindObjectOfType<Panel>(), nullptr);

    GameObject* kept = GameObject::Create("Kept");
    Object::DontDestroyOnLoad(kept);
    auto* keptPanel = kept->AddComponent<MsgBoxPanel>();
    EXPECT_EQ(Object::FindObjectOfType<Panel>(), keptPanel);

    auto* dying = GameObject::Create("Dying")->AddComponent<Panel>();
    auto* plain = GameObject::Create("Plain")->AddComponent<Panel>();
    // The kept object was created first but comes last: objects of the ordinary scene are listed
    // before those in the scene kept across loads.
    EXPECT_EQ(Object::FindObjectsOfType<Panel>(), (std::vector<Panel*>{dying, plain, keptPanel}));
    // Destroy only marks the object until the end of the frame. No frame runs here, so the next
    // lookup has to skip it by that mark.
    Object::Destroy(dying->GetGameObject());
    EXPECT_EQ(Object::FindObjectOfType<Panel>(), plain);  // a dying object is no longer found
    auto* disabled = plain;
    disabled->SetEnabled(false);
    EXPECT_EQ(Object::FindObjectOfType<Panel>(), disabled);  // disabled, but on an active object
}

TEST_F(GameObjectTest, AnObjectCannotBecomeItsOwnDescendant) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->GetTransform());
    GameObject* c = GameObject::Create("C", b->GetTransform());
    // Both calls would close a loop in the tree, one through a grandchild and one directly. Each
    // is refused with one error, and the existing links stay as they were.
    a->SetParent(c);
    a->SetParent(a);
    EXPECT_EQ(a->GetParent(), nullptr);
    EXPECT_EQ(c->GetParent(), b);
    EXPECT_EQ(Log().Count(LogKind::kError), 2);
}

TEST_F(GameObjectTest, AChildThatBecomesARootStaysInItsScene) {
    Scene extra = SceneManager::CreateScene("Extra");
    SceneManager::SetActiveScene(extra);
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->GetTransform());
    // With another scene active, the child can only end up in Extra by keeping its old scene, not
    // by being treated as a new root.
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("Default"));
    child->SetParent(nullptr);
    EXPECT_EQ(child->GetScene(), extra);
    // P and the detached C are now both roots of Extra.
    EXPECT_EQ(extra.GetRootCount(), 2);
}

TEST_F(GameObjectTest, NothingCanBeAddedToADestroyedObject) {
    GameObject* go = GameObject::Create("A");
    Object::DestroyImmediate(go);
    // No frame has run since the destruction, so the object can still be called. It must answer
    // with null and an error that names it.
    EXPECT_EQ(go->AddComponent<Panel>(), nullptr);
    EXPECT_TRUE(Log().Contains(LogKind::kError, "AddComponent: 'A' is destroyed"));
}

TEST_F(GameObjectTest, HierarchyChangesAreReportedToTheBehavioursConcerned) {
    // Notes both hierarchy hooks with the name of the object that received them.
    class Watcher : public Behaviour {
    protected:
        void OnTransformParentChanged() override { WorldFixture::Note("parent:" + GetName()); }
        void OnTransformChildrenChanged() override { WorldFixture::Note("children:" + GetName()); }
    };
    GameObject* left = GameObject::Create("Left");
    left->AddComponent<Watcher>();
    GameObject* right = GameObject::Create("Right");
    right->AddComponent<Watcher>();
    GameObject* item = GameObject::Create("Item", left->GetTransform());
    GameObject* inner = GameObject::Create("Inner", item->GetTransform());
    item->AddComponent<Watcher>();
    inner->AddComponent<Watcher>();
    // Building the tree already changes parents and children, so the journal is emptied before the
    // move under test.
    s_Journal.clear();
    item->SetParent(right);
    // The moved object hears first, then its descendants, then the old parent and last the new
    // one. Inner is told although its direct parent is still Item, because its chain of ancestors
    // changed.
    EXPECT_THAT(s_Journal, ElementsAre("parent:Item", "parent:Inner", "children:Left", "children:Right"));
    s_Journal.clear();
    Object::DestroyImmediate(item);
    // Only the surviving parent is told. Item and Inner get no parent change while they are being
    // destroyed.
    EXPECT_THAT(s_Journal, ElementsAre("children:Right"));
}

}  // namespace
}  // namespace Engine::Testing
