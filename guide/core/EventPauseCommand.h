#pragma once

#include "guide/core/AbstractGuideCommand.h"

namespace Halvern {

// Keeps every panel from taking input while its step runs (the UI manager's top hide
// mask); never ends its step.
class EventPauseCommand : public AbstractGuideCommand {
protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
};

}  // namespace Halvern
