#pragma once

#include "framework/core/TSingleton.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class ZipArchive;
}

namespace Halvern {

// Reads files by relative name ("config/const.txt") from two places in a fixed order: the
// downloaded-resource folder ("Res/" under the persistent folder) first, then the
// application package, whose built-in files are the entries under "assets/". Package
// look-ups ignore letter case (all but FindResInAppInternal); downloaded files are found by
// their exact name, and a name that would climb out of the downloaded folder is refused.
//
// Any thread: the table worker calls ReadSync while the main thread reads too. The search
// folders are guarded by a lock; the package reader takes its own lock per read.
class FileMgr : public TSingleton<FileMgr> {
public:
    using Bytes = std::vector<std::uint8_t>;

    // --- set-up
    // Takes the streaming assets folder again (the table loader calls it on the main thread).
    void InitStreamingAssetPath();
    void AddSearchPath(std::string folder);

    // --- look-ups
    // A downloaded file of that name, or a package entry "assets/" + name in any letter case.
    [[nodiscard]] bool FileExists(std::string_view fileName) const;
    // The downloaded path, else the built-in path, else empty.
    [[nodiscard]] std::string FindFilePath(std::string_view fileName) const;
    // The first search folder holding the file, joined with "/"; empty when none does.
    [[nodiscard]] std::string FindFilePathInExteral(std::string_view fileName) const;
    // streaming assets path + name when the package holds that entry (exact case); else empty.
    [[nodiscard]] std::string FindFilePathInternal(std::string_view fileName) const;
    // The package holds "assets/" + name with exactly that letter case.
    [[nodiscard]] bool FindResInAppInternal(std::string_view fileName) const;

    // --- reads (nothing when the file is found nowhere, with the errors below)
    [[nodiscard]] std::optional<Bytes> ReadSync(std::string_view fileName) const;
    [[nodiscard]] std::optional<Bytes> ReadSyncExtenal(std::string_view fileName) const;
    [[nodiscard]] std::optional<Bytes> ReadSyncInternal(std::string_view fileName) const;
    [[nodiscard]] std::optional<Bytes> ReadSyncByAbsoluteFilePath(const std::string& path) const;
    [[nodiscard]] std::optional<Bytes> ReadFile(const std::string& path) const;
    // The package entry "assets/" + name: error "can't open apk" without a package, error
    // "Can't Find File {0}" without such an entry.
    [[nodiscard]] std::optional<Bytes> ReadDataInAndriodApk(std::string_view fileName) const;

    // --- streams
    // A package path ("<package>/!/assets/...") opens the entry, any other path the file; null otherwise.
    [[nodiscard]] std::unique_ptr<std::istream> OpenReadStream(const std::string& path) const;
    [[nodiscard]] std::unique_ptr<std::istream> OpenStreamInZip(const std::string& path) const;

    // --- listing: package path + "/!/" + entry name for every entry whose name ends with fileName
    void GetFileInInner(std::string_view fileName, std::vector<std::string>& result) const;
    static void GetFileInZip(const Engine::ZipArchive* zip, std::string_view fileName, std::vector<std::string>& result);

    [[nodiscard]] bool HasPackage() const { return m_ZipFile != nullptr; }

    void OnSingletonInit() override;

private:
    friend class TSingleton<FileMgr>;
    FileMgr() = default;

    [[nodiscard]] std::vector<std::string> SearchDirs() const;
    // Logs and refuses a name that is absolute or climbs above its folder with "..".
    [[nodiscard]] static bool IsRefusedName(std::string_view fileName);
    [[nodiscard]] std::string FindExternal(std::string_view fileName) const;
    [[nodiscard]] static std::string EntryName(std::string_view fileName);

    mutable std::mutex m_Lock;                              // guards the two folder fields below
    std::vector<std::string> m_SearchDirList;               // downloaded folders, in search order
    std::string m_StreamingAssetsPath;                      // FilePath::streamingAssetsPath
    std::shared_ptr<const Engine::ZipArchive> m_ZipFile;    // the package; null when it did not open
};

}  // namespace Halvern
