/*
 * Works out the application's folder paths on demand, keeps them in one process-wide Paths, and
 * offers joining, checking and walking helpers beside them. The folder getters go through Settle,
 * which returns the stored text or makes it outside the lock; a sub-folder settles the persistent
 * folder on the way and creates itself on disk. CombineInside works on text alone, touching
 * neither the stored paths nor the disk, while the folder walks read the disk but not the stored
 * paths.
 */
#include "framework/data/FilePath.h"

#include "engine/package/ApplicationPackage.h"
#include "engine/platform/Application.h"
#include "framework/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

namespace Halvern {
namespace {

namespace fs = std::filesystem;

// An empty slot means the path has not been settled yet. The one lock guards all the slots.
struct Paths {
    std::mutex lock;
    std::optional<std::string> persistent;
    std::optional<std::string> streaming;
    std::optional<std::string> res;
    std::optional<std::string> download;
    std::optional<std::string> photo;
};

Paths& State() {
    static auto* paths = new Paths();  // never destroyed: saves may run during exit
    return *paths;
}

std::string WithSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

void CreateFolder(const std::string& path) {
    std::error_code ec;
    // Creates missing parents as well, and a folder that already exists is no error. A failure is
    // logged but not passed on, so callers still get the path.
    fs::create_directories(path, ec);
    if (ec) Log::e("FilePath: cannot create {0}: {1}", path, ec.message());
}

// Settles one path under the lock; make runs once per reset.
template <class Make>
std::string Settle(std::optional<std::string> Paths::*slot, Make&& make) {
    Paths& paths = State();
    {
        std::lock_guard<std::mutex> lock(paths.lock);
        if (const auto& value = paths.*slot) return *value;
    }
    // Holding the lock here would deadlock: SubFolder's make calls persistentDataPath, which comes
    // back to Settle for the same non-recursive mutex.
    std::string value = make();  // outside the lock: it may settle another path first
    std::lock_guard<std::mutex> lock(paths.lock);
    // When two threads arrive together, the first value stored stands and both return it. That is
    // why make has to be harmless to repeat, as creating a folder is.
    if (!(paths.*slot)) paths.*slot = value;
    return *(paths.*slot);
}

std::string SubFolder(std::optional<std::string> Paths::*slot, std::string_view name) {
    return Settle(slot, [name] {
        // Runs just when the slot is settled, so a folder deleted later in the run is not created
        // again by its getter.
        std::string path = FilePath::persistentDataPath() + std::string(name);
        CreateFolder(path);
        return path;
    });
}

std::vector<fs::directory_entry> SortedEntries(const std::string& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, and an error midway ends the loop with
    // the entries read so far. The iteration order is unspecified, hence the sort below.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(*it);
    std::sort(entries.begin(), entries.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path().filename() < b.path().filename(); });
    return entries;
}

// A link may point anywhere on the device; a walk of the downloaded folder stays inside it.
bool IsPlain(const fs::directory_entry& entry, fs::file_type type) {
    std::error_code ec;
    // symlink_status describes the link itself, so a link to a folder or file matches neither type
    // and is passed over.
    return entry.symlink_status(ec).type() == type && !ec;
}

template <class Collect>
void Walk(const std::string& folder, Collect&& collect) {
    for (const fs::directory_entry& entry : SortedEntries(folder)) {
        // Called before descending, so a folder is reported ahead of its contents.
        collect(entry);
        if (IsPlain(entry, fs::file_type::directory)) Walk(entry.path().string(), collect);
    }
}

}  // namespace

std::string FilePath::persistentDataPath() {
    return Settle(&Paths::persistent, [] { return WithSlash(Engine::Application::GetPersistentDataPath()); });
}

std::string FilePath::streamingAssetsPath() {
    return Settle(&Paths::streaming, [] {
        (void)Engine::ApplicationPackage::GetPath();  // settles the application's package paths
        return WithSlash(Engine::Application::GetStreamingAssetsPath());
    });
}

std::string FilePath::persistentDataPath4Res() { return SubFolder(&Paths::res, "Res/"); }
std::string FilePath::persistentDownloadCachePath() { return SubFolder(&Paths::download, "Download/"); }
std::string FilePath::persistentDataPath4Photo() { return SubFolder(&Paths::photo, "Photos/"); }

std::string FilePath::GetPersistentPath(std::string_view relative) {
    std::string path = persistentDataPath() + std::string(relative);
    fs::path folder = fs::path(path);
    // Without a trailing "/" the last part counts as a file name: "a/b.txt" creates "a", while
    // "a/b/" creates "a/b".
    if (!relative.empty() && relative.back() != '/') folder = folder.parent_path();
    CreateFolder(folder.string());
    return path;
}

std::string FilePath::GetResPathInPersistentOrStream(std::string_view relative) {
    std::string downloaded = persistentDataPath4Res() + std::string(relative);
    std::error_code ec;
    if (fs::is_regular_file(downloaded, ec)) return downloaded;
    // Returned without a check, so the path may name a file that does not exist.
    return streamingAssetsPath() + std::string(relative);
}

std::optional<std::string> FilePath::CombineInside(std::string_view folder, std::string_view relative) {
    if (relative.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
    if (relative.front() == '/' || relative.front() == '\\') return std::nullopt;
    // Backslashes count as separators too: a name written on another system must not climb out either.
    std::string normalised(relative);
    std::replace(normalised.begin(), normalised.end(), '\\', '/');
    const fs::path lexical = fs::path(normalised).lexically_normal();
    if (lexical.empty() || lexical.is_absolute()) return std::nullopt;
    const auto first = *lexical.begin();
    // After normalising, a ".." that climbs out can stand only at the front: "a/../b" becomes "b"
    // and passes, "a/../../b" becomes "../b" and is refused. Whole components are compared, so a
    // name such as "..b" passes.
    if (first == "..") return std::nullopt;
    // The name cancels itself out, as "a/.." does, and would mean the folder itself.
    if (lexical == ".") return std::nullopt;
    std::string base(folder);
    if (!base.empty() && base.back() != '/') base += '/';
    // Joins the name as it was given, not its normalised form.
    return base + std::string(relative);
}

void FilePath::GetFileInFolder(const std::string& folder, std::string_view fileName, std::vector<std::string>& result) {
    if (folder.empty()) return;
    Walk(folder, [&](const fs::directory_entry& entry) {
        // The whole file name has to match, in contrast to the suffix match of
        // FileMgr::GetFileInZip.
        if (IsPlain(entry, fs::file_type::regular) && entry.path().filename() == fileName) {
            result.push_back(entry.path().string());
        }
    });
}

void FilePath::GetFolderInFolder(const std::string& folder, std::string_view name, std::vector<std::string>& result) {
    if (folder.empty()) return;
    Walk(folder, [&](const fs::directory_entry& entry) {
        // The starting folder itself is not tested. A match is still descended into, so for "a"
        // both "a" and "a/a" are added.
        if (IsPlain(entry, fs::file_type::directory) && entry.path().filename() == name) {
            result.push_back(entry.path().string());
        }
    });
}

std::string FilePath::GetParentDir(std::string_view path, int levels) {
    std::string text(path);
    for (int i = 0; i < levels; ++i) {
        // A trailing "/" uses up a level: "/data/Res/" gives "/data/Res" for 1 and "/data" for 2.
        // Text with no "/" left stays as it is.
        const size_t slash = text.rfind('/');
        if (slash == std::string::npos) break;
        text.resize(slash);
    }
    return text;
}

void FilePath::ResetForTest() {
    Paths& paths = State();
    std::lock_guard<std::mutex> lock(paths.lock);
    // Slots are cleared one by one because the mutex held here lives in the same object.
    paths.persistent.reset();
    paths.streaming.reset();
    paths.res.reset();
    paths.download.reset();
    paths.photo.reset();
}

}  // namespace Halvern
