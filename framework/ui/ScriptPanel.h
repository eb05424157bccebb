#pragma once

#include "framework/ui/AbstractPanel.h"

#include <string>

namespace Halvern {

// A panel whose behaviour a script would bind: it carries the script's name from its
// template; binding is empty, as nothing runs scripts. Owned by its scene object; main
// thread only.
class ScriptPanel : public AbstractPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    [[nodiscard]] const std::string& GetScriptName() const { return m_ScriptName; }
    void InitScriptBind() {}

protected:
    void OnUIInit() override {}

private:
    std::string m_ScriptName;  // set in the template
};

}  // namespace Halvern
