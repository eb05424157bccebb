#include "framework/ui/ObjectEvent.h"

namespace Halvern {

ObjectEvent& ObjectEvent::operator=(const ObjectEvent& other) {
    // Like a copy, the result has no listeners: the other's belong to whoever added them there.
    if (this != &other) RemoveAllListeners();
    return *this;
}

}  // namespace Halvern

namespace Engine {

bool FieldTraits<Halvern::ObjectEvent>::Read(const TemplateValue& value, Halvern::ObjectEvent& out,
                                              FieldReader& reader) {
    (void)out;  // listeners come from code; the template's empty event leaves the field as it is
    const TemplateValue::Object* object = value.AsObject();
    const TemplateValue::Array* array = value.AsArray();
    if (value.IsNull() || (object && object->empty()) || (array && array->empty())) return true;
    return reader.Fail("an ObjectEvent takes its listeners in code; a template can only give {} or null, got " +
                       std::string(value.DescribeKind()));
}

}  // namespace Engine
