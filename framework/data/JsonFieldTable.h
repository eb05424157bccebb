#pragma once

#include "framework/data/DataDirtyHandler.h"
#include "framework/data/JsonReader.h"
#include "framework/data/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Halvern {

// How save records map to JSON: each record type lists its saved members once, by name, in
// a field table defined in its .cpp:
//
//   // HeroSaveData.h
//   class HeroSaveData : public DataDirtyHandler {
//   public:
//       int heroId = 0;
//       std::vector<ItemPair> equips;
//       static const JsonFieldTable<HeroSaveData>& JsonFields();
//   };
//   // HeroSaveData.cpp
//   const JsonFieldTable<HeroSaveData>& HeroSaveData::JsonFields() {
//       static const JsonFieldTable<HeroSaveData> table{
//           HALVERN_JSON_FIELD(HeroSaveData, heroId),
//           HALVERN_JSON_FIELD(HeroSaveData, equips),
//       };
//       return table;
//   }
//
// Members may be bool, integers, float, double, std::string, enums (as their number), other
// records with a table, and std::vector, std::map and std::unordered_map of these (map keys
// are texts or integers; integer keys are written as their decimal text). Members are
// written in table order. Reading fills a record made with its parameterless constructor:
// missing and null members keep their defaults, unknown members are skipped, a whole number
// written as 3.0 reads as an integer, and a value of the wrong kind or out of range fails
// the read, naming its place. Tables are immutable once built; any thread.

template <class T>
class JsonFieldTable;

// A type with a field table: `static const JsonFieldTable<T>& JsonFields();`.
template <class T>
concept JsonRecord = requires {
    { T::JsonFields() } -> std::same_as<const JsonFieldTable<T>&>;
};

namespace json_detail {

template <class V>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class V>
struct IsMap : std::false_type {};
template <class K, class M, class C, class A>
struct IsMap<std::map<K, M, C, A>> : std::true_type {};
template <class K, class M, class H, class E, class A>
struct IsMap<std::unordered_map<K, M, H, E, A>> : std::true_type {};

template <class V>
struct IsOrdered : std::false_type {};
template <class K, class M, class C, class A>
struct IsOrdered<std::map<K, M, C, A>> : std::true_type {};

template <class>
inline constexpr bool kUnsupported = false;

[[noreturn]] inline void OutOfRange(std::string_view number) {
    throw JsonMappingException("number " + std::string(number) + " is out of range");
}
template <class N>
    requires std::is_integral_v<N>
[[noreturn]] void OutOfRange(N number) {
    OutOfRange(std::string_view(std::to_string(number)));
}

// --- integers (V: any integer type but bool)
template <class V>
void SetFromInteger(V& out, std::int64_t value) {
    if constexpr (std::is_signed_v<V>) {
        if (value < std::numeric_limits<V>::min() || value > std::numeric_limits<V>::max()) OutOfRange(value);
    } else {
        if (value < 0 || static_cast<std::uint64_t>(value) > std::numeric_limits<V>::max()) OutOfRange(value);
    }
    out = static_cast<V>(value);
}
template <class V>
void SetFromUnsigned(V& out, std::uint64_t value) {
    if (value > static_cast<std::uint64_t>(std::numeric_limits<V>::max())) OutOfRange(value);
    out = static_cast<V>(value);
}
template <class V>
void SetFromFloat(V& out, double value, std::string_view text) {
    if (std::trunc(value) != value) throw JsonMappingException("expected a whole number, found " + std::string(text));
    // Both limits as exact doubles: the lowest value, and the power of two just past the
    // highest (2^31 for int, 2^63 for int64, 2^32 and 2^64 for their unsigned kinds).
    constexpr double kLow = static_cast<double>(std::numeric_limits<V>::lowest());
    constexpr double kPastHigh = std::is_signed_v<V> ? -kLow
                                                     : 2.0 * (static_cast<double>(std::numeric_limits<V>::max() / 2) + 1);
    if (value < kLow || value >= kPastHigh) OutOfRange(text);
    out = static_cast<V>(value);
}

// --- texts of map keys
template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_integral_v<K>) {
        return std::to_string(key);
    } else {
        return std::string(key);
    }
}
template <class K>
K ParseKey(std::string_view text) {
    if constexpr (std::is_integral_v<K>) {
        K key{};
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
        if (ec != std::errc() || end != text.data() + text.size()) {
            throw JsonMappingException("key \"" + std::string(text) + "\" is not an integer");
        }
        return key;
    } else {
        return K(text);
    }
}

template <class V>
const JsonTypeOps& OpsOf();

template <class V>
JsonTarget TargetOf(V& value) {
    return JsonTarget{&OpsOf<V>(), &value};
}

// The reading operations of V; the objects handed in are always V.
template <class V>
JsonTypeOps MakeOps() {
    JsonTypeOps ops;
    if constexpr (std::is_same_v<V, bool>) {
        ops.expected = "a bool";
        ops.onBool = [](void* o, bool v) { *static_cast<bool*>(o) = v; };
    } else if constexpr (std::is_enum_v<V>) {
        using U = std::underlying_type_t<V>;
        ops.expected = "a number";
        ops.onInteger = [](void* o, std::int64_t v) {
            U u{};
            SetFromInteger(u, v);
            *static_cast<V*>(o) = static_cast<V>(u);
        };
        ops.onUnsigned = [](void* o, std::uint64_t v) {
            U u{};
            SetFromUnsigned(u, v);
            *static_cast<V*>(o) = static_cast<V>(u);
        };
        ops.onFloat = [](void* o, double v, std::string_view text) {
            U u{};
            SetFromFloat(u, v, text);
            *static_cast<V*>(o) = static_cast<V>(u);
        };
    } else if constexpr (std::is_integral_v<V>) {
        ops.expected = "a number";
        ops.onInteger = [](void* o, std::int64_t v) { SetFromInteger(*static_cast<V*>(o), v); };
        ops.onUnsigned = [](void* o, std::uint64_t v) { SetFromUnsigned(*static_cast<V*>(o), v); };
        ops.onFloat = [](void* o, double v, std::string_view text) { SetFromFloat(*static_cast<V*>(o), v, text); };
    } else if constexpr (std::is_floating_point_v<V>) {
        ops.expected = "a number";
        ops.onInteger = [](void* o, std::int64_t v) { *static_cast<V*>(o) = static_cast<V>(v); };
        ops.onUnsigned = [](void* o, std::uint64_t v) { *static_cast<V*>(o) = static_cast<V>(v); };
        ops.onFloat = [](void* o, double v, std::string_view text) {
            if constexpr (std::is_same_v<V, double>) {
                *static_cast<V*>(o) = v;
            } else {
                // From the text itself: the float written is the float read, not a double rounded twice.
                V value{};
                const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
                if (ec != std::errc() || end != text.data() + text.size()) OutOfRange(text);
                *static_cast<V*>(o) = value;
            }
        };
    } else if constexpr (std::is_same_v<V, std::string>) {
        ops.expected = "a text";
        ops.onString = [](void* o, std::string& v) { *static_cast<std::string*>(o) = std::move(v); };
    } else if constexpr (JsonRecord<V>) {
        ops.expected = "an object";
        ops.beginObject = [](void*) {};
        ops.member = [](void* o, std::string_view key, std::size_t& cursor) {
            return V::JsonFields().Member(*static_cast<V*>(o), key, cursor);
        };
    } else if constexpr (IsVector<V>::value) {
        using E = typename V::value_type;
        ops.expected = "an array";
        ops.beginArray = [](void* o) { static_cast<V*>(o)->clear(); };
        if constexpr (std::is_same_v<E, bool>) {
            // Bits have no address: each element is appended false, then set.
            static const JsonTypeOps s_LastBit = [] {
                JsonTypeOps bit;
                bit.expected = "a bool";
                bit.onBool = [](void* o, bool v) { static_cast<V*>(o)->back() = v; };
                return bit;
            }();
            ops.element = [](void* o) {
                static_cast<V*>(o)->push_back(false);
                return JsonTarget{&s_LastBit, o};
            };
        } else {
            ops.element = [](void* o) { return TargetOf(static_cast<V*>(o)->emplace_back()); };
        }
    } else if constexpr (IsMap<V>::value) {
        ops.expected = "an object";
        ops.isMap = true;
        ops.beginObject = [](void* o) { static_cast<V*>(o)->clear(); };
        ops.member = [](void* o, std::string_view key, std::size_t&) {
            return TargetOf((*static_cast<V*>(o))[ParseKey<typename V::key_type>(key)]);
        };
    } else {
        static_assert(kUnsupported<V>, "this member type has no JSON mapping; give it a field table");
    }
    return ops;
}

template <class V>
const JsonTypeOps& OpsOf() {
    static const JsonTypeOps s_Ops = MakeOps<V>();
    return s_Ops;
}

template <class V>
void Write(const V& value, JsonWriter& out) {
    if constexpr (std::is_same_v<V, bool>) {
        out.Bool(value);
    } else if constexpr (std::is_enum_v<V>) {
        Write(static_cast<std::underlying_type_t<V>>(value), out);
    } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
        out.Int(value);
    } else if constexpr (std::is_integral_v<V>) {
        out.UInt(value);
    } else if constexpr (std::is_same_v<V, float>) {
        out.Float(value);
    } else if constexpr (std::is_same_v<V, double>) {
        out.Double(value);
    } else if constexpr (std::is_same_v<V, std::string>) {
        out.String(value);
    } else if constexpr (JsonRecord<V>) {
        V::JsonFields().Write(value, out);
    } else if constexpr (IsVector<V>::value) {
        out.BeginArray();
        for (const auto& element : value) Write(static_cast<const typename V::value_type&>(element), out);
        out.EndArray();
    } else if constexpr (IsMap<V>::value) {
        out.BeginObject();
        if constexpr (IsOrdered<V>::value) {
            for (const auto& [key, element] : value) {
                out.Key(KeyText(key));
                Write(element, out);
            }
        } else {
            // In key order, so the same record always gives the same text.
            std::vector<const typename V::value_type*> entries;
            entries.reserve(value.size());
            for (const auto& entry : value) entries.push_back(&entry);
            std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
            for (const auto* entry : entries) {
                out.Key(KeyText(entry->first));
                Write(entry->second, out);
            }
        }
        out.EndObject();
    } else {
        static_assert(kUnsupported<V>, "this member type has no JSON mapping; give it a field table");
    }
}

template <class V>
void Attach(V& value, const std::shared_ptr<DataDirtyRecorder>& recorder) {
    if constexpr (JsonRecord<V>) {
        V::JsonFields().Attach(value, recorder);
    } else if constexpr (IsVector<V>::value) {
        using E = typename V::value_type;
        if constexpr (JsonRecord<E> || IsVector<E>::value || IsMap<E>::value) {
            for (auto& element : value) Attach(element, recorder);
        }
    } else if constexpr (IsMap<V>::value) {
        using M = typename V::mapped_type;
        if constexpr (JsonRecord<M> || IsVector<M>::value || IsMap<M>::value) {
            for (auto& [key, element] : value) Attach(element, recorder);
        }
    }
}

}  // namespace json_detail

// One saved member of T: its JSON key and how to write, read and link it.
template <class T>
class JsonField {
public:
    template <class V, class C>
        requires std::is_base_of_v<C, T>
    JsonField(std::string_view name, V C::*member)
        : m_Name(name), m_Access(std::make_shared<const MemberAccess<V, C>>(member)) {}

    [[nodiscard]] std::string_view Name() const { return m_Name; }
    void Write(const T& record, JsonWriter& out) const { m_Access->Write(record, out); }
    [[nodiscard]] JsonTarget Target(T& record) const { return m_Access->Target(record); }
    void Attach(T& record, const std::shared_ptr<DataDirtyRecorder>& recorder) const {
        m_Access->Attach(record, recorder);
    }

private:
    class Access {
    public:
        virtual ~Access() = default;
        virtual void Write(const T& record, JsonWriter& out) const = 0;
        virtual JsonTarget Target(T& record) const = 0;
        virtual void Attach(T& record, const std::shared_ptr<DataDirtyRecorder>& recorder) const = 0;
    };
    template <class V, class C>
    class MemberAccess final : public Access {
    public:
        explicit MemberAccess(V C::*member) : m_Member(member) {}
        void Write(const T& record, JsonWriter& out) const override { json_detail::Write(record.*m_Member, out); }
        JsonTarget Target(T& record) const override { return json_detail::TargetOf(record.*m_Member); }
        void Attach(T& record, const std::shared_ptr<DataDirtyRecorder>& recorder) const override {
            json_detail::Attach(record.*m_Member, recorder);
        }

    private:
        V C::*m_Member;
    };

    std::string_view m_Name;  // a literal: tables live for the whole run
    std::shared_ptr<const Access> m_Access;
};

// The saved members of a record type T, in writing order.
template <class T>
class JsonFieldTable {
public:
    JsonFieldTable(std::initializer_list<JsonField<T>> fields) : m_Fields(fields) {}

    [[nodiscard]] const std::vector<JsonField<T>>& Fields() const { return m_Fields; }

    // --- mapping
    void Write(const T& record, JsonWriter& out) const {
        out.BeginObject();
        for (const JsonField<T>& field : m_Fields) {
            out.Key(field.Name());
            field.Write(record, out);
        }
        out.EndObject();
    }
    // The target of the member named `key`; none (skipped) for a name the table lacks.
    // `cursor` starts where the last member was found, so members in table order cost one
    // comparison each.
    [[nodiscard]] JsonTarget Member(T& record, std::string_view key, std::size_t& cursor) const {
        const std::size_t n = m_Fields.size();
        for (std::size_t step = 0; step < n; ++step) {
            const std::size_t i = (cursor + step) % n;
            if (m_Fields[i].Name() == key) {
                cursor = i + 1;
                return m_Fields[i].Target(record);
            }
        }
        return {};
    }
    // Points the record and every sub-record below it at the recorder of its file.
    void Attach(T& record, const std::shared_ptr<DataDirtyRecorder>& recorder) const {
        if constexpr (std::is_base_of_v<DataDirtyHandler, T>) record.SetDirtyRecorder(recorder);
        for (const JsonField<T>& field : m_Fields) field.Attach(record, recorder);
    }

private:
    std::vector<JsonField<T>> m_Fields;
};

}  // namespace Halvern

// A field whose JSON key is the member's own name.
#define HALVERN_JSON_FIELD(Type, member) ::Halvern::JsonField<Type>(#member, &Type::member)
