/*
 * Brings up the application object on waking and removes the loader's own object on start, once
 * that work is done.
 */
#include "game/boot/AppLoader.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/TypeName.h"
#include "engine/scene/GameObject.h"
#include "framework/core/Log.h"
#include "game/boot/ApplicationMgr.h"

namespace Fenmark::Game {

void AppLoader::RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<AppLoader>(); }

void AppLoader::Awake() {
    ApplicationMgr* app = ApplicationMgr::S();
    // The dereferenced pointer gives the run-time type; a null one falls back to the declared
    // class.
    Halvern::Log::i("Init[{0}]", app ? Engine::TypeName(typeid(*app)) : Engine::TypeName<ApplicationMgr>());
}

void AppLoader::Start() { Engine::Object::Destroy(GetGameObject()); }

}  // namespace Fenmark::Game
