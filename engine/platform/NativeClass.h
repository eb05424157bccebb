#pragma once

#include "engine/platform/NativeArgs.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class NativeObject;

// A class of the platform side reached by name through the native bridge: its static
// methods and fields, and new objects of it. A class the platform does not have (nothing
// scripted it: the desktop) is not found; its calls then return null and do nothing else.
// Main thread only.
class NativeClass {
public:
    explicit NativeClass(std::string className) : m_ClassName(std::move(className)) {}

    [[nodiscard]] const std::string& className() const { return m_ClassName; }
    [[nodiscard]] bool IsFound() const;

    // --- static calls out by name (recorded by the bridge)
    Value CallStatic(std::string_view method, const NativeArgs& args);
    template <class... A>
    Value CallStatic(std::string_view method, const A&... args) {
        return CallStatic(method, MakeNativeArgs(args...));
    }
    [[nodiscard]] Value GetStatic(std::string_view field) const;

    // A new object of the class, made by its scripted constructor; null when not found.
    std::shared_ptr<NativeObject> New(const NativeArgs& args = {});
    template <class... A>
    std::shared_ptr<NativeObject> New(const A&... args) {
        return New(MakeNativeArgs(args...));
    }

private:
    std::string m_ClassName;
};

}  // namespace Engine
