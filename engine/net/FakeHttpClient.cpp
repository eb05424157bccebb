/*
 * Plays scripted outcomes for HTTP requests, frame by frame, without a network. A request copies
 * its URL's script when it starts, so a script has to be set before the request it is meant for.
 * It then waits in the pending list while a tick, run by the mailbox, checks it once a frame and
 * posts itself again as long as something is left. Due requests leave the list before their
 * callbacks run, so a callback can change the list freely.
 */
#include "engine/net/FakeHttpClient.h"

#include "engine/net/DownloadFile.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace Engine {

FakeHttpClient::FakeHttpClient()
    : m_Mailbox([this] {
          // The mailbox has dropped the posted tick by now, so the flag must fall with it; left
          // true, it would keep Start from posting a tick again and later requests would never
          // end.
          m_Pending.clear();
          m_IsTickPosted = false;
      }) {}

FakeHttpClient::~FakeHttpClient() = default;

void FakeHttpClient::SetScript(const std::string& url, Script script) { m_Scripts[url] = std::move(script); }

void FakeHttpClient::Answer(const std::string& url, int statusCode, std::string body, std::string error) {
    // delayFrames keeps its default of 1 here; a slower answer needs SetScript.
    SetScript(url, Script{Outcome::kAnswer, statusCode, std::move(body), std::move(error)});
}

void FakeHttpClient::Fail(const std::string& url, std::string error) {
    SetScript(url, Script{Outcome::kFailure, 0, {}, std::move(error)});
}

void FakeHttpClient::TimeOut(const std::string& url) { SetScript(url, Script{Outcome::kTimeOut, 0, {}, {}}); }

int FakeHttpClient::Get(const std::string& url, double timeoutSeconds, const HttpHeaders& headers, HttpCallback onDone) {
    return Start(Request{0, url, {}, timeoutSeconds, HttpHeader::Sendable(headers, url)}, std::move(onDone));
}

int FakeHttpClient::Download(const std::string& url, const std::string& path, double timeoutSeconds,
                             HttpCallback onDone) {
    return Start(Request{0, url, path, timeoutSeconds, {}}, std::move(onDone));
}

int FakeHttpClient::Start(Request request, HttpCallback onDone) {
    request.id = m_NextId++;
    // Recorded once the id is set and before the script lookup, so a request for an unscripted URL
    // is listed too.
    m_Requests.push_back(request);
    Pending pending;
    pending.request = std::move(request);
    if (auto it = m_Scripts.find(pending.request.url); it != m_Scripts.end()) {
        pending.script = it->second;
    } else {
        pending.script = Script{Outcome::kFailure, 0, {}, "FakeHttpClient: nothing scripted for " + pending.request.url};
    }
    pending.framesLeft = std::max(1, pending.script.delayFrames);
    pending.startRealTime = Time::GetUnscaledTimeAsDouble();
    pending.onDone = std::move(onDone);
    const int id = pending.request.id;
    m_Pending.push_back(std::move(pending));
    // One tick serves the whole pending list; a second one in the same frame would count every
    // delay down twice.
    if (!m_IsTickPosted) {
        m_IsTickPosted = true;
        m_Mailbox.Post([this] { Tick(); });
    }
    return id;
}

void FakeHttpClient::Cancel(int requestId) {
    // Noted as well as erased, because a request that Tick has already moved to its due list is no
    // longer in m_Pending.
    m_CancelledInTick.push_back(requestId);
    std::erase_if(m_Pending, [requestId](const Pending& p) { return p.request.id == requestId; });
}

void FakeHttpClient::Tick() {
    m_IsTickPosted = false;
    const double now = Time::GetUnscaledTimeAsDouble();
    std::vector<Pending> due;
    for (auto it = m_Pending.begin(); it != m_Pending.end();) {
        bool isDue = false;
        if (it->script.outcome == Outcome::kTimeOut) {
            isDue = now - it->startRealTime >= it->request.timeoutSeconds;
        } else {
            // With a delay of 3, the ticks leave 2, 1 and then 0, so the request ends on the
            // third.
            isDue = --it->framesLeft <= 0;
        }
        if (isDue) {
            due.push_back(std::move(*it));
            it = m_Pending.erase(it);
        } else {
            ++it;
        }
    }
    // Posted ahead of the callbacks, so one that throws out of Tick can't stop the requests still
    // pending. Drain has swapped its list out already, so this tick waits for the next Drain.
    if (!m_Pending.empty()) {
        m_IsTickPosted = true;
        m_Mailbox.Post([this] { Tick(); });
    }
    // Callbacks last: one may start a new request or cancel another.
    m_CancelledInTick.clear();
    for (Pending& pending : due) {
        if (std::find(m_CancelledInTick.begin(), m_CancelledInTick.end(), pending.request.id) != m_CancelledInTick.end()) continue;
        HttpResult result = ResultOf(pending);
        // Runs before the callback because a failed write turns the result into a failure, which
        // the callback has to see.
        if (!pending.request.path.empty()) DownloadFile::Store(pending.request.path, result);
        if (pending.onDone) pending.onDone(result);
    }
}

HttpResult FakeHttpClient::ResultOf(const Pending& pending) {
    // Fields not set below keep their defaults, so a failure or a time-out has isAnswered false
    // and status 0, whatever status its script holds.
    HttpResult result;
    result.requestId = pending.request.id;
    result.url = pending.request.url;
    switch (pending.script.outcome) {
        case Outcome::kAnswer:
            result.isAnswered = true;
            result.statusCode = pending.script.statusCode;
            result.body = pending.script.body;
            result.error = pending.script.error;
            break;
        case Outcome::kFailure:
            result.error = pending.script.error;
            break;
        case Outcome::kTimeOut:
            result.isTimedOut = true;
            result.error = HttpResult::TimeOutText(pending.request.timeoutSeconds);
            break;
    }
    return result;
}

}  // namespace Engine
