#pragma once

#include "framework/core/CommandNode.h"

#include <memory>
#include <vector>

namespace Halvern {

// Runs its steps at once and finishes when every one has finished. Owns its
// steps. Main thread only.
class CommandGroup : public CommandNode {
public:
    // A null step is refused with an error.
    void Add(std::unique_ptr<CommandNode> command);
    // Starts every step in the order added; a group without steps finishes at once.
    void Start() override;

    [[nodiscard]] int CommandCount() const { return static_cast<int>(m_GuideCommandList.size()); }

private:
    void OnCommandComplete(CommandNode& command);

    std::vector<std::unique_ptr<CommandNode>> m_GuideCommandList;
    int m_ComplateCommandCount = 0;  // steps still running
};

}  // namespace Halvern
