#pragma once

#include "framework/core/TComponentSingleton.h"
#include "framework/core/TComponentSingletonAttribute.h"
#include "framework/res/IHttpDownloader.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace Halvern {

// Downloads one file at a time into "<target>.temp" and renames it over the target when the
// answer is whole. Events: begin (the whole length), progress, then finish or error. A
// temporary file left by an interrupted transfer is resumed from its length: the answer is
// taken as the rest of the file only when it is a partial answer (206) whose Content-Range
// starts there and runs to the file's end; a whole answer (200) or any other range starts the
// file over. From the first byte only a whole answer, or a partial one from byte 0 to the end,
// is taken. The file becomes the target only when its size is the length the answer
// announced (a longer body is cut off as an error). The transfer runs on a worker thread; its
// callbacks run on the main thread in the frame after the event. A component; main thread
// apart from the worker.
class HttpDownloaderMgr : public TComponentSingleton<HttpDownloaderMgr> {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kHttpDownloaderMgr;
    static constexpr int BUFFER_SIZE = 204800;
    static constexpr int TIME_OUT = 10;  // seconds without a sign of life
    static constexpr std::string_view TimeOutError = "Time-Out";

    enum class DownloadEvent { Begin = 0, Error = 1, Progress = 2, Finish = 3, DownloadOrExit = 4 };

    ~HttpDownloaderMgr() override;

    bool AddDownloadTask(const std::string& uri, const std::string& localPath, OnDownloadProgress onProgress,
                         OnDownloadError onError, OnDownloadFinished onFinshed, OnDownloadBegin onBegin = {});
    [[nodiscard]] bool isDownloading() const { return m_IsDownloading; }
    // Off Wi-Fi a file above 1 MiB is not fetched: the transfer stops after its first answer
    // (the temporary file kept) and this stays set until WorkForground().
    [[nodiscard]] bool isWaitDownloadOrExit() const { return m_IsWaitDownloadOrExit; }
    void WorkForground() { m_IsWaitDownloadOrExit = false; }
    // Blocks until the worker of the transfer under way has ended (tools and tests).
    void WaitForWorker();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Task {
        std::string uri;
        std::string localPath;
        OnDownloadProgress onProgress;
        OnDownloadError onError;
        OnDownloadFinished onFinished;
        OnDownloadBegin onBegin;
    };
    struct Event {
        DownloadEvent kind;
        std::string message;
    };

    void Begin();
    void RunTransfer(std::string uri, std::string target, std::string tmpFile, std::int64_t start);
    void Raise(DownloadEvent kind, std::string message = {});
    void EndTransfer();
    [[nodiscard]] static std::int64_t NowSeconds();

    Task m_Task;
    int m_TaskCount = 0;
    bool m_IsDownloading = false;
    bool m_IsBeginTold = false;
    bool m_IsWaitDownloadOrExit = false;
    bool m_UseWifi = true;  // set before the worker starts, read by it
    std::thread m_Worker;
    std::atomic<bool> m_IsAborted{false};
    std::atomic<std::int64_t> m_LastResponseTime{0};
    std::atomic<std::int64_t> m_FileLength{0};
    std::atomic<std::int64_t> m_CurrentDownloadByte{0};
    std::mutex m_EventLock;
    std::deque<Event> m_Event;  // guarded by m_EventLock
};

}  // namespace Halvern
