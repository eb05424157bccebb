#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/FieldInfo.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/TemplateValue.h"
#include "engine/base/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ComponentType;

// Rectangle values of a UI node; what a template leaves out keeps the rect
// transform's defaults (or, for a nested template, the nested root's values).
struct TemplateRect {
    std::optional<Vector2> anchorMin;
    std::optional<Vector2> anchorMax;
    std::optional<Vector2> pivot;
    std::optional<Vector2> pos;   // anchored position
    std::optional<Vector2> size;  // size delta
    void MergeFrom(const TemplateRect& over);
};

// Transform values of a node (local; Euler degrees for the rotation).
struct TemplateTransform {
    std::optional<Vector3> position;
    std::optional<Vector3> rotation;
    std::optional<Vector3> scale;
    void MergeFrom(const TemplateTransform& over);
};

// One field value written for a component. References in the value are resolved.
struct TemplateField {
    std::shared_ptr<const FieldInfo> field;
    const ComponentType* declaringType = nullptr;  // the class that registered the field
    TemplateValue value;
};

struct TemplateComponent {
    const ComponentType* type = nullptr;
    std::optional<bool> enabled;       // behaviours only; unset keeps the class's default
    std::vector<TemplateField> fields;  // applied in order, so a later value of a field wins
};

struct TemplateNode {
    std::string name = "GameObject";
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    std::optional<TemplateRect> rect;  // set: the node gets a rect transform
    TemplateTransform transform;
    std::vector<TemplateComponent> components;
    int parent = -1;            // index into the nodes; -1 for the root
    std::vector<int> children;  // indices, in sibling order
};

// A scene-object template: a tree of nodes with their components and fields,
// nested templates already expanded, references already resolved. Loaded from
// "<path>.json" by Resources and instantiated with Instantiator; immutable and
// shared. The file format, in short:
//   { "name": "MsgBoxPanel", "active": true, "layer": 5, "tag": "Untagged",
//     "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//               "pos": [0, 0], "size": [0, 0] },                    (UI nodes)
//     "transform": { "position": [0, 0, 0], "rotation": [0, 0, 90], "scale": [1, 1, 1] },
//     "components": [ { "type": "MsgBoxPanel", "enabled": true,
//                       "m_Title": { "ref": "Box/Title:Text" } } ],
//     "children": [ { ...node... },
//                   { "template": "Common/Button", "name": "Ok", "rect": { "pos": [-180, -170] },
//                     "components": [ { "type": "Button", "interactable": false } ],
//                     "overrides": [ { "path": "Label", "type": "Text", "text": "OK" } ],
//                     "children": [ ... ] } ] }
// A reference names a path of child names from the root of the file it is written
// in ("" is the root itself) and, after a colon, a component type on that object
// (a base class name finds a subclass), "Transform" or "RectTransform"; without a
// colon it names the game object. A nested template node may change name, active,
// layer, tag, rect and transform of the nested root, set fields of the nested
// root's components (or add components) through "components", set fields deeper
// inside through "overrides" (path from the nested root) and add children.
class Template final : public Asset {
public:
    // Most objects one template may expand to, nested templates counted in: a few small files
    // that each name the one below twice would otherwise grow without bound.
    static constexpr std::size_t kMaxNodes = 16384;
    // Most templates nested inside one another, the outermost counted.
    static constexpr std::size_t kMaxNesting = 32;

    // Reads a template. Problems are appended to problems; with any error the
    // template is refused (nullptr), warnings keep it. Nested templates are loaded
    // through Resources.
    static std::shared_ptr<const Template> Parse(std::string path, std::string_view json,
                                                 std::vector<TemplateProblem>& problems);

    [[nodiscard]] const std::vector<TemplateNode>& GetNodes() const { return m_Nodes; }
    [[nodiscard]] const TemplateNode& GetRoot() const { return m_Nodes.front(); }
    // "MsgBoxPanel/Box/Title" for messages.
    [[nodiscard]] std::string GetNodePath(int node) const;

    // Made by Parse from a checked node list.
    Template(std::string path, std::vector<TemplateNode> nodes);

private:
    std::vector<TemplateNode> m_Nodes;  // the root first; parents before their children
};

}  // namespace Engine
