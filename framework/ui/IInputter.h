#pragma once

#include "engine/input/Input.h"
#include "framework/core/Run.h"

namespace Halvern {

// A polled input monitor: keys with begin, end and held callbacks, checked once per frame.
class IInputter {
public:
    virtual ~IInputter() = default;
    [[nodiscard]] virtual bool isEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void RegisterKeyCodeMonitor(Engine::KeyCode code, Run<> begin, Run<> end, Run<> press) = 0;
    virtual void Release() = 0;
    virtual void AfterFrameUpdate() = 0;
};

}  // namespace Halvern
