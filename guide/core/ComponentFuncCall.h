#pragma once

#include "engine/scene/Ref.h"
#include "guide/core/AbstractGuideCommand.h"
#include "guide/core/IRuntimeParam.h"
#include "guide/core/IUINodeFinder.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Halvern {

class UINodeFinder;

// A node found by calling a named operation (GuideNodeOperations) of a component on the node
// a finder finds. Items: 0 a UINodeFinder, 1 the component's class name, 2 the operation's
// name, 3 and later its text arguments. As a runtime parameter it finds nodes for triggers
// and commands; as a command it runs the operation once when its step starts and never ends
// the step itself.
class ComponentFuncCall : public AbstractGuideCommand, public IRuntimeParam, public IUINodeFinder {
public:
    [[nodiscard]] std::string ToString() const override;
    void SetParam(const GuideArgs& args) override;
    [[nodiscard]] Engine::Transform* FindNode(bool flag) override;

protected:
    void OnStart() override;

private:
    [[nodiscard]] Engine::Transform* FindNodeInner() const;

    std::shared_ptr<UINodeFinder> m_Finder;
    std::string m_TypeName;
    std::string m_FuncName;
    std::vector<std::string> m_FuncParam;
    Engine::Ref<Engine::Transform> m_Result;  // the last node found
};

}  // namespace Halvern
