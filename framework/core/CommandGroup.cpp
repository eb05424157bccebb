/*
 * Starts its commands together in one pass and finishes once every started command has reported
 * completion, or at once when the group is empty.
 */
#include "framework/core/CommandGroup.h"

#include "framework/core/Log.h"

namespace Halvern {

void CommandGroup::Add(std::unique_ptr<CommandNode> command) {
    if (!command) {
        Log::e("CommandGroup: cannot add a null command");
        return;
    }
    m_GuideCommandList.push_back(std::move(command));
}

void CommandGroup::Start() {
    if (m_GuideCommandList.empty()) {
        FinishCommand();
        return;
    }
    // Set in full before the loop: with three steps, a first one finishing inside Start leaves 2,
    // not a premature 0.
    m_ComplateCommandCount = static_cast<int>(m_GuideCommandList.size());
    // By index: a step that finishes at once may lead a listener to add more.
    const std::size_t count = m_GuideCommandList.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the command itself, not the vector slot, so it survives reallocation by Add.
        CommandNode& command = *m_GuideCommandList[i];
        command.SetCommandNodeEventListener(CommandNodeEvent(this, &CommandGroup::OnCommandComplete));
        command.Start();
    }
}

void CommandGroup::OnCommandComplete(CommandNode&) {
    --m_ComplateCommandCount;
    if (m_ComplateCommandCount == 0) FinishCommand();
}

}  // namespace Halvern
