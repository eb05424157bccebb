#include "framework/core/CommandNode.h"

namespace Halvern {

void CommandNode::FinishCommand() {
    // A copy, so the listener may replace itself while it runs.
    const CommandNodeEvent listener = m_OnCommandComplate;
    if (!listener.IsEmpty()) listener(*this);
}

}  // namespace Halvern
