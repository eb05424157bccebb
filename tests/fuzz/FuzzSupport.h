#pragma once

#include "engine/base/Log.h"
#include "framework/data/SerializeHelper.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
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

// A save file's bytes as the game reads them (Base64, then the cipher, then the JSON record),
// and the same bytes read as the record's JSON text directly, so the fuzzer reaches the record
// reader without having to find a ciphertext. A record that reads must write and read back to
// the same text. `afterRead` gets each record that read, as the game's load would go on.
template <typename Record, typename AfterRead>
void ReadSaveFile(std::string_view bytes, AfterRead afterRead) {
    const auto readRecord = [&afterRead](std::string_view json) {
        Record record;
        std::string error;
        if (!Halvern::SerializeHelper::FromJsonText(json, record, error)) return;
        const std::string written = Halvern::SerializeHelper::ToJsonText(record);
        Record again;
        if (!Halvern::SerializeHelper::FromJsonText(written, again, error)) Fail("a written record does not read back");
        if (Halvern::SerializeHelper::ToJsonText(again) != written) Fail("a record reads back different");
        afterRead(record);
    };
    readRecord(bytes);
    std::string text(bytes);
    std::string error;
    if (Halvern::SerializeHelper::DecodeFileText(text, true, error)) readRecord(text);
}

}  // namespace FuzzSupport
