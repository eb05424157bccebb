#pragma once

#include "engine/platform/NativeArgs.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// An object of the platform side reached through the native bridge (an activity, a system
// service, a plugin's instance): its class name and its fields; its methods are those the
// bridge's script gives its class. Shared by whoever holds it; main thread only.
class NativeObject : public std::enable_shared_from_this<NativeObject> {
public:
    explicit NativeObject(std::string className) : m_ClassName(std::move(className)) {}

    [[nodiscard]] const std::string& className() const { return m_ClassName; }
    [[nodiscard]] std::string ToString() const { return m_ClassName; }

    // --- calls out by name (recorded by the bridge; null when the class has no such method)
    Value Call(std::string_view method, const NativeArgs& args);
    template <class... A>
    Value Call(std::string_view method, const A&... args) {
        return Call(method, MakeNativeArgs(args...));
    }

    // --- fields (null when never set)
    [[nodiscard]] Value Get(std::string_view field) const;
    void Set(std::string_view field, Value value);

private:
    std::string m_ClassName;
    std::map<std::string, Value, std::less<>> m_Fields;
};

}  // namespace Engine
