/*
 * Runs one download at a time and reports its outcome from Update. AddDownloadTask starts the
 * Transfer coroutine, which waits for the answer and queues an event. A later Update takes that
 * event: a completed download goes to SaveFile, which checks and writes the bytes and queues a
 * Finish or Error for the following Update. Clear ends each job, and it does nothing while
 * m_IsDownloading is set, so the flag has to be lowered first.
 */
#include "framework/res/WebFileDownloader.h"

#include "engine/net/Http.h"
#include "engine/scene/Time.h"
#include "framework/core/ERunner.h"
#include "framework/core/Log.h"
#include "framework/res/DownloadedFileWriter.h"

#include <cstdint>
#include <exception>
#include <span>

namespace Halvern {

namespace {

// The engine request's own limit; the stall watch normally ends a silent transfer first.
constexpr double kRequestTimeOutSeconds = 2.0 * WebFileDownloader::TIME_OUT;

// A view without a copy, valid only while the string lives and is unchanged.
std::span<const std::uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

// Unscaled, so slowing or pausing game time does not stretch the stall limit.
double WebFileDownloader::Now() { return Engine::Time::GetUnscaledTimeAsDouble(); }

// ---------------------------------------------------------------- transfers

bool WebFileDownloader::AddDownloadTask(const std::string& uri, const std::string& localPath, int fileSize,
                                        OnDownloadProgress onProgress, OnDownloadError onError,
                                        OnDownloadFinished onFinished, OnDownloadBegin onBegin,
                                        OnDownloadValidCheck checker, bool logError) {
    // Busy until the last result is handed over, so a pending result is never thrown away.
    if (IsBusy()) {
        Log::e("HttpDownloaderMgr is busy!");
        return false;
    }
    if (uri.empty()) {
        Log::e("uri is empty");
        return false;
    }
    if (localPath.empty()) {
        Log::e("LocalPath is empty");
        return false;
    }
    if (onError.IsEmpty() || onFinished.IsEmpty()) {
        Log::e("onError & onFinshed should not be null!");
        return false;
    }
    // Clear empties the callbacks, so it has to run before the new ones are stored.
    Clear();
    m_Uri = uri;
    m_SaveFile = localPath;
    m_FileSize = fileSize;
    m_OnProgress = std::move(onProgress);
    m_OnError = std::move(onError);
    m_OnFinished = std::move(onFinished);
    m_OnDownloadBegin = std::move(onBegin);
    m_OnValidCheck = std::move(checker);
    m_LogError = logError;
    m_IsDownloading = true;
    m_PreSize = 0.0f;
    m_LastChangeTime = Now();
    m_TransferTask = StartCoroutine(Transfer());
    if (!m_TransferTask.IsValid()) {
        LOG_E("WebFileDownloader: the transfer of {0} could not start", uri);
        // Lowered before Clear, which would otherwise return early and keep the callbacks.
        m_IsDownloading = false;
        Clear();
        return false;
    }
    return true;
}

Engine::Coroutine WebFileDownloader::Transfer() {
    // The answer lives in a shared holder, so the request's callback writes into memory it co-owns
    // and never touches the component, even after m_Answer is dropped.
    auto answer = std::make_shared<std::optional<Engine::HttpResult>>();
    m_Answer = answer;
    m_RequestId = Engine::Http::Client().Get(m_Uri, kRequestTimeOutSeconds,
                                             [answer](const Engine::HttpResult& result) { *answer = result; });
    // A named awaiter: GCC 12 destroys a temporary one holding captures twice.
    Engine::WaitUntil untilAnswered([answer] { return answer->has_value(); });
    co_await untilAnswered;
    // The request is over, so DropRequest must not cancel this id later.
    m_RequestId = 0;
    const Engine::HttpResult& result = **answer;
    if (!result.IsFailure()) {
        RaiseEvent(DownloadEvent::Downloaded, {});
        co_return;
    }
    std::string message;
    // With logging off the message stays empty, and onError receives an empty text.
    if (m_LogError) {
        message = "Download " + m_Uri + " Error: " + result.error;
        Log::e("{0}", message);
    }
    RaiseEvent(DownloadEvent::Error, std::move(message));
    m_IsDownloading = false;
}

void WebFileDownloader::RaiseEvent(DownloadEvent event, std::string message) {
    m_EventMsg = std::move(message);
    m_Event.push_back(event);
}

void WebFileDownloader::Clear() {
    if (m_IsDownloading) return;
    DropRequest();
    m_PreSize = 0.0f;
    m_LastChangeTime = Now();
    m_Event.clear();
    m_OnFinished = nullptr;
    m_OnError = nullptr;
    m_OnProgress = nullptr;
    m_OnDownloadBegin = nullptr;
    m_OnValidCheck = nullptr;
}

// Ends the job silently: Clear discards the pending events and the callbacks, so neither onError
// nor onFinished runs.
void WebFileDownloader::Abort() {
    m_IsDownloading = false;
    Clear();
}

void WebFileDownloader::DropRequest() {
    // An id of 0 means no request is open.
    if (m_RequestId > 0) Engine::Http::Client().Cancel(m_RequestId);
    m_RequestId = 0;
    if (m_TransferTask.IsRunning()) StopCoroutine(m_TransferTask);
    m_TransferTask = {};
    m_Answer.reset();
}

// Either 0 or 1, with no steps between: for a file size of 500, alreadyDownloadSize gives 0 until
// the answer arrives and 500 after it.
float WebFileDownloader::alreadyDownloadProgress() const { return m_Answer && m_Answer->has_value() ? 1.0f : 0.0f; }

int WebFileDownloader::alreadyDownloadSize() const {
    return static_cast<int>(alreadyDownloadProgress() * static_cast<float>(m_FileSize));
}

// ---------------------------------------------------------------- each frame

void WebFileDownloader::Update() {
    HandleEvent();
    if (m_IsDownloading) WatchStall();
}

void WebFileDownloader::HandleEvent() {
    if (m_Event.empty()) return;
    // The latest event wins. If a TimeOut is queued and the answer arrives before the next Update,
    // Downloaded is on top and the file is still saved.
    const DownloadEvent event = m_Event.back();
    // Emptied before the switch, because SaveFile queues its own result for the next frame.
    m_Event.clear();
    switch (event) {
        case DownloadEvent::Error: {
            // Copied because Clear empties the member. The callback runs last, so a new task it
            // starts is not wiped by this Clear.
            const OnDownloadError onError = m_OnError;
            const std::string message = m_EventMsg;
            m_IsDownloading = false;
            Clear();
            ERunner::Run(onError, message);
            break;
        }
        case DownloadEvent::Finish: {
            const OnDownloadFinished onFinished = m_OnFinished;
            Clear();
            ERunner::Run(onFinished, m_SaveFile, 0, 0);
            break;
        }
        case DownloadEvent::Downloaded: SaveFile(); break;
        default: break;
    }
}

void WebFileDownloader::SaveFile() {
    if (!m_Answer || !m_Answer->has_value()) {
        RaiseEvent(DownloadEvent::Error, "SavaFileFromMemory Error");
        return;
    }
    // Lowered here so that the Clear in the Finish case takes effect and the stall watch stops.
    m_IsDownloading = false;
    const std::string& bytes = (*m_Answer)->body;
    // Checked before anything is written, so rejected bytes never reach the target file.
    if (!IsAccepted(bytes)) {
        RaiseEvent(DownloadEvent::Error, "Raw Data Invalid.");
        return;
    }
    // Written beside the target and moved over it: the last good file stays until then.
    if (!DownloadedFileWriter::Commit(m_SaveFile, BytesOf(bytes))) {
        RaiseEvent(DownloadEvent::Error, "SavaFileFromMemory Error");
        return;
    }
    RaiseEvent(DownloadEvent::Finish, {});
}

// Without a checker any body passes, even an empty one. A checker that throws counts as a
// rejection, so the exception does not escape into Update.
bool WebFileDownloader::IsAccepted(const std::string& bytes) const {
    if (!m_OnValidCheck) return true;
    try {
        return m_OnValidCheck(BytesOf(bytes));
    } catch (const std::exception& e) {
        Log::e(e, "download check of " + m_Uri);
    } catch (...) {
        Log::e("WebFileDownloader: the check of {0} failed", m_Uri);
    }
    return false;
}

void WebFileDownloader::WatchStall() {
    const float progress = alreadyDownloadProgress();
    // Exact comparison works here, since progress is only ever 0 or 1.
    if (progress != m_PreSize) {
        m_PreSize = progress;
        m_LastChangeTime = Now();
        return;
    }
    // A timeout is not queued on top of a waiting result, because HandleEvent would take the
    // timeout and drop the result.
    if (Now() - m_LastChangeTime > TIME_OUT && m_Event.empty()) RaiseEvent(DownloadEvent::Error, "TimeOut");
}

void WebFileDownloader::OnDestroy() {
    // The request must not answer into a component that is gone.
    m_IsDownloading = false;
    Clear();
}

}  // namespace Halvern
