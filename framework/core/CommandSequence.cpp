/*
 * Runs owned steps as a linked chain: Append links each new step to the one before it, and
 * OnCommandComplete, the listener on every top-level step, follows that link until none is left
 * and then finishes the sequence itself. Join wraps the last step in a group, or adds to the plain
 * group already there. Ownership sits in m_Commands, but the run order comes from the next links
 * alone, beginning at m_FirstCommand.
 */
#include "framework/core/CommandSequence.h"

#include "framework/core/CommandGroup.h"
#include "framework/core/Log.h"

#include <algorithm>
#include <typeinfo>

namespace Halvern {

CommandSequence& CommandSequence::Append(std::unique_ptr<CommandNode> command) {
    if (!command) {
        Log::e("CommandSequence: cannot append a null command");
        return *this;
    }
    CommandNode* added = command.get();
    m_Commands.push_back(std::move(command));
    if (m_CurrentCommand != nullptr) {
        m_CurrentCommand->SetNextCommand(added);
        m_PreCommand = m_CurrentCommand;
    } else {
        m_FirstCommand = added;
    }
    m_CurrentCommand = added;
    added->SetCommandNodeEventListener(CommandNodeEvent(this, &CommandSequence::OnCommandComplete));
    return *this;
}

CommandSequence& CommandSequence::Join(std::unique_ptr<CommandNode> command) {
    if (!command) {
        Log::e("CommandSequence: cannot join a null command");
        return *this;
    }
    CommandGroup* group = nullptr;
    if (m_CurrentCommand == nullptr) {
        group = AddGroup();
        m_FirstCommand = group;
        m_CurrentCommand = group;
    } else if (typeid(*m_CurrentCommand) == typeid(CommandGroup)) {
        // Only a plain group is joined into; a derived one keeps its own meaning.
        group = static_cast<CommandGroup*>(m_CurrentCommand);
    } else {
        CommandNode* last = m_CurrentCommand;
        const bool lastWasFirst = last == m_FirstCommand;
        if (lastWasFirst) m_FirstCommand = nullptr;
        group = AddGroup();
        // Repoints the step before at the group; otherwise the chain would still lead to last,
        // which is about to move inside it.
        if (m_PreCommand != nullptr) m_PreCommand->SetNextCommand(group);
        // Cut off first: a step inside the group must not advance the sequence by itself when it
        // finishes.
        last->SetCommandNodeEventListener(nullptr);
        group->Add(Release(last));
        m_CurrentCommand = group;
        if (m_FirstCommand == nullptr) m_FirstCommand = group;
    }
    group->Add(std::move(command));
    return *this;
}

void CommandSequence::Start() {
    if (m_FirstCommand == nullptr) {
        FinishCommand();
        return;
    }
    // Set before Start, because a step may finish inside its own Start and move the chain on
    // before that call returns.
    m_RuntimeCurrentNode = m_FirstCommand;
    m_FirstCommand->Start();
}

void CommandSequence::OnCommandComplete(CommandNode& command) {
    CommandNode* next = command.nextCommand();
    if (next == nullptr) {
        FinishCommand();
        return;
    }
    m_RuntimeCurrentNode = next;
    next->Start();
}

std::unique_ptr<CommandNode> CommandSequence::Release(CommandNode* command) {
    auto it = std::find_if(m_Commands.begin(), m_Commands.end(),
                           [command](const std::unique_ptr<CommandNode>& owned) { return owned.get() == command; });
    if (it == m_Commands.end()) return nullptr;
    std::unique_ptr<CommandNode> released = std::move(*it);
    // The slot is already empty after the move, so erasing it destroys no step.
    m_Commands.erase(it);
    return released;
}

CommandGroup* CommandSequence::AddGroup() {
    auto group = std::make_unique<CommandGroup>();
    CommandGroup* raw = group.get();
    raw->SetCommandNodeEventListener(CommandNodeEvent(this, &CommandSequence::OnCommandComplete));
    m_Commands.push_back(std::move(group));
    return raw;
}

}  // namespace Halvern
