#pragma once

#include "framework/core/CommandNode.h"

#include <memory>
#include <vector>

namespace Halvern {

class CommandGroup;

// Runs its steps one after another; Join puts a step beside the last one, so
// the two run as a group before the chain goes on:
//   sequence.Append(a).Join(b).Append(c);  // a and b together, then c
// Owns its steps. Main thread only.
class CommandSequence : public CommandNode {
public:
    // --- building (a null step is refused with an error)
    CommandSequence& Append(std::unique_ptr<CommandNode> command);
    CommandSequence& Join(std::unique_ptr<CommandNode> command);

    // Starts the first step; an empty sequence finishes at once.
    void Start() override;

    // The step now running; nullptr before the start.
    [[nodiscard]] CommandNode* RuntimeCurrentNode() const { return m_RuntimeCurrentNode; }

private:
    void OnCommandComplete(CommandNode& command);
    // Takes a top-level step out of the sequence's ownership.
    std::unique_ptr<CommandNode> Release(CommandNode* command);
    CommandGroup* AddGroup();

    std::vector<std::unique_ptr<CommandNode>> m_Commands;  // the top-level steps, owned
    CommandNode* m_FirstCommand = nullptr;
    CommandNode* m_CurrentCommand = nullptr;      // the last step added
    CommandNode* m_PreCommand = nullptr;          // the step before the last
    CommandNode* m_RuntimeCurrentNode = nullptr;  // the step now running
};

}  // namespace Halvern
