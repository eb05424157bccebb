#include "framework/res/HttpDownloaderMgr.h"

#include "engine/base/WallClock.h"
#include "framework/core/Log.h"

#include <curl/curl.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>

namespace Halvern {

namespace {

// What one request of the worker saw.
struct Transfer {
    std::FILE* file = nullptr;
    std::int64_t start = 0;
    long status = 0;
    std::string contentRange;
    bool isDecided = false;  // the first body bytes chose between appending and starting over
    bool isStartOver = false;
    std::function<void(std::int64_t)> onBytes;
    std::function<void()> onRestart;
    std::function<bool()> isAborted;
};

// The first byte of "Content-Range: bytes <first>-<last>/<total>", or -1.
std::int64_t RangeStart(const std::string& header) {
    const std::string_view prefix = "bytes ";
    if (header.rfind(prefix, 0) != 0) return -1;
    std::int64_t first = -1;
    const char* begin = header.data() + prefix.size();
    const auto [end, error] = std::from_chars(begin, header.data() + header.size(), first);
    if (error != std::errc() || end == begin || *end != '-') return -1;
    return first;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::string line(data, size * count);
    const std::string name = "content-range:";
    if (line.size() > name.size()) {
        std::string lower = line.substr(0, name.size());
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == name) {
            std::string value = line.substr(name.size());
            while (!value.empty() && (value.front() == ' ')) value.erase(value.begin());
            while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' ')) value.pop_back();
            t->contentRange = value;
        }
    }
    return size * count;
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    if (t->isAborted()) return 0;
    const std::size_t bytes = size * count;
    if (!t->isDecided) {
        t->isDecided = true;
        // Only a partial answer that starts where the file ends continues it.
        if (t->start > 0 && !(t->status == 206 && RangeStart(t->contentRange) == t->start)) {
            t->isStartOver = true;
            if (t->status != 200) return 0;  // a wrong range: ask again for the whole file
            // A whole answer: the file starts over with it.
            std::FILE* fresh = std::freopen(nullptr, "wb", t->file);
            if (!fresh) return 0;
            t->file = fresh;
            t->start = 0;
            t->onRestart();
            t->isStartOver = false;
        }
    }
    if (t->status >= 300) return bytes;  // an error page is not written
    if (std::fwrite(data, 1, bytes, t->file) != bytes) return 0;
    t->onBytes(static_cast<std::int64_t>(bytes));
    return bytes;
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
        t.onRestart = [this] { m_CurrentDownloadByte = 0; };
        m_CurrentDownloadByte = start;
        t.onBytes = [this](std::int64_t bytes) {
            m_CurrentDownloadByte += bytes;
            m_LastResponseTime = NowSeconds();
            Raise(DownloadEvent::Progress);
        };
        CURL* curl = curl_easy_init();
        curl_easy_setopt(curl, CURLOPT_URL, uri.c_str());
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, static_cast<long>(BUFFER_SIZE));
        const std::string range = std::to_string(start) + "-";
        if (start > 0) curl_easy_setopt(curl, CURLOPT_RANGE, range.c_str());
        struct StatusProbe {
            static std::size_t OnHeaderWithStatus(char* data, std::size_t size, std::size_t count, void* user) {
                auto* tr = static_cast<Transfer*>(user);
                const std::string_view line(data, size * count);
                if (line.rfind("HTTP/", 0) == 0) {
                    const std::size_t space = line.find(' ');
                    if (space != std::string_view::npos) {
                        long status = 0;
                        std::from_chars(line.data() + space + 1, line.data() + line.size(), status);
                        tr->status = status;
                        tr->contentRange.clear();
                    }
                }
                return OnHeader(data, size, count, user);
            }
        };
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &StatusProbe::OnHeaderWithStatus);
        const CURLcode code = curl_easy_perform(curl);
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_cleanup(curl);
        std::fclose(t.file);
        if (m_IsAborted) return;
        if (t.isStartOver || (t.start > 0 && status == 416)) {
            // A partial answer for another range, or a range the server can't give (the
            // temporary file is of another version): the file starts over from its first byte.
            start = 0;
            continue;
        }
        if (code != CURLE_OK) {
            Raise(DownloadEvent::Error, std::string("#OnReadCallback:") + curl_easy_strerror(code));
            return;
        }
        if (status >= 300) {
            LOG_E("StatusCode={0}, desc={1}", status, "HTTP error");
            Raise(DownloadEvent::Error, "StatusCode=" + std::to_string(status));
            return;
        }
        std::error_code ec;
        m_FileLength = static_cast<std::int64_t>(std::filesystem::file_size(tmpFile, ec));
        std::filesystem::remove(target, ec);
        std::filesystem::rename(tmpFile, target, ec);
        if (ec) {
            Raise(DownloadEvent::Error, "#OnReadCallback:" + ec.message());
            return;
        }
        std::lock_guard<std::mutex> lock(m_EventLock);
        m_Event.clear();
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
            default:
                break;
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
}

}  // namespace Halvern
