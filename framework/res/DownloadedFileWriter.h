#pragma once

#include "framework/res/IDownloadTask.h"

#include <cstdint>
#include <span>
#include <string>

namespace Halvern {

// Puts downloaded bytes in place: they are checked first, then written to a temporary file
// beside the target and moved over it, so a rejected or failed download leaves the last
// good file as it was and a crash never leaves half a file. The download queue saves every
// finished transfer through here. Stateless; main thread.
class DownloadedFileWriter {
public:
    DownloadedFileWriter() = delete;

    // False (logged) when the checker refuses the bytes or the file cannot be written.
    static bool Commit(const std::string& localPath, std::span<const std::uint8_t> bytes,
                       const OnDownloadValidCheck& checker = {});
};

}  // namespace Halvern
