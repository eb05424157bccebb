#pragma once

#include "engine/platform/NativeArgs.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

// An object of this side that implements a callback interface of the platform (a permission
// result, an install-referrer answer): the platform calls its methods by name, and each name
// runs the handler the proxy gave it. Passed to the platform as a call argument; the bridge
// keeps it alive until every answer it queued for it has run. Main thread only.
class NativeProxy {
public:
    using Handler = std::function<Value(const NativeArgs& args)>;

    explicit NativeProxy(std::string interfaceName) : m_InterfaceName(std::move(interfaceName)) {}
    virtual ~NativeProxy() = default;
    NativeProxy(const NativeProxy&) = delete;
    NativeProxy& operator=(const NativeProxy&) = delete;

    [[nodiscard]] const std::string& interfaceName() const { return m_InterfaceName; }
    [[nodiscard]] std::string ToString() const { return m_InterfaceName; }

    // The platform calls a method: its handler's result, or null (and a warning) for a
    // method the proxy does not implement.
    Value Invoke(std::string_view method, const NativeArgs& args);
    [[nodiscard]] bool Implements(std::string_view method) const { return m_Handlers.contains(method); }

protected:
    // The handler of one method of the interface (a later one replaces it).
    void On(std::string method, Handler handler) { m_Handlers[std::move(method)] = std::move(handler); }

private:
    std::string m_InterfaceName;
    std::map<std::string, Handler, std::less<>> m_Handlers;
};

}  // namespace Engine
