#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Kinds of line the engine log carries.
enum class LogKind { kInfo, kWarning, kError, kException };

const char* LogKindName(LogKind kind);

// One line of the engine log.
struct LogLine {
    LogKind kind = LogKind::kInfo;
    std::string text;     // the message
    std::string context;  // stack or context text of an exception line; empty otherwise
};

// The process-wide log sink. Safe to call from any thread; subscribers are
// called on the writing thread, under the sink's lock, in subscription order.
class LogSink {
public:
    using Listener = std::function<void(const LogLine&)>;

    static void Write(LogKind kind, std::string_view text, std::string_view context = {});

    // --- subscriptions
    [[nodiscard]] static int Subscribe(Listener listener);  // returns a token > 0
    static void Unsubscribe(int token);

    // --- echo to stderr (on by default; tests turn it off to keep output short)
    static void SetEcho(bool echo);
    [[nodiscard]] static bool IsEcho();
};

// Collects every log line written while it lives. For tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::vector<LogLine> Lines() const;
    // True when a line of that kind (any kind when omitted) contains the text.
    [[nodiscard]] bool Contains(std::string_view text) const;
    [[nodiscard]] bool Contains(LogKind kind, std::string_view text) const;
    [[nodiscard]] int Count(LogKind kind) const;
    void Clear();

private:
    mutable std::mutex m_Mutex;
    std::vector<LogLine> m_Lines;
    int m_Token = 0;
};

}  // namespace Engine
