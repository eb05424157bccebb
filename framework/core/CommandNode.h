#pragma once

#include "engine/base/Delegate.h"

#include <utility>

namespace Halvern {

// One asynchronous step: Start begins it, and the step calls FinishCommand
// when it is done, which tells its listener. Steps of a chain are owned by the
// group or sequence that holds them. Main thread only.
class CommandNode {
public:
    // Told once a step has finished, with that step.
    using CommandNodeEvent = Engine::Delegate<void(CommandNode&)>;

    CommandNode() = default;
    virtual ~CommandNode() = default;
    CommandNode(const CommandNode&) = delete;
    CommandNode& operator=(const CommandNode&) = delete;

    // --- running (derived steps do their work in Start and call FinishCommand when done)
    virtual void Start() {}
    virtual void FinishCommand();

    // --- links
    void SetCommandNodeEventListener(CommandNodeEvent listener) { m_OnCommandComplate = std::move(listener); }
    [[nodiscard]] CommandNode* nextCommand() const { return m_NextCommand; }
    void SetNextCommand(CommandNode* command) { m_NextCommand = command; }

private:
    CommandNodeEvent m_OnCommandComplate;  // empty when nobody listens
    CommandNode* m_NextCommand = nullptr;  // the following step of a sequence; owned by the sequence
};

}  // namespace Halvern
