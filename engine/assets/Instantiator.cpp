/*
 * Builds hierarchies of scene objects from one of two sources: the nodes of a template, or a live
 * object. Both paths work in two passes, first creating each object with its placement and
 * components, then filling the fields, because a field may refer to an object that comes later in
 * the list. Template references are resolved by node and component index through the reader, while
 * live copies translate pointers through a remap table. Attaching the new root to its parent and
 * activating it come last, and a template error destroys the partial hierarchy instead.
 */
#include "engine/assets/Instantiator.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/ObjectRemap.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

namespace Engine {
namespace {

// Hands the fields of a new instance the objects their references name.
class InstanceReader final : public FieldReader {
public:
    [[nodiscard]] bool IsChecking() const override { return false; }
    // Looks a reference up by node index and, for components, by position in that node's list.
    // With 3 nodes, a ref.node of -1 or 3 gives null, and so does a component index past the end.
    // The two vectors below must be complete before the first call.
    [[nodiscard]] Object* Resolve(const TemplateReference& ref) const override {
        if (ref.node < 0 || ref.node >= static_cast<int>(objects.size())) return nullptr;
        GameObject* go = objects[static_cast<std::size_t>(ref.node)];
        switch (ref.target) {
            case TemplateReference::Target::kGameObject: return go;
            case TemplateReference::Target::kTransform: return go->GetTransform();
            case TemplateReference::Target::kComponent: {
                const auto& list = components[static_cast<std::size_t>(ref.node)];
                return ref.component >= 0 && ref.component < static_cast<int>(list.size())
                           ? list[static_cast<std::size_t>(ref.component)]
                           : nullptr;
            }
        }
        return nullptr;
    }

    std::vector<GameObject*> objects;                // per template node
    std::vector<std::vector<Component*>> components;  // per template node, per template component
};

// A null parent passes through silently, since it simply means a root is wanted; a destroyed one
// is logged and then treated the same way.
Transform* UsableParent(Transform* parent, const std::string& what) {
    if (parent && !parent->IsAlive()) {
        LOG_W("Instantiate: the parent of '{0}' is destroyed; made as a root", what);
        return nullptr;
    }
    return parent;
}

// Writes only the values the template sets, so the others keep what the new transform started
// with. For a rect node the transform comes from Require, which has to run before any value is
// written, and the anchors and pivot are set ahead of the size and anchored position.
void ApplyPlacement(GameObject& go, const TemplateNode& node) {
    Transform* transform = node.rect ? RectTransform::Require(&go) : go.GetTransform();
    if (node.transform.rotation) transform->SetLocalEulerAngles(*node.transform.rotation);
    if (node.transform.scale) transform->SetLocalScale(*node.transform.scale);
    if (node.transform.position) transform->SetLocalPosition(*node.transform.position);
    if (!node.rect) return;
    RectTransform* rect = RectTransform::From(transform);
    const TemplateRect& values = *node.rect;
    if (values.anchorMin) rect->SetAnchorMin(*values.anchorMin);
    if (values.anchorMax) rect->SetAnchorMax(*values.anchorMax);
    if (values.pivot) rect->SetPivot(*values.pivot);
    if (values.size) rect->SetSizeDelta(*values.size);
    if (values.pos) rect->SetAnchoredPosition(*values.pos);
}

// Local values of original onto copy, rect values included.
void CopyPlacement(const Transform& original, GameObject& copy) {
    // The cast only satisfies From, which is given a non-const pointer; the result is held as
    // const, so the original is just read.
    const RectTransform* rect = RectTransform::From(const_cast<Transform*>(&original));
    Transform* transform = rect ? RectTransform::Require(&copy) : copy.GetTransform();
    transform->SetLocalRotation(original.GetLocalRotation());
    transform->SetLocalScale(original.GetLocalScale());
    // A plain transform is placed by its local position. A rect skips that and gets its place from
    // the anchored position, set after its anchors, pivot and size.
    if (!rect) {
        transform->SetLocalPosition(original.GetLocalPosition());
        return;
    }
    RectTransform* copyRect = RectTransform::From(transform);
    copyRect->SetAnchors(rect->GetAnchorMin(), rect->GetAnchorMax());
    copyRect->SetPivot(rect->GetPivot());
    copyRect->SetSizeDelta(rect->GetSizeDelta());
    copyRect->SetAnchoredPosition3D(rect->GetAnchoredPosition3D());
}

// An unset value leaves the component as it was made. A null component or one that is not a
// Behaviour fails the cast and is skipped, so the result of a failed AddTo may be passed in.
void SetEnabled(Component* component, std::optional<bool> enabled) {
    if (!enabled) return;
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) behaviour->SetEnabled(*enabled);
}

void LogProblems(const std::string& what, const std::vector<TemplateProblem>& problems) {
    for (const TemplateProblem& problem : problems) {
        Log::At(problem.isError ? LogKind::kError : LogKind::kWarning, "Instantiate '{0}': {1}", what, problem.text);
    }
}

// Re-parents the finished root and activates it.
void Finish(GameObject& root, Transform* parent, const Instantiator::Options& options, bool isActive) {
    // Parenting comes before activation, so components that wake already see their final place in
    // the hierarchy.
    if (parent) root.SetParent(parent->GetGameObject(), options.worldPositionStays);
    if (isActive && !options.keepInactive) root.SetActive(true);
}

}  // namespace

GameObject* Instantiator::Instantiate(const Template& tmpl, Transform* parent) {
    return Instantiate(tmpl, parent, Options{});
}

// The template must have at least one node, and each later node must name a parent with a smaller
// index, because reader.objects holds only the nodes made so far. For a chain of three nodes, node
// 2 has parent 1 and finds it at objects[1].
GameObject* Instantiator::Instantiate(const Template& tmpl, Transform* parent, const Options& options) {
    const std::vector<TemplateNode>& nodes = tmpl.GetNodes();
    parent = UsableParent(parent, tmpl.GetPath());
    InstanceReader reader;
    reader.objects.reserve(nodes.size());
    reader.components.resize(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const TemplateNode& node = nodes[i];
        // Everything is built below a root that stays inactive until the end, so no
        // component wakes before every object and field is in place.
        Transform* under = i == 0 ? nullptr : reader.objects[static_cast<std::size_t>(node.parent)]->GetTransform();
        GameObject* go = GameObject::Create(node.name, under);
        // Child nodes take their own active flag here; the root's flag waits for Finish.
        if (i == 0 || !node.active) go->SetActive(false);
        go->SetLayer(node.layer);
        go->SetTag(node.tag);
        ApplyPlacement(*go, node);
        reader.objects.push_back(go);
        for (const TemplateComponent& component : node.components) {
            Component* added = component.type->AddTo(*go);
            // The failure is recorded and the loop goes on, so one attempt can gather several
            // problems.
            if (!added) reader.Fail(tmpl.GetNodePath(static_cast<int>(i)) + ": " + component.type->GetName() +
                                    " could not be added");
            SetEnabled(added, component.enabled);
            // A null is stored as well, which keeps each slot in step with the template's
            // component index that references use.
            reader.components[i].push_back(added);
        }
    }
    // Fields wait for this second pass because node 0 may refer to node 2, which does not exist
    // while node 0 is being made.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (std::size_t c = 0; c < nodes[i].components.size(); ++c) {
            Component* component = reader.components[i][c];
            if (!component) continue;
            for (const TemplateField& field : nodes[i].components[c].fields) {
                reader.SetPlace(tmpl.GetNodePath(static_cast<int>(i)) + ": " + nodes[i].components[c].type->GetName() +
                                "." + field.field->name);
                // A field can be declared by a base class, so the component is first cast to the
                // declaring type.
                field.field->read(field.declaringType->Cast(component), field.value, reader);
            }
        }
    }
    GameObject* root = reader.objects.front();
    // Warnings are logged even when the build succeeds.
    LogProblems(tmpl.GetPath(), reader.GetProblems());
    if (reader.HasErrors()) {
        LOG_E("Instantiate '{0}': refused, nothing was made", tmpl.GetPath());
        // The other objects hang below this root, so they go with it. It has not been attached
        // yet, so the caller's parent is untouched.
        Object::DestroyImmediate(root);
        return nullptr;
    }
    Finish(*root, parent, options, nodes.front().active);
    return root;
}

GameObject* Instantiator::Instantiate(const GameObject& original, Transform* parent) {
    return Instantiate(original, parent, Options{});
}

GameObject* Instantiator::Instantiate(const GameObject& original, Transform* parent, const Options& options) {
    if (!original.IsAlive()) {
        LOG_E("Instantiate: the original '{0}' is destroyed", original.GetName());
        return nullptr;
    }
    parent = UsableParent(parent, original.GetName());
    // Listed before anything is made, so a copy placed inside the original is not copied again.
    std::vector<const GameObject*> originals{&original};
    // Index of each object's parent within originals, -1 for the root. If A has children B and C,
    // and B has child D, originals is A, B, C, D and parents is -1, 0, 0, 1.
    std::vector<int> parents{-1};
    // The list grows while it is walked, so it is indexed; push_back could invalidate iterators.
    for (std::size_t i = 0; i < originals.size(); ++i) {
        for (int k = 0; k < originals[i]->GetChildCount(); ++k) {
            originals.push_back(originals[i]->GetChild(k));
            parents.push_back(static_cast<int>(i));
        }
    }
    // Children were listed breadth first; creating them in that order keeps each
    // parent's children in their sibling order.
    const ComponentRegistry& registry = ComponentRegistry::Get();
    ObjectRemap remap;
    std::vector<GameObject*> copies;
    std::vector<std::pair<const Component*, Component*>> pairs;
    for (std::size_t i = 0; i < originals.size(); ++i) {
        const GameObject& from = *originals[i];
        Transform* under = i == 0 ? nullptr : copies[static_cast<std::size_t>(parents[i])]->GetTransform();
        GameObject* go = GameObject::Create(from.GetName(), under);
        if (i == 0 || !from.IsActiveSelf()) go->SetActive(false);
        go->SetLayer(from.GetLayer());
        go->SetTag(from.GetTag());
        CopyPlacement(*from.GetTransform(), *go);
        remap.Add(&from, go);
        // The transform is registered too, since a field may point at it rather than at its
        // object. It is fetched after CopyPlacement, which can give the copy a rect transform.
        remap.Add(from.GetTransform(), go->GetTransform());
        copies.push_back(go);
        // Counting starts at 1, past the transform that CopyPlacement has already handled.
        for (int k = 1; k < from.GetComponentCount(); ++k) {
            const Component* component = from.GetComponentAt(k);
            const ComponentType* type = registry.FindFor(*component);
            Component* copy = type ? type->AddTo(*go) : nullptr;
            if (!copy) {
                LOG_W("Instantiate '{0}': {1} on '{2}' is not a registered component; the copy leaves it out",
                    original.GetName(), TypeName(typeid(*component)), from.GetName());
                continue;
            }
            if (const auto* behaviour = dynamic_cast<const Behaviour*>(component)) {
                SetEnabled(copy, behaviour->IsEnabled());
            }
            remap.Add(component, copy);
            pairs.emplace_back(component, copy);
        }
    }
    for (const auto& [from, to] : pairs) {
        // FindFor is not checked for null because pairs holds only components whose type was found
        // in the first pass. Each type in the chain copies just its own fields, through pointers
        // cast to that type.
        for (const ComponentType* type : registry.FindFor(*from)->GetChain()) {
            for (const auto& field : type->GetOwnFields()) field->copy(type->Cast(from), type->Cast(to), remap);
        }
    }
    GameObject* root = copies.front();
    const Transform& source = *original.GetTransform();
    Vector3 position = source.GetPosition();
    Quaternion rotation = source.GetRotation();
    Vector3 scale = source.GetLossyScale();
    // Passing false keeps the local values copied earlier; the block below replaces them when the
    // world placement is wanted.
    if (parent) root->SetParent(parent->GetGameObject(), false);
    if (!parent || options.worldPositionStays) {
        // Without a parent, or when asked, the copy sits where the original sits in the world.
        Transform* transform = root->GetTransform();
        transform->SetPosition(position);
        transform->SetRotation(rotation);
        Vector3 parentScale = parent ? parent->GetLossyScale() : Vector3::One();
        // The local scale is the world scale divided by the parent's: 6 under a parent scaled by 2
        // gives 3. An axis where the parent's scale is 0 gets 0, which avoids a division by zero.
        auto divide = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
        transform->SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                                  divide(scale.z, parentScale.z)});
    }
    // Only the original's own flag counts, so a copy of an object hidden merely by an inactive
    // parent is still activated.
    if (original.IsActiveSelf() && !options.keepInactive) root->SetActive(true);
    return root;
}

// keepInactive stays false here; callers that need it use the Options overload.
GameObject* Instantiate(const Template& tmpl, Transform* parent, bool worldPositionStays) {
    Instantiator::Options options;
    options.worldPositionStays = worldPositionStays;
    return Instantiator::Instantiate(tmpl, parent, options);
}

GameObject* Instantiate(const std::shared_ptr<const Template>& tmpl, Transform* parent, bool worldPositionStays) {
    if (!tmpl) {
        LOG_E("Instantiate: the template is null");
        return nullptr;
    }
    return Instantiate(*tmpl, parent, worldPositionStays);
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    Instantiator::Options options;
    options.worldPositionStays = worldPositionStays;
    return Instantiator::Instantiate(original, parent, options);
}

}  // namespace Engine
