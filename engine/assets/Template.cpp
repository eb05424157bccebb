/*
 * Turns the JSON text of an object tree into a checked, flat list of nodes, with nested templates
 * copied in place. Template::Parse marks its path as being parsed and hands the root value to a
 * TemplateParser. The parser first walks the JSON, appending parents before children and loading
 * nested templates through Resources; once the whole tree exists, it resolves references and
 * checks field values. Records point at nodes by index, since the lists grow during the walk.
 * Problems collect in the reader, so one parse can report several, and an error there means no
 * template is returned.
 */
#include "engine/assets/Template.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTraits.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/Resources.h"
#include "engine/base/StringUtil.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_set>

namespace Engine {
namespace {

using Object = TemplateValue::Object;

// Templates being parsed right now, outermost first: a nested template that is
// already on it includes itself.
std::vector<std::string>& ParsingStack() {
    // One list shared by every parse and held without a lock, so parses must not overlap on
    // different threads.
    static std::vector<std::string> stack;
    return stack;
}

// Nested templates that failed to load during the outermost parse under way: a template
// that names a broken one many times (or through many paths) reads it once.
std::unordered_set<std::string>& FailedNested() {
    static std::unordered_set<std::string> failed;
    return failed;
}

// Keeps a path on the stack for the length of one Parse call, popping it on every way out. When
// the outermost parse ends, the failed list is emptied too, so a later parse tries those templates
// again. Copying is disabled because a copy would pop a second time.
class ParsingScope {
public:
    explicit ParsingScope(const std::string& path) { ParsingStack().push_back(path); }
    ~ParsingScope() {
        ParsingStack().pop_back();
        if (ParsingStack().empty()) FailedNested().clear();
    }
    ParsingScope(const ParsingScope&) = delete;
    ParsingScope& operator=(const ParsingScope&) = delete;
};

// Checks field values while the template loads: references are only checked.
class CheckingReader final : public FieldReader {
public:
    [[nodiscard]] bool IsChecking() const override { return true; }
    [[nodiscard]] Engine::Object* Resolve(const TemplateReference&) const override { return nullptr; }
};

// Stops at the first key that isn't listed and names it in unknown, so an object with several bad
// keys yields one problem at a time.
bool HasOnlyKeys(const Object& members, std::initializer_list<std::string_view> keys, std::string& unknown) {
    for (const auto& [key, value] : members) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            unknown = key;
            return false;
        }
    }
    return true;
}

// Shifts the node index of every resolved reference inside a value, at any depth. A nested
// template's references count from its own root: when its nodes are copied in from index 5, a
// reference to its node 2 must become 7.
void OffsetReferences(TemplateValue& value, int offset) {
    if (TemplateReference* ref = value.AsReference()) {
        ref->node += offset;
    } else if (TemplateValue::Array* items = value.AsArray()) {
        for (TemplateValue& item : *items) OffsetReferences(item, offset);
    } else if (Object* members = value.AsObject()) {
        for (auto& member : *members) OffsetReferences(member.second, offset);
    }
}

// Builds the node list of one template file, expanding nested templates, then
// resolves and checks the fields this file writes.
class TemplateParser {
public:
    explicit TemplateParser(std::string path) : m_Path(std::move(path)) {}

    bool Build(const TemplateValue& root) {
        // Parent -1 marks the root of this file.
        BuildNode(root, -1);
        // No nodes means the root was not an object or its nested template could not be used; the
        // problem is already recorded. A tree cut short by the size limit is not resolved either,
        // since references to the missing objects would add misleading problems.
        if (m_Nodes.empty() || m_IsTooLarge) return false;
        // Runs after the walk so that a reference can name an object written later in the file.
        // Fields copied from nested templates are not in this list; they were resolved and checked
        // when their own template was parsed.
        for (const LocalField& local : m_LocalFields) ResolveAndCheck(local);
        return !m_Reader.HasErrors();
    }
    std::vector<TemplateNode> TakeNodes() { return std::move(m_Nodes); }
    void TakeProblems(std::vector<TemplateProblem>& out) { m_Reader.TakeProblems(out); }

private:
    // A field value written in this file, still to resolve and check.
    struct LocalField {
        int node;
        int component;
        int field;
    };

    void Fail(const std::string& place, std::string message) {
        m_Reader.SetPlace(place);
        m_Reader.Fail(std::move(message));
    }

    std::string ChildPlace(int parent, const std::string& name) const {
        return parent < 0 ? name : m_Places[static_cast<std::size_t>(parent)] + "/" + name;
    }

    // False (one problem) once the template would expand past kMaxNodes with count more nodes.
    bool HasRoomFor(std::size_t count, const std::string& place) {
        // The problem was recorded when the limit was first passed, so later calls fail silently.
        if (m_IsTooLarge) return false;
        // Reaching exactly kMaxNodes is allowed.
        if (m_Nodes.size() + count <= Template::kMaxNodes) return true;
        m_IsTooLarge = true;
        Fail(place, "the template expands to more than " + std::to_string(Template::kMaxNodes) + " objects");
        return false;
    }

    // The parent must already be in the list, as its place and child list are used here. m_Places
    // and m_Nodes grow together and share indexes. The place is built before the node is moved
    // from, while its name is still readable.
    int AddNode(TemplateNode node, int parent) {
        int index = static_cast<int>(m_Nodes.size());
        node.parent = parent;
        m_Places.push_back(ChildPlace(parent, node.name));
        m_Nodes.push_back(std::move(node));
        if (parent >= 0) m_Nodes[static_cast<std::size_t>(parent)].children.push_back(index);
        return index;
    }

    void BuildNode(const TemplateValue& value, int parent) {
        const Object* members = value.AsObject();
        std::string parentPlace = parent < 0 ? std::string("(root)") : m_Places[static_cast<std::size_t>(parent)];
        if (!members) {
            Fail(parentPlace, "a node must be an object, got " + std::string(value.DescribeKind()));
            return;
        }
        // A "template" key selects the nested form, which has its own set of allowed keys.
        if (const TemplateValue* nested = value.Find("template")) {
            BuildNested(value, *nested, parent);
            return;
        }
        std::string unknown;
        if (!HasOnlyKeys(*members, {"name", "active", "layer", "tag", "rect", "transform", "components", "children"},
                         unknown)) {
            // Recorded without stopping, so the rest of the node is still examined; the error
            // makes Build fail at the end.
            Fail(ChildPlace(parent, NodeName(value)), "unknown key '" + unknown + "'");
        }
        TemplateNode node;
        node.name = NodeName(value);
        if (!HasRoomFor(1, ChildPlace(parent, node.name))) return;
        // Added before its values and children are read, because those steps report problems by
        // the node's place and attach children by its index.
        int index = AddNode(std::move(node), parent);
        ReadNodeValues(value, index);
        if (const TemplateValue* components = value.Find("components")) ReadComponents(*components, index, false);
        ReadChildren(value, index);
    }

    // Gives a name without reporting anything: a missing or non-string name becomes "GameObject".
    // ReadNodeValues reads the name again with the reader, which can record a problem.
    std::string NodeName(const TemplateValue& value) {
        const TemplateValue* name = value.Find("name");
        if (name && name->AsString()) return *name->AsString();
        return "GameObject";
    }

    // The reference is valid only until the next AddNode, which may move the list; hold the index
    // across such calls.
    TemplateNode& Node(int index) { return m_Nodes[static_cast<std::size_t>(index)]; }

    // The list under key, or nullptr (and a problem) when it is something else.
    const TemplateValue::Array* ListAt(const TemplateValue& value, int index, std::string_view key) {
        const TemplateValue::Array* items = value.AsArray();
        if (!items) Fail(Place(index), std::string(key) + ": expected a list, got " + std::string(value.DescribeKind()));
        return items;
    }

    // The text an entry of such a list must carry under key, or nullptr (and a problem).
    const std::string* RequiredText(const TemplateValue& entry, std::string_view key, int index, std::string_view what) {
        const TemplateValue* text = entry.Find(key);
        // A non-null result also guarantees that entry is an object. ReadComponents and
        // ReadOverrides rely on this when entry's members are later walked without another check.
        if (entry.AsObject() && text && text->AsString()) return text->AsString();
        Fail(Place(index), std::string(what) + " needs a \"" + std::string(key) + "\": " + entry.ToText());
        return nullptr;
    }
    const std::string& Place(int index) const { return m_Places[static_cast<std::size_t>(index)]; }

    // name, active, layer, tag, rect and transform of a node (or of a nested root, over its own values).
    void ReadNodeValues(const TemplateValue& value, int index) {
        // Covers name, active, layer and tag. ReadRect and ReadTransform move the reader to places
        // of their own, so a value read after them needs its place set again.
        m_Reader.SetPlace(Place(index));
        if (const TemplateValue* name = value.Find("name")) {
            std::string text;
            if (FieldRead::Text(*name, text, m_Reader)) Node(index).name = text;
        }
        if (const TemplateValue* active = value.Find("active")) FieldTraits<bool>::Read(*active, Node(index).active, m_Reader);
        if (const TemplateValue* layer = value.Find("layer")) {
            std::int64_t n = 0;
            // The number is range-checked in a wider type first, and the layer is replaced only on
            // success.
            if (FieldRead::Integer(*layer, 0, 31, n, m_Reader)) Node(index).layer = static_cast<int>(n);
        }
        if (const TemplateValue* tag = value.Find("tag")) FieldRead::Text(*tag, Node(index).tag, m_Reader);
        if (const TemplateValue* rect = value.Find("rect")) {
            TemplateRect read;
            // Merged only when every written member was read, so a rect with one bad member
            // changes nothing.
            if (ReadRect(*rect, read, index)) {
                // Even an empty "rect" object creates one, and having a rect is what lets a
                // "RectTransform" reference resolve. On a nested root the existing rect stays and
                // only written members replace it: writing pos alone keeps a nested size of 200 by
                // 50.
                if (!Node(index).rect) Node(index).rect = TemplateRect{};
                Node(index).rect->MergeFrom(read);
            }
        }
        if (const TemplateValue* transform = value.Find("transform")) {
            TemplateTransform read;
            if (ReadTransform(*transform, read, index)) Node(index).transform.MergeFrom(read);
        }
    }

    bool ReadRect(const TemplateValue& value, TemplateRect& out, int index) {
        const Object* members = value.AsObject();
        if (!members) {
            Fail(Place(index), "rect: expected an object, got " + std::string(value.DescribeKind()));
            return false;
        }
        bool isOk = true;
        for (const auto& [key, member] : *members) {
            // The members are optional, so one that isn't written stays unset and MergeFrom leaves
            // the underlying value alone.
            std::optional<Vector2>* target = key == "anchorMin"   ? &out.anchorMin
                                             : key == "anchorMax" ? &out.anchorMax
                                             : key == "pivot"     ? &out.pivot
                                             : key == "pos"       ? &out.pos
                                             : key == "size"      ? &out.size
                                                                  : nullptr;
            m_Reader.SetPlace(Place(index) + ": rect." + key);
            if (!target) {
                // Fail's result becomes isOk, and the loop goes on so that the remaining keys are
                // checked as well.
                isOk = m_Reader.Fail("unknown key (anchorMin, anchorMax, pivot, pos, size)");
                continue;
            }
            Vector2 v;
            if (FieldTraits<Vector2>::Read(member, v, m_Reader)) {
                *target = v;
            } else {
                isOk = false;
            }
        }
        return isOk;
    }

    bool ReadTransform(const TemplateValue& value, TemplateTransform& out, int index) {
        const Object* members = value.AsObject();
        if (!members) {
            Fail(Place(index), "transform: expected an object, got " + std::string(value.DescribeKind()));
            return false;
        }
        bool isOk = true;
        for (const auto& [key, member] : *members) {
            m_Reader.SetPlace(Place(index) + ": transform." + key);
            // Fresh for each key. With two numbers z keeps its preset, so position [10, 20] gives
            // (10, 20, 0).
            float v[3] = {0.f, 0.f, 0.f};
            if (key == "position") {
                if (FieldRead::Floats(member, 2, 3, false, v, m_Reader)) {
                    out.position = Vector3(v[0], v[1], v[2]);
                } else {
                    isOk = false;
                }
            } else if (key == "rotation") {
                // One number turns about z, as 2D objects do.
                double z = 0.0;
                // Written as 90, this gives (0, 0, 90); a value that isn't a single number goes on
                // to the three-number form.
                if (member.GetNumber(z)) {
                    out.rotation = Vector3(0.f, 0.f, static_cast<float>(z));
                } else if (FieldRead::Floats(member, 3, 3, false, v, m_Reader)) {
                    out.rotation = Vector3(v[0], v[1], v[2]);
                } else {
                    isOk = false;
                }
            } else if (key == "scale") {
                // Scale needs 1 rather than 0 as its preset z, or a two-number scale would flatten
                // the object along z.
                v[2] = 1.f;
                if (FieldRead::Floats(member, 2, 3, true, v, m_Reader)) {
                    out.scale = Vector3(v[0], v[1], v[2]);
                } else {
                    isOk = false;
                }
            } else {
                isOk = m_Reader.Fail("unknown key (position, rotation, scale)");
            }
        }
        return isOk;
    }

    void ReadChildren(const TemplateValue& value, int index) {
        const TemplateValue* children = value.Find("children");
        const TemplateValue::Array* items = children ? ListAt(*children, index, "children") : nullptr;
        if (!items) return;
        // Recursion completes each child's subtree before its next sibling, so a parent's index is
        // lower than the indexes of its descendants.
        for (const TemplateValue& child : *items) BuildNode(child, index);
    }

    // "components" of a node. On a nested root an entry whose type the nested root
    // already has sets that component's fields; any other entry adds a component.
    void ReadComponents(const TemplateValue& value, int index, bool isNestedRoot) {
        const TemplateValue::Array* items = ListAt(value, index, "components");
        if (!items) return;
        for (const TemplateValue& entry : *items) {
            const std::string* typeName = RequiredText(entry, "type", index, "a component");
            if (!typeName) continue;
            const ComponentType* type = ComponentRegistry::Get().Find(*typeName);
            if (!type) {
                Fail(Place(index), "component '" + *typeName + "' is not registered");
                continue;
            }
            // On a plain node this is always -1, so two entries of one type make two components.
            // On a nested root both entries reach the same one: if the type is absent, the first
            // entry adds it and the second finds it. The match is exact, so an entry for a base
            // type doesn't change a subclass component.
            int component = isNestedRoot ? FindComponent(index, *type, true) : -1;
            if (component < 0) {
                if (!type->CanCreate()) {
                    Fail(Place(index), "component '" + type->GetName() + "' can't be added (an abstract base)");
                    continue;
                }
                TemplateComponent added;
                added.type = type;
                Node(index).components.push_back(std::move(added));
                // The new component is last, so its index is the size minus 1.
                component = static_cast<int>(Node(index).components.size()) - 1;
            }
            ReadComponentValues(entry, index, component, {"type"});
        }
    }

    // The first component of exactly that type (or, when !exact, of a subclass); -1 when none.
    int FindComponent(int index, const ComponentType& type, bool exact) const {
        const auto& components = m_Nodes[static_cast<std::size_t>(index)].components;
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (components[i].type == &type || (!exact && components[i].type->IsA(type))) return static_cast<int>(i);
        }
        return -1;
    }

    // "enabled" and the fields of one component entry; skip lists the keys that are not fields.
    void ReadComponentValues(const TemplateValue& entry, int index, int component,
                             std::initializer_list<std::string_view> skip) {
        // This reference stays valid through the loop, which adds fields but no nodes or
        // components.
        TemplateComponent& target = Node(index).components[static_cast<std::size_t>(component)];
        const ComponentType& type = *target.type;
        for (const auto& [key, value] : *entry.AsObject()) {
            if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
            std::string place = Place(index) + ": " + type.GetName() + "." + key;
            if (key == "enabled") {
                bool enabled = true;
                m_Reader.SetPlace(place);
                if (FieldTraits<bool>::Read(value, enabled, m_Reader)) target.enabled = enabled;
                continue;
            }
            // FindField also reports the type that declares the field, which is stored beside it.
            const ComponentType* declaring = nullptr;
            std::shared_ptr<const FieldInfo> field = type.FindField(key, &declaring);
            if (!field) {
                Fail(place, "unknown field");
                continue;
            }
            // The value is copied, so resolving references later changes the template's copy and
            // not the parsed JSON. Nothing is replaced: a field also written by a nested template
            // then appears twice, with this file's value later in the list.
            target.fields.push_back({field, declaring, value});
            // The field's index is taken after the push, so it is the size minus 1.
            m_LocalFields.push_back({index, component, static_cast<int>(target.fields.size()) - 1});
        }
    }

    void BuildNested(const TemplateValue& value, const TemplateValue& pathValue, int parent) {
        const Object& members = *value.AsObject();
        // Until the nested root is in, messages name it by its "name" or the template's last path part.
        std::string shownName = NodeName(value);
        if (!value.Find("name") && pathValue.AsString()) {
            std::string_view text = *pathValue.AsString();
            // For "UI/Button" this gives "Button". Without a slash, rfind returns npos and adding
            // 1 wraps to 0, which keeps the whole text.
            shownName = std::string(text.substr(text.rfind('/') + 1));
        }
        std::string place = ChildPlace(parent, shownName);
        std::string unknown;
        if (!HasOnlyKeys(members, {"template", "name", "active", "layer", "tag", "rect", "transform", "components",
                                   "overrides", "children"},
                         unknown)) {
            Fail(place, "unknown key '" + unknown + "'");
        }
        std::string path;
        std::string reason;
        // The normalized path is what the checks below compare, so different spellings that
        // normalize alike are treated as one template.
        if (!pathValue.AsString() || !Resources::NormalizePath(*pathValue.AsString(), path, &reason)) {
            Fail(place, "\"template\" must be a resource path: " + (pathValue.AsString() ? reason : pathValue.ToText()));
            return;
        }
        const auto& stack = ParsingStack();
        // Checked before loading, since loading a template that is still being parsed would
        // recurse without end. If A includes B and B includes A, the message shows "A -> B -> A".
        if (std::find(stack.begin(), stack.end(), path) != stack.end()) {
            Fail(place, "template '" + path + "' includes itself (" + Join(stack, " -> ") + " -> " + path + ")");
            return;
        }
        // The stack already counts the template being parsed, so the outermost file uses one of
        // the levels.
        if (stack.size() >= Template::kMaxNesting) {
            Fail(place, "templates nested more than " + std::to_string(Template::kMaxNesting) + " deep (" +
                            Join(stack, " -> ") + " -> " + path + ")");
            return;
        }
        if (m_IsTooLarge) return;
        // A path that already failed is not loaded again, but each place that names it still gets
        // its own problem below.
        std::shared_ptr<const Template> nested =
            FailedNested().count(path) != 0 ? nullptr : Resources::Load<Template>(path);
        if (!nested) {
            FailedNested().insert(path);
            Fail(place, "nested template '" + path + "' could not be loaded");
            return;
        }
        // The index the nested root will get. It is taken before any copying and is the shift for
        // parents and references.
        int base = static_cast<int>(m_Nodes.size());
        const std::vector<TemplateNode>& nestedNodes = nested->GetNodes();
        // Asks for room for the whole nested template at once, so it is copied completely or not
        // at all.
        if (!HasRoomFor(nestedNodes.size(), place)) return;
        for (std::size_t i = 0; i < nestedNodes.size(); ++i) {
            TemplateNode node = nestedNodes[i];
            // The old child indexes belong to the nested template; AddNode fills the list again
            // with indexes into this one.
            node.children.clear();
            for (TemplateComponent& component : node.components) {
                for (TemplateField& field : component.fields) OffsetReferences(field.value, base);
            }
            // The nested root hangs under this file's parent, and the others keep their shape.
            // With base 5, nested node 2 whose parent is 1 lands at 7 under parent 6. This works
            // because the parents come earlier in the list.
            AddNode(std::move(node), i == 0 ? parent : nestedNodes[i].parent + base);
        }
        ReadNodeValues(value, base);
        // Must follow ReadNodeValues, which may rename the root, and precede the steps below,
        // whose messages and child places use the new name. No children have been added yet, so
        // the nested nodes are still one unbroken range.
        RenamePlaces(base, static_cast<int>(nestedNodes.size()));
        if (const TemplateValue* components = value.Find("components")) ReadComponents(*components, base, true);
        // Overrides run before this file's own children are added, so their paths can reach just
        // the nested objects. They run after "components", so they can also set a component this
        // file has just added to the root.
        if (const TemplateValue* overrides = value.Find("overrides")) ReadOverrides(*overrides, base);
        ReadChildren(value, base);
    }

    // After a nested root was renamed, the places of its nodes follow.
    void RenamePlaces(int base, int count) {
        for (int i = base; i < base + count; ++i) {
            // Going upward by index means a parent's place is already renewed when its children
            // read it.
            m_Places[static_cast<std::size_t>(i)] = ChildPlace(Node(i).parent, Node(i).name);
        }
    }

    // "overrides": [{"path": "Label", "type": "Text", "active": false, <fields>}], paths from the nested root.
    void ReadOverrides(const TemplateValue& value, int base) {
        const TemplateValue::Array* items = ListAt(value, base, "overrides");
        if (!items) return;
        for (const TemplateValue& entry : *items) {
            const std::string* path = RequiredText(entry, "path", base, "an override");
            if (!path) continue;
            int index = FindNode(base, *path);
            if (index < 0) {
                Fail(Place(base), "override path '" + *path + "' names no object");
                continue;
            }
            // Applied before the type is looked at, so an entry with just "path" and "active" is
            // complete.
            if (const TemplateValue* active = entry.Find("active")) {
                m_Reader.SetPlace(Place(index) + ": active");
                FieldTraits<bool>::Read(*active, Node(index).active, m_Reader);
            }
            const TemplateValue* typeName = entry.Find("type");
            bool hasFields = std::any_of(entry.AsObject()->begin(), entry.AsObject()->end(), [](const auto& member) {
                return member.first != "path" && member.first != "type" && member.first != "active";
            });
            if (!typeName) {
                if (hasFields) Fail(Place(index), "override fields need a \"type\"");
                continue;
            }
            // A "type" that isn't text is treated like an unknown one and reported by the message
            // below.
            const ComponentType* type = typeName->AsString() ? ComponentRegistry::Get().Find(*typeName->AsString())
                                                             : nullptr;
            // Subclasses match here, unlike on a nested root's "components", so an override may
            // name a base type. The first matching component is taken.
            int component = type ? FindComponent(index, *type, false) : -1;
            if (component < 0) {
                Fail(Place(index), "override: no component " + typeName->ToText() + " here");
                continue;
            }
            ReadComponentValues(entry, index, component, {"path", "type", "active"});
        }
    }

    // The node at a "/"-separated path of child names below from ("" is from itself), or -1.
    int FindNode(int from, std::string_view path) const {
        // The starting node's own name is not part of the path: "Box/Title" goes to child Box,
        // then to its child Title. Where siblings share a name, the first one is taken.
        int current = from;
        if (path.empty()) return current;
        for (std::string_view part : SplitViews(path, '/')) {
            const auto& children = m_Nodes[static_cast<std::size_t>(current)].children;
            auto it = std::find_if(children.begin(), children.end(), [this, part](int child) {
                return m_Nodes[static_cast<std::size_t>(child)].name == part;
            });
            if (it == children.end()) return -1;
            current = *it;
        }
        return current;
    }

    void ResolveAndCheck(const LocalField& local) {
        TemplateComponent& component = Node(local.node).components[static_cast<std::size_t>(local.component)];
        TemplateField& field = component.fields[static_cast<std::size_t>(local.field)];
        std::string place = Place(local.node) + ": " + component.type->GetName() + "." + field.field->name;
        m_Reader.SetPlace(place);
        // The field's check runs only on a value whose references all resolved; the failure is
        // already recorded.
        if (!ResolveReferences(field.value)) return;
        m_Reader.SetPlace(place);
        field.field->check(field.value, m_Reader);
    }

    // Turns every {"ref": "..."} inside the value into a resolved reference.
    bool ResolveReferences(TemplateValue& value) {
        if (TemplateValue::Array* items = value.AsArray()) {
            bool isOk = true;
            // The call stands before && so that it runs even after a failure, and each bad
            // reference is reported.
            for (TemplateValue& item : *items) isOk = ResolveReferences(item) && isOk;
            return isOk;
        }
        Object* members = value.AsObject();
        if (!members) return true;
        // Any object with a "ref" key is taken as a reference, so a second key beside it is an
        // error rather than plain data.
        if (const TemplateValue* ref = value.Find("ref")) {
            if (members->size() != 1 || !ref->AsString()) {
                return m_Reader.Fail("a reference is written {\"ref\": \"path:Type\"}, got " + value.ToText());
            }
            TemplateReference resolved;
            if (!ResolveReference(*ref->AsString(), resolved)) return false;
            // Replaces the object that ref points into, so ref must not be used after this.
            value = TemplateValue::Reference(std::move(resolved));
            return true;
        }
        bool isOk = true;
        for (auto& member : *members) isOk = ResolveReferences(member.second) && isOk;
        return isOk;
    }

    bool ResolveReference(const std::string& text, TemplateReference& out) {
        using Target = TemplateReference::Target;
        out.text = text;
        // "Box/Title:Text" splits into path "Box/Title" and type "Text". Without a colon substr
        // takes the whole text as the path, and ":Text" has an empty path, which means the root.
        std::size_t colon = text.rfind(':');
        std::string_view path = std::string_view(text).substr(0, colon);
        // Paths start at node 0, this file's root, wherever the reference is written.
        out.node = FindNode(0, path);
        if (out.node < 0) return m_Reader.Fail("reference '" + text + "': no object at '" + std::string(path) + "'");
        if (colon == std::string::npos) {
            out.target = Target::kGameObject;
            return true;
        }
        std::string typeName = text.substr(colon + 1);
        if (typeName == "GameObject") {
            out.target = Target::kGameObject;
        } else if (typeName == "Transform" || typeName == "RectTransform") {
            out.target = Target::kTransform;
            if (typeName == "RectTransform" && !Node(out.node).rect) {
                return m_Reader.Fail("reference '" + text + "': '" + Place(out.node) + "' has no rect");
            }
        } else {
            out.target = Target::kComponent;
            const auto& components = Node(out.node).components;
            // A component whose type has exactly this name wins, even over an earlier one of a
            // subclass. Subclasses are tried next, and that needs the name to be registered.
            for (std::size_t i = 0; i < components.size() && out.component < 0; ++i) {
                if (components[i].type->GetName() == typeName) out.component = static_cast<int>(i);
            }
            const ComponentType* named = ComponentRegistry::Get().Find(typeName);
            if (out.component < 0 && named) out.component = FindComponent(out.node, *named, false);
            if (out.component < 0) {
                return m_Reader.Fail("reference '" + text + "': no component '" + typeName + "' on '" +
                                     Place(out.node) + "'");
            }
            // Stores the type of the component found, which may be a subclass of the one written.
            out.componentType = components[static_cast<std::size_t>(out.component)].type;
        }
        return true;
    }

    std::string m_Path;
    std::vector<TemplateNode> m_Nodes;
    std::vector<std::string> m_Places;  // per node: "Root/Box/Title"
    std::vector<LocalField> m_LocalFields;
    CheckingReader m_Reader;  // collects every problem
    bool m_IsTooLarge = false;  // past kMaxNodes: nothing more is added
};

}  // namespace

// Copies just the members that are set in over; an unset one never clears a value.
void TemplateRect::MergeFrom(const TemplateRect& over) {
    if (over.anchorMin) anchorMin = over.anchorMin;
    if (over.anchorMax) anchorMax = over.anchorMax;
    if (over.pivot) pivot = over.pivot;
    if (over.pos) pos = over.pos;
    if (over.size) size = over.size;
}

void TemplateTransform::MergeFrom(const TemplateTransform& over) {
    if (over.position) position = over.position;
    if (over.rotation) rotation = over.rotation;
    if (over.scale) scale = over.scale;
}

Template::Template(std::string path, std::vector<TemplateNode> nodes)
    : Asset(std::move(path)), m_Nodes(std::move(nodes)) {}

std::shared_ptr<const Template> Template::Parse(std::string path, std::string_view json,
                                                std::vector<TemplateProblem>& problems) {
    TemplateValue root;
    std::string error;
    if (!ParseJsonText(json, root, error)) {
        problems.push_back({true, "malformed JSON: " + error});
        return nullptr;
    }
    // scope and parser take their own copies of path, so it can still be moved into the template
    // below. Malformed JSON returns before this and never reaches the stack.
    ParsingScope scope(path);
    TemplateParser parser(path);
    bool isOk = parser.Build(root);
    // Handed over before the result is tested, so the caller receives the problems on failure and
    // on success alike.
    parser.TakeProblems(problems);
    if (!isOk) return nullptr;
    return std::make_shared<const Template>(std::move(path), parser.TakeNodes());
}

std::string Template::GetNodePath(int node) const {
    // An index outside the list gives an empty path.
    if (node < 0 || node >= static_cast<int>(m_Nodes.size())) return {};
    std::string path = m_Nodes[static_cast<std::size_t>(node)].name;
    // Climbs until the root's parent of -1, putting each name in front: from Title through Box to
    // Root gives "Root/Box/Title".
    for (int p = m_Nodes[static_cast<std::size_t>(node)].parent; p >= 0; p = m_Nodes[static_cast<std::size_t>(p)].parent) {
        path = m_Nodes[static_cast<std::size_t>(p)].name + "/" + path;
    }
    return path;
}

}  // namespace Engine
