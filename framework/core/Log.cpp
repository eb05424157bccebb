#include "framework/core/Log.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"

#include <string>

namespace Halvern {

std::atomic<int> Log::s_Level{static_cast<int>(LogLevel::Normal)};

namespace {

Engine::LogKind KindOf(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return Engine::LogKind::kWarning;
        case LogLevel::Error: return Engine::LogKind::kError;
        case LogLevel::Exception: return Engine::LogKind::kException;
        default: return Engine::LogKind::kInfo;
    }
}

std::string_view FileName(std::string_view path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

void Log::Write(LogLevel level, const LogPlace* place, std::string_view format,
                std::span<const Engine::Value> args) {
    // Engine::FormatValues never throws: a bad item stays in the line as written and warns.
    std::string text = Engine::FormatValues(format, args);
    if (place) {
        text += " (";
        text += place->function;
        text += ", ";
        text += FileName(place->file);
        text += ":";
        text += std::to_string(place->line);
        text += ")";
    }
    WriteText(level, text);
}

void Log::WriteText(LogLevel level, std::string_view text) {
    try {
        Engine::LogSink::Write(KindOf(level), text);
    } catch (...) {
        // Out of memory or a throwing listener: the line is lost, the caller goes on.
    }
}

void Log::e(const std::exception& exception, std::string_view context) {
    if (!IsEnabled(LogLevel::Exception)) return;
    try {
        Engine::LogSink::Write(Engine::LogKind::kException, Engine::ExceptionText(exception), context);
    } catch (...) {
    }
}

}  // namespace Halvern
