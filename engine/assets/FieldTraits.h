#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/ObjectRemap.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateValue.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Sprite.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

// How a template value becomes a field of a given C++ type. Each specialisation has
//   static bool Read(const TemplateValue& value, T& field, FieldReader& reader);
//   static void Remap(T& field, const ObjectRemap& remap);
// Read writes the field (false and a problem on the reader when the value does not
// fit); Remap re-binds references after a live object was copied. Value types also have
//   static TemplateValue Write(const T& field);
// the value Read reads back (serialisers use it; references and assets have none), and
// lists and structs a Shape() (see FieldShape below). Supported: bool,
// integers, float, double, std::string, enums (by member name or number), Vector2,
// Vector3, Vector4, Color, Quaternion (Euler degrees), std::vector of any of these,
// Ref<GameObject>, Ref<T> of a transform or component type, Sprite ("atlas/name"),
// std::shared_ptr<const T> of an asset type (resource path) and plain structs that
// declare `static void RegisterFields(Engine::StructFields<S>& fields)`.
template <class T>
struct FieldTraits;  // a field of another type does not compile

// --- helpers behind the traits (FieldTraits.cpp)
namespace FieldRead {
bool Integer(const TemplateValue& value, std::int64_t min, std::uint64_t max, std::int64_t& out, FieldReader& reader);
bool Unsigned(const TemplateValue& value, std::uint64_t max, std::uint64_t& out, FieldReader& reader);
bool Number(const TemplateValue& value, double& out, FieldReader& reader);
bool Text(const TemplateValue& value, std::string& out, FieldReader& reader);
// A list of minCount..maxCount numbers; a single number fills every component when allowScalar.
bool Floats(const TemplateValue& value, int minCount, int maxCount, bool allowScalar, float* out, FieldReader& reader);
// "#RRGGBB", "#RRGGBBAA" or a list of 3 or 4 numbers from 0 to 1.
bool ColorValue(const TemplateValue& value, Color& out, FieldReader& reader);
bool EnumText(const TemplateValue& value, const EnumNameTable* table, bool isSigned, int size, std::int64_t& out,
              FieldReader& reader);
// "atlas/name" found through the sprite sets; an unknown sprite warns and leaves an empty sprite.
bool SpriteName(const TemplateValue& value, Sprite& out, FieldReader& reader);
// The reference value itself; false (and a problem) for anything but a reference or null.
bool Reference(const TemplateValue& value, const TemplateReference*& out, FieldReader& reader);
bool ReferenceTarget(const TemplateReference& ref, Object* found, const std::string& wanted, FieldReader& reader);
bool ResourcePath(const TemplateValue& value, std::string& out, FieldReader& reader);
void MissingAsset(const std::string& path, const std::string& typeName, FieldReader& reader);
}  // namespace FieldRead

namespace FieldWrite {
// A list of numbers.
TemplateValue Floats(std::initializer_list<float> values);
}  // namespace FieldWrite

// A field type whose values can be written back as template values.
template <class T>
concept WritableField = requires(const T& field) {
    { FieldTraits<T>::Write(field) } -> std::same_as<TemplateValue>;
};

// What values of a writable field type look like: the type's own Shape() (lists and
// structs), else what a default value writes as.
template <WritableField T>
TemplateValue FieldShape() {
    if constexpr (requires { { FieldTraits<T>::Shape() } -> std::same_as<TemplateValue>; }) {
        return FieldTraits<T>::Shape();
    } else {
        return FieldTraits<T>::Write(T{});
    }
}

// Member names for an enumeration that declares no ENGINE_ENUM_NAMES table of its
// own (one of a lower module): specialise, where its fields are registered, with
//   template <> struct EnumFieldNames<TextAnchor> { static const EnumNameTable& Get(); };
template <class E>
struct EnumFieldNames;

template <class E>
concept HasEnumFieldNames = requires {
    { EnumFieldNames<E>::Get() } -> std::same_as<const EnumNameTable&>;
};

// Traits of values that hold no references.
struct PlainFieldTraits {
    template <class T>
    static void Remap(T&, const ObjectRemap&) {}
};

template <>
struct FieldTraits<bool> : PlainFieldTraits {
    static bool Read(const TemplateValue& value, bool& out, FieldReader& reader) {
        if (const bool* b = value.AsBool()) {
            out = *b;
            return true;
        }
        return reader.Fail("expected true or false, got " + std::string(value.DescribeKind()));
    }
    static TemplateValue Write(bool field) { return TemplateValue::Bool(field); }
};

template <class T>
    requires(std::integral<T> && !std::same_as<T, bool>)
struct FieldTraits<T> : PlainFieldTraits {
    static bool Read(const TemplateValue& value, T& out, FieldReader& reader) {
        if constexpr (std::is_signed_v<T>) {
            std::int64_t n = 0;
            if (!FieldRead::Integer(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), n, reader)) {
                return false;
            }
            out = static_cast<T>(n);
        } else {
            std::uint64_t n = 0;
            if (!FieldRead::Unsigned(value, std::numeric_limits<T>::max(), n, reader)) return false;
            out = static_cast<T>(n);
        }
        return true;
    }
    // An unsigned value past the signed 64-bit range is written as a number, which Read
    // refuses: templates cannot hold it.
    static TemplateValue Write(T field) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
            if (field > static_cast<T>(std::numeric_limits<std::int64_t>::max())) {
                return TemplateValue::Number(static_cast<double>(field));
            }
        }
        return TemplateValue::Integer(static_cast<std::int64_t>(field));
    }
};

template <std::floating_point T>
struct FieldTraits<T> : PlainFieldTraits {
    static bool Read(const TemplateValue& value, T& out, FieldReader& reader) {
        double d = 0.0;
        if (!FieldRead::Number(value, d, reader)) return false;
        out = static_cast<T>(d);
        return true;
    }
    static TemplateValue Write(T field) { return TemplateValue::Number(static_cast<double>(field)); }
};

template <>
struct FieldTraits<std::string> : PlainFieldTraits {
    static bool Read(const TemplateValue& value, std::string& out, FieldReader& reader) {
        return FieldRead::Text(value, out, reader);
    }
    static TemplateValue Write(const std::string& field) { return TemplateValue::String(field); }
};

template <class E>
    requires std::is_enum_v<E>
struct FieldTraits<E> : PlainFieldTraits {
    static bool Read(const TemplateValue& value, E& out, FieldReader& reader) {
        using U = std::underlying_type_t<E>;
        const EnumNameTable* table = nullptr;
        if constexpr (NamedEnum<E>) {
            table = &EnumNames<E>();
        } else if constexpr (HasEnumFieldNames<E>) {
            table = &EnumFieldNames<E>::Get();
        }
        std::int64_t n = 0;
        if (!FieldRead::EnumText(value, table, std::is_signed_v<U>, static_cast<int>(sizeof(U)), n, reader)) {
            return false;
        }
        out = static_cast<E>(static_cast<U>(n));
        return true;
    }
    // The member name when the value has one, else its number.
    static TemplateValue Write(E field) {
        std::string_view name;
        if constexpr (NamedEnum<E>) {
            name = EnumNames<E>().FindName(EnumValue(field));
        } else if constexpr (HasEnumFieldNames<E>) {
            name = EnumFieldNames<E>::Get().FindName(EnumValue(field));
        }
        return name.empty() ? TemplateValue::Integer(EnumValue(field)) : TemplateValue::String(std::string(name));
    }
};

template <>
struct FieldTraits<Vector2> : PlainFieldTraits {
    static bool Read(const TemplateValue& value, Vector2& out, FieldReader& reader) {
        return FieldRead::Floats(value, 2, 2, false, &out.x, reader);
    }
    static TemplateValue Write(Vector2 field) { return FieldWrite::Floats({field.x, field.y}); }
};

template <>
struct FieldTraits<Vector3> : PlainFieldTraits {
    static bool Read(const TemplateValue& value, Vector3& out, FieldReader& reader) {
        float v[3] = {0.f, 0.f, 0.f};
        if (!FieldRead::Floats(value, 2, 3, false, v, reader)) return false;
        out = {v[0], v[1], v[2]};
        return true;
    }
    static TemplateValue Write(Vector3 field) { return FieldWrite::Floats({field.x, field.y, field.z}); }
};

template <>
struct FieldTraits<Vector4> : PlainFieldTraits {
    static bool Read(const TemplateValue& value, Vector4& out, FieldReader& reader) {
        return FieldRead::Floats(value, 4, 4, true, &out.x, reader);
    }
    static TemplateValue Write(Vector4 field) { return FieldWrite::Floats({field.x, field.y, field.z, field.w}); }
};

template <>
struct FieldTraits<Color> : PlainFieldTraits {
    static bool Read(const TemplateValue& value, Color& out, FieldReader& reader) {
        return FieldRead::ColorValue(value, out, reader);
    }
    static TemplateValue Write(Color field) { return FieldWrite::Floats({field.r, field.g, field.b, field.a}); }
};

template <>
struct FieldTraits<Quaternion> : PlainFieldTraits {
    static bool Read(const TemplateValue& value, Quaternion& out, FieldReader& reader) {
        float e[3] = {0.f, 0.f, 0.f};
        if (!FieldRead::Floats(value, 3, 3, false, e, reader)) return false;
        out = Quaternion::Euler({e[0], e[1], e[2]});
        return true;
    }
    static TemplateValue Write(const Quaternion& field) {
        const Vector3 e = field.EulerAngles();
        return FieldWrite::Floats({e.x, e.y, e.z});
    }
};

template <>
struct FieldTraits<Sprite> : PlainFieldTraits {
    static bool Read(const TemplateValue& value, Sprite& out, FieldReader& reader) {
        return FieldRead::SpriteName(value, out, reader);
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static bool Read(const TemplateValue& value, std::vector<T>& out, FieldReader& reader) {
        const TemplateValue::Array* items = value.AsArray();
        if (!items) return reader.Fail("expected a list, got " + std::string(value.DescribeKind()));
        std::vector<T> read;
        read.reserve(items->size());
        std::string place = reader.GetPlace();
        bool isOk = true;
        for (std::size_t i = 0; i < items->size(); ++i) {
            reader.SetPlace(place + "[" + std::to_string(i) + "]");
            T item{};
            isOk = FieldTraits<T>::Read((*items)[i], item, reader) && isOk;
            read.push_back(std::move(item));
        }
        reader.SetPlace(std::move(place));
        if (isOk) out = std::move(read);
        return isOk;
    }
    static void Remap(std::vector<T>& field, const ObjectRemap& remap) {
        if constexpr (!std::is_same_v<T, bool>) {
            for (T& item : field) FieldTraits<T>::Remap(item, remap);
        }
    }
    static TemplateValue Write(const std::vector<T>& field)
        requires WritableField<T>
    {
        TemplateValue::Array items;
        items.reserve(field.size());
        for (const T& item : field) items.push_back(FieldTraits<T>::Write(item));
        return TemplateValue::MakeArray(std::move(items));
    }
    // One item's shape stands for all of them.
    static TemplateValue Shape()
        requires WritableField<T>
    {
        return TemplateValue::MakeArray({FieldShape<T>()});
    }
};

// References to objects inside the same template: {"ref": "Box/Title"} for the
// game object, {"ref": "Box/Title:Text"} for a component, {"ref": "Box:Transform"}
// for the transform; null for no object.
template <class T>
    requires std::derived_from<T, Object>
struct FieldTraits<Ref<T>> {
    static bool Read(const TemplateValue& value, Ref<T>& out, FieldReader& reader) {
        const TemplateReference* ref = nullptr;
        if (!FieldRead::Reference(value, ref, reader)) return false;
        if (!ref) {
            out = nullptr;
            return true;
        }
        if (reader.IsChecking()) {
            return reader.CheckTarget(*ref, typeid(T), std::same_as<T, GameObject>, std::derived_from<T, Transform>);
        }
        Object* found = reader.Resolve(*ref);
        T* typed = dynamic_cast<T*>(found);
        if (!typed) return FieldRead::ReferenceTarget(*ref, found, TypeName<T>(), reader);
        out = typed;
        return true;
    }
    static void Remap(Ref<T>& field, const ObjectRemap& remap) {
        if (T* original = field.Get()) {
            if (T* copy = dynamic_cast<T*>(remap.Map(original))) field = copy;
        }
    }
};

// Assets by resource path ("UI/Atlas/common"), loaded when the value is read.
template <class T>
    requires std::derived_from<T, Asset>
struct FieldTraits<std::shared_ptr<const T>> : PlainFieldTraits {
    static bool Read(const TemplateValue& value, std::shared_ptr<const T>& out, FieldReader& reader) {
        std::string path;
        if (!FieldRead::ResourcePath(value, path, reader)) return false;
        if (path.empty()) {
            out = nullptr;
            return true;
        }
        out = Resources::Load<T>(path);
        if (!out) FieldRead::MissingAsset(path, TypeName<T>(), reader);
        return true;
    }
};

}  // namespace Engine

// The UI toolkit's enumerations read by name wherever a field of theirs is registered.
#include "engine/assets/UiEnumNames.h"  // IWYU pragma: export
