/*
 * Turns a Value into text, names its type and compares it with another. Each operation switches on
 * Kind(), which mirrors the index of the variant, and then reads the matching alternative through
 * Raw or an As accessor, so the pointer it dereferences is not null. ToString is a wrapper over
 * AppendTo, which writes onto the caller's string. The one piece of shared state is the atomic
 * object-text hook, consulted when an object handle is printed.
 */
#include "engine/base/Value.h"

#include <atomic>
#include <span>

#include "engine/base/NumberFormat.h"

namespace Engine {

namespace {

// Atomic so that printing can read the hook on one thread while another sets it.
std::atomic<Value::ObjectTextHook> s_ObjectTextHook{nullptr};

// Fixes the argument type to float, giving AppendComponents a function with the exact signature
// its pointer parameter needs.
void AppendShortestFloat(std::string& out, float v) { AppendShortest(out, v); }

void AppendColorComponent(std::string& out, float v) { AppendFormatted(out, static_cast<double>(v), true, "F3"); }

// "(x, y)", "RGBA(r, g, b, a)".
void AppendComponents(std::string& out, const char* prefix, std::span<const float> components,
                      void (*append)(std::string&, float)) {
    // The opening bracket is added here, so a prefix is just the bare word, or empty for vectors.
    out += prefix;
    out += '(';
    for (size_t i = 0; i < components.size(); ++i) {
        if (i > 0) out += ", ";
        append(out, components[i]);
    }
    out += ')';
}


}  // namespace

// For an object handle the view points into this Value's own string, so it must not outlive the
// Value or a later assignment to it.
std::string_view Value::TypeName() const {
    switch (Kind()) {
        case ValueKind::kNull: return "null";
        case ValueKind::kBool: return "bool";
        case ValueKind::kInt32: return "int";
        case ValueKind::kInt64: return "int64";
        case ValueKind::kFloat: return "float";
        case ValueKind::kDouble: return "double";
        case ValueKind::kString: return "string";
        case ValueKind::kEnum: return *AsEnum()->typeName;
        case ValueKind::kVector2: return "Vector2";
        case ValueKind::kVector3: return "Vector3";
        case ValueKind::kColor: return "Color";
        case ValueKind::kObject: return AsObject()->typeName;
        case ValueKind::kShared: return *Raw<SharedData>()->typeName;
    }
    return "null";
}

// Adds to the end of out and keeps what is already there; null adds nothing.
void Value::AppendTo(std::string& out) const {
    switch (Kind()) {
        case ValueKind::kNull:
            return;
        case ValueKind::kBool:
            out += *Raw<bool>() ? "True" : "False";
            return;
        case ValueKind::kInt32:
            AppendInteger(out, *Raw<std::int32_t>());
            return;
        case ValueKind::kInt64:
            AppendInteger(out, *Raw<std::int64_t>());
            return;
        case ValueKind::kFloat:
            AppendShortest(out, *Raw<float>());
            return;
        case ValueKind::kDouble:
            AppendShortest(out, *Raw<double>());
            return;
        case ValueKind::kString:
            out += *AsString();
            return;
        case ValueKind::kEnum: {
            const EnumData& e = *AsEnum();
            // A number with no matching member, such as a combination of flags without its own
            // name, prints as its integer.
            if (!e.name.empty()) out += e.name;
            else AppendInteger(out, e.value);
            return;
        }
        case ValueKind::kVector2: {
            const Vector2& v = *Raw<Vector2>();
            const float c[] = {v.x, v.y};
            AppendComponents(out, "", c, AppendShortestFloat);
            return;
        }
        case ValueKind::kVector3: {
            const Vector3& v = *Raw<Vector3>();
            const float c[] = {v.x, v.y, v.z};
            AppendComponents(out, "", c, AppendShortestFloat);
            return;
        }
        case ValueKind::kColor: {
            const Color& v = *Raw<Color>();
            const float c[] = {v.r, v.g, v.b, v.a};
            AppendComponents(out, "RGBA", c, AppendColorComponent);
            return;
        }
        case ValueKind::kObject: {
            const ObjectRef& ref = *AsObject();
            // Loaded once into a local, so the pointer tested is the one called even if the hook
            // is reset in between. It is asked before the null check, so a hook must handle id 0
            // too.
            if (ObjectTextHook hook = s_ObjectTextHook.load(std::memory_order_acquire)) {
                out += hook(ref);
            } else if (ref.IsNull()) {
                out += "null";
            } else {
                // Without a hook, a handle of class Hero with id 42 prints as "Hero #42".
                out += ref.typeName;
                out += " #";
                AppendInteger(out, ref.instanceId);
            }
            return;
        }
        case ValueKind::kShared: {
            const SharedData& s = *Raw<SharedData>();
            // toText is null when the held type has no suitable ToString(); the type name then
            // stands in for the content.
            if (s.toText) out += s.toText(s.object.get());
            else out += *s.typeName;
            return;
        }
    }
}

std::string Value::ToString() const {
    std::string out;
    AppendTo(out);
    return out;
}

bool Value::operator==(const Value& other) const {
    // Once the kinds match, reading the other side as the same alternative cannot give null, which
    // the dereferences below rely on.
    if (Kind() != other.Kind()) return false;
    switch (Kind()) {
        case ValueKind::kEnum: {
            const EnumData& a = *AsEnum();
            const EnumData& b = *other.AsEnum();
            // Compares the type_info objects rather than their addresses, since one type may have
            // several across shared libraries. Value 1 of two different enums is unequal; the
            // member name is left out because it follows from type and value.
            return *a.type == *b.type && a.value == b.value;
        }
        case ValueKind::kShared: {
            const SharedData& a = *Raw<SharedData>();
            const SharedData& b = *other.Raw<SharedData>();
            // Two boxes made separately from equal content are unequal, while copies of one Value
            // are equal.
            return a.object == b.object && *a.type == *b.type;
        }
        default:
            break;
    }
    return std::visit(
        [&other](const auto& mine) -> bool {
            using T = std::decay_t<decltype(mine)>;
            if constexpr (std::is_same_v<T, EnumData> || std::is_same_v<T, SharedData>) {
                // std::visit instantiates this lambda for each alternative, and these two structs
                // have no operator==, so they need a branch that compiles.
                return false;  // handled above
            } else if constexpr (std::is_same_v<T, std::monostate>) {
                return true;
            } else {
                // A float or double NaN is unequal to itself, so a Value holding one differs from
                // its own copy.
                return mine == *other.Raw<T>();
            }
        },
        m_Data);
}

// The release store pairs with the acquire load in AppendTo, so whatever was set up before this
// call is visible to the thread that runs the hook.
void Value::SetObjectTextHook(ObjectTextHook hook) { s_ObjectTextHook.store(hook, std::memory_order_release); }

}  // namespace Engine
