/*
 * Runs the handler registered under a method name; an empty handler is treated like a missing one,
 * and a handler's exception reaches the caller.
 */
#include "engine/platform/NativeProxy.h"

#include "engine/base/Log.h"

namespace Engine {

Value NativeProxy::Invoke(std::string_view method, const NativeArgs& args) {
    const auto it = m_Handlers.find(method);
    if (it == m_Handlers.end() || !it->second) {
        LOG_W("NativeProxy: {0} does not implement {1}", m_InterfaceName, method);
        return {};
    }
    return it->second(args);
}

}  // namespace Engine
