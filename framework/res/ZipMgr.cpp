#include "framework/res/ZipMgr.h"

#include "engine/package/ZipArchive.h"
#include "framework/core/IThreadHandler.h"
#include "framework/core/Log.h"
#include "framework/core/ThreadMgr.h"
#include "framework/res/SafeRelativePath.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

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

// Writes beside the target and renames over it, so the old file stays whole until the new one is.
bool WriteWhole(const std::string& target, const std::vector<std::uint8_t>& bytes, std::string& errorMsg) {
    std::error_code ec;
    const std::filesystem::path path(target);
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        errorMsg = "can't make the folder " + path.parent_path().string() + ": " + ec.message();
        return false;
    }
    const std::filesystem::path temp = path.string() + ".unzip-part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::filesystem::remove(temp, ec);
            errorMsg = "can't write " + target;
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        errorMsg = "can't write " + target;
        return false;
    }
    return true;
}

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
    // Every name is checked before anything is written: a hostile archive writes nothing.
    const std::vector<std::string>& names = archive->GetEntryNames();
    std::vector<std::string> targets;
    for (const std::string& entry : names) {
        std::optional<std::string> target = SafeRelativePath::Join(outDirPath, entry, "archive entry");
        if (!target) {
            errorMsg = "refused archive entry " + entry;
            return false;
        }
        targets.push_back(std::move(*target));
    }
    if (worker) {
        worker->m_FileTotalCount = static_cast<std::int64_t>(names.size());
        Report(worker, false);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::optional<std::vector<std::uint8_t>> bytes = archive->Read(names[i], false);
        if (!bytes) {
            errorMsg = "can't read the entry " + names[i];
            return false;
        }
        if (!WriteWhole(targets[i], *bytes, errorMsg)) return false;
        if (worker) {
            // The entry is read whole, so its processed bytes are its size once written.
            worker->m_CurFileTotalByteCount = static_cast<std::int64_t>(bytes->size());
            worker->m_CurFileProcessByteCount = static_cast<std::int64_t>(bytes->size());
            ++worker->m_FileCompletedCount;
            Report(worker, false);
        }
    }
    return true;
}

bool ZipMgr::UnZipFile(const std::string& zipFilePath, const std::string& outDirPath, std::string& errorMsg) {
    return Extract(zipFilePath, outDirPath, errorMsg, nullptr);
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
    if (Extract(worker->m_ZipFilePath, worker->m_OutDirPath, errorMsg, worker)) {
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
