#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace Engine::Testing {

// Keeps a picture a test drew for a person to look at: when the environment variable
// FENMARK_TEST_PICTURES names a folder, the file is copied there under name
// (FENMARK_TEST_PICTURES=/tmp/shots ctest -R Overlay). No test depends on it.
inline void KeepPicture(const std::string& file, const std::string& name) {
    const char* folder = std::getenv("FENMARK_TEST_PICTURES");
    if (!folder || !*folder) return;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::filesystem::copy_file(file, std::filesystem::path(folder) / name,
                               std::filesystem::copy_options::overwrite_existing, ec);
}

}  // namespace Engine::Testing
