#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

class ComponentType;

// A reference written in a template ({"ref": "Box/Title:Text"}), resolved when the
// template loads to a node of the expanded template and, after the colon, to one
// of that node's components.
struct TemplateReference {
    enum class Target { kGameObject, kTransform, kComponent };

    std::string text;                           // as written, for messages
    int node = -1;                              // index into the template's nodes
    Target target = Target::kGameObject;
    int component = -1;                         // index into the node's components (kComponent)
    const ComponentType* componentType = nullptr;  // registered type of that component (kComponent)
};

// One value of a template file: the JSON kinds, plus resolved references. Kept
// free of any JSON library so field readers in headers can walk it. Objects keep
// their keys in file order. Plain value type; any thread.
class TemplateValue {
public:
    using Array = std::vector<TemplateValue>;
    using Member = std::pair<std::string, TemplateValue>;
    using Object = std::vector<Member>;

    enum class Kind { kNull, kBool, kInteger, kNumber, kString, kArray, kObject, kReference };

    TemplateValue() = default;
    static TemplateValue Bool(bool b);
    static TemplateValue Integer(std::int64_t n);
    static TemplateValue Number(double d);
    static TemplateValue String(std::string s);
    static TemplateValue MakeArray(Array items);
    static TemplateValue MakeObject(Object members);
    static TemplateValue Reference(TemplateReference ref);

    // --- kind
    [[nodiscard]] Kind GetKind() const { return static_cast<Kind>(m_Data.index()); }
    [[nodiscard]] bool IsNull() const { return GetKind() == Kind::kNull; }
    [[nodiscard]] bool IsNumber() const { return GetKind() == Kind::kInteger || GetKind() == Kind::kNumber; }
    // "null", "a boolean", "an integer", "a number", "a text", "a list", "an object", "a reference"
    [[nodiscard]] std::string_view DescribeKind() const;

    // --- read-back; nullptr when the value is of another kind
    [[nodiscard]] const bool* AsBool() const { return std::get_if<bool>(&m_Data); }
    [[nodiscard]] const std::int64_t* AsInteger() const { return std::get_if<std::int64_t>(&m_Data); }
    [[nodiscard]] const std::string* AsString() const { return std::get_if<std::string>(&m_Data); }
    [[nodiscard]] const Array* AsArray() const { return std::get_if<Array>(&m_Data); }
    [[nodiscard]] const Object* AsObject() const { return std::get_if<Object>(&m_Data); }
    [[nodiscard]] const TemplateReference* AsReference() const { return std::get_if<TemplateReference>(&m_Data); }
    [[nodiscard]] TemplateReference* AsReference() { return std::get_if<TemplateReference>(&m_Data); }
    [[nodiscard]] Array* AsArray() { return std::get_if<Array>(&m_Data); }
    [[nodiscard]] Object* AsObject() { return std::get_if<Object>(&m_Data); }
    // Integers and numbers as a double; false for any other kind.
    bool GetNumber(double& out) const;
    // The member of that key (the last one when a file repeats a key), or nullptr.
    [[nodiscard]] const TemplateValue* Find(std::string_view key) const;

    // Compact JSON-like text, for messages.
    [[nodiscard]] std::string ToText() const;

private:
    template <class T>
    static TemplateValue Make(T data) {
        TemplateValue v;
        v.m_Data = std::move(data);
        return v;
    }

    // Index order equals Kind.
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object, TemplateReference> m_Data;
};

}  // namespace Engine
