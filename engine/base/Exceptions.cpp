/*
 * Builds the type name and log text for a caught exception.
 */
#include "engine/base/Exceptions.h"

#include <typeinfo>

#include "engine/base/TypeName.h"

namespace Engine {

std::string ExceptionTypeName(const std::exception& e) {
    // Engine exceptions carry their own name; others use RTTI's dynamic type.
    if (const auto* own = dynamic_cast<const Exception*>(&e)) return own->TypeName();
    return TypeName(typeid(e));
}

std::string ExceptionText(const std::exception& e) {
    std::string text = ExceptionTypeName(e);
    text += ": ";
    text += e.what();
    return text;
}

}  // namespace Engine
