#pragma once

#include "engine/base/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// Shared by the fuzz targets: each reader is fed bytes it must refuse or take without a crash,
// a sanitizer report, a hang or a runaway allocation (the run's limits make those failures).
namespace FuzzSupport {

// Log lines are still formatted (their code is fuzzed too) but not printed, unless
// FM_FUZZ_ECHO is set to see what a failing input logs.
inline void QuietLog() {
    static const bool s_Done = [] {
        Engine::LogSink::SetEcho(std::getenv("FM_FUZZ_ECHO") != nullptr);
        return true;
    }();
    (void)s_Done;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A property of the reader that does not hold: a finding like a crash.
[[noreturn]] inline void Fail(const char* what) {
    Engine::LogSink::SetEcho(true);
    Engine::LogSink::Write(Engine::LogKind::kError, what);
    std::abort();
}

}  // namespace FuzzSupport
