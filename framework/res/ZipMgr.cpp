#include "framework/res/ZipMgr.h"

#include "engine/package/ZipArchive.h"
#include "framework/core/IThreadHandler.h"
#include "framework/core/Log.h"
#include "framework/core/ThreadMgr.h"
#include "engine/base/StringUtil.h"
#include "engine/platform/SafeFile.h"
#include "framework/res/SafeRelativePath.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>

#include <fcntl.h>
#include <unistd.h>

namespace Halvern {

namespace {

std::mutex& WorkerLock() {
    static std::mutex s_Lock;
    return s_Lock;
}

// Opening reads the entries' dates through the C library's time zone state, which is not
// safe to set up from two threads at once; the opens are short, so they take turns.
std::mutex& OpenLock() {
    static std::mutex s_Lock;
    return s_Lock;
}

// Workers in the order they were started; dropped when they have reported their end.
std::vector<std::shared_ptr<ZipMgr::ZipWorker>>& WorkerList() {
    static std::vector<std::shared_ptr<ZipMgr::ZipWorker>> s_List;
    return s_List;
}

constexpr std::size_t kMaxNamePartBytes = 255;  // the longest file name the file systems we run on take
constexpr std::size_t kMaxNameBytes = 1024;     // the longest entry name, below the output folder
constexpr std::string_view kStagingPrefix = ".unzip-staging-";

std::atomic<int> s_FailPlacementAt{-1};  // tests only

namespace fs = std::filesystem;

// One file entry of the archive and where it goes.
struct PlannedEntry {
    std::size_t position = 0;  // in the archive's entry list
    std::string name;          // normalised, relative to the output folder
    fs::path staged;           // where it is written first
    fs::path target;           // where it lands
};

// Nothing when the entry name may be unpacked, else why not.
std::optional<std::string> CheckName(const std::string& name) {
    if (name.size() > kMaxNameBytes) return "its name is longer than " + std::to_string(kMaxNameBytes) + " bytes";
    for (std::string_view part : Engine::SplitViews(name, '/')) {
        if (part.size() > kMaxNamePartBytes) {
            return "a part of its name is longer than " + std::to_string(kMaxNamePartBytes) + " bytes";
        }
    }
    if (name.rfind(kStagingPrefix, 0) == 0) return "its name is kept for unpacking";
    return std::nullopt;
}

// Every part of the target below the output folder that exists already must be a real
// folder (the file itself a plain file): a link there would carry the entry somewhere else.
std::optional<std::string> CheckExistingPath(const fs::path& outDir, const std::string& name) {
    fs::path at = outDir;
    const std::vector<std::string_view> parts = Engine::SplitViews(name, '/');
    for (std::size_t i = 0; i < parts.size(); ++i) {
        at /= std::string(parts[i]);
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(at, ec);
        if (ec || status.type() == fs::file_type::not_found) return std::nullopt;  // nothing more exists below
        if (status.type() == fs::file_type::symlink) return at.string() + " is a link";
        const bool isLast = i + 1 == parts.size();
        if (!isLast && status.type() != fs::file_type::directory) return at.string() + " is not a folder";
        if (isLast && status.type() != fs::file_type::regular) return at.string() + " is not a plain file";
    }
    return std::nullopt;
}

// Writes the whole entry to its staging file and flushes it to disk.
bool StageEntry(const Engine::ZipArchive& archive, const PlannedEntry& entry, std::uint64_t& totalBytes,
                const std::function<void(std::uint64_t done)>& onBytes, std::string& errorMsg) {
    std::error_code ec;
    fs::create_directories(entry.staged.parent_path(), ec);
    if (ec) {
        errorMsg = "can't make the folder " + entry.staged.parent_path().string() + ": " + ec.message();
        return false;
    }
    const int fd = ::open(entry.staged.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        errorMsg = "can't write the entry " + entry.name + ": " + std::strerror(errno);
        return false;
    }
    std::uint64_t done = 0;
    std::string writeError;
    std::string readError;
    const bool isRead = archive.StreamEntry(
        entry.position, ZipMgr::kMaxEntryBytes,
        [&](const std::uint8_t* bytes, std::size_t count) {
            // The entry's claim was counted already; this holds the real bytes to it as well.
            if (totalBytes + count > ZipMgr::kMaxArchiveBytes) {
                writeError = "the archive unpacks to more than " + std::to_string(ZipMgr::kMaxArchiveBytes) + " bytes";
                return false;
            }
            while (count > 0) {
                const ssize_t n = ::write(fd, bytes, count);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) {
                    writeError = std::strerror(errno);
                    return false;
                }
                bytes += n;
                count -= static_cast<std::size_t>(n);
                done += static_cast<std::uint64_t>(n);
                totalBytes += static_cast<std::uint64_t>(n);
            }
            onBytes(done);
            return true;
        },
        readError);
    const bool isFlushed = isRead && ::fsync(fd) == 0;
    if (isRead && !isFlushed) writeError = std::strerror(errno);
    ::close(fd);
    if (!writeError.empty()) {
        errorMsg = "can't write the entry " + entry.name + ": " + writeError;
        return false;
    }
    if (!isRead) {
        errorMsg = "can't read the entry " + entry.name + ": " + readError;
        return false;
    }
    return true;
}

// Moves staged files over their targets. Each old file is kept as a hard link in the staging
// folder until every new one is in place, so a failure half-way puts the old files back.
class Placement {
public:
    explicit Placement(fs::path staging) : m_Backups(std::move(staging) / ".replaced") {}

    bool Place(const fs::path& outDir, const PlannedEntry& entry, std::string& errorMsg) {
        // Checked again: the folder may have changed while the entries were written.
        if (std::optional<std::string> problem = CheckExistingPath(outDir, entry.name)) {
            errorMsg = "refused archive entry " + entry.name + ": " + *problem;
            return false;
        }
        if (!MakeFolders(outDir, entry.target.parent_path(), errorMsg)) return false;
        Moved moved{entry.target, {}};
        std::error_code ec;
        if (fs::exists(fs::symlink_status(entry.target, ec))) {
            moved.backup = m_Backups / std::to_string(m_Moved.size());
            fs::create_directories(m_Backups, ec);
            if (ec || ::link(entry.target.c_str(), moved.backup.c_str()) != 0) {
                fs::copy_file(entry.target, moved.backup, ec);  // a file system without hard links
                if (ec) {
                    errorMsg = "can't keep the old " + entry.target.string() + ": " + ec.message();
                    return false;
                }
            }
        }
        // A rename over the old file: at every moment the target holds the old or the new bytes.
        if (::rename(entry.staged.c_str(), entry.target.c_str()) != 0) {
            errorMsg = "can't move " + entry.name + " into place: " + std::strerror(errno);
            if (!moved.backup.empty()) fs::remove(moved.backup, ec);
            return false;
        }
        m_Folders.insert(entry.target.parent_path().string());
        m_Moved.push_back(std::move(moved));
        return true;
    }

    // Puts back what was there before, newest first.
    void Undo() {
        std::error_code ec;
        for (auto it = m_Moved.rbegin(); it != m_Moved.rend(); ++it) {
            if (it->backup.empty()) {
                fs::remove(it->target, ec);
            } else {
                fs::rename(it->backup, it->target, ec);
            }
        }
        for (auto it = m_MadeFolders.rbegin(); it != m_MadeFolders.rend(); ++it) fs::remove(*it, ec);  // only when empty
        m_Moved.clear();
        m_MadeFolders.clear();
    }

    // The renames outlive a power cut.
    void Flush() const {
        for (const std::string& folder : m_Folders) Engine::SafeFile::SyncParentFolder(folder + "/x");
    }

private:
    struct Moved {
        fs::path target;
        fs::path backup;  // empty: there was no old file
    };

    bool MakeFolders(const fs::path& outDir, const fs::path& folder, std::string& errorMsg) {
        std::vector<fs::path> missing;
        for (fs::path at = folder; at != outDir && !at.empty() && !fs::exists(at); at = at.parent_path()) {
            missing.push_back(at);
        }
        for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
            std::error_code ec;
            if (!fs::create_directory(*it, ec) || ec) {
                errorMsg = "can't make the folder " + it->string() + (ec ? ": " + ec.message() : std::string());
                return false;
            }
            m_MadeFolders.push_back(*it);
        }
        return true;
    }

    fs::path m_Backups;
    std::vector<Moved> m_Moved;
    std::vector<fs::path> m_MadeFolders;
    std::set<std::string> m_Folders;  // holding a placed file
};

// A staging folder of this process inside the output folder: removed with everything in it
// when the unpack ends, whatever its outcome. One left by an earlier run that ended in the
// middle is removed when the next unpack into that folder starts.
class StagingFolder {
public:
    explicit StagingFolder(const fs::path& outDir) {
        static std::atomic<int> s_Count{0};
        const std::string ours = std::string(kStagingPrefix) + std::to_string(::getpid()) + "-";
        std::error_code ec;
        for (const fs::directory_entry& old : fs::directory_iterator(outDir, ec)) {
            const std::string name = old.path().filename().string();
            if (name.rfind(kStagingPrefix, 0) == 0 && name.rfind(ours, 0) != 0) fs::remove_all(old.path(), ec);
        }
        for (int attempt = 0; attempt < 100 && m_Path.empty(); ++attempt) {
            fs::path path = outDir / (ours + std::to_string(++s_Count));
            if (fs::create_directory(path, ec) && !ec) m_Path = std::move(path);
        }
    }
    ~StagingFolder() {
        std::error_code ec;
        if (!m_Path.empty()) fs::remove_all(m_Path, ec);
    }
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    [[nodiscard]] const fs::path& Path() const { return m_Path; }  // empty when none could be made

private:
    fs::path m_Path;
};

}  // namespace

ZipMgr::ZipWorker::~ZipWorker() {
    if (!m_Thread.joinable()) return;
    // The last owner may be the thread itself when the program ends under a running worker.
    if (m_Thread.get_id() == std::this_thread::get_id()) {
        m_Thread.detach();
    } else {
        m_Thread.join();
    }
}

float ZipMgr::ZipWorker::Progress() const {
    const std::int64_t entries = m_FileTotalCount.load();
    if (entries == 1) {
        const std::int64_t total = m_CurFileTotalByteCount.load();
        const std::int64_t done = m_CurFileProcessByteCount.load();
        if (total == 0) return m_FileCompletedCount.load() > 0 ? 1.0F : 0.0F;
        return std::min(1.0F, static_cast<float>(static_cast<double>(done) / static_cast<double>(total)));
    }
    if (entries == 0) return 1.0F;
    return static_cast<float>(static_cast<double>(m_FileCompletedCount.load()) / static_cast<double>(entries));
}

bool ZipMgr::Extract(const std::string& zipFilePath, const std::string& outDirPath, std::string& errorMsg,
                     const std::shared_ptr<ZipWorker>& worker) {
    std::unique_ptr<Engine::ZipArchive> archive;
    {
        std::lock_guard<std::mutex> lock(OpenLock());
        archive = Engine::ZipArchive::Open(zipFilePath);
    }
    if (!archive) {
        errorMsg = "can't read the archive " + zipFilePath;
        return false;
    }
    // Every entry is checked before anything is written: a hostile archive writes nothing.
    const std::vector<std::string>& names = archive->GetEntryNames();
    if (const std::optional<std::string>& repeated = archive->GetRepeatedName()) {
        errorMsg = "refused archive entry " + *repeated + ": the name is in the archive twice";
        return false;
    }
    const fs::path outDir = fs::path(outDirPath).lexically_normal();
    std::vector<PlannedEntry> plan;
    std::set<std::string> files;  // normalised names in lower case: no two may differ in case alone
    std::uint64_t claimedBytes = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::optional<std::string> target = SafeRelativePath::Join(outDirPath, names[i], "archive entry");
        std::optional<std::string> name = SafeRelativePath::Normalise(names[i]);
        if (!target || !name) {
            errorMsg = "refused archive entry " + names[i];
            return false;
        }
        std::optional<std::string> problem = CheckName(*name);
        if (!problem && !files.insert(Engine::ToLower(*name)).second) problem = "the name is in the archive twice";
        if (!problem && archive->GetEntrySize(i) > kMaxEntryBytes) {
            problem = "it claims " + std::to_string(archive->GetEntrySize(i)) + " bytes, more than the " +
                      std::to_string(kMaxEntryBytes) + " allowed";
        }
        if (problem) {
            errorMsg = "refused archive entry " + names[i] + ": " + *problem;
            return false;
        }
        claimedBytes += archive->GetEntrySize(i);  // each at most kMaxEntryBytes: no overflow
        plan.push_back({i, *name, {}, fs::path(*target).lexically_normal()});
    }
    if (claimedBytes > kMaxArchiveBytes) {
        errorMsg = "refused the archive " + zipFilePath + ": it claims " + std::to_string(claimedBytes) +
                   " bytes, more than the " + std::to_string(kMaxArchiveBytes) + " allowed";
        return false;
    }
    // A file and a folder of one name ("a" and "a/b.txt"), in either order.
    for (const PlannedEntry& entry : plan) {
        const std::string folded = Engine::ToLower(entry.name);
        for (std::size_t slash = folded.find('/'); slash != std::string::npos; slash = folded.find('/', slash + 1)) {
            if (files.count(folded.substr(0, slash)) != 0) {
                errorMsg = "refused archive entry " + entry.name + ": " + entry.name.substr(0, slash) +
                           " is a file of the same archive";
                return false;
            }
        }
        if (std::optional<std::string> problem = CheckExistingPath(outDir, entry.name)) {
            errorMsg = "refused archive entry " + entry.name + ": " + *problem;
            return false;
        }
    }

    std::error_code ec;
    fs::create_directories(outDir, ec);
    const StagingFolder staging(outDir);
    if (staging.Path().empty()) {
        errorMsg = "can't make a staging folder in " + outDir.string();
        return false;
    }
    if (worker) {
        worker->m_FileTotalCount = static_cast<std::int64_t>(plan.size());
        Report(worker, false);
    }
    std::uint64_t totalBytes = 0;
    for (PlannedEntry& entry : plan) {
        entry.staged = staging.Path() / entry.name;
        const std::uint64_t size = archive->GetEntrySize(entry.position);
        if (worker) {
            worker->m_CurFileTotalByteCount = static_cast<std::int64_t>(size);
            worker->m_CurFileProcessByteCount = 0;
        }
        const auto onBytes = [&worker, size](std::uint64_t done) {
            if (!worker) return;
            worker->m_CurFileProcessByteCount = static_cast<std::int64_t>(done);
            // A lone large entry shows its progress while it is written; its end is reported below.
            if (worker->m_FileTotalCount == 1 && done < size) Report(worker, false);
        };
        if (!StageEntry(*archive, entry, totalBytes, onBytes, errorMsg)) return false;
        if (worker) {
            ++worker->m_FileCompletedCount;
            Report(worker, false);
        }
    }
    // Every entry is whole on disk: only now does the output folder change.
    Placement placement(staging.Path());
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (static_cast<int>(i) == s_FailPlacementAt.load()) {
            errorMsg = "can't move " + plan[i].name + " into place: failed for the test";
            placement.Undo();
            return false;
        }
        if (!placement.Place(outDir, plan[i], errorMsg)) {
            placement.Undo();
            return false;
        }
    }
    placement.Flush();
    return true;
}

bool ZipMgr::UnZipFile(const std::string& zipFilePath, const std::string& outDirPath, std::string& errorMsg) {
    return GuardedExtract(zipFilePath, outDirPath, errorMsg, nullptr);
}

bool ZipMgr::GuardedExtract(const std::string& zipFilePath, const std::string& outDirPath, std::string& errorMsg,
                            const std::shared_ptr<ZipWorker>& worker) {
    // Nothing thrown here may end the program (on a worker thread it would): it is the unpack's error.
    try {
        return Extract(zipFilePath, outDirPath, errorMsg, worker);
    } catch (const std::exception& e) {
        errorMsg = e.what();
        return false;
    }
}

void ZipMgr::UnZip(const std::string& zipFilePath, const std::string& outDirPath, OnZipFinished finished,
                   OnZipError error, OnZipProgress progress) {
    auto worker = std::make_shared<ZipWorker>();
    worker->m_ZipFilePath = zipFilePath;
    worker->m_OutDirPath = outDirPath;
    worker->m_Finished = std::move(finished);
    worker->m_Error = std::move(error);
    worker->m_Progress = std::move(progress);
    std::lock_guard<std::mutex> lock(WorkerLock());
    WorkerList().push_back(worker);
    // The thread holds the worker weakly: it only reports, the list owns it.
    worker->m_Thread = std::thread([weak = std::weak_ptr<ZipWorker>(worker)] {
        std::shared_ptr<ZipWorker> self = weak.lock();
        if (self) Work(self);
    });
}

void ZipMgr::Work(const std::shared_ptr<ZipWorker>& worker) {
    std::string errorMsg;
    if (GuardedExtract(worker->m_ZipFilePath, worker->m_OutDirPath, errorMsg, worker)) {
        worker->m_IsFinish = true;
    } else {
        LOG_E("Unzip {0} error: {1}", worker->m_ZipFilePath, errorMsg);
        worker->m_ErrorMsg = errorMsg;
        worker->m_IsError = true;
    }
    Report(worker, true);
}

void ZipMgr::Report(const std::shared_ptr<ZipWorker>& worker, bool isLast) {
    IThreadHandler* mainThread = ThreadMgr::S().mainThread();
    if (!mainThread) return;
    // The value is taken now, so each report shows the state it was sent for, in order.
    const float progress = worker->Progress();
    mainThread->PostAction([worker, progress, isLast] { Deliver(worker, progress, isLast); });
}

void ZipMgr::Deliver(const std::shared_ptr<ZipWorker>& worker, float progress, bool isLast) {
    {
        std::lock_guard<std::mutex> lock(WorkerLock());
        const auto& list = WorkerList();
        if (std::find(list.begin(), list.end(), worker) == list.end()) return;  // cleaned meanwhile
    }
    if (worker->m_IsError && isLast) {
        OnZipError told = std::move(worker->m_Error);
        worker->m_Finished = nullptr;
        worker->m_Error = nullptr;
        worker->m_Progress = nullptr;
        if (told) told(worker->m_ZipFilePath, worker->m_OutDirPath, worker->m_ErrorMsg);
    } else if (!worker->m_IsError) {
        // The report of the last file already carried the final progress; the end only finishes.
        if (!isLast) {
            if (worker->m_Progress) worker->m_Progress(worker->m_ZipFilePath, worker->m_OutDirPath, progress);
            return;
        }
        OnZipFinished told = std::move(worker->m_Finished);
        worker->m_Finished = nullptr;
        worker->m_Error = nullptr;
        worker->m_Progress = nullptr;
        if (told) told(worker->m_ZipFilePath, worker->m_OutDirPath);
    } else {
        return;  // a progress report overtaken by the failure: the error is what counts
    }
    std::shared_ptr<ZipWorker> gone;
    {
        std::lock_guard<std::mutex> lock(WorkerLock());
        auto& list = WorkerList();
        auto it = std::find(list.begin(), list.end(), worker);
        if (it != list.end()) {
            gone = std::move(*it);
            list.erase(it);
        }
    }
    if (gone && gone->m_Thread.joinable()) gone->m_Thread.join();  // it has sent its last report
}

void ZipMgr::Clean() {
    std::vector<std::shared_ptr<ZipWorker>> workers;
    {
        std::lock_guard<std::mutex> lock(WorkerLock());
        workers.swap(WorkerList());
    }
    for (const std::shared_ptr<ZipWorker>& worker : workers) {
        if (worker->m_Thread.joinable()) worker->m_Thread.join();
        worker->m_Finished = nullptr;
        worker->m_Error = nullptr;
        worker->m_Progress = nullptr;
    }
}

void ZipMgr::FailPlacementForTest(int entry) { s_FailPlacementAt = entry; }

std::size_t ZipMgr::workerCount() {
    std::lock_guard<std::mutex> lock(WorkerLock());
    return WorkerList().size();
}

bool ZipMgr::WithStagedArchive(std::span<const std::uint8_t> bytes,
                               const std::function<bool(const std::string& path, std::string& errorMsg)>& use) {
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
    if (error.empty()) isDone = use(temp.string(), error);
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    if (!isDone) LOG_E("Unzip Data error: {0}", error);
    return isDone;
}

bool ZipMgr::UnZipData(std::span<const std::uint8_t> bytes, const std::string& outDirPath) {
    return WithStagedArchive(bytes, [&outDirPath](const std::string& path, std::string& errorMsg) {
        return UnZipFile(path, outDirPath, errorMsg);
    });
}

std::vector<std::uint8_t> ZipMgr::UnZipData(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> first;
    WithStagedArchive(bytes, [&first](const std::string& path, std::string& errorMsg) {
        std::unique_ptr<Engine::ZipArchive> archive;
        {
            std::lock_guard<std::mutex> lock(OpenLock());
            archive = Engine::ZipArchive::Open(path);
        }
        if (!archive) {
            errorMsg = "can't read the archive";
            return false;
        }
        if (archive->GetEntryNames().empty()) {
            errorMsg = "the archive holds no file";
            return false;
        }
        std::optional<std::vector<std::uint8_t>> bytesRead = archive->Read(archive->GetEntryNames().front(), false);
        if (!bytesRead) {
            errorMsg = "can't read the entry " + archive->GetEntryNames().front();
            return false;
        }
        first = std::move(*bytesRead);
        return true;
    });
    return first;
}

}  // namespace Halvern
