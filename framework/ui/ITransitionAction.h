#pragma once

namespace Halvern {

// The effect the transition panel plays between two panels; the transition panel drives it.
class ITransitionAction {
public:
    virtual ~ITransitionAction() = default;
};

}  // namespace Halvern
