#include "framework/res/ResDownloader.h"

#include "framework/core/Log.h"
#include "framework/res/WebFileDownloader.h"

#include <algorithm>
#include <exception>

namespace Halvern {

// ---------------------------------------------------------------- queue

void ResDownloader::AddDownloadTask(IDownloadTask* task) {
    if (!task) return;
    const std::string& path = task->localResPath();
    if (auto found = m_AllDownloadTaskMap.find(path); found != m_AllDownloadTaskMap.end()) {
        if (found->second == task) return;
        // Another task wants the same file: it is not fetched twice, and its holder hears so.
        Log::w("ResDownloader: {0} is already queued", path);
        Tell(task, false);
        return;
    }
    m_AllDownloadTaskMap.emplace(path, task);
    m_WaitDownloadList.push_back(task);
    TryStartNextTask();
}

bool ResDownloader::HasDownloadTask(const IDownloadTask* task) const {
    if (!task) return false;
    // By the object, not only its path: another task of the same path is not this one, and a
    // task whose path changed while queued is still found.
    return std::any_of(m_AllDownloadTaskMap.begin(), m_AllDownloadTaskMap.end(),
                       [task](const auto& entry) { return entry.second == task; });
}

bool ResDownloader::RemoveDownloadTask(IDownloadTask* task) {
    if (!HasDownloadTask(task)) return true;
    Unregister(task);
    std::erase(m_WaitDownloadList, task);
    if (m_DownloadingTask == task) {
        m_DownloadingTask = nullptr;
        if (WebFileDownloader* downloader = m_Downloader.Get()) downloader->Abort();
        m_Downloader = nullptr;
        TryStartNextTask();
    }
    return true;
}

void ResDownloader::Unregister(IDownloadTask* task) {
    std::erase_if(m_AllDownloadTaskMap, [task](const auto& entry) { return entry.second == task; });
}

void ResDownloader::Tell(IDownloadTask* task, bool result) {
    try {
        task->OnDownLoadResult(result);
    } catch (const std::exception& e) {
        Log::e(e, "ResDownloader: download result of " + task->localResPath());
    } catch (...) {
        Log::e("ResDownloader: the download result of {0} failed", task->localResPath());
    }
}

// ---------------------------------------------------------------- starting

void ResDownloader::TryStartNextTask() {
    if (m_IsStarting) {
        m_IsStartAgain = true;
        return;
    }
    m_IsStarting = true;
    do {
        m_IsStartAgain = false;
        while (StartStep()) {
        }
    } while (m_IsStartAgain);
    m_IsStarting = false;
}

bool ResDownloader::StartStep() {
    if (m_DownloadingTask) {
        if (m_Downloader.Get()) return false;
        // The downloader went away with the transfer (the world was torn down).
        LOG_W("ResDownloader: the transfer of {0} was lost", m_DownloadingTask->localResPath());
        IDownloadTask* lost = m_DownloadingTask;
        Unregister(lost);
        m_DownloadingTask = nullptr;
        Tell(lost, false);
        return true;
    }
    if (m_WaitDownloadList.empty()) {
        if (WebFileDownloader* downloader = m_Downloader.Get()) downloader->Clear();
        return false;
    }
    // Newest first; a task nobody needs any more is dropped with a failure.
    IDownloadTask* task = m_WaitDownloadList.back();
    m_WaitDownloadList.pop_back();
    if (!task->needDownload()) {
        Unregister(task);
        Tell(task, false);
        return true;
    }
    m_DownloadingTask = task;
    if (!HandOver(task)) {
        Unregister(task);
        m_DownloadingTask = nullptr;
        Tell(task, false);
        return true;
    }
    task->DeleteOldResFile();
    return false;
}

bool ResDownloader::HandOver(IDownloadTask* task) {
    WebFileDownloader* downloader = WebFileDownloader::S();
    if (!downloader) return false;  // the application is quitting
    m_Downloader = downloader;
    // The task withdraws itself before it dies, which drops the transfer and this checker.
    const bool isStarted = downloader->AddDownloadTask(
        task->url(), task->localResPath(), task->fileSize(), Halvern::OnDownloadProgress(this, &ResDownloader::OnDownloadProgress),
        Halvern::OnDownloadError(this, &ResDownloader::OnDownloadError),
        Halvern::OnDownloadFinished(this, &ResDownloader::OnDownloadFinished), {},
        [task](std::span<const std::uint8_t> bytes) { return task->OnValidCheck(bytes); }, task->logError());
    if (!isStarted) m_Downloader = nullptr;
    return isStarted;
}

// ---------------------------------------------------------------- results

void ResDownloader::EndCurrent(bool result) {
    IDownloadTask* task = m_DownloadingTask;
    Unregister(task);
    m_DownloadingTask = nullptr;
    m_Downloader = nullptr;
    // Off the queue before it hears, so its listeners may queue the same path again.
    Tell(task, result);
}

void ResDownloader::OnDownloadProgress(int download, int total) {
    if (m_DownloadingTask) m_DownloadingTask->SetDownloadProgress(total, download);
}

void ResDownloader::OnDownloadError(std::string message) {
    if (m_DownloadingTask) {
        Log::i("ResDownloader: Downloading Error:{0}", message);
        EndCurrent(false);
    }
    TryStartNextTask();
}

void ResDownloader::OnDownloadFinished(std::string fileName, int, int) {
    if (!m_DownloadingTask) {
        Log::e("ResDownloader: Error, Current Res Begin Download Is Null...");
    } else if (fileName == m_DownloadingTask->localResPath()) {
        EndCurrent(true);
    } else {
        // Not the file this task waits for: it is dropped, and hears that it failed.
        Log::e("ResDownloader: Error, Not Current Res Begin Download...");
        EndCurrent(false);
    }
    TryStartNextTask();
}

}  // namespace Halvern
