#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvern {

// The framework's folders: the persistent data folder and its sub-folders for downloaded
// resources ("Res/"), package downloads ("Download/") and cached photos ("Photos/"), and the
// built-in streaming assets folder (inside the application package). Every folder text ends
// with "/". Each path is worked out on first use and then fixed. Static; any thread.
class FilePath {
public:
    FilePath() = delete;

    // --- folders
    [[nodiscard]] static std::string persistentDataPath();
    [[nodiscard]] static std::string streamingAssetsPath();
    [[nodiscard]] static std::string persistentDataPath4Res();       // created when missing
    [[nodiscard]] static std::string persistentDownloadCachePath();  // created when missing
    [[nodiscard]] static std::string persistentDataPath4Photo();     // created when missing

    // --- paths
    // The persistent data folder + relative; the folder it names is created when missing.
    [[nodiscard]] static std::string GetPersistentPath(std::string_view relative);
    // The downloaded copy (persistentDataPath4Res + relative) when that file exists, else
    // streamingAssetsPath + relative.
    [[nodiscard]] static std::string GetResPathInPersistentOrStream(std::string_view relative);
    // folder + relative when the name stays inside the folder: not absolute, no ".." that
    // climbs above it, no NUL. Names from downloads go through here; nothing otherwise.
    [[nodiscard]] static std::optional<std::string> CombineInside(std::string_view folder, std::string_view relative);

    // --- folder walks (depth first, in file-name order; symbolic links are not followed)
    // Adds the full path of every file named fileName in the folder and below.
    static void GetFileInFolder(const std::string& folder, std::string_view fileName, std::vector<std::string>& result);
    // Adds the full path of every folder named name below the folder.
    static void GetFolderInFolder(const std::string& folder, std::string_view name, std::vector<std::string>& result);
    // The text cut at its last "/" levels times; unchanged for levels below 1.
    [[nodiscard]] static std::string GetParentDir(std::string_view path, int levels);

    // --- tests
    // Forgets every settled path, so the next use reads the application's folders again.
    static void ResetForTest();
};

}  // namespace Halvern
