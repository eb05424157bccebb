/*
 * Converts template values to C++ values for the field traits, and turns floats and structs back
 * into template values. The readers test the kind of a value, then its range or count where one
 * applies, and report a mismatch through the reader's Fail, whose false they return. A missing
 * sprite or asset only warns and leaves the field empty. Struct members are matched by name to the
 * registered fields, whose own read functions may come back to these helpers for nested values.
 */
#include "engine/assets/FieldTraits.h"

#include "engine/assets/FieldBuilder.h"
#include "engine/assets/SpriteSet.h"

#include <cmath>
#include <string>

namespace Engine::FieldRead {
namespace {

std::string Got(const TemplateValue& value) { return ", got " + std::string(value.DescribeKind()); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Six digits leave alpha at 1, eight set it too. "#FF8000" gives 255/255, 128/255 and 0/255, so
// about (1, 0.502, 0, 1). The two accepted lengths are odd, so a pair of digits always lies inside
// the text. out is written only when every digit is valid.
bool ParseHexColor(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    float channels[4] = {0.f, 0.f, 0.f, 1.f};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int high = HexDigit(text[1 + i * 2]);
        int low = HexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) return false;
        channels[i] = static_cast<float>(high * 16 + low) / 255.f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace

bool Integer(const TemplateValue& value, std::int64_t min, std::uint64_t max, std::int64_t& out,
             FieldReader& reader) {
    const std::int64_t* n = value.AsInteger();
    if (!n) {
        double d = 0.0;
        // A number that is not an integer, such as 2.5, is shown itself, since its kind alone
        // would not explain the refusal.
        if (value.GetNumber(d)) return reader.Fail("expected a whole number, got " + value.ToText());
        return reader.Fail("expected a whole number" + Got(value));
    }
    // max is unsigned so that it can hold the limit of any integer type. Only positive values are
    // compared with it, because a negative one would turn huge in the cast. With limits of -128
    // and 127, -5 passes and 200 fails.
    if (*n < min || (*n > 0 && static_cast<std::uint64_t>(*n) > max)) {
        return reader.Fail(std::to_string(*n) + " is out of range (" + std::to_string(min) + " to " +
                           std::to_string(max) + ")");
    }
    out = *n;
    return true;
}

bool Unsigned(const TemplateValue& value, std::uint64_t max, std::uint64_t& out, FieldReader& reader) {
    std::int64_t n = 0;
    if (!Integer(value, 0, max, n, reader)) return false;
    // The minimum of 0 above makes this cast lossless.
    out = static_cast<std::uint64_t>(n);
    return true;
}

bool Number(const TemplateValue& value, double& out, FieldReader& reader) {
    if (value.GetNumber(out)) return true;
    return reader.Fail("expected a number" + Got(value));
}

bool Text(const TemplateValue& value, std::string& out, FieldReader& reader) {
    if (const std::string* s = value.AsString()) {
        out = *s;
        return true;
    }
    return reader.Fail("expected a text" + Got(value));
}

// out needs room for maxCount floats. A shorter list leaves the remaining ones as the caller set
// them: with limits of 2 and 3 and zeroed floats, [1, 2] ends as 1, 2, 0. A bad item in the middle
// fails after the earlier ones were written.
bool Floats(const TemplateValue& value, int minCount, int maxCount, bool allowScalar, float* out,
            FieldReader& reader) {
    double d = 0.0;
    if (allowScalar && value.GetNumber(d)) {
        for (int i = 0; i < maxCount; ++i) out[i] = static_cast<float>(d);
        return true;
    }
    const TemplateValue::Array* items = value.AsArray();
    std::string wanted = minCount == maxCount ? std::to_string(minCount) : std::to_string(minCount) + " to " +
                                                                              std::to_string(maxCount);
    if (!items) return reader.Fail("expected a list of " + wanted + " numbers" + Got(value));
    if (static_cast<int>(items->size()) < minCount || static_cast<int>(items->size()) > maxCount) {
        return reader.Fail("expected " + wanted + " numbers, got " + std::to_string(items->size()));
    }
    for (std::size_t i = 0; i < items->size(); ++i) {
        if (!(*items)[i].GetNumber(d)) return reader.Fail("expected numbers, got " + value.ToText());
        out[i] = static_cast<float>(d);
    }
    return true;
}

bool ColorValue(const TemplateValue& value, Color& out, FieldReader& reader) {
    if (const std::string* text = value.AsString()) {
        if (ParseHexColor(*text, out)) return true;
        return reader.Fail("'" + *text + "' is not a colour (\"#RRGGBB\" or \"#RRGGBBAA\")");
    }
    // Alpha starts at 1, so a list of three numbers gives an opaque colour.
    float channels[4] = {0.f, 0.f, 0.f, 1.f};
    if (value.AsArray()) {
        if (!Floats(value, 3, 4, false, channels, reader)) return false;
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    return reader.Fail("expected a colour (\"#RRGGBB\" or a list of 3 or 4 numbers)" + Got(value));
}

bool EnumText(const TemplateValue& value, const EnumNameTable* table, bool isSigned, int size, std::int64_t& out,
              FieldReader& reader) {
    std::string text;
    if (const std::string* s = value.AsString()) {
        text = *s;
    } else if (const std::int64_t* n = value.AsInteger()) {
        // An integer becomes text so that the table's parser handles names and numbers alike.
        text = std::to_string(*n);
    } else {
        return reader.Fail("expected a member name" + Got(value));
    }
    if (table) {
        if (Detail::ParseEnumText(*table, text, isSigned, size, out)) return true;
        std::string names;
        for (const EnumEntry& entry : table->Entries()) {
            if (!names.empty()) names += ", ";
            names += entry.name;
        }
        return reader.Fail("'" + text + "' is not a member of " + table->TypeName() + " (" + names + ")");
    }
    // Without a table only a real integer will do; the text "3" is refused.
    const std::int64_t* n = value.AsInteger();
    if (!n) return reader.Fail("expected a number for this enumeration, got '" + text + "'");
    out = *n;
    return true;
}

bool SpriteName(const TemplateValue& value, Sprite& out, FieldReader& reader) {
    if (value.IsNull()) {
        out = Sprite{};
        return true;
    }
    const std::string* name = value.AsString();
    if (!name) return reader.Fail("expected a sprite name (\"atlas/name\")" + Got(value));
    if (name->empty()) {
        out = Sprite{};
        return true;
    }
    out = SpriteSet::FindSprite(*name);
    // The false from Warn is dropped on purpose: an unknown sprite must not make the read fail.
    if (!out.IsValid()) reader.Warn("no sprite '" + *name + "'; the field stays empty");
    return true;
}

// True with out null means no object was named, so callers must test out before using it.
bool Reference(const TemplateValue& value, const TemplateReference*& out, FieldReader& reader) {
    out = nullptr;
    if (value.IsNull()) return true;
    out = value.AsReference();
    if (out) return true;
    return reader.Fail("expected a reference {\"ref\": \"path:Type\"}" + Got(value));
}

// Always returns false; it only picks the message for a reference that did not resolve to the
// wanted type. The null test must come first, as typeid looks at the object itself to name its
// actual class.
bool ReferenceTarget(const TemplateReference& ref, Object* found, const std::string& wanted, FieldReader& reader) {
    if (!found) return reader.Fail("'" + ref.text + "' names nothing here");
    return reader.Fail("'" + ref.text + "' is a " + TypeName(typeid(*found)) + "; the field takes a " + wanted);
}

// Null and an empty text both give an empty path, which the asset traits take as no asset.
bool ResourcePath(const TemplateValue& value, std::string& out, FieldReader& reader) {
    out.clear();
    if (value.IsNull()) return true;
    if (const std::string* path = value.AsString()) {
        out = *path;
        return true;
    }
    return reader.Fail("expected a resource path" + Got(value));
}

void MissingAsset(const std::string& path, const std::string& typeName, FieldReader& reader) {
    reader.Warn("no " + typeName + " at '" + path + "'; the field stays empty");
}

// Fields that the value does not mention keep what the owner holds. Members read before a failure
// stay written.
bool StructMembers(const TemplateValue& value, void* owner, const std::vector<std::shared_ptr<const FieldInfo>>& fields,
                   FieldReader& reader) {
    const TemplateValue::Object* members = value.AsObject();
    if (!members) return reader.Fail("expected an object" + Got(value));
    std::string place = reader.GetPlace();
    bool isOk = true;
    for (const auto& [key, member] : *members) {
        const FieldInfo* field = nullptr;
        for (const auto& candidate : fields) {
            // The search runs on after a match, so the last field registered under a name wins.
            if (candidate->name == key) field = candidate.get();
        }
        // Each place is built from the saved one, so keys do not pile up: under "Box", the members
        // "a" and "b" report as "Box.a" and "Box.b".
        reader.SetPlace(place.empty() ? key : place + "." + key);
        if (!field) {
            isOk = reader.Fail("unknown field") && isOk;
            continue;
        }
        // The read stands before isOk so that it still runs after an earlier failure, and one pass
        // reports the problems of all members.
        isOk = field->read(owner, member, reader) && isOk;
    }
    // Later problems of the caller would carry the last member's name without this.
    reader.SetPlace(std::move(place));
    return isOk;
}

}  // namespace Engine::FieldRead

namespace Engine::FieldWrite {

TemplateValue Floats(std::initializer_list<float> values) {
    TemplateValue::Array items;
    items.reserve(values.size());
    for (const float v : values) items.push_back(TemplateValue::Number(static_cast<double>(v)));
    return TemplateValue::MakeArray(std::move(items));
}

TemplateValue StructMembers(const void* owner, const std::vector<std::shared_ptr<const FieldInfo>>& fields) {
    TemplateValue::Object members;
    for (const auto& field : fields) {
        // Calling an empty std::function throws, so fields without a writer are skipped and the
        // result may hold fewer members than were registered.
        if (field->write) members.emplace_back(field->name, field->write(owner));
    }
    return TemplateValue::MakeObject(std::move(members));
}

// Needs no owner, as it describes kinds and not values. Members follow the order of registration,
// as in the written struct.
TemplateValue StructShape(const std::vector<std::shared_ptr<const FieldInfo>>& fields) {
    TemplateValue::Object members;
    for (const auto& field : fields) {
        if (field->shape) members.emplace_back(field->name, field->shape());
    }
    return TemplateValue::MakeObject(std::move(members));
}

}  // namespace Engine::FieldWrite
