#pragma once

#include "engine/assets/FieldInfo.h"
#include "engine/assets/FieldTraits.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

// The field declarations a class makes when it registers (components through
// ComponentRegistry::Add, plain structs through their RegisterFields):
//   .Field("m_Title", &MsgBoxPanel::m_Title)                     a data member
//   .Property("color", &Image::GetColor, &Image::SetColor)       a getter and setter pair
// Self is the builder type returned for chaining; Owner the declaring class.
template <class Self, class Owner>
class FieldBuilder {
public:
    template <class V, class C>
        requires std::is_base_of_v<C, Owner>
    Self& Field(std::string name, V C::* member) {
        FieldInfo info;
        info.name = std::move(name);
        info.read = [member](void* owner, const TemplateValue& value, FieldReader& reader) {
            return FieldTraits<V>::Read(value, static_cast<Owner*>(owner)->*member, reader);
        };
        info.check = [](const TemplateValue& value, FieldReader& reader) {
            V scratch{};
            return FieldTraits<V>::Read(value, scratch, reader);
        };
        info.copy = [member](const void* from, void* to, const ObjectRemap& remap) {
            V copied = static_cast<const Owner*>(from)->*member;
            FieldTraits<V>::Remap(copied, remap);
            static_cast<Owner*>(to)->*member = std::move(copied);
        };
        if constexpr (WritableField<V>) {
            info.write = [member](const void* owner) {
                return FieldTraits<V>::Write(static_cast<const Owner*>(owner)->*member);
            };
            info.shape = [] { return FieldShape<V>(); };
        }
        return static_cast<Self&>(*this).AddField(std::move(info));
    }

    template <class G, class S, class CG, class CS>
        requires(std::is_base_of_v<CG, Owner> && std::is_base_of_v<CS, Owner>)
    Self& Property(std::string name, G (CG::*getter)() const, void (CS::*setter)(S)) {
        using V = std::remove_cvref_t<S>;
        static_assert(std::is_convertible_v<G, V>, "the getter must return what the setter takes");
        return Property(
            std::move(name), [getter](const Owner& owner) -> V { return (owner.*getter)(); },
            [setter](Owner& owner, V value) { (owner.*setter)(std::move(value)); });
    }

    // A property through two callables, for classes whose accessors don't pair up:
    //   .Property("sprite", [](const Image& i) { return i.GetSprite() ? *i.GetSprite() : Sprite{}; },
    //                       [](Image& i, const Sprite& s) { i.SetSprite(s); })
    template <class Get, class Set>
        requires(std::is_invocable_v<Get, const Owner&> &&
                 std::is_invocable_v<Set, Owner&, std::remove_cvref_t<std::invoke_result_t<Get, const Owner&>>>)
    Self& Property(std::string name, Get get, Set set) {
        using V = std::remove_cvref_t<std::invoke_result_t<Get, const Owner&>>;
        FieldInfo info;
        info.name = std::move(name);
        info.read = [get, set](void* owner, const TemplateValue& value, FieldReader& reader) {
            auto& typed = *static_cast<Owner*>(owner);
            V current = std::invoke(get, std::as_const(typed));
            if (!FieldTraits<V>::Read(value, current, reader)) return false;
            std::invoke(set, typed, std::move(current));
            return true;
        };
        info.check = [](const TemplateValue& value, FieldReader& reader) {
            V scratch{};
            return FieldTraits<V>::Read(value, scratch, reader);
        };
        info.copy = [get, set](const void* from, void* to, const ObjectRemap& remap) {
            V copied = std::invoke(get, *static_cast<const Owner*>(from));
            FieldTraits<V>::Remap(copied, remap);
            std::invoke(set, *static_cast<Owner*>(to), std::move(copied));
        };
        if constexpr (WritableField<V>) {
            info.write = [get](const void* owner) {
                return FieldTraits<V>::Write(std::invoke(get, *static_cast<const Owner*>(owner)));
            };
            info.shape = [] { return FieldShape<V>(); };
        }
        return static_cast<Self&>(*this).AddField(std::move(info));
    }
};

// The fields of a plain struct used as a field type (a list entry, an open
// parameter). The struct declares them once:
//   static void RegisterFields(Engine::StructFields<RewardEntry>& fields) {
//       fields.Field("id", &RewardEntry::id).Field("count", &RewardEntry::count);
//   }
template <class S>
class StructFields : public FieldBuilder<StructFields<S>, S> {
public:
    StructFields& AddField(FieldInfo info) {
        m_Fields.push_back(std::make_shared<const FieldInfo>(std::move(info)));
        return *this;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<const FieldInfo>>& GetFields() const { return m_Fields; }

private:
    std::vector<std::shared_ptr<const FieldInfo>> m_Fields;
};

template <class S>
concept FieldStruct = std::is_class_v<S> && requires(StructFields<S>& fields) { S::RegisterFields(fields); };

namespace FieldRead {
// Reads an object's members into the struct's fields; unknown keys fail.
bool StructMembers(const TemplateValue& value, void* owner, const std::vector<std::shared_ptr<const FieldInfo>>& fields,
                   FieldReader& reader);
}  // namespace FieldRead

namespace FieldWrite {
// An object of the owner's writable fields, in registration order (the others are left out).
TemplateValue StructMembers(const void* owner, const std::vector<std::shared_ptr<const FieldInfo>>& fields);
// An object of the writable fields' shapes.
TemplateValue StructShape(const std::vector<std::shared_ptr<const FieldInfo>>& fields);
}  // namespace FieldWrite

template <FieldStruct S>
struct FieldTraits<S> {
    static const StructFields<S>& Fields() {
        static const StructFields<S> fields = [] {
            StructFields<S> f;
            S::RegisterFields(f);
            return f;
        }();
        return fields;
    }
    // Members the value leaves out keep what the struct already holds.
    static bool Read(const TemplateValue& value, S& out, FieldReader& reader) {
        return FieldRead::StructMembers(value, &out, Fields().GetFields(), reader);
    }
    static void Remap(S& field, const ObjectRemap& remap) {
        for (const auto& info : Fields().GetFields()) info->copy(&field, &field, remap);
    }
    static TemplateValue Write(const S& field) { return FieldWrite::StructMembers(&field, Fields().GetFields()); }
    static TemplateValue Shape() { return FieldWrite::StructShape(Fields().GetFields()); }
};

}  // namespace Engine
