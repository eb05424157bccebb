#pragma once

namespace Halvern {

// Anything that can report how many objects it holds (pools, for the developer overlay).
class CountObserverAble {
public:
    virtual ~CountObserverAble() = default;

    [[nodiscard]] virtual int currentCount() const = 0;
};

}  // namespace Halvern
