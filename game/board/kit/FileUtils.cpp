/*
 * Loads a level's text resource and has LevelReader turn it into a Level.
 */
#include "game/board/kit/FileUtils.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Log.h"
#include "game/board/kit/LevelReader.h"

namespace Tessan::Core {

template <>
std::optional<Game::Common::Level> FileUtils::LoadJsonFile<Game::Common::Level>(std::string_view path) {
    std::shared_ptr<const Engine::TextAsset> text = Engine::Resources::Load<Engine::TextAsset>(path);
    if (!text) {
        LOG_E("Level file {0}: not found", path);
        return std::nullopt;
    }
    Game::Common::Level level;
    std::string error;
    // Parse fills the local level in place; on failure that copy is dropped, so a half-read level
    // never reaches the caller.
    if (!LevelReader::Parse(text->GetText(), level, error)) {
        LOG_E("Level file {0}: {1}", path, error);
        return std::nullopt;
    }
    return level;
}

}  // namespace Tessan::Core
