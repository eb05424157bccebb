#pragma once

namespace Engine {
class Transform;
}

namespace Halvern {

// Finds one UI node for a guide trigger or command. Triggers ask with true when they test
// readiness, commands with false when they start; the framework's finders ignore the flag.
class IUINodeFinder {
public:
    virtual ~IUINodeFinder() = default;
    // The node (borrowed for the call), or null.
    [[nodiscard]] virtual Engine::Transform* FindNode(bool flag) = 0;
};

}  // namespace Halvern
