#pragma once

#include "engine/assets/FieldReader.h"
#include "engine/assets/ObjectRemap.h"
#include "engine/assets/TemplateValue.h"

#include <functional>
#include <string>

namespace Engine {

// One serialised field of a component class or plain struct, as its class
// registered it. The owner pointers are pointers to the declaring class.
struct FieldInfo {
    std::string name;  // as templates write it ("m_Title", "fontSize")
    // Writes the field of owner from a template value.
    std::function<bool(void* owner, const TemplateValue& value, FieldReader& reader)> read;
    // Checks a value without an owner (the template is loading).
    std::function<bool(const TemplateValue& value, FieldReader& reader)> check;
    // Copies the field from one live owner to another, re-binding references.
    std::function<void(const void* from, void* to, const ObjectRemap& remap)> copy;
    // The field of a live owner as a template value, for serialisers; empty for fields
    // that name objects or assets (references, sprites, resources), which are not written.
    std::function<TemplateValue(const void* owner)> write;
    // What a value of the field looks like (kinds, and one item for a list), so that a
    // reader of untyped text (XML) can give each value its kind; empty with write.
    std::function<TemplateValue()> shape;
};

}  // namespace Engine
