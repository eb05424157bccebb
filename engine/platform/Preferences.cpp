/*
 * Keeps typed values in one in-memory map and writes them as JSON on request. The first call that
 * needs the values loads the file through EnsureLoaded; later reads and changes touch only the
 * map, under dataMutex. A change bumps generation, and Save compares it with savedGeneration to
 * skip needless writes. Save snapshots the text under the data lock and writes it with that lock
 * released. A damaged file is moved aside, and the entries that could still be read are kept as
 * unsaved values.
 */
#include "engine/platform/Preferences.h"

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/SafeFile.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <variant>

namespace Engine {
namespace {

using Json = nlohmann::json;
using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

constexpr int kFormat = 1;  // written as "format"; a file from a newer build is kept aside, not misread

// Everything below the two mutexes is read and written under dataMutex. Equal generations mean
// there is nothing to write.
struct PrefsState {
    std::mutex saveMutex;                  // one writer of the file at a time; taken before dataMutex
    std::recursive_mutex dataMutex;        // re-entrant: a log listener may read a value
    std::string folderOverride;            // set by tests; empty = the application's data folder
    std::string filePath;                  // settled at load
    bool isLoaded = false;
    PrefMap values;
    uint64_t generation = 0;               // bumped by every change
    uint64_t savedGeneration = 0;          // generation the file holds
};

PrefsState& State() {
    static PrefsState* state = new PrefsState();  // never destroyed: the quit save may run late
    return *state;
}

// Length of the valid UTF-8 sequence at text[i] (RFC 3629: no overlongs, no
// surrogates, nothing above U+10FFFF), or 0 when it is broken.
size_t Utf8SequenceLength(std::string_view text, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char c = byte(i);
    if (c < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    // C0 and C1 are left out because they could only begin overlong forms of ASCII characters.
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        // The narrowed second byte is what rejects overlongs and surrogates: ED A0 80 would decode
        // to U+D800, but after ED the upper limit is 9F, so A0 fails.
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text must fail here, before the checks below read past
    // it.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return length;
}

// The text with every broken UTF-8 byte replaced by U+FFFD; `repaired` tells whether any was.
std::string ValidUtf8(std::string_view text, bool& repaired) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t n = Utf8SequenceLength(text, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            repaired = true;
            // Only one byte is skipped, so a good character after a broken start is not swallowed:
            // E2 82 41 becomes two U+FFFD followed by the letter A.
            ++i;
        } else {
            out.append(text, i, n);
            i += n;
        }
    }
    return out;
}

// Texts are repaired on the way in because the JSON library's dump throws on invalid UTF-8 by
// default, which would otherwise surface only at save time.
std::string CleanText(std::string_view text, std::string_view what) {
    bool repaired = false;
    std::string clean = ValidUtf8(text, repaired);
    if (repaired) LOG_W("Preferences: {0} is not valid UTF-8, stored as {1}", what, clean);
    return clean;
}

// JSON has no literals for NaN and the infinities, so they are stored as strings that
// FloatFromJson recognises. Widening to double is exact, so finite values come back unchanged.
Json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(value);
}

bool FloatFromJson(const Json& j, float& out) {
    if (j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        if (text == "NaN") out = std::numeric_limits<float>::quiet_NaN();
        else if (text == "Infinity") out = std::numeric_limits<float>::infinity();
        else if (text == "-Infinity") out = -std::numeric_limits<float>::infinity();
        else return false;
        return true;
    }
    if (!j.is_number()) return false;
    double d = j.get<double>();
    // Written as a negated comparison so that a NaN would fail too. The range is checked before
    // the cast, since converting a double such as 1e39 to float is undefined.
    if (!(std::fabs(d) <= FLT_MAX)) return false;
    out = static_cast<float>(d);
    return true;
}

bool IntFromJson(const Json& j, int& out) {
    // The parser stores non-negative integers as unsigned, so 5 takes this branch and -5 the one
    // below. This test must come first, because is_number_integer is also true for unsigned
    // numbers: 3000000000 is refused here as above 2147483647.
    if (j.is_number_unsigned()) {
        uint64_t u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(u);
        return true;
    }
    if (!j.is_number_integer()) return false;
    int64_t v = j.get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

// The member name carries the type, so a float 1 does not come back as an int. The map's order
// makes equal contents give equal text.
std::string Serialise(const PrefMap& values) {
    Json entries = Json::array();
    for (const auto& [key, value] : values) {
        Json entry = {{"key", key}};
        if (const int* i = std::get_if<int>(&value)) entry["int"] = *i;
        else if (const float* f = std::get_if<float>(&value)) entry["float"] = FloatToJson(*f);
        else entry["string"] = std::get<std::string>(value);
        entries.push_back(std::move(entry));
    }
    Json root = {{"format", kFormat}, {"entries", std::move(entries)}};
    return root.dump(1) + "\n";
}

// Parses one entry; false when it is malformed.
bool ParseEntry(const Json& entry, PrefMap& values) {
    // Exactly two members are allowed, so an entry with both an int and a float is malformed
    // rather than settled by the order of the tests below.
    if (!entry.is_object() || entry.size() != 2 || !entry.contains("key") || !entry["key"].is_string()) return false;
    const std::string& key = entry["key"].get_ref<const std::string&>();
    // On a duplicate key the first entry wins and the later one counts as unreadable.
    if (values.contains(key)) return false;
    if (auto it = entry.find("int"); it != entry.end()) {
        int v = 0;
        if (!IntFromJson(*it, v)) return false;
        values.emplace(key, v);
    } else if (auto itf = entry.find("float"); itf != entry.end()) {
        float v = 0.f;
        if (!FloatFromJson(*itf, v)) return false;
        values.emplace(key, v);
    } else if (auto its = entry.find("string"); its != entry.end() && its->is_string()) {
        values.emplace(key, its->get<std::string>());
    } else {
        return false;
    }
    return true;
}

// Reads the file's text into `values`. Returns the empty text when it was
// sound, else what is wrong with it (values then holds what could be read).
std::string Parse(const std::string& text, PrefMap& values) {
    // Exceptions are turned off for this parse; bad input gives a discarded value instead.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) return "not valid JSON";
    if (!root.is_object() || !root.contains("format") || !root["format"].is_number_integer()) return "no format number";
    // Checked before any entry is read, so a file of another format leaves the values empty.
    if (root["format"].get<int64_t>() != kFormat) return "unknown format " + root["format"].dump();
    if (!root.contains("entries") || !root["entries"].is_array()) return "no entry list";
    int bad = 0;
    for (const Json& entry : root["entries"]) {
        if (!ParseEntry(entry, values)) ++bad;
    }
    // Bad entries are skipped one by one: with 2 bad out of 10, the other 8 are in values and the
    // text says "2 unreadable entries".
    return bad == 0 ? std::string() : std::to_string(bad) + " unreadable entries";
}

// The caller must hold dataMutex.
void EnsureLoaded(PrefsState& s) {
    if (s.isLoaded) return;
    // Set before the work starts: a log listener that reads a value during the load re-enters here
    // and must not begin a second load.
    s.isLoaded = true;
    s.values.clear();
    s.generation = s.savedGeneration = 0;
    std::string folder = s.folderOverride.empty() ? Application::GetPersistentDataPath() : s.folderOverride;
    s.filePath = folder + "/" + std::string(Preferences::kFileName);

    // A temporary file left by a save that never finished: the real file is intact.
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing; the result is ignored.
    std::filesystem::remove(SafeFile::TempPathFor(s.filePath), ec);

    std::string text;
    SafeFile::ReadResult read = SafeFile::ReadAll(s.filePath, text);
    // With no file the map is empty and both generations are 0, so Save writes nothing until a
    // value is set.
    if (read == SafeFile::ReadResult::kMissing) return;
    std::string problem = read == SafeFile::ReadResult::kOk ? Parse(text, s.values) : "unreadable";
    if (problem.empty()) return;

    // Keep the player's bytes for inspection; the next save starts a fresh file.
    std::string aside = SafeFile::MoveAside(s.filePath);
    LOG_E("Preferences: {0} is damaged ({1}), moved to {2}; kept {3} readable values",
        s.filePath, problem, (aside.empty() ? std::string("nowhere") : aside), s.values.size());
    // Generation becomes 1 against a saved 0, so the next Save writes the salvaged values even if
    // nothing else changes.
    if (!s.values.empty()) ++s.generation;  // the salvaged values are not on disk any more
}

template <class T>
T Get(std::string_view key, T defaultValue) {
    PrefsState& s = State();
    std::lock_guard lock(s.dataMutex);
    EnsureLoaded(s);
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

void Set(std::string_view key, PrefValue value) {
    // Cleaned before the lock is taken, so a warning is logged without holding it.
    std::string cleanKey = CleanText(key, "key");
    PrefsState& s = State();
    std::lock_guard lock(s.dataMutex);
    EnsureLoaded(s);
    auto it = s.values.find(cleanKey);
    if (it == s.values.end()) {
        s.values.emplace(std::move(cleanKey), std::move(value));
    } else if (it->second == value) {
        // Setting an equal value does not make the store dirty. The variant compares type as well,
        // so an int 1 over a float 1 is a change; NaN never equals itself, so setting it again
        // also counts as one.
        return;
    } else {
        it->second = std::move(value);
    }
    ++s.generation;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) { return Get<int>(key, defaultValue); }
void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
float Preferences::GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, CleanText(value, "value")); }

// True for a value of whatever type, so a key can exist while GetInt still returns its default.
bool Preferences::HasKey(std::string_view key) {
    PrefsState& s = State();
    std::lock_guard lock(s.dataMutex);
    EnsureLoaded(s);
    return s.values.find(key) != s.values.end();
}

void Preferences::DeleteKey(std::string_view key) {
    PrefsState& s = State();
    std::lock_guard lock(s.dataMutex);
    EnsureLoaded(s);
    auto it = s.values.find(key);
    // Removing an absent key leaves the generation alone, so it does not cause a write.
    if (it == s.values.end()) return;
    s.values.erase(it);
    ++s.generation;
}

void Preferences::DeleteAll() {
    PrefsState& s = State();
    std::lock_guard lock(s.dataMutex);
    EnsureLoaded(s);
    if (s.values.empty()) return;
    s.values.clear();
    ++s.generation;
}

bool Preferences::Save() {
    PrefsState& s = State();
    std::lock_guard saveLock(s.saveMutex);
    std::string text;
    std::string path;
    uint64_t generation = 0;
    {
        std::lock_guard lock(s.dataMutex);
        EnsureLoaded(s);
        if (s.generation == s.savedGeneration) return true;
        text = Serialise(s.values);
        path = s.filePath;
        generation = s.generation;
    }
    // Written outside the data lock so the game keeps reading values meanwhile;
    // saveMutex keeps writes in the order their snapshots were taken.
    std::error_code ec;
    // An error here is not examined; if the folder is still missing, the write below fails and
    // reports it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (!SafeFile::WriteAtomically(path, text)) {
        LOG_E("Preferences: save failed, values kept in memory");
        return false;
    }
    std::lock_guard lock(s.dataMutex);
    // Stores the generation of the snapshot, not the current one: if the text was taken at 5 and a
    // Set made it 6 during the write, 5 is stored and the next Save writes again.
    s.savedGeneration = generation;
    return true;
}

std::string Preferences::GetFilePath() {
    PrefsState& s = State();
    std::lock_guard lock(s.dataMutex);
    // The path is settled only by a load, so asking for it may read the file.
    EnsureLoaded(s);
    return s.filePath;
}

void Preferences::ReloadForTest() {
    PrefsState& s = State();
    // Waits for a running Save; otherwise that Save could finish after the reload and store a
    // savedGeneration belonging to the dropped values.
    std::lock_guard saveLock(s.saveMutex);
    std::lock_guard lock(s.dataMutex);
    s.isLoaded = false;
    s.values.clear();
}

void Preferences::ResetForTest(const std::string& folder) {
    PrefsState& s = State();
    std::lock_guard saveLock(s.saveMutex);
    std::lock_guard lock(s.dataMutex);
    s.folderOverride = folder;
    // The old filePath and generations stay in place until the next EnsureLoaded replaces them,
    // using the new folder.
    s.isLoaded = false;
    s.values.clear();
}

}  // namespace Engine
