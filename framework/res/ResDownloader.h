#pragma once

#include "engine/scene/Ref.h"
#include "framework/core/TSingleton.h"
#include "framework/res/IDownloadTask.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Halvern {

class WebFileDownloader;

// The queue of files to fetch into local storage: tasks wait here, keyed by their target
// path, and go one at a time to the WebFileDownloader, the most recently added first. Every
// task that leaves the queue without being withdrawn by itself hears its result: true once
// its file is in place, false when it failed, was refused, was skipped because nobody needs
// it any more, or its transfer was lost. A task that withdraws itself (RemoveDownloadTask)
// is not called again. The resource kinds reach it as their IDownloadTaskQueue. Plain
// singleton; main thread only.
class ResDownloader : public TSingleton<ResDownloader>, public IDownloadTaskQueue {
public:
    // --- IDownloadTaskQueue
    // Queues the task and starts the next one when nothing is being fetched. A second task
    // for a path already queued is refused and told false; the same task again is ignored.
    void AddDownloadTask(IDownloadTask* task) override;
    // The task itself is queued or being fetched.
    [[nodiscard]] bool HasDownloadTask(const IDownloadTask* task) const override;
    // Takes the task out without calling it; a transfer of it under way is dropped. True.
    bool RemoveDownloadTask(IDownloadTask* task) override;

    // --- state
    [[nodiscard]] IDownloadTask* downloadingTask() const { return m_DownloadingTask; }
    [[nodiscard]] int waitingTaskCount() const { return static_cast<int>(m_WaitDownloadList.size()); }

private:
    // Starts tasks until one is being fetched or none is left; re-entrant calls (a result
    // listener that queues again) are folded into the running loop.
    void TryStartNextTask();
    // One step of it; true when the queue changed in a way that needs another step.
    bool StartStep();
    [[nodiscard]] bool HandOver(IDownloadTask* task);
    void Unregister(IDownloadTask* task);
    // The current task ends with this result; the next one starts.
    void EndCurrent(bool result);
    static void Tell(IDownloadTask* task, bool result);

    // --- the downloader's callbacks
    void OnDownloadProgress(int download, int total);
    void OnDownloadError(std::string message);
    void OnDownloadFinished(std::string fileName, int download, int total);

    std::unordered_map<std::string, IDownloadTask*> m_AllDownloadTaskMap;  // queued or running, by localResPath
    std::vector<IDownloadTask*> m_WaitDownloadList;                        // not started, in the order added
    IDownloadTask* m_DownloadingTask = nullptr;                            // being fetched, or null
    Engine::Ref<WebFileDownloader> m_Downloader;                           // the one fetching it
    bool m_IsStarting = false;                                             // inside TryStartNextTask
    bool m_IsStartAgain = false;                                           // asked again meanwhile
};

}  // namespace Halvern
