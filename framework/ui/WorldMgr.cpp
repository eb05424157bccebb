/*
 * Finds the scene's WorldRoot when the singleton starts, keeping one already set and logging an
 * error if none is found.
 */
#include "framework/ui/WorldMgr.h"

#include "framework/core/Log.h"
#include "framework/ui/WorldRoot.h"

namespace Halvern {

void WorldMgr::OnSingletonInit() {
    if (m_WorldRoot) return;
    m_WorldRoot = Engine::Object::FindObjectOfType<WorldRoot>();
    if (!m_WorldRoot) Log::e("Failed to Find WorldRoot!");
}

}  // namespace Halvern
