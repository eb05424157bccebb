/*
 * Runs HTTP requests on one worker thread that drives a curl multi handle. Callers queue a job and
 * its callback under the lock and wake the worker; the worker turns jobs into transfers, runs them
 * and posts the results to the mailbox, where the posted function looks up the callback and calls
 * it. The lock guards the queues, the callbacks, the in-flight count, the body limit and the stop
 * flag, while the transfers belong to the worker alone. A job that finishes or is cancelled lowers
 * the in-flight count exactly once, which is what waiting for results relies on.
 */
#include "engine/net/CurlHttpClient.h"

#include "engine/base/Log.h"
#include "engine/net/DownloadFile.h"

#include <curl/curl.h>

#include <cmath>
#include <unordered_map>

namespace Engine {

void InitCurlOnce() {
    // The flag lets one caller run curl's global setup, while others arriving at the same time
    // wait until it is done.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

namespace {

constexpr long kMaxRedirects = 5;
constexpr int kPollMs = 1000;  // the worker also wakes at once for new requests and for stopping

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

}  // namespace

// One request as the worker runs it. curl keeps raw pointers to this object and its error buffer,
// so it must stay at one address for as long as its handle is in use; the worker therefore holds
// it by unique_ptr.
struct CurlHttpClient::Transfer {
    Job job;
    CURL* easy = nullptr;
    std::string body;
    std::string statusLine;  // the last "HTTP/..." line: redirects come before the final answer
    curl_slist* headers = nullptr;  // the request's own headers; freed after the handle
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool isTooLarge = false;  // the body passed the job's limit

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        // Comparing with the room left avoids an overflowing sum, and the room cannot go below
        // zero because the body never passes the limit. With a limit of 100 and 90 bytes stored,
        // 10 more fit and 11 are refused.
        if (size * count > transfer->job.maxBodyBytes - transfer->body.size()) {
            transfer->isTooLarge = true;
            return 0;  // ends the transfer with a write error
        }
        transfer->body.append(data, size * count);
        return size * count;
    }
    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        // curl passes one header line per call without a closing zero, so the length must come
        // from the arguments.
        std::string_view line(data, size * count);
        if (line.starts_with("HTTP/")) {
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
            static_cast<Transfer*>(self)->statusLine = std::string(line);
        }
        return size * count;
    }
};

CurlHttpClient::CurlHttpClient() : m_Mailbox([this] { CancelAll(); }) {
    InitCurlOnce();
    m_Multi = curl_multi_init();
    // Started last, because the worker reads the multi handle at once.
    m_Worker = std::thread([this] { Work(); });
}

CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_IsStopping = true;
    }
    // Wakes the worker from its poll so that the join need not wait out the interval. The multi
    // handle is freed only after the join, since the worker uses it until it ends.
    curl_multi_wakeup(Multi(m_Multi));
    m_Worker.join();
    curl_multi_cleanup(Multi(m_Multi));
}

int CurlHttpClient::Get(const std::string& url, double timeoutSeconds, const HttpHeaders& headers, HttpCallback onDone) {
    // The id and the body limit are 0 only for now; Start fills them in under the lock.
    return Start(Job{0, url, {}, false, TimeOutMs(timeoutSeconds), 0, HttpHeader::Sendable(headers, url)},
                 std::move(onDone));
}

int CurlHttpClient::Download(const std::string& url, const std::string& path, double timeoutSeconds,
                             HttpCallback onDone) {
    return Start(Job{0, url, path, true, TimeOutMs(timeoutSeconds), 0, {}}, std::move(onDone));
}

long CurlHttpClient::TimeOutMs(double seconds) const {
    // 0 would be no time-out at all for curl: a server that never answers would hold the request for ever.
    const double used = seconds > 0.0 ? seconds : m_DefaultTimeOutSeconds;
    // Rounding may give 0, so 1 ms is the least: 0.0004 s becomes 0 and is raised to 1, while 2.5
    // s becomes 2500.
    return std::max(1L, std::lround(used * 1000.0));
}

void CurlHttpClient::SetDefaultTimeOut(double seconds) {
    if (seconds > 0.0) m_DefaultTimeOutSeconds = seconds;
}

void CurlHttpClient::SetMaxBodyBytes(std::size_t bytes) {
    std::lock_guard<std::mutex> lock(m_Lock);
    // Start copies the limit into the job, so a change reaches later requests only.
    m_MaxBodyBytes = bytes;
}

int CurlHttpClient::Start(Job job, HttpCallback onDone) {
    int id = 0;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        id = m_NextId++;
        job.id = id;
        job.maxBodyBytes = m_MaxBodyBytes;
        m_Incoming.push_back(std::move(job));
        // Stored in the same locked section as the job, so the worker cannot deliver a result
        // before its callback is there.
        if (onDone) m_Callbacks.emplace(id, std::move(onDone));
        ++m_InFlight;
    }
    curl_multi_wakeup(Multi(m_Multi));
    return id;
}

void CurlHttpClient::Cancel(int requestId) {
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        // This alone silences the request: a result already posted finds no callback and is
        // dropped.
        m_Callbacks.erase(requestId);
        const size_t before = m_Incoming.size();
        std::erase_if(m_Incoming, [requestId](const Job& j) { return j.id == requestId; });
        // Still queued means the worker never took the job, so the count is lowered here;
        // otherwise the worker lowers it.
        if (m_Incoming.size() != before) {
            --m_InFlight;
            m_Idle.notify_all();
            return;
        }
        m_Cancelled.push_back(requestId);
    }
    curl_multi_wakeup(Multi(m_Multi));
}

void CurlHttpClient::CancelAll() {
    std::vector<int> ids;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        // The ids are copied first because Cancel takes the same lock and erases from this map.
        for (const auto& [id, callback] : m_Callbacks) ids.push_back(id);
    }
    for (int id : ids) Cancel(id);
}

bool CurlHttpClient::WaitForResults(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(m_Lock);
    // False when the limit passes first. A request stops counting once its result is posted, so
    // its callback may still be waiting to run.
    return m_Idle.wait_for(lock, limit, [this] { return m_InFlight == 0; });
}

void CurlHttpClient::Work() {
    std::unordered_map<int, std::unique_ptr<Transfer>> active;
    CURLM* multi = Multi(m_Multi);
    while (true) {
        std::vector<Job> jobs;
        std::vector<int> cancelled;
        {
            std::lock_guard<std::mutex> lock(m_Lock);
            if (m_IsStopping) break;
            // Both queues are emptied in one short locked step, so callers are not held up while
            // curl works.
            jobs.swap(m_Incoming);
            cancelled.swap(m_Cancelled);
        }
        for (Job& job : jobs) {
            auto transfer = std::make_unique<Transfer>();
            transfer->job = std::move(job);
            transfer->easy = curl_easy_init();
            CURL* easy = transfer->easy;
            if (!easy) {
                Finish(*transfer, CURLE_FAILED_INIT);
                continue;
            }
            curl_easy_setopt(easy, CURLOPT_URL, transfer->job.url.c_str());
            // Leads from a finished handle back to its transfer in the message loop below.
            curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
            curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
            curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
            curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, transfer->job.timeoutMs);
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // time-outs without signals: we are not the main thread
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
            // An announced length past the limit ends the transfer before its body (OnBody
            // holds the uncompressed bytes to the limit as they come).
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->job.maxBodyBytes));
            curl_easy_setopt(easy, CURLOPT_USERAGENT, "Fenmark/1.0");
            for (const HttpHeader& header : transfer->job.headers) {
                // "name:" alone would remove a header curl adds itself; "name;" sends it empty.
                const std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
                // The append returns null on failure; keeping the old pointer then keeps the list
                // from leaking.
                if (curl_slist* grown = curl_slist_append(transfer->headers, line.c_str())) transfer->headers = grown;
            }
            if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
            // Read before the transfer is moved into the map, after which the pointer here is
            // empty.
            const int id = transfer->job.id;
            if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
                Finish(*transfer, CURLE_FAILED_INIT);
                continue;
            }
            active.emplace(id, std::move(transfer));
        }
        for (int id : cancelled) {
            auto it = active.find(id);
            if (it == active.end()) continue;  // already finished, or never picked up
            // The handle has to leave the multi handle before the erase frees it.
            curl_multi_remove_handle(multi, it->second->easy);
            active.erase(it);
            std::lock_guard<std::mutex> lock(m_Lock);
            --m_InFlight;
            m_Idle.notify_all();
        }

        int running = 0;
        // Does not block: it moves the transfers on as far as they can go now, and those that
        // ended show up as messages.
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Copied out first, because the message is no longer valid once its handle is removed.
            const CURLcode code = message->data.result;
            curl_multi_remove_handle(multi, message->easy_handle);
            if (!transfer) continue;
            const int id = transfer->job.id;
            // Must come before the erase, which destroys the transfer that Finish reads.
            Finish(*transfer, code);
            active.erase(id);
        }
        // Sleeps until a socket is ready, a wakeup comes or the interval ends. A wakeup sent while
        // the worker was busy is not lost: it makes this call return at once.
        curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
    }
    // Transfers still running at the stop are dropped without a result; their handles leave the
    // multi handle before the map frees them.
    for (auto& [id, transfer] : active) curl_multi_remove_handle(multi, transfer->easy);
}

void CurlHttpClient::Finish(Transfer& transfer, int code) {
    HttpResult result;
    result.requestId = transfer.job.id;
    result.url = transfer.job.url;
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        // An error status still counts as answered: a 404 keeps its body and also gets an error
        // text.
        result.isAnswered = true;
        result.statusCode = static_cast<int>(status);
        result.body = std::move(transfer.body);
        if (status >= 400) {
            // "HTTP/1.1 404 Not Found" gives "HTTP 404 Not Found"; HTTP/2 has no reason text.
            std::string_view line = transfer.statusLine;
            const size_t space = line.find(' ');
            result.error = "HTTP " + (space == std::string_view::npos ? std::to_string(status) : std::string(line.substr(space + 1)));
        }
    } else if (transfer.isTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        // A refusal by OnBody arrives as a plain write error, so its flag tells the reason; a
        // length announced as too large has a code of its own.
        result.error = "the answer is larger than the " + std::to_string(transfer.job.maxBodyBytes) + " bytes allowed";
    } else {
        result.isTimedOut = code == CURLE_OPERATION_TIMEDOUT;
        result.error = curl_easy_strerror(static_cast<CURLcode>(code));
        if (transfer.errorBuffer[0]) result.error += std::string(": ") + transfer.errorBuffer;
    }
    // Done on the worker before delivery, so the file step is over when the callback runs.
    if (transfer.job.isDownload) DownloadFile::Store(transfer.job.path, result);
    Deliver(transfer.job.id, std::move(result));
}

void CurlHttpClient::Deliver(int id, HttpResult result) {
    m_Mailbox.Post([this, id, result = std::move(result)] {
        HttpCallback callback;
        {
            std::lock_guard<std::mutex> lock(m_Lock);
            // Looked up only when the posted function runs, so a Cancel made after posting still
            // holds the callback back.
            auto it = m_Callbacks.find(id);
            if (it == m_Callbacks.end()) return;  // cancelled
            callback = std::move(it->second);
            m_Callbacks.erase(it);
        }
        // Called with the lock released, since a callback may start or cancel requests, which
        // takes the same lock.
        callback(result);
    });
    std::lock_guard<std::mutex> lock(m_Lock);
    // Lowered after the post, so a waiting thread that wakes finds the result already in the
    // mailbox.
    --m_InFlight;
    m_Idle.notify_all();
}

}  // namespace Engine
