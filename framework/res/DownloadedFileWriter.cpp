/*
 * Runs the checker over the bytes in memory before it touches the disk, then creates the target's
 * folder and writes the file.
 */
#include "framework/res/DownloadedFileWriter.h"

#include "engine/platform/SafeFile.h"
#include "framework/core/Log.h"

#include <filesystem>
#include <string_view>

namespace Halvern {

bool DownloadedFileWriter::Commit(const std::string& localPath, std::span<const std::uint8_t> bytes,
                                  const OnDownloadValidCheck& checker) {
    if (localPath.empty()) return false;
    if (checker && !checker(bytes)) {
        Log::e("Raw Data Invalid.");
        return false;
    }
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(localPath).parent_path();
    // The error_code overload keeps a folder failure from throwing; the result comes from the
    // write alone. A bare file name has no parent folder and skips this.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    return Engine::SafeFile::WriteAtomically(
        localPath, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace Halvern
