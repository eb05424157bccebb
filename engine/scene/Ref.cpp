/*
 * Raises the null-handle error here, so Ref.h needs no exception or type-name headers.
 */
#include "engine/scene/Ref.h"

#include "engine/base/Exceptions.h"
#include "engine/base/TypeName.h"

namespace Engine {

void ThrowNullRef(const std::type_info& type) {
    throw NullReferenceException("Ref<" + TypeName(type) + "> is empty or its object was destroyed");
}

}  // namespace Engine
