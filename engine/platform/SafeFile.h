#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Whole-file reads and crash-safe writes for the small files the engine keeps
// in the persistent folder (preferences, device id). Stateless; any thread, but
// two threads must not write the same path at once (callers hold a lock).
class SafeFile {
public:
    enum class ReadResult { kOk, kMissing, kFailed };

    // Reads the whole file into `out`. kMissing when there is no such file;
    // kFailed (logged) when it exists but cannot be read.
    static ReadResult ReadAll(const std::string& path, std::string& out);
    static ReadResult ReadAll(const std::string& path, std::vector<std::uint8_t>& out);

    // Writes `bytes` to "<path>.tmp" in the same folder, flushes it to disk,
    // renames it over `path` and flushes the folder, so that a crash at any
    // moment leaves either the old or the new content readable. Logs and
    // returns false on failure; the old file is then untouched.
    static bool WriteAtomically(const std::string& path, std::string_view bytes);

    // Renames a damaged file to "<path>.corrupt-<UTC yyyymmdd-hhmmss>" (with
    // "-2", "-3"... when that name is taken) so the player's bytes are never
    // overwritten. Returns the new path, or empty (logged) when it failed.
    static std::string MoveAside(const std::string& path);

    // Flushes the folder holding `path` to disk, so a rename or a new file there outlives a
    // power cut; quietly nothing when the folder can't be opened.
    static void SyncParentFolder(const std::string& path);

    // The temporary file WriteAtomically uses for `path`.
    static std::string TempPathFor(const std::string& path);
};

}  // namespace Engine
