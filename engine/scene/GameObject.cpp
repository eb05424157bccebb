/*
 * Builds and rearranges the tree of game objects and attaches components to them. The world owns
 * the objects; child and root lists hold plain pointers, and a linked object stands in one list,
 * its parent's children or its scene's roots. Changes set the links first, then have the world
 * refresh activity, then send hierarchy notifications, because the later steps can run user hooks
 * that read the tree.
 */
#include "engine/scene/GameObject.h"

#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {
namespace {

// Splits "A/B/C" into its non-empty parts.
std::vector<std::string_view> SplitPath(std::string_view path) {
    // The parts are views into the caller's text and are valid only as long as it is. "/A//B"
    // gives A and B.
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// Depth first, parent before children. An inactive or dying object ends the search of its whole
// subtree.
GameObject* FindActiveByName(GameObject* go, std::string_view name) {
    if (!go->IsActiveInHierarchy() || go->IsDestroyRequested()) return nullptr;
    if (go->GetName() == name) return go;
    for (int i = 0; i < go->GetChildCount(); ++i) {
        if (GameObject* found = FindActiveByName(go->GetChild(i), name)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject::GameObject(std::string name) { SetName(std::move(name)); }

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    World& world = World::Get();
    GameObject* parentObject = parent ? parent->GetGameObject() : nullptr;
    if (parentObject && !parentObject->IsAlive()) {
        LOG_W("GameObject::Create: the parent of '{0}' is destroyed; created as a root", name);
        parentObject = nullptr;
    }
    SceneData* scene = parentObject ? world.FindScene(parentObject->GetScene().GetHandle()) : nullptr;
    if (!scene) scene = &world.CreationScene();
    GameObject* go = world.AdoptGameObject(std::unique_ptr<GameObject>(new GameObject(std::move(name))), *scene);
    go->AttachTransform(std::make_unique<Transform>());
    if (parentObject) {
        go->m_Parent = parentObject;
        parentObject->m_Children.push_back(go);
    } else {
        scene->roots.push_back(go);
    }
    world.RefreshHierarchy(go);
    if (parentObject) world.NotifyChildrenChanged(parentObject);
    return go;
}

void GameObject::SetActive(bool isActive) {
    if (m_IsActiveSelf == isActive || !IsAlive()) return;
    // Only the object's own flag changes here; the effective one also depends on the ancestors and
    // is left to the refresh.
    m_IsActiveSelf = isActive;
    World::Get().RefreshHierarchy(this);
}

Scene GameObject::GetScene() const {
    // Reparenting under another object doesn't update m_SceneHandle, so the root's handle is the
    // one to read.
    const GameObject* root = this;
    while (root->m_Parent) root = root->m_Parent;
    if (!IsAlive() || !World::Get().FindScene(root->m_SceneHandle)) return Scene();
    return Scene(root->m_SceneHandle);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (!IsAlive()) return;
    if (parent && !parent->IsAlive()) {
        LOG_E("SetParent: the new parent of '{0}' is destroyed", GetName());
        return;
    }
    if (parent == m_Parent) return;
    // Walks up from the new parent; meeting this object means the move would close a loop, and
    // walks to the root would never end.
    for (const GameObject* p = parent; p; p = p->m_Parent) {
        if (p == this) {
            LOG_E("SetParent: '{0}' can't go under itself or its descendant '{1}'", GetName(), parent->GetName());
            return;
        }
    }
    World& world = World::Get();
    // World values and the scene are read while the old links still stand; after the relink they
    // would come from the new parent.
    Vector3 position = m_Transform->GetPosition();
    Quaternion rotation = m_Transform->GetRotation();
    Vector3 scale = m_Transform->GetLossyScale();
    int sceneHandle = GetScene().GetHandle();

    // Siblings() picks its list through m_Parent, so the removal has to come before m_Parent
    // changes.
    std::erase(Siblings(), this);
    GameObject* oldParent = m_Parent;
    m_Parent = parent;
    if (parent) {
        parent->m_Children.push_back(this);
    } else {
        // A child that becomes a root stays in its scene.
        SceneData* scene = world.FindScene(sceneHandle);
        if (!scene) scene = &world.CreationScene();
        m_SceneHandle = scene->handle;
        scene->roots.push_back(this);
    }
    if (worldPositionStays) {
        m_Transform->SetPosition(position);
        m_Transform->SetRotation(rotation);
        Vector3 parentScale = parent ? parent->m_Transform->GetLossyScale() : Vector3::One();
        // Local scale is world scale over the parent's: 6 under a parent of 2 gives 3. A zero
        // parent axis gives 0 instead of infinity or NaN.
        auto divide = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
        m_Transform->SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                                    divide(scale.z, parentScale.z)});
    }
    world.NoteHierarchyChanged();
    world.RefreshHierarchy(this);
    world.NotifyParentChanged(this);
    // Asked at this point because the calls above can run user hooks.
    if (oldParent && oldParent->IsAlive()) world.NotifyChildrenChanged(oldParent);
    if (parent && parent->IsAlive()) world.NotifyChildrenChanged(parent);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) {
        LOG_E("GetChild: index {0} out of range on '{1}'", index, GetName());
        return nullptr;
    }
    return m_Children[static_cast<std::size_t>(index)];
}

std::vector<GameObject*>& GameObject::Siblings() const {
    if (m_Parent) return m_Parent->m_Children;
    if (SceneData* scene = World::Get().FindScene(m_SceneHandle)) return scene->roots;
    static std::vector<GameObject*> none;  // a dead root's scene is gone
    // Callers get a writable reference, so the shared list is emptied before each use.
    none.clear();
    return none;
}

int GameObject::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    siblings.erase(it);
    // Clamped after the removal, so the highest index is the reduced size. In A, B, C, moving A to
    // 2 leaves B, C and gives B, C, A; an index of 5 does the same.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    World::Get().NoteHierarchyChanged();
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

GameObject* GameObject::FindChild(std::string_view path) const {
    std::vector<std::string_view> parts = SplitPath(path);
    if (parts.empty()) return nullptr;
    return FindByParts(parts, 0);
}

// Takes the first child of each name and doesn't go back: with two children named Box, "Box/Title"
// looks in the first alone.
GameObject* GameObject::FindByParts(const std::vector<std::string_view>& parts, std::size_t first) const {
    const GameObject* current = this;
    for (std::size_t i = first; i < parts.size(); ++i) {
        std::string_view part = parts[i];
        auto it = std::find_if(current->m_Children.begin(), current->m_Children.end(),
                               [part](const GameObject* child) { return child->GetName() == part; });
        if (it == current->m_Children.end()) return nullptr;
        current = *it;
    }
    return const_cast<GameObject*>(current);
}

Component* GameObject::GetComponentAt(int index) const {
    if (index < 0 || index >= GetComponentCount()) return nullptr;
    return m_Components[static_cast<std::size_t>(index)].get();
}

GameObject* GameObject::Find(std::string_view name) {
    std::vector<std::string_view> parts = SplitPath(name);
    if (parts.empty()) return nullptr;
    World& world = World::Get();
    std::vector<SceneData*> scenes;
    for (const auto& scene : world.m_Scenes) scenes.push_back(scene.get());
    if (world.m_DontDestroyScene) scenes.push_back(world.m_DontDestroyScene.get());
    for (SceneData* scene : scenes) {
        for (GameObject* root : scene->roots) {
            GameObject* first = FindActiveByName(root, parts.front());
            if (!first) continue;
            if (parts.size() == 1) return first;
            GameObject* found = first->FindByParts(parts, 1);
            // The parts after the first are matched whether active or not, so the end of the path
            // is checked here; a miss moves on to the next root.
            if (found && found->IsActiveInHierarchy()) return found;
        }
    }
    return nullptr;
}

bool GameObject::CanAttach() const {
    if (IsAlive()) return true;
    LOG_E("AddComponent: '{0}' is destroyed", GetName());
    return false;
}

Component* GameObject::Attach(std::unique_ptr<Component> component, int executionOrder) {
    World& world = World::Get();
    Component* c = component.get();
    c->m_GameObject = this;
    // A component added to an object already marked for destruction starts out marked too.
    c->m_IsDestroyRequested = IsDestroyRequested();
    m_Components.push_back(std::move(component));
    if (c->m_IsBehaviour) {
        auto* b = static_cast<Behaviour*>(c);
        b->m_ExecutionOrder = executionOrder;
        world.RegisterBehaviour(b);
    }
    // Comes last because Awake can run inside it and may use the owner or look up this component.
    world.RefreshComponent(c);
    return c;
}

Transform* GameObject::AttachTransform(std::unique_ptr<Transform> transform) {
    World& world = World::Get();
    Transform* previous = m_Transform;
    Transform* next = transform.get();
    next->m_GameObject = this;
    if (previous) next->AdoptFrom(*previous);
    // Goes to the front to keep the transform in slot 0; a previous one shifts to slot 1 until its
    // teardown.
    m_Components.insert(m_Components.begin(), std::move(transform));
    m_Transform = next;
    // Follows the switch of m_Transform, so a hook run by the teardown gets the new transform from
    // GetTransform.
    if (previous) world.TearDownComponent(previous);
    world.RefreshComponent(next);
    return next;
}

}  // namespace Engine
