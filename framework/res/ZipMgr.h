#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Halvern {

// Unpacks downloaded archives. Every entry goes below the output folder: an entry whose name
// would leave it (absolute, a drive, "..") is refused and logged, and nothing outside the
// folder is written or deleted. Stateless; any thread.
class ZipMgr {
public:
    ZipMgr() = delete;

    // Extracts the archive at zipFilePath into outDirPath, overwriting files there. False
    // when the archive can't be read, an entry is refused or a file can't be written (the
    // reason in errorMsg); the entries before the fault stay written.
    static bool UnZipFile(const std::string& zipFilePath, const std::string& outDirPath, std::string& errorMsg);
    // The same for an archive held in memory; logs "Unzip Data error: " and the reason.
    static bool UnZipData(std::span<const std::uint8_t> bytes, const std::string& outDirPath);
};

}  // namespace Halvern
