/*
 * Builds, inspects and prints the variant behind a template value. The factories each fix one
 * alternative through Make, and the readers switch on the kind, which is the variant's index, so
 * the order of alternatives and of Kind must stay equal.
 */
#include "engine/assets/TemplateValue.h"

#include "engine/base/NumberFormat.h"

namespace Engine {

TemplateValue TemplateValue::Bool(bool b) { return Make(b); }

TemplateValue TemplateValue::Integer(std::int64_t n) { return Make(n); }

TemplateValue TemplateValue::Number(double d) { return Make(d); }

TemplateValue TemplateValue::String(std::string s) { return Make(std::move(s)); }

TemplateValue TemplateValue::MakeArray(Array items) { return Make(std::move(items)); }

TemplateValue TemplateValue::MakeObject(Object members) { return Make(std::move(members)); }

TemplateValue TemplateValue::Reference(TemplateReference ref) { return Make(std::move(ref)); }

// The texts carry their article so they fit straight into a message, and the view points at
// literals that never expire.
std::string_view TemplateValue::DescribeKind() const {
    switch (GetKind()) {
        case Kind::kNull: return "null";
        case Kind::kBool: return "a boolean";
        case Kind::kInteger: return "an integer";
        case Kind::kNumber: return "a number";
        case Kind::kString: return "a text";
        case Kind::kArray: return "a list";
        case Kind::kObject: return "an object";
        case Kind::kReference: return "a reference";
    }
    return "a value";
}

// Leaves out untouched on failure. Integers beyond 2^53 may round: 9007199254740993 comes out as
// 9007199254740992.
bool TemplateValue::GetNumber(double& out) const {
    if (const auto* i = AsInteger()) {
        out = static_cast<double>(*i);
        return true;
    }
    if (const auto* d = std::get_if<double>(&m_Data)) {
        out = *d;
        return true;
    }
    return false;
}

const TemplateValue* TemplateValue::Find(std::string_view key) const {
    const Object* members = AsObject();
    if (!members) return nullptr;
    // Searching from the back makes the last duplicate win: for {"a": 1, "a": 2}, "a" gives 2. A
    // key written as null still returns a pointer, to a null value.
    for (auto it = members->rbegin(); it != members->rend(); ++it) {
        if (it->first == key) return &it->second;
    }
    return nullptr;
}

std::string TemplateValue::ToText() const {
    switch (GetKind()) {
        case Kind::kNull: return "null";
        case Kind::kBool: return *AsBool() ? "true" : "false";
        case Kind::kInteger: return std::to_string(*AsInteger());
        case Kind::kNumber: {
            std::string out;
            AppendShortest(out, std::get<double>(m_Data));
            return out;
        }
        case Kind::kString: return "\"" + *AsString() + "\"";
        case Kind::kArray: {
            std::string out = "[";
            for (const TemplateValue& item : *AsArray()) {
                // A length above 1 means an item already follows the bracket: "[" takes "1"
                // directly, then "[1" takes ", " before "2", giving "[1, 2]".
                if (out.size() > 1) out += ", ";
                out += item.ToText();
            }
            return out + "]";
        }
        case Kind::kObject: {
            std::string out = "{";
            // Repeated keys are all printed, in file order, though Find sees just the last.
            for (const auto& [key, value] : *AsObject()) {
                if (out.size() > 1) out += ", ";
                out += "\"" + key + "\": " + value.ToText();
            }
            return out + "}";
        }
        // Prints the reference as written; the resolved node and component indices do not show.
        case Kind::kReference: return "{\"ref\": \"" + AsReference()->text + "\"}";
    }
    return {};
}

}  // namespace Engine
