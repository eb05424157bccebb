#pragma once

#include "engine/scene/Ref.h"
#include "guide/core/IRuntimeParam.h"
#include "guide/core/IUINodeFinder.h"

#include <string>
#include <string_view>

namespace Engine {
class Transform;
}

namespace Halvern {

// Finds a node of an open panel: item 0 the panel's short registry name, item 1 (optional)
// the child path under the panel's root ("Box/Ok"; hidden children included). A node counts
// only when it is a UI rect node whose own active flag is set; an empty path gives the root.
// A panel hidden by a hide mask still yields its nodes.
class UINodeFinder : public IRuntimeParam, public IUINodeFinder {
public:
    void SetParam(const GuideArgs& args) override;
    [[nodiscard]] Engine::Transform* FindNode(bool flag) override;
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] static Engine::Transform* FindTransformInPanel(std::string_view panelName, std::string_view nodePath);

    [[nodiscard]] const std::string& targetPanel() const { return m_TargetPanel; }
    [[nodiscard]] const std::string& targetUINode() const { return m_TargetUINode; }

private:
    std::string m_TargetPanel;
    std::string m_TargetUINode;
    Engine::Ref<Engine::Transform> m_Result;  // the last node found
};

}  // namespace Halvern
