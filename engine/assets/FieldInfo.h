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
};

}  // namespace Engine
