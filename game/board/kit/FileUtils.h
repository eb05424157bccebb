#pragma once

#include "game/board/kit/Level.h"

#include <optional>
#include <string_view>

namespace Tessan::Core {

// Loads the kit's JSON records from built-in text resources. Main thread only (resources).
class FileUtils {
public:
    FileUtils() = delete;

    // The record read from the text resource at path ("Levels/12" reads Levels/12.txt), or
    // nothing when the file is missing, is not JSON or is not such a record: one error line
    // names the file and the reason, and the caller starts nothing.
    template <class T>
    static std::optional<T> LoadJsonFile(std::string_view path);
};

template <>
std::optional<Game::Common::Level> FileUtils::LoadJsonFile<Game::Common::Level>(std::string_view path);

}  // namespace Tessan::Core
