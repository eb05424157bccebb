/*
 * Sends method calls to the bridge, which finds the body by class name, while fields stay in the
 * object's own map and are not recorded.
 */
#include "engine/platform/NativeObject.h"

#include "engine/platform/NativeBridge.h"

namespace Engine {

Value NativeObject::Call(std::string_view method, const NativeArgs& args) {
    return NativeBridge::CallMethod(*this, method, args);
}

Value NativeObject::Get(std::string_view field) const {
    const auto it = m_Fields.find(field);
    return it == m_Fields.end() ? Value() : it->second;
}

void NativeObject::Set(std::string_view field, Value value) { m_Fields[std::string(field)] = std::move(value); }

}  // namespace Engine
