/*
 * Turns a panel name and a child path into a UI node. Each FindNode call looks afresh through
 * FindTransformInPanel, which goes from the name to its registry record, the panel, its root and
 * the child, and gives null at the first link that is missing.
 */
#include "guide/core/UINodeFinder.h"

#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Log.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/UIData.h"
#include "framework/ui/UIDataTable.h"
#include "framework/ui/UIMgr.h"

namespace Halvern {

void UINodeFinder::SetParam(const GuideArgs& args) {
    if (!args) return;
    if (args->empty()) {
        Log::w("UINodeFinder Init With Invalid Param.");
        return;
    }
    m_TargetPanel = std::string(GuideArg::TextOr(args, 0));
    // Without item 1 the path stays as it was, empty by default, which selects the panel's root.
    if (const auto path = GuideArg::Text(args, 1)) m_TargetUINode = std::string(*path);
}

Engine::Transform* UINodeFinder::FindNode(bool flag) {
    (void)flag;
    m_Result = FindTransformInPanel(m_TargetPanel, m_TargetUINode);
    return m_Result.Get();
}

std::string UINodeFinder::ToString() const { return Engine::Format("Panel:{0},UI:{1}", m_TargetPanel, m_TargetUINode); }

Engine::Transform* UINodeFinder::FindTransformInPanel(std::string_view panelName, std::string_view nodePath) {
    const UIData* data = UIDataTable::Get(panelName);
    if (!data) return nullptr;
    const UIMgr* mgr = UIMgr::Find();
    AbstractPanel* panel = mgr ? mgr->FindPanel(data->uiID()) : nullptr;
    if (!panel) return nullptr;
    Engine::Transform* root = panel->GetTransform();
    if (!root) return nullptr;
    if (nodePath.empty()) return dynamic_cast<Engine::RectTransform*>(root) ? root : nullptr;
    Engine::Transform* node = root->Find(nodePath);
    if (!node || !dynamic_cast<Engine::RectTransform*>(node)) return nullptr;
    // Only the node's own flag is tested, so a node under an inactive parent still counts.
    return node->GetGameObject()->IsActiveSelf() ? node : nullptr;
}

}  // namespace Halvern
