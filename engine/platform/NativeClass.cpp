/*
 * Forwards class operations to the bridge under the stored name; no lookup result is kept, so a
 * class scripted later is found by the next call.
 */
#include "engine/platform/NativeClass.h"

#include "engine/platform/NativeBridge.h"

namespace Engine {

bool NativeClass::IsFound() const { return NativeBridge::HasClass(m_ClassName); }

Value NativeClass::CallStatic(std::string_view method, const NativeArgs& args) {
    return NativeBridge::CallStatic(m_ClassName, method, args);
}

Value NativeClass::GetStatic(std::string_view field) const { return NativeBridge::GetStaticField(m_ClassName, field); }

std::shared_ptr<NativeObject> NativeClass::New(const NativeArgs& args) { return NativeBridge::NewObject(m_ClassName, args); }

}  // namespace Engine
