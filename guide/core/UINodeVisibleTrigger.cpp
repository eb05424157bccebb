/*
 * Turns a finder's result into readiness, where a null node or no finder counts as not found.
 */
#include "guide/core/UINodeVisibleTrigger.h"

#include "guide/core/IUINodeFinder.h"

namespace Halvern {

void UINodeVisibleTrigger::SetParam(const GuideArgs& args) {
    if (!args) return;
    m_Finder = GuideArg::As<IUINodeFinder>(args, 0);
}

void UINodeVisibleTrigger::Start(const Listener& listener) {
    PanelUpdateTrigger::Start(listener);
    // The node may be there already, with no panel update to follow.
    Report();
}

bool UINodeVisibleTrigger::isReady() { return IsNodeFound(); }

bool UINodeVisibleTrigger::IsNodeFound() const { return m_Finder && m_Finder->FindNode(true) != nullptr; }

}  // namespace Halvern
