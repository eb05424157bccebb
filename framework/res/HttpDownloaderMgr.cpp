#include "framework/res/HttpDownloaderMgr.h"

#include "engine/base/StringUtil.h"
#include "engine/base/WallClock.h"
#include "engine/platform/Application.h"
#include "engine/platform/SafeFile.h"
#include "framework/core/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>

#include <unistd.h>

namespace Halvern {

namespace {

constexpr std::int64_t kMaxCarrierDataBytes = 1'048'576;  // larger files wait for a player's choice off Wi-Fi

// What one request of the worker saw.
struct Transfer {
    std::FILE* file = nullptr;
    std::int64_t start = 0;
    long status = 0;
    std::string reason;        // of the status line
    std::string contentRange;
    std::int64_t contentLength = -1;
    std::int64_t total = -1;   // the whole file's length the answer announces; -1 when it doesn't
    std::int64_t written = 0;  // body bytes written to the file
    bool isHeadDone = false;   // the headers of the final answer are in
    bool isStartOver = false;  // the answer does not continue the file: ask again from its first byte
    bool isStopped = false;    // stopped on purpose (too large for carrier data), not a failure
    bool isTooLong = false;    // the body ran past the length the answer announced
    std::string refusal;       // why the answer was refused, when it was
    std::function<bool(std::int64_t fileLength, std::int64_t start)> onBegin;  // false: stop here
    std::function<void(std::int64_t)> onBytes;
    std::function<bool()> isAborted;
};

// "bytes <first>-<last>/<total>" with a known total, read whole.
struct ContentRange {
    std::int64_t first = -1;
    std::int64_t last = -1;
    std::int64_t total = -1;
};

std::optional<ContentRange> ParseContentRange(std::string_view header) {
    const std::string_view prefix = "bytes ";
    if (!header.starts_with(prefix)) return std::nullopt;
    ContentRange range;
    const char* at = header.data() + prefix.size();
    const char* end = header.data() + header.size();
    const auto number = [&at, end](std::int64_t& out, char after) {
        const auto [next, error] = std::from_chars(at, end, out);
        if (error != std::errc() || next == at || out < 0) return false;
        at = next;
        if (after == '\0') return at == end;
        if (at == end || *at != after) return false;
        ++at;
        return true;
    };
    if (!number(range.first, '-') || !number(range.last, '/') || !number(range.total, '\0')) return std::nullopt;
    if (range.first > range.last || range.last >= range.total) return std::nullopt;
    return range;
}

// The value of "name: value" when the line is that header (in any letter case), else nothing.
std::optional<std::string_view> HeaderValue(std::string_view line, std::string_view name) {
    if (line.size() <= name.size() || line[name.size()] != ':') return std::nullopt;
    if (!Engine::EqualsIgnoreCase(line.substr(0, name.size()), name)) return std::nullopt;
    return Engine::Trim(line.substr(name.size() + 1));
}

// Once the final answer's headers are in: does it continue the file, start it over, or stop?
// A partial answer counts only when it runs to the end of the file: from the file's length
// when resuming, from the first byte otherwise. False ends the transfer.
bool DecideAnswer(Transfer& t) {
    t.isHeadDone = true;
    const std::optional<ContentRange> range = t.status == 206 ? ParseContentRange(t.contentRange) : std::nullopt;
    // The part from first to the file's last byte.
    const auto isRestFrom = [&range](std::int64_t first) {
        return range && range->first == first && range->last + 1 == range->total;
    };
    if (t.start > 0 && !isRestFrom(t.start)) {
        if (t.status != 200) {
            t.isStartOver = true;  // another range, or none the server can give: ask for the whole file
            return false;
        }
        // A whole answer: the file starts over with it.
        std::FILE* fresh = std::freopen(nullptr, "wb", t.file);
        if (!fresh) return false;
        t.file = fresh;
        t.start = 0;
    } else if (t.start == 0 && t.status == 206 && !isRestFrom(0)) {
        t.refusal = "#OnResponeCallback the answer holds \"" + t.contentRange + "\", not the file from its first byte to its end";
        return false;
    }
    if (t.status >= 300) return true;  // an error page: read and dropped
    if (range) {
        t.total = range->total;
    } else if (t.contentLength >= 0) {
        t.total = t.start + t.contentLength;
    }
    if (!t.onBegin(std::max<std::int64_t>(t.total, t.start), t.start)) {
        t.isStopped = true;
        return false;
    }
    return true;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    const std::string_view line(data, bytes);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new answer (after an interim one): its own status and headers.
        const std::size_t space = line.find(' ');
        t->status = 0;
        t->reason.clear();
        t->contentRange.clear();
        t->contentLength = -1;
        if (space != std::string_view::npos) {
            const char* first = line.data() + space + 1;
            const auto [end, error] = std::from_chars(first, line.data() + line.size(), t->status);
            if (error == std::errc()) t->reason = Engine::Trim(line.substr(static_cast<std::size_t>(end - line.data())));
        }
        return bytes;
    }
    if (Engine::IsNullOrWhiteSpace(line)) {
        if (t->status >= 200 && !t->isHeadDone && !DecideAnswer(*t)) return 0;
        return bytes;
    }
    if (const std::optional<std::string_view> range = HeaderValue(line, "content-range")) t->contentRange = *range;
    if (const std::optional<std::string_view> length = HeaderValue(line, "content-length")) {
        std::int64_t value = -1;
        t->contentLength = Engine::TryParseInt64(*length, value) ? value : -1;
    }
    return bytes;
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    if (t->isAborted()) return 0;
    const std::size_t bytes = size * count;
    if (!t->isHeadDone || t->status >= 300) return bytes;  // an error page is not written
    if (t->total >= 0 && t->start + t->written + static_cast<std::int64_t>(bytes) > t->total) {
        t->isTooLong = true;
        return 0;
    }
    if (std::fwrite(data, 1, bytes, t->file) != bytes) return 0;
    t->written += static_cast<std::int64_t>(bytes);
    t->onBytes(static_cast<std::int64_t>(bytes));
    return bytes;
}

// Called by the client while it waits, too: an abort (error, time-out, quit) ends a stalled transfer.
int OnTransferInfo(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->isAborted() ? 1 : 0;
}

}  // namespace

HttpDownloaderMgr::~HttpDownloaderMgr() {
    m_IsAborted = true;
    if (m_Worker.joinable()) m_Worker.join();
}

std::int64_t HttpDownloaderMgr::NowSeconds() { return Engine::WallClock::UtcNowTicks() / 10'000'000; }

bool HttpDownloaderMgr::AddDownloadTask(const std::string& uri, const std::string& localPath, OnDownloadProgress onProgress,
                                        OnDownloadError onError, OnDownloadFinished onFinshed, OnDownloadBegin onBegin) {
    if (m_IsDownloading) {
        LOG_E("HttpDownloaderMgr is busy!");
        return false;
    }
    if (uri.empty()) {
        LOG_E("uri is empty");
        return false;
    }
    if (localPath.empty()) {
        LOG_E("LocalPath is empty");
        return false;
    }
    if (!onError || !onFinshed) {
        LOG_E("onError & onFinshed should not be null!");
        return false;
    }
    m_Task = {uri, localPath, std::move(onProgress), std::move(onError), std::move(onFinshed), std::move(onBegin)};
    ++m_TaskCount;
    return true;
}

void HttpDownloaderMgr::Begin() {
    if (m_Worker.joinable()) m_Worker.join();
    m_IsDownloading = true;
    m_IsBeginTold = false;
    m_IsAborted = false;
    m_FileLength = 0;
    m_CurrentDownloadByte = 0;
    m_LastResponseTime = NowSeconds();
    m_UseWifi = Engine::Application::GetInternetReachability() != Engine::NetworkReachability::kReachableViaCarrierDataNetwork;
    {
        std::lock_guard<std::mutex> lock(m_EventLock);
        m_Event.clear();
    }
    const std::string tmpFile = m_Task.localPath + ".temp";
    std::error_code ec;
    std::int64_t start = 0;
    if (std::filesystem::exists(tmpFile, ec)) {
        // The bytes already here are kept; the transfer asks for the rest.
        start = static_cast<std::int64_t>(std::filesystem::file_size(tmpFile, ec));
        if (ec) start = 0;
    } else {
        std::filesystem::create_directories(std::filesystem::path(tmpFile).parent_path(), ec);
    }
    m_Worker = std::thread(&HttpDownloaderMgr::RunTransfer, this, m_Task.uri, m_Task.localPath, tmpFile, start);
}

void HttpDownloaderMgr::RunTransfer(std::string uri, std::string target, std::string tmpFile, std::int64_t start) {
    // At most two requests: a resume, and the whole file again when the resume was refused.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::FILE* file = std::fopen(tmpFile.c_str(), start > 0 ? "ab" : "wb");
        if (!file) {
            Raise(DownloadEvent::Error, "#OnResponeCallback can't open " + tmpFile);
            return;
        }
        Transfer t;
        t.file = file;
        t.start = start;
        t.isAborted = [this] { return m_IsAborted.load(); };
        t.onBegin = [this](std::int64_t fileLength, std::int64_t from) {
            m_FileLength = fileLength;
            m_CurrentDownloadByte = from;
            m_LastResponseTime = NowSeconds();
            Raise(DownloadEvent::Begin);
            if (!m_UseWifi && fileLength > kMaxCarrierDataBytes) {
                // The temporary file stays, so a later start resumes it.
                Raise(DownloadEvent::DownloadOrExit);
                return false;
            }
            return true;
        };
        t.onBytes = [this](std::int64_t bytes) {
            m_CurrentDownloadByte += bytes;
            m_LastResponseTime = NowSeconds();
            Raise(DownloadEvent::Progress);
        };
        CURL* curl = curl_easy_init();
        curl_easy_setopt(curl, CURLOPT_URL, uri.c_str());
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, static_cast<long>(BUFFER_SIZE));
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnTransferInfo);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
        const std::string range = std::to_string(start) + "-";
        if (start > 0) curl_easy_setopt(curl, CURLOPT_RANGE, range.c_str());
        const CURLcode code = curl_easy_perform(curl);
        curl_easy_cleanup(curl);
        // On disk before it can be renamed into place.
        const bool isFlushed = std::fflush(t.file) == 0 && ::fsync(::fileno(t.file)) == 0;
        std::fclose(t.file);
        if (m_IsAborted || t.isStopped) return;
        if (t.isStartOver) {
            // A partial answer for another range, or a range the server can't give (the
            // temporary file is of another version): the file starts over from its first byte.
            start = 0;
            continue;
        }
        std::error_code ec;
        if (!t.refusal.empty()) {
            Raise(DownloadEvent::Error, t.refusal);
            return;
        }
        if (t.isTooLong) {
            std::filesystem::remove(tmpFile, ec);  // not the file it claims to be: nothing to resume
            Raise(DownloadEvent::Error, "#OnReadCallback: more bytes than the " + std::to_string(t.total) + " announced");
            return;
        }
        if (code != CURLE_OK) {
            Raise(DownloadEvent::Error, std::string("#OnReadCallback:") + curl_easy_strerror(code));
            return;
        }
        if (t.status >= 300) {
            const std::string desc = t.reason.empty() ? "HTTP " + std::to_string(t.status) : t.reason;
            LOG_E("StatusCode={0}, desc={1}", t.status, desc);
            Raise(DownloadEvent::Error, desc);
            return;
        }
        const auto size = static_cast<std::int64_t>(std::filesystem::file_size(tmpFile, ec));
        if (ec || !isFlushed) {
            Raise(DownloadEvent::Error, "#OnReadCallback: can't write " + tmpFile);
            return;
        }
        if (t.total >= 0 && size != t.total) {
            // A short file stays to be resumed; it is never the target.
            Raise(DownloadEvent::Error, "#OnReadCallback: the file has " + std::to_string(size) + " of its " +
                                            std::to_string(t.total) + " bytes");
            return;
        }
        m_FileLength = size;
        // Renamed over the old file: at every moment the target is the old file or the new one.
        std::filesystem::rename(tmpFile, target, ec);
        if (ec) {
            Raise(DownloadEvent::Error, "#OnReadCallback:" + ec.message());
            return;
        }
        Engine::SafeFile::SyncParentFolder(target);
        std::lock_guard<std::mutex> lock(m_EventLock);
        // The finish replaces what is still queued, apart from a begin not yet told.
        const bool isBeginQueued = !m_Event.empty() && m_Event.front().kind == DownloadEvent::Begin;
        m_Event.clear();
        if (isBeginQueued) m_Event.push_back({DownloadEvent::Begin, {}});
        m_Event.push_back({DownloadEvent::Finish, {}});
        return;
    }
    Raise(DownloadEvent::Error, "#OnResponeCallback the server refused the range twice");
}

void HttpDownloaderMgr::Raise(DownloadEvent kind, std::string message) {
    std::lock_guard<std::mutex> lock(m_EventLock);
    if (kind == DownloadEvent::Error) m_Event.clear();
    if (kind == DownloadEvent::Progress && !m_Event.empty() && m_Event.back().kind == DownloadEvent::Progress) return;
    m_Event.push_back({kind, std::move(message)});
}

void HttpDownloaderMgr::WaitForWorker() {
    if (m_Worker.joinable()) m_Worker.join();
}

void HttpDownloaderMgr::EndTransfer() { m_IsDownloading = false; }

void HttpDownloaderMgr::Update() {
    std::optional<Event> event;
    {
        std::lock_guard<std::mutex> lock(m_EventLock);
        if (!m_Event.empty()) {
            event = std::move(m_Event.front());
            m_Event.pop_front();
        }
    }
    if (event) {
        switch (event->kind) {
            case DownloadEvent::Error: {
                const std::string text = event->message + "," + m_Task.uri;
                LOG_E("{0}", text);
                m_IsAborted = true;
                EndTransfer();
                OnDownloadError told = m_Task.onError;
                if (told) told(text);
                break;
            }
            case DownloadEvent::Begin:
                if (!m_IsBeginTold) {
                    m_IsBeginTold = true;
                    if (m_Task.onBegin) m_Task.onBegin(static_cast<int>(m_FileLength.load()));
                }
                break;
            case DownloadEvent::DownloadOrExit:
                // The player decides (download over carrier data, or leave); this transfer is over.
                m_IsWaitDownloadOrExit = true;
                EndTransfer();
                break;
            case DownloadEvent::Progress:
                if (m_Task.onProgress) {
                    m_Task.onProgress(static_cast<int>(m_CurrentDownloadByte.load()), static_cast<int>(m_FileLength.load()));
                }
                break;
            case DownloadEvent::Finish: {
                EndTransfer();
                OnDownloadFinished told = m_Task.onFinished;
                if (told) told(m_Task.localPath, static_cast<int>(m_CurrentDownloadByte.load()), static_cast<int>(m_FileLength.load()));
                break;
            }
        }
    }
    if (m_IsDownloading) {
        if (NowSeconds() - m_LastResponseTime.load() > TIME_OUT) Raise(DownloadEvent::Error, std::string(TimeOutError));
    } else if (m_TaskCount > 0) {
        m_TaskCount = 0;
        Begin();
    }
}

void HttpDownloaderMgr::OnDestroy() {
    m_IsAborted = true;
    if (m_Worker.joinable()) m_Worker.join();
    m_IsDownloading = false;
    Raise(DownloadEvent::Error, "App Quit");
}

}  // namespace Halvern
