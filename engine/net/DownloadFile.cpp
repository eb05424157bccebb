/*
 * Moves a finished download's body out of its result and into a file, and reports a failed write
 * through that same result.
 */
#include "engine/net/DownloadFile.h"

#include "engine/platform/SafeFile.h"

#include <filesystem>

namespace Engine {

void DownloadFile::Store(const std::string& path, HttpResult& result) {
    // Taken before the status check, so the bytes of a 404 don't reach the callback either.
    std::string bytes = std::move(result.body);
    result.body.clear();
    if (!result.isAnswered || result.statusCode < 200 || result.statusCode >= 300) return;
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (!ec && SafeFile::WriteAtomically(path, bytes)) return;
    result.isAnswered = false;
    result.error = "cannot write " + path;
}

}  // namespace Engine
