/*
 * Registers the panel with its AbstractPanel base and its script name as a template field.
 */
#include "framework/ui/ScriptPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace Halvern {

void ScriptPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ScriptPanel>().Base<AbstractPanel>().Field("m_ScriptName", &ScriptPanel::m_ScriptName);
}

}  // namespace Halvern
