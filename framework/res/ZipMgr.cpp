#include "framework/res/ZipMgr.h"

#include "engine/package/ZipArchive.h"
#include "framework/core/Log.h"
#include "framework/res/SafeRelativePath.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>

#include <unistd.h>

namespace Halvern {

bool ZipMgr::UnZipFile(const std::string& zipFilePath, const std::string& outDirPath, std::string& errorMsg) {
    std::unique_ptr<Engine::ZipArchive> archive = Engine::ZipArchive::Open(zipFilePath);
    if (!archive) {
        errorMsg = "can't read the archive " + zipFilePath;
        return false;
    }
    // Every name is checked before anything is written: a hostile archive writes nothing.
    std::vector<std::string> targets;
    for (const std::string& entry : archive->GetEntryNames()) {
        std::optional<std::string> target = SafeRelativePath::Join(outDirPath, entry, "archive entry");
        if (!target) {
            errorMsg = "refused archive entry " + entry;
            return false;
        }
        targets.push_back(std::move(*target));
    }
    const std::vector<std::string>& names = archive->GetEntryNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::optional<std::vector<std::uint8_t>> bytes = archive->Read(names[i], false);
        if (!bytes) {
            errorMsg = "can't read the entry " + names[i];
            return false;
        }
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(targets[i]).parent_path(), ec);
        std::ofstream out(targets[i], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        if (!out) {
            errorMsg = "can't write " + targets[i];
            return false;
        }
    }
    return true;
}

bool ZipMgr::UnZipData(std::span<const std::uint8_t> bytes, const std::string& outDirPath) {
    static std::atomic<int> s_Count{0};
    const std::filesystem::path temp =
        std::filesystem::temp_directory_path() / ("unzip-" + std::to_string(::getpid()) + "-" + std::to_string(++s_Count) + ".zip");
    std::string error;
    bool isDone = false;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) error = "can't stage the archive";
    }
    if (error.empty()) isDone = UnZipFile(temp.string(), outDirPath, error);
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    if (!isDone) LOG_E("Unzip Data error: {0}", error);
    return isDone;
}

}  // namespace Halvern
