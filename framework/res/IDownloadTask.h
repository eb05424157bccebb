#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace Halvern {

// Tells whether downloaded bytes may be kept (true) or must be thrown away.
using OnDownloadValidCheck = std::function<bool(std::span<const std::uint8_t> rawData)>;

// A file the download queue fetches into local storage. The target path is also the
// task's key in the queue.
class IDownloadTask {
public:
    virtual ~IDownloadTask() = default;

    [[nodiscard]] virtual const std::string& localResPath() const = 0;
    [[nodiscard]] virtual bool needDownload() const = 0;  // still wanted by someone
    [[nodiscard]] virtual const std::string& url() const = 0;
    [[nodiscard]] virtual int fileSize() const = 0;
    [[nodiscard]] virtual bool logError() const = 0;
    virtual void SetDownloadProgress(int totalSize, int download) = 0;
    virtual void DeleteOldResFile() = 0;
    virtual void OnDownLoadResult(bool result) = 0;
    [[nodiscard]] virtual bool OnValidCheck(std::span<const std::uint8_t> bytes) = 0;
};

// The download queue as the resource kinds see it. The framework's download queue installs
// itself when it is made; tests install fakes. The queue keeps a task only until it reports
// the task's result; a task withdraws itself before it dies. Main thread only.
class IDownloadTaskQueue {
public:
    virtual ~IDownloadTaskQueue() = default;

    virtual void AddDownloadTask(IDownloadTask* task) = 0;
    [[nodiscard]] virtual bool HasDownloadTask(const IDownloadTask* task) const = 0;
    virtual bool RemoveDownloadTask(IDownloadTask* task) = 0;

    // Not owned; nullptr uninstalls.
    static void Install(IDownloadTaskQueue* queue);
    [[nodiscard]] static IDownloadTaskQueue* Installed();
};

}  // namespace Halvern
