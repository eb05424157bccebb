/*
 * Ties each scene name to a builder that loads the template of that name and instantiates it when
 * the scene manager calls for it. RegisterAll has to run before LoadFirstScene, which asks for the
 * home scene by the same enum name.
 */
#include "game/boot/GameScenes.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/base/EnumNames.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/Log.h"
#include "game/core/GameEnums.h"

#include <string>

namespace Fenmark::Game {

namespace {

void BuildFromTemplate(const std::string& name) {
    const std::string path = std::string(GameScenes::kTemplateFolder) + name;
    const std::shared_ptr<const Engine::Template> scene = Engine::Resources::Load<Engine::Template>(path);
    // A missing template is logged and leaves an empty scene; the load itself is not undone.
    if (!scene) {
        Halvern::Log::e("GameScenes: no scene template \"{0}\"; the scene stays empty", path);
        return;
    }
    Engine::GameObject* root = Engine::Instantiator::Instantiate(*scene);
    if (!root) Halvern::Log::e("GameScenes: scene template \"{0}\" does not build", path);
}

}  // namespace

void GameScenes::RegisterAll() {
    for (SceneEnum type : {SceneEnum::Home, SceneEnum::Gaming, SceneEnum::LevelMap}) Register(type);
}

void GameScenes::Register(SceneEnum type) {
    const std::string name = Engine::EnumName(type);
    // The name is captured by value because the builder runs after Register has returned.
    Engine::SceneManager::RegisterScene(name, [name](Engine::Scene) { BuildFromTemplate(name); });
}

bool GameScenes::LoadFirstScene() { return Engine::SceneManager::LoadScene(Engine::EnumName(SceneEnum::Home)); }

}  // namespace Fenmark::Game
