#pragma once

#include "engine/base/Log.h"
#include "engine/base/Value.h"

#include <array>
#include <atomic>
#include <concepts>
#include <exception>
#include <span>
#include <string_view>

namespace Halvern {

// How much the framework's log writes: a call writes when the level is at least its
// threshold (information Normal, warnings Warning, errors Error, exceptions Exception).
enum class LogLevel : int { None = 0, Exception = 1, Error = 2, Warning = 3, Normal = 4, Max = 5 };

// The source place a LOG_* line names.
struct LogPlace {
    const char* function = "";
    const char* file = "";
    int line = 0;
};

// The levelled logging front end over the engine's log sink. Formats with composite
// formats ("Init[{0}]") only when the level lets the line through. Any thread; never
// throws: a format item that does not fit its arguments stays in the line as written.
class Log {
public:
    Log() = delete;

    // --- level (process-wide, Normal until the application configuration sets it)
    static void SetLevel(LogLevel level) { s_Level.store(static_cast<int>(level), std::memory_order_relaxed); }
    [[nodiscard]] static LogLevel GetLevel() { return static_cast<LogLevel>(s_Level.load(std::memory_order_relaxed)); }
    [[nodiscard]] static bool IsEnabled(LogLevel threshold) {
        return s_Level.load(std::memory_order_relaxed) >= static_cast<int>(threshold);
    }

    // --- lines
    template <class... A>
    static void i(std::string_view format, const A&... args) {
        if (IsEnabled(LogLevel::Normal)) Write(LogLevel::Normal, nullptr, format, Pack(args...));
    }
    // Any other value, written as its text ("True", "12", enum member names).
    template <class T>
        requires(!std::convertible_to<const T&, std::string_view>)
    static void i(const T& message) {
        if (IsEnabled(LogLevel::Normal)) WriteText(LogLevel::Normal, Engine::Value(message).ToString());
    }
    template <class... A>
    static void w(std::string_view format, const A&... args) {
        if (IsEnabled(LogLevel::Warning)) Write(LogLevel::Warning, nullptr, format, Pack(args...));
    }
    template <class... A>
    static void e(std::string_view format, const A&... args) {
        if (IsEnabled(LogLevel::Error)) Write(LogLevel::Error, nullptr, format, Pack(args...));
    }
    // An exception line: "<type name>: <message>", with the context (where it was caught) beside it.
    static void e(const std::exception& exception, std::string_view context = {});

    // --- lines that name their source place (the LOG_I / LOG_W / LOG_E macros)
    template <class... A>
    static void WriteAt(LogLevel level, const LogPlace& place, std::string_view format, const A&... args) {
        if (IsEnabled(level)) Write(level, &place, format, Pack(args...));
    }

private:
    template <class... A>
    static std::array<Engine::Value, sizeof...(A)> Pack(const A&... args) {
        return {Engine::Value(args)...};
    }
    static void Write(LogLevel level, const LogPlace* place, std::string_view format,
                      std::span<const Engine::Value> args);
    static void WriteText(LogLevel level, std::string_view text);

    static std::atomic<int> s_Level;
};

}  // namespace Halvern

// Log lines that end with " (Function, File.cpp:42)".
#define LOG_I(...) ::Halvern::Log::WriteAt(::Halvern::LogLevel::Normal, ::Halvern::LogPlace{__func__, __FILE__, __LINE__}, __VA_ARGS__)
#define LOG_W(...) ::Halvern::Log::WriteAt(::Halvern::LogLevel::Warning, ::Halvern::LogPlace{__func__, __FILE__, __LINE__}, __VA_ARGS__)
#define LOG_E(...) ::Halvern::Log::WriteAt(::Halvern::LogLevel::Error, ::Halvern::LogPlace{__func__, __FILE__, __LINE__}, __VA_ARGS__)
