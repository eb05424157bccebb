/*
 * Delivers log lines to stderr and to subscribed listeners through one shared state guarded by one
 * lock. The front end formats the message and passes it to the sink, which builds an owned line,
 * echoes it and calls the listeners while holding the lock. Exceptions from formatting or from a
 * listener are swallowed in the front end, whereas a direct call to the sink lets them through.
 * LogCapture is such a listener, with a second lock for its own list.
 */
#include "engine/base/Log.h"

#include "engine/base/Exceptions.h"

#include <atomic>
#include <cstdio>
#include <utility>

namespace Engine {
namespace {

struct SinkState {
    std::recursive_mutex mutex;  // re-entrant: a listener may log
    std::vector<std::pair<int, LogSink::Listener>> listeners;
    int nextToken = 1;
    // Atomic because SetEcho and IsEcho use it without taking the mutex.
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
    // Reached only by a value outside the enum, such as one made by a cast.
    return "info";
}

std::string LogSource::ToString() const {
    if (!IsKnown()) return {};
    // Null pointers count as empty text, since building a view or string from null is undefined.
    std::string_view path = file ? file : "";
    // Both separators are searched, so either path style works: "Load" in "src/ui/Hud.cpp" at 42
    // gives "Load, Hud.cpp:42".
    const std::size_t slash = path.find_last_of("/\\");
    if (slash != std::string_view::npos) path = path.substr(slash + 1);
    std::string text = function ? function : "";
    text += ", ";
    text += path;
    text += ":";
    text += std::to_string(line);
    return text;
}

void LogSink::Write(LogKind kind, std::string_view text, std::string_view context, const LogSource& source) {
    SinkState& s = State();
    // The views are copied into owned strings, so a listener can keep the line after the caller's
    // text is gone. Doing it before locking keeps the allocations out of the lock.
    LogLine line{kind, std::string(text), std::string(context), source};
    std::lock_guard lock(s.mutex);
    if (s.echo.load(std::memory_order_relaxed)) {
        const std::string where = source.ToString();
        // The message is passed as an argument and never as the format, so a percent sign in it is
        // printed as it stands.
        std::fprintf(stderr, "[%s] %s%s%s%s%s%s\n", LogKindName(kind), line.text.c_str(), where.empty() ? "" : " (",
                     where.c_str(), where.empty() ? "" : ")", line.context.empty() ? "" : "\n", line.context.c_str());
    }
    // Copy so a listener may unsubscribe itself while being called.
    auto listeners = s.listeners;
    // The snapshot also means that a listener removed by an earlier one still gets this line, and
    // one added now starts with the next.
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

// Waits for a Write running on another thread, so afterwards no other thread is inside the
// listener. An unknown token removes nothing.
void LogSink::Unsubscribe(int token) {
    SinkState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [token](const auto& entry) { return entry.first == token; });
}

std::atomic<int> Log::s_Level{4};

// Does not ask the level; Emit has done so before packing the arguments.
void Log::Write(LogKind kind, const LogSource& source, std::string_view format, std::span<const Value> args) {
    // FormatValues never throws: a bad item stays in the line as written and warns.
    std::string text;
    try {
        text = FormatValues(format, args);
    } catch (...) {
        return;  // out of memory: the line is lost, the caller goes on
    }
    WriteText(kind, source, text);
}

void Log::WriteText(LogKind kind, const LogSource& source, std::string_view text) {
    try {
        LogSink::Write(kind, text, {}, source);
    } catch (...) {
        // Out of memory or a throwing listener: the line is lost, the caller goes on.
    }
}

void Log::e(const std::exception& exception, std::string_view context, const char* function, const char* file,
            int line) {
    // Asked before the exception text is built, so a silenced line costs almost nothing.
    if (!IsEnabled(LogKind::kException)) return;
    try {
        LogSink::Write(LogKind::kException, ExceptionText(exception), context, LogSource{function, file, line});
    } catch (...) {
    }
}

void LogSink::SetEcho(bool echo) { State().echo.store(echo); }
bool LogSink::IsEcho() { return State().echo.load(); }

LogCapture::LogCapture() {
    // The listener holds this object's address, so the object must stay in place while subscribed.
    // The own mutex is needed because readers do not hold the sink's lock.
    m_Token = LogSink::Subscribe([this](const LogLine& line) {
        std::lock_guard lock(m_Mutex);
        m_Lines.push_back(line);
    });
}

// Unsubscribing takes the sink's lock, so no other thread can still be adding a line when the
// members are destroyed.
LogCapture::~LogCapture() { LogSink::Unsubscribe(m_Token); }

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(m_Mutex);
    // Returns a copy, so the caller can walk it while other threads go on logging.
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
