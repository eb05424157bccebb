#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <utility>

namespace Engine {
namespace {

struct SinkState {
    std::recursive_mutex mutex;  // re-entrant: a listener may log
    std::vector<std::pair<int, LogSink::Listener>> listeners;
    int nextToken = 1;
    std::atomic<bool> echo{true};
};

SinkState& State() {
    static SinkState* state = new SinkState();  // never destroyed: threads may log during exit
    return *state;
}

}  // namespace

const char* LogKindName(LogKind kind) {
    switch (kind) {
        case LogKind::kInfo: return "info";
        case LogKind::kWarning: return "warning";
        case LogKind::kError: return "error";
        case LogKind::kException: return "exception";
    }
    return "info";
}

void LogSink::Write(LogKind kind, std::string_view text, std::string_view context) {
    SinkState& s = State();
    LogLine line{kind, std::string(text), std::string(context)};
    std::lock_guard lock(s.mutex);
    if (s.echo.load(std::memory_order_relaxed)) {
        std::fprintf(stderr, "[%s] %s%s%s\n", LogKindName(kind), line.text.c_str(),
                     line.context.empty() ? "" : "\n", line.context.c_str());
    }
    // Copy so a listener may unsubscribe itself while being called.
    auto listeners = s.listeners;
    for (auto& [token, listener] : listeners) {
        if (listener) listener(line);
    }
}

int LogSink::Subscribe(Listener listener) {
    SinkState& s = State();
    std::lock_guard lock(s.mutex);
    int token = s.nextToken++;
    s.listeners.emplace_back(token, std::move(listener));
    return token;
}

void LogSink::Unsubscribe(int token) {
    SinkState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [token](const auto& entry) { return entry.first == token; });
}

void LogSink::SetEcho(bool echo) { State().echo.store(echo); }
bool LogSink::IsEcho() { return State().echo.load(); }

LogCapture::LogCapture() {
    m_Token = LogSink::Subscribe([this](const LogLine& line) {
        std::lock_guard lock(m_Mutex);
        m_Lines.push_back(line);
    });
}

LogCapture::~LogCapture() { LogSink::Unsubscribe(m_Token); }

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(m_Mutex);
    return m_Lines;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(m_Mutex);
    for (const auto& line : m_Lines) {
        if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

bool LogCapture::Contains(LogKind kind, std::string_view text) const {
    std::lock_guard lock(m_Mutex);
    for (const auto& line : m_Lines) {
        if (line.kind == kind && line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

int LogCapture::Count(LogKind kind) const {
    std::lock_guard lock(m_Mutex);
    int n = 0;
    for (const auto& line : m_Lines) n += line.kind == kind ? 1 : 0;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(m_Mutex);
    m_Lines.clear();
}

}  // namespace Engine
