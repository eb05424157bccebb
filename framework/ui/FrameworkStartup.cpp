/*
 * Brings the framework up in a fixed order: component types first, then the managers one after
 * another through their S() accessors. Both registration steps are done before any manager is
 * reached, so a manager that needs a component type by name finds it. Where the result of S() is
 * discarded, the call serves only to reach the instance.
 */
#include "framework/core/FrameworkStartup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/setup/EngineSetup.h"
#include "framework/core/AppLoopMgr.h"
#include "framework/core/EventSystem.h"
#include "framework/core/I18Mgr.h"
#include "framework/core/ThreadMgr.h"
#include "framework/core/Timer.h"
#include "framework/data/FileMgr.h"
#include "framework/data/TableMgr.h"
#include "framework/res/AudioMgr.h"
#include "framework/res/ResLoader.h"
#include "framework/res/ResMgr.h"
#include "framework/res/SceneMgr.h"
#include "framework/res/SceneObjectPoolMgr.h"
#include "framework/ui/FrameworkComponents.h"
#include "framework/ui/UIMgr.h"

namespace Halvern {

void FrameworkStartup::Start() {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
    Engine::RegisterAllEngineComponents(registry);
    RegisterFrameworkComponents(registry);

    // Only this manager and I18Mgr get an explicit Init here.
    ThreadMgr::S().Init();
    (void)AppLoopMgr::S();

    I18Mgr::S().Init();

    (void)EventSystem::S();
    (void)Timer::S();

    (void)FileMgr::S();
    (void)TableMgr::S();

    (void)ResMgr::S();

    (void)UIMgr::S();

    (void)SceneMgr::S();
    (void)AudioMgr::S();
    (void)SceneObjectPoolMgr::S();
}

}  // namespace Halvern
