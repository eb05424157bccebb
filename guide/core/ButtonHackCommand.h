#pragma once

#include "guide/core/InputHackCommand.h"

namespace Halvern {

// Forces the next tap onto one node (item 0, a finder): every panel stays visible but takes
// no input, and each frame a press and then a release that land on the node (or below it)
// are delivered to it, the release ending the step.
class ButtonHackCommand : public InputHackCommand {
public:
    [[nodiscard]] ForcedInput forcedInput() const override { return ForcedInput::kTap; }

protected:
    void OnFrame(Engine::Transform& node) override;
};

}  // namespace Halvern
