#pragma once

#include "engine/base/Format.h"

#include <array>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Kinds of line the log carries, most severe last.
enum class LogKind { kInfo, kWarning, kError, kException };

const char* LogKindName(LogKind kind);

// Where a line came from: the function, the source file and the line of the call.
struct LogSource {
    const char* function = "";
    const char* file = "";
    int line = 0;

    [[nodiscard]] bool IsKnown() const { return line > 0; }
    // "Function, File.cpp:42" (the file without its folders); empty when unknown.
    [[nodiscard]] std::string ToString() const;
};

// One line of the log: its kind (the level), the message, the context text of an exception
// line (empty otherwise) and where it was written.
struct LogLine {
    LogKind kind = LogKind::kInfo;
    std::string text;     // the message, exactly as written
    std::string context;  // stack or context text of an exception line; empty otherwise
    LogSource source;     // unknown for lines written straight to the sink
};

// The process-wide log sink. Safe to call from any thread; subscribers are
// called on the writing thread, under the sink's lock, in subscription order.
class LogSink {
public:
    using Listener = std::function<void(const LogLine&)>;

    // Writes whatever the level; Log below is the front end that asks the level first.
    static void Write(LogKind kind, std::string_view text, std::string_view context = {}, const LogSource& source = {});

    // --- subscriptions
    [[nodiscard]] static int Subscribe(Listener listener);  // returns a token > 0
    static void Unsubscribe(int token);

    // --- echo to stderr (on by default; tests turn it off to keep output short)
    static void SetEcho(bool echo);
    [[nodiscard]] static bool IsEcho();
};

// A log call's format text together with the place of the call, taken where the text is
// passed (so Log::w("...") names its caller without a macro).
class LogFormat {
public:
    template <class S>
        requires std::convertible_to<const S&, std::string_view>
    LogFormat(const S& text, const char* function = __builtin_FUNCTION(), const char* file = __builtin_FILE(),
              int line = __builtin_LINE())  // NOLINT: converts implicitly by design
        : m_Text(text), m_Source{function, file, line} {}

    [[nodiscard]] std::string_view text() const { return m_Text; }
    [[nodiscard]] const LogSource& source() const { return m_Source; }

private:
    std::string_view m_Text;
    LogSource m_Source;
};

// The one logging front end of every layer: a level, a composite-format message
// ("Init[{0}]", formatted only when the level lets the line through) and where it came from.
// The framework's Halvern::Log is this class with the framework's level names; LOG_I/LOG_W/
// LOG_E below are the same calls. Any thread; never throws: a format item that does not fit
// its arguments stays in the line as written.
class Log {
public:
    Log() = delete;

    // --- level: a line is written when the level is at least its kind's rank (exceptions 1,
    // errors 2, warnings 3, information 4); 0 silences everything. Everything by default.
    static void SetLevel(int level) { s_Level.store(level, std::memory_order_relaxed); }
    [[nodiscard]] static int GetLevel() { return s_Level.load(std::memory_order_relaxed); }
    [[nodiscard]] static constexpr int RankOf(LogKind kind) {
        switch (kind) {
            case LogKind::kException: return 1;
            case LogKind::kError: return 2;
            case LogKind::kWarning: return 3;
            case LogKind::kInfo: return 4;
        }
        return 4;
    }
    [[nodiscard]] static bool IsEnabled(LogKind kind) { return GetLevel() >= RankOf(kind); }

    // --- lines
    template <class... A>
    static void i(const LogFormat& format, const A&... args) {
        Emit(LogKind::kInfo, format, args...);
    }
    template <class... A>
    static void w(const LogFormat& format, const A&... args) {
        Emit(LogKind::kWarning, format, args...);
    }
    template <class... A>
    static void e(const LogFormat& format, const A&... args) {
        Emit(LogKind::kError, format, args...);
    }
    // A line whose kind is chosen at run time (a problem list of errors and warnings).
    template <class... A>
    static void At(LogKind kind, const LogFormat& format, const A&... args) {
        Emit(kind, format, args...);
    }
    // An exception line: "<type name>: <message>", with the context (where it was caught) beside it.
    static void e(const std::exception& exception, std::string_view context = {}, const char* function = __builtin_FUNCTION(),
                  const char* file = __builtin_FILE(), int line = __builtin_LINE());

    // --- the shared writer (the front ends above and the framework's value form)
    static void Write(LogKind kind, const LogSource& source, std::string_view format, std::span<const Value> args);
    static void WriteText(LogKind kind, const LogSource& source, std::string_view text);

private:
    template <class... A>
    static void Emit(LogKind kind, const LogFormat& format, const A&... args) {
        if (!IsEnabled(kind)) return;
        const std::array<Value, sizeof...(A)> values{Value(args)...};
        Write(kind, format.source(), format.text(), values);
    }

    static std::atomic<int> s_Level;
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

// The same calls as Engine::Log::i/w/e, spelled as the diagnostics of our own code write them
// (in any layer and namespace): LOG_E("MonsterConfig: no row {0}", id).
#define LOG_I(...) ::Engine::Log::i(__VA_ARGS__)
#define LOG_W(...) ::Engine::Log::w(__VA_ARGS__)
#define LOG_E(...) ::Engine::Log::e(__VA_ARGS__)

// Check, log, return the neutral value: the common refusal in one line, with the caller's
// place in the log.
//   CHECK_OR_RETURN(row != nullptr, 0, "MonsterConfig: no row {0}", id);
//   CHECK_OR_RETURN_VOID(!name.empty(), "Res Name Is Null.");
// The _WARN forms log a warning instead of an error (refused requests; errors are for faults).
#define CHECK_OR_RETURN(condition, neutral, ...) ENGINE_CHECK_OR(LOG_E, return neutral, condition, __VA_ARGS__)
#define CHECK_OR_RETURN_VOID(condition, ...) ENGINE_CHECK_OR(LOG_E, return, condition, __VA_ARGS__)
#define CHECK_OR_WARN_RETURN(condition, neutral, ...) ENGINE_CHECK_OR(LOG_W, return neutral, condition, __VA_ARGS__)
#define CHECK_OR_WARN_RETURN_VOID(condition, ...) ENGINE_CHECK_OR(LOG_W, return, condition, __VA_ARGS__)
#define ENGINE_CHECK_OR(logLine, refusal, condition, ...) \
    do {                                                  \
        if (!(condition)) {                               \
            logLine(__VA_ARGS__);                         \
            refusal;                                      \
        }                                                 \
    } while (false)
