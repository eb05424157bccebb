#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/TypeName.h"

namespace Engine {

// A handle to a scene object as an event argument: its instance id and class name.
// The scene module resolves it; id 0 is no object.
struct ObjectRef {
    std::int64_t instanceId = 0;
    std::string typeName;
    [[nodiscard]] bool IsNull() const { return instanceId == 0; }
    bool operator==(const ObjectRef&) const = default;
};

enum class ValueKind { kNull, kBool, kInt32, kInt64, kFloat, kDouble, kString, kEnum, kVector2, kVector3, kColor, kObject, kShared };

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// The variant carried by event arguments and boxed parameters. Copyable value type;
// shared objects are shared, not copied. Any thread, no shared state (except the
// object-text hook, set once at start-up).
//
// Construction is implicit from bool, the integer types (up to 32-bit signed -> int32,
// wider or unsigned 32-bit -> int64), float, double, char / text types, any enum,
// Vector2, Vector3, Color, ObjectRef and std::shared_ptr<T>; nullptr and null pointers give null.
//
// Read-back: Is<T>() is exact (an int32 is not Is<int64_t>()); TryGet<T>() also converts
// between integer kinds when the value fits, reads an enum as its integer and an integer as
// an enum, and widens integers and floats to float / double. Text is never parsed.
class Value {
public:
    struct EnumData {
        const std::type_info* type = nullptr;
        const std::string* typeName = nullptr;  // static storage of the enum's name table or type-name cache
        std::int64_t value = 0;
        std::string_view name;                  // member name; empty when the value has none
    };
    struct SharedData {
        std::shared_ptr<void> object;
        const std::type_info* type = nullptr;
        const std::string* typeName = nullptr;
        std::string (*toText)(const void*) = nullptr;  // the type's ToString() when it has one
    };
    using ObjectTextHook = std::string (*)(const ObjectRef&);

    // --- construction
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : m_Data(b) {}
    template <class T>
        requires(std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
                 !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>)
    Value(T n) {
        if constexpr ((std::is_signed_v<T> && sizeof(T) <= 4) || (std::is_unsigned_v<T> && sizeof(T) < 4)) {
            m_Data = static_cast<std::int32_t>(n);
        } else {
            m_Data = static_cast<std::int64_t>(n);
        }
    }
    Value(float f) : m_Data(f) {}
    Value(double d) : m_Data(d) {}
    Value(char c) : m_Data(std::string(1, c)) {}
    Value(const char* text) { if (text) m_Data = std::string(text); }
    Value(std::string text) : m_Data(std::move(text)) {}
    Value(std::string_view text) : m_Data(std::string(text)) {}
    template <class E>
        requires std::is_enum_v<E>
    Value(E e) {
        EnumData data;
        data.type = &typeid(E);
        data.typeName = &EnumTypeName<E>();
        data.value = EnumValue(e);
        if constexpr (NamedEnum<E>) data.name = EnumNames<E>().FindName(data.value);
        m_Data = data;
    }
    Value(Vector2 v) : m_Data(v) {}
    Value(Vector3 v) : m_Data(v) {}
    Value(Color c) : m_Data(c) {}
    Value(ObjectRef ref) : m_Data(std::move(ref)) {}
    template <class T>
    Value(std::shared_ptr<T> object) {
        static_assert(!std::is_same_v<std::remove_cv_t<T>, Value>, "a Value is copied, not shared");
        if (!object) return;
        using U = std::remove_cv_t<T>;
        SharedData data;
        data.object = std::const_pointer_cast<U>(std::move(object));
        data.type = &typeid(U);
        data.typeName = &::Engine::TypeName<U>();
        if constexpr (requires(const U& u) { { u.ToString() } -> std::convertible_to<std::string>; }) {
            data.toText = [](const void* p) { return std::string(static_cast<const U*>(p)->ToString()); };
        }
        m_Data = std::move(data);
    }
    // Raw pointers other than text would silently become bool; hold objects by shared_ptr or ObjectRef.
    template <class T>
        requires(!std::is_same_v<std::remove_cv_t<T>, char>)
    Value(T*) = delete;

    // A copy of v held as a shared object.
    template <class T>
    static Value Box(T v) {
        return Value(std::make_shared<T>(std::move(v)));
    }

    // --- queries
    [[nodiscard]] ValueKind Kind() const { return static_cast<ValueKind>(m_Data.index()); }
    [[nodiscard]] bool IsNull() const { return Kind() == ValueKind::kNull; }
    template <class T>
    [[nodiscard]] bool Is() const;
    // Short type name of the held value: "null", "bool", "int", "int64", "float", "double",
    // "string", the enum's or object's class name, "Vector2", "Vector3", "Color".
    [[nodiscard]] std::string_view TypeName() const;

    // --- read-back
    template <class T>
    bool TryGet(T& out) const;
    template <class T>
    [[nodiscard]] T Get(T fallback = T{}) const {
        T out = std::move(fallback);
        TryGet(out);
        return out;
    }
    // The held object when it was stored with exactly type T; null otherwise.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetShared() const;
    [[nodiscard]] const std::string* AsString() const { return std::get_if<std::string>(&m_Data); }
    [[nodiscard]] const EnumData* AsEnum() const { return std::get_if<EnumData>(&m_Data); }
    [[nodiscard]] const ObjectRef* AsObject() const { return std::get_if<ObjectRef>(&m_Data); }

    // --- text: enum member names, "True"/"False", shortest round-trip numbers, "" for null,
    // "(x, y)", "(x, y, z)", "RGBA(r, g, b, a)" with three decimals.
    [[nodiscard]] std::string ToString() const;
    void AppendTo(std::string& out) const;

    // Same kind and equal content; shared objects by identity; int32 1 != int64 1.
    bool operator==(const Value& other) const;

    // Lets the scene module print object handles ("Hero (GameObject)"); nullptr restores the default.
    static void SetObjectTextHook(ObjectTextHook hook);

    template <class T>
    [[nodiscard]] const T* Raw() const { return std::get_if<T>(&m_Data); }  // for formatters

private:
    template <class T>
    static bool StoreNumber(std::int64_t value, T& out);

    // Index order equals ValueKind.
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, EnumData, Vector2,
                 Vector3, Color, ObjectRef, SharedData>
        m_Data;
};

// --- template definitions

template <class T>
bool Value::StoreNumber(std::int64_t value, T& out) {
    using U = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    if constexpr (std::is_signed_v<U>) {
        if (value < static_cast<std::int64_t>(std::numeric_limits<U>::min()) ||
            value > static_cast<std::int64_t>(std::numeric_limits<U>::max())) {
            return false;
        }
    } else {
        if (value < 0 || static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(std::numeric_limits<U>::max())) {
            return false;
        }
    }
    out = static_cast<T>(static_cast<U>(value));
    return true;
}

template <class T>
bool Value::Is() const {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>) {
        return Kind() == ValueKind::kBool;
    } else if constexpr (std::is_enum_v<U>) {
        const EnumData* e = AsEnum();
        return e && *e->type == typeid(U);
    } else if constexpr (std::is_integral_v<U>) {
        return Kind() == Value(U{}).Kind();
    } else if constexpr (std::is_same_v<U, float>) {
        return Kind() == ValueKind::kFloat;
    } else if constexpr (std::is_same_v<U, double>) {
        return Kind() == ValueKind::kDouble;
    } else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view> ||
                         std::is_same_v<U, const char*>) {
        return Kind() == ValueKind::kString;
    } else if constexpr (std::is_same_v<U, Vector2>) {
        return Kind() == ValueKind::kVector2;
    } else if constexpr (std::is_same_v<U, Vector3>) {
        return Kind() == ValueKind::kVector3;
    } else if constexpr (std::is_same_v<U, Color>) {
        return Kind() == ValueKind::kColor;
    } else if constexpr (std::is_same_v<U, ObjectRef>) {
        return Kind() == ValueKind::kObject;
    } else if constexpr (IsSharedPtr<U>::value) {
        return GetShared<typename U::element_type>() != nullptr;
    } else {
        return GetShared<U>() != nullptr;
    }
}

template <class T>
bool Value::TryGet(T& out) const {
    if constexpr (std::is_same_v<T, bool>) {
        if (const bool* b = Raw<bool>()) { out = *b; return true; }
        return false;
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        static_assert(!std::is_same_v<T, char>, "read text as std::string");
        if (const EnumData* e = AsEnum()) {
            if constexpr (std::is_enum_v<T>) {
                if (*e->type != typeid(T)) return false;
            }
            return StoreNumber(e->value, out);
        }
        if (const auto* i = Raw<std::int32_t>()) return StoreNumber(*i, out);
        if (const auto* l = Raw<std::int64_t>()) return StoreNumber(*l, out);
        return false;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (const auto* f = Raw<float>()) { out = static_cast<T>(*f); return true; }
        if (const auto* d = Raw<double>()) { out = static_cast<T>(*d); return true; }
        if (const auto* i = Raw<std::int32_t>()) { out = static_cast<T>(*i); return true; }
        if (const auto* l = Raw<std::int64_t>()) { out = static_cast<T>(*l); return true; }
        return false;
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        if (const std::string* s = AsString()) { out = *s; return true; }
        return false;
    } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color> ||
                         std::is_same_v<T, ObjectRef>) {
        if (const T* v = Raw<T>()) { out = *v; return true; }
        return false;
    } else if constexpr (IsSharedPtr<T>::value) {
        auto object = GetShared<typename T::element_type>();
        if (!object) return false;
        out = std::move(object);
        return true;
    } else {
        static_assert(IsSharedPtr<T>::value, "Value::TryGet: unsupported type; shared objects read as std::shared_ptr<T>");
        return false;
    }
}

template <class T>
std::shared_ptr<T> Value::GetShared() const {
    const SharedData* data = Raw<SharedData>();
    if (!data || *data->type != typeid(std::remove_cv_t<T>)) return nullptr;
    return std::static_pointer_cast<T>(data->object);
}

}  // namespace Engine
