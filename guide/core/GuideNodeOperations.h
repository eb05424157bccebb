#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {
class Component;
class Transform;
}  // namespace Engine

namespace Halvern {

// The operations a guide table may call on a component by name (ComponentFuncCall): keyed by
// the component's class name and the operation's name, each takes the cell's text arguments
// and answers a UI node or null. A class that wants to be callable from the tables registers
// its operations at start-up; the framework registers none. Main thread.
class GuideNodeOperations {
public:
    using Operation = std::function<Engine::Transform*(Engine::Component& component, std::span<const std::string> args)>;

    GuideNodeOperations() = delete;

    // A second operation under one name replaces the first.
    static void Register(std::string_view className, std::string_view operationName, Operation operation);
    // The operation, or null.
    [[nodiscard]] static const Operation* Find(std::string_view className, std::string_view operationName);
    static void Unregister(std::string_view className, std::string_view operationName);

private:
    using Key = std::pair<std::string, std::string>;
    static std::map<Key, Operation>& Operations();
};

}  // namespace Halvern
