#pragma once

#include "engine/net/HttpResult.h"
#include "engine/scene/CoroutineHandle.h"
#include "framework/core/TComponentSingleton.h"
#include "framework/core/TComponentSingletonAttribute.h"
#include "framework/res/IHttpDownloader.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvern {

// Fetches one file at a time with an HTTP GET, watches it for a stall, checks the bytes
// received and only then puts them in place of the target file (through a temporary file
// beside it), so a failed, stalled or rejected download leaves the last good file as it
// was. The result reaches the caller on a later frame. A component on
// "[Tools]/HttpDownloader"; main thread only.
class WebFileDownloader : public TComponentSingleton<WebFileDownloader>, public IHttpDownloader {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kWebFileDownloader;  // "[Tools]/HttpDownloader"
    // Seconds of the real clock without progress after which a transfer fails with "TimeOut".
    static constexpr int TIME_OUT = 10;

    enum class DownloadEvent { Begin = 0, Error = 1, Progress = 2, Downloaded = 3, Finish = 4, DownloadOrExit = 5 };

    // --- transfers
    bool AddDownloadTask(const std::string& uri, const std::string& localPath, int fileSize, OnDownloadProgress onProgress,
                         OnDownloadError onError, OnDownloadFinished onFinished, OnDownloadBegin onBegin,
                         OnDownloadValidCheck checker, bool logError) override;
    // Only while idle: drops the request, the events and the callbacks of the last transfer.
    void Clear();
    // Ends the transfer under way without calling anyone back (its task was withdrawn).
    void Abort();
    // A transfer is under way or its result has not been handed over yet.
    [[nodiscard]] bool IsBusy() const { return m_IsDownloading || !m_Event.empty(); }

    // --- progress of the transfer under way
    // 0 while the request runs (the engine's request reports no partial progress), 1 once
    // it has answered, 0 without a request.
    [[nodiscard]] float alreadyDownloadProgress() const;
    [[nodiscard]] int alreadyDownloadSize() const;
    [[nodiscard]] const std::string& targetFile() const { return m_SaveFile; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Coroutine Transfer();
    void RaiseEvent(DownloadEvent event, std::string message);
    void HandleEvent();
    void SaveFile();
    void WatchStall();
    [[nodiscard]] bool IsAccepted(const std::string& bytes) const;
    void DropRequest();
    [[nodiscard]] static double Now();

    std::string m_Uri;
    std::string m_SaveFile;
    bool m_IsDownloading = false;                 // a transfer is in progress
    std::string m_EventMsg;                       // message of the last event
    std::vector<DownloadEvent> m_Event;           // raised since the last frame; the back is the top
    OnDownloadFinished m_OnFinished;
    OnDownloadError m_OnError;
    OnDownloadProgress m_OnProgress;
    OnDownloadBegin m_OnDownloadBegin;
    OnDownloadValidCheck m_OnValidCheck;
    int m_RequestId = 0;                                      // the engine's request, or 0
    std::shared_ptr<std::optional<Engine::HttpResult>> m_Answer;  // its answer once it came
    Engine::CoroutineHandle m_TransferTask;                  // the per-frame task waiting for it
    float m_PreSize = 0.0f;                       // last progress value seen
    double m_LastChangeTime = 0.0;                // real-clock second at which progress last changed
    int m_FileSize = 0;                           // expected size
    bool m_LogError = false;
};

}  // namespace Halvern
