#pragma once

#include "engine/base/Log.h"
#include "engine/base/Value.h"

#include <concepts>
#include <string_view>

namespace Halvern {

// How much the log writes: a call writes when the level is at least its threshold
// (information Normal, warnings Warning, errors Error, exceptions Exception).
enum class LogLevel : int { None = 0, Exception = 1, Error = 2, Warning = 3, Normal = 4, Max = 5 };

// The framework's name for the one logging front end (Engine::Log): Log::i/w/e with
// composite formats, each line with its level, its message and the place of the call. The
// level is process-wide, Normal until the application configuration sets it, and governs the
// engine's lines too. Any thread; never throws.
class Log : public Engine::Log {
public:
    Log() = delete;

    // --- level
    static void SetLevel(LogLevel level) { Engine::Log::SetLevel(static_cast<int>(level)); }
    [[nodiscard]] static LogLevel GetLevel() { return static_cast<LogLevel>(Engine::Log::GetLevel()); }
    [[nodiscard]] static bool IsEnabled(LogLevel threshold) {
        return Engine::Log::GetLevel() >= static_cast<int>(threshold);
    }

    // --- lines: the format forms of Engine::Log, and any other value written as its text
    // ("True", "12", enum member names)
    using Engine::Log::i;
    template <class T>
        requires(!std::convertible_to<const T&, std::string_view>)
    static void i(const T& message, const char* function = __builtin_FUNCTION(), const char* file = __builtin_FILE(),
                  int line = __builtin_LINE()) {
        if (!IsEnabled(LogLevel::Normal)) return;
        WriteText(Engine::LogKind::kInfo, Engine::LogSource{function, file, line}, Engine::Value(message).ToString());
    }
};

}  // namespace Halvern
