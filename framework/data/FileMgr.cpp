/*
 * Resolves a relative name to a path, bytes or a stream, trying the search folders on disk first
 * and the package archive second. FindExternal probes a snapshot of the folder list; after a miss
 * the name gets the "assets/" prefix and is looked up in the archive. OnSingletonInit has to run
 * before the look-ups, because it adds the first folder, takes the streaming path and sets
 * m_ZipFile. m_Lock covers the folder list and the streaming path, whereas m_ZipFile is read
 * without it and so must not change once readers are running.
 */
#include "framework/data/FileMgr.h"

#include "engine/base/StringUtil.h"
#include "engine/package/ApplicationPackage.h"
#include "engine/package/ZipArchive.h"
#include "engine/platform/SafeFile.h"
#include "framework/data/FilePath.h"

#include <filesystem>
#include <fstream>

namespace Halvern {
namespace {

constexpr std::string_view kAssetsFolder = "assets/";
constexpr std::string_view kAssetsInPackage = "!/assets/";

bool IsFile(const std::string& path) {
    std::error_code ec;
    // The error_code overload turns a missing or unreadable path into false instead of an
    // exception.
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

void FileMgr::OnSingletonInit() {
    AddSearchPath(FilePath::persistentDataPath4Res());
    InitStreamingAssetPath();
    // A repeated call keeps the archive already held, so the pointer is not swapped under readers
    // that take no lock.
    if (m_ZipFile) return;
    m_ZipFile = Engine::ApplicationPackage::GetArchive();
    // Not fatal: folder look-ups go on working, and package look-ups report nothing found.
    if (!m_ZipFile) {
        Log::e("FileMgr OnSingletonInit==》Can't open package {0}/n", Engine::ApplicationPackage::GetPath());
    }
}

void FileMgr::InitStreamingAssetPath() {
    // Fetched before locking, so m_Lock is not held while FilePath takes its own lock.
    std::string path = FilePath::streamingAssetsPath();
    std::lock_guard<std::mutex> lock(m_Lock);
    m_StreamingAssetsPath = std::move(path);
}

void FileMgr::AddSearchPath(std::string folder) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_SearchDirList.push_back(std::move(folder));
}

// Returns a copy so that callers can probe the disk without holding the lock, and an AddSearchPath
// on another thread cannot invalidate their loop.
std::vector<std::string> FileMgr::SearchDirs() const {
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_SearchDirList;
}

std::string FileMgr::EntryName(std::string_view fileName) { return std::string(kAssetsFolder) + std::string(fileName); }

// --- look-ups

bool FileMgr::IsRefusedName(std::string_view fileName) {
    // The empty folder is enough here because just the verdict on the name counts; the joined text
    // is dropped. An empty name is refused too.
    if (FilePath::CombineInside("", fileName)) return false;
    // Names may come from downloaded indexes and remote configuration files.
    Log::e("FileMgr: refused a name outside its folder: {0}", fileName);
    return true;
}

std::string FileMgr::FindExternal(std::string_view fileName) const {
    for (const std::string& folder : SearchDirs()) {
        std::optional<std::string> path = FilePath::CombineInside(folder, fileName);
        if (path && IsFile(*path)) return *path;
    }
    return {};
}

std::string FileMgr::FindFilePathInExteral(std::string_view fileName) const {
    if (IsRefusedName(fileName)) return {};
    return FindExternal(fileName);
}

std::string FileMgr::FindFilePathInternal(std::string_view fileName) const {
    std::string streaming;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        streaming = m_StreamingAssetsPath;
    }
    std::string path = streaming + std::string(fileName);
    // A streaming path with the entry separator lies inside the package, where the file system
    // cannot see it, so the archive is asked. Otherwise it is an ordinary folder and the disk
    // decides.
    if (m_ZipFile && Engine::Contains(streaming, Engine::ApplicationPackage::kEntrySeparator)) {
        return FindResInAppInternal(fileName) ? path : std::string();
    }
    return IsFile(path) ? path : std::string();
}

std::string FileMgr::FindFilePath(std::string_view fileName) const {
    if (IsRefusedName(fileName)) return {};
    if (std::string path = FindExternal(fileName); !path.empty()) return path;
    return FindFilePathInternal(fileName);
}

bool FileMgr::FileExists(std::string_view fileName) const {
    if (IsRefusedName(fileName)) return false;
    if (!FindExternal(fileName).empty()) return true;
    // Ignores case just as ReadDataInAndriodApk does, so a name found here in the package is also
    // found by the read.
    return m_ZipFile && m_ZipFile->HasEntry(EntryName(fileName), true);
}

bool FileMgr::FindResInAppInternal(std::string_view fileName) const {
    return m_ZipFile && m_ZipFile->HasEntry(EntryName(fileName), false);
}

// --- reads

std::optional<FileMgr::Bytes> FileMgr::ReadSync(std::string_view fileName) const {
    if (IsRefusedName(fileName)) return std::nullopt;
    // Once a downloaded file is found its read is final: if that read fails the result is empty,
    // with no second try in the package.
    if (std::string path = FindExternal(fileName); !path.empty()) return ReadFile(path);
    return ReadDataInAndriodApk(fileName);
}

std::optional<FileMgr::Bytes> FileMgr::ReadSyncExtenal(std::string_view fileName) const {
    if (IsRefusedName(fileName)) return std::nullopt;
    std::string path = FindExternal(fileName);
    if (path.empty()) return std::nullopt;
    return ReadFile(path);
}

std::optional<FileMgr::Bytes> FileMgr::ReadSyncInternal(std::string_view fileName) const {
    return ReadDataInAndriodApk(fileName);
}

std::optional<FileMgr::Bytes> FileMgr::ReadSyncByAbsoluteFilePath(const std::string& path) const {
    if (!IsFile(path)) return std::nullopt;
    return ReadFile(path);
}

std::optional<FileMgr::Bytes> FileMgr::ReadFile(const std::string& path) const {
    // Read once, into the buffer the caller parses.
    std::optional<Bytes> bytes(std::in_place);
    // Any result but kOk drops the buffer, so a caller never gets partly read data.
    if (Engine::SafeFile::ReadAll(path, *bytes) != Engine::SafeFile::ReadResult::kOk) return std::nullopt;
    return bytes;
}

std::optional<FileMgr::Bytes> FileMgr::ReadDataInAndriodApk(std::string_view fileName) const {
    if (!m_ZipFile) {
        Log::e("can't open apk");
        return std::nullopt;
    }
    const std::string entry = EntryName(fileName);
    if (!m_ZipFile->HasEntry(entry, true)) {
        Log::e("Can't Find File {0}", fileName);
        return std::nullopt;
    }
    return m_ZipFile->Read(entry, true);
}

// --- streams

std::unique_ptr<std::istream> FileMgr::OpenReadStream(const std::string& path) const {
    if (path.empty()) return nullptr;
    // Must come before the IsFile test, which would turn down a path inside the package.
    if (Engine::Contains(path, Engine::ApplicationPackage::kEntrySeparator)) return OpenStreamInZip(path);
    if (!IsFile(path)) return nullptr;
    auto stream = std::make_unique<std::ifstream>(path, std::ios::binary);
    // The file can vanish or be unreadable even though IsFile has just seen it.
    if (!*stream) return nullptr;
    return stream;
}

std::unique_ptr<std::istream> FileMgr::OpenStreamInZip(const std::string& path) const {
    if (!m_ZipFile) return nullptr;
    const size_t at = path.find(kAssetsInPackage);
    std::unique_ptr<std::istream> stream;
    // The entry name is cut out after the marker and rebuilt. For
    // "base.apk/!/assets/config/const.txt" the marker is found at 9 and is 9 long, so the text
    // from 18, "config/const.txt", becomes "assets/config/const.txt".
    if (at != std::string::npos) stream = m_ZipFile->OpenEntry(EntryName(path.substr(at + kAssetsInPackage.size())), true);
    if (!stream) Log::e("Can't Find File {0}", path);
    return stream;
}

// --- listing

void FileMgr::GetFileInInner(std::string_view fileName, std::vector<std::string>& result) const {
    GetFileInZip(m_ZipFile.get(), fileName, result);
}

void FileMgr::GetFileInZip(const Engine::ZipArchive* zip, std::string_view fileName, std::vector<std::string>& result) {
    if (!zip) return;
    const std::string prefix = zip->GetPath() + std::string(Engine::ApplicationPackage::kEntrySeparator);
    for (const std::string& entry : zip->GetEntryNames()) {
        // Compares the end of the whole entry name, not a file name: "const.txt" matches
        // "assets/config/const.txt" and "assets/myconst.txt" alike. Matches are appended, and what
        // result already holds stays.
        if (Engine::EndsWith(entry, fileName)) result.push_back(prefix + entry);
    }
}

}  // namespace Halvern
