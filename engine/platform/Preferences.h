#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The player's small persistent flags and counters: int, float and string
// values by key, kept in one file ("prefs.json") in the persistent data folder.
// Values live in memory until Save(), which replaces the file atomically, so a
// crash loses only what was set after the last save and never the file.
// Process-wide static store; every call is thread-safe.
class Preferences {
public:
    static constexpr std::string_view kFileName = "prefs.json";

    // --- typed values: a missing key, or a key holding another type, reads as the default
    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static void SetFloat(std::string_view key, float value);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // Keys and texts are UTF-8; broken sequences are replaced by U+FFFD (logged).
    static void SetString(std::string_view key, std::string_view value);

    // --- keys
    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // --- storage
    // Writes the file when something changed since the last save. False (logged)
    // when it could not be written; the values stay in memory for the next try.
    static bool Save();
    [[nodiscard]] static std::string GetFilePath();

    // --- tests
    // Drops the values in memory (unsaved ones are lost, as in a crash); the
    // next call loads the file again.
    static void ReloadForTest();
    // Same, and keeps the file in `folder` from now on (empty: the data folder).
    static void ResetForTest(const std::string& folder);
};

}  // namespace Engine
