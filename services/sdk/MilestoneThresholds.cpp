/*
 * Parses threshold strings into a table of lists by prefix, and counts days from a stored
 * first-start date. Build splits each string at '|' and each entry at '=', and ListFor then
 * answers lookups from the finished table. FirstStartDay keeps no state of its own: everything is
 * read from the preferences under the caller's key.
 */
#include "services/sdk/MilestoneThresholds.h"

#include "engine/base/DateTime.h"
#include "engine/base/WallClock.h"
#include "engine/platform/Preferences.h"
#include "framework/core/Log.h"
#include "services/analytics/DataAnalysisMgr.h"

#include <charconv>

namespace Halvern {

namespace {

// Empty pieces are kept, so an empty text gives one empty part and the result is never empty. The
// views point into the given text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A whole number, spaces around allowed; false for anything else (also out of range).
bool ParseWhole(std::string_view text, int& out) {
    text = Trim(text);
    // std::from_chars refuses a leading plus sign, so it is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up: "20x" stops at the x and is refused.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void MilestoneThresholds::Build(std::string_view owner, const std::vector<std::string>& strings) {
    m_ByPrefix.clear();
    m_FirstPrefix.clear();
    const std::size_t count = strings.size();
    for (std::size_t position = 0; position < count; ++position) {
        for (std::string_view entry : Split(strings[position], '|')) {
            const std::vector<std::string_view> parts = Split(entry, '=');
            // A piece without '=' is passed over silently, which covers empty strings and a
            // trailing '|'.
            if (parts.size() < 2) continue;
            int threshold = 0;
            if (!ParseWhole(parts[1], threshold)) {
                // One mistyped server value must not keep the milestones (or the start-up
                // after them) from starting: the entry is left out.
                Log::w("{0}: threshold entry \"{1}\" of \"{2}\" is not a whole number; skipped", owner, entry,
                       strings[position]);
                continue;
            }
            const std::string prefix(parts[0]);
            // From "id=32|en=20", "id=28" and "en=9" come id = 32, 28, 0 and en = 20, 0, 9. A
            // prefix repeated within one string keeps its last number.
            auto [it, isNew] = m_ByPrefix.try_emplace(prefix, std::vector<int>(count, 0));
            // The map sorts its keys, so the prefix filed first has to be remembered apart: in the
            // example it is "id", though "en" sorts before it.
            if (isNew && m_FirstPrefix.empty()) m_FirstPrefix = prefix;
            it->second[position] = threshold;
        }
    }
}

// The pointer leads into the table and is valid only until the next Build.
const std::vector<int>* MilestoneThresholds::ListFor(const std::string& prefix, const std::string& fallbackPrefix) const {
    if (auto it = m_ByPrefix.find(prefix); it != m_ByPrefix.end()) return &it->second;
    if (auto it = m_ByPrefix.find(fallbackPrefix); it != m_ByPrefix.end()) return &it->second;
    return nullptr;
}

void FirstStartDay::StoreOnce(std::string_view key) {
    if (!Engine::Preferences::GetString(key).empty()) return;
    Engine::Preferences::SetString(key, DataAnalysisMgr::LongDateText(Engine::WallClock::Today()));
    Engine::Preferences::Save();
}

int FirstStartDay::PassDay(std::string_view key) {
    const std::string stored = Engine::Preferences::GetString(key);
    if (stored.empty()) return 0;
    Engine::DateTime firstDay;
    if (!Engine::DateTime::TryParse(stored, firstDay)) {
        Log::w("FirstStartDay: the stored first-start date \"{0}\" under {1} is not a date; today is stored instead", stored,
               key);
        Engine::Preferences::SetString(key, DataAnalysisMgr::LongDateText(Engine::WallClock::Today()));
        Engine::Preferences::Save();
        return 0;
    }
    // Counting from midnight makes calendar days: a first start at 23:50 gives day 1 at 00:10. A
    // clock set back can give a negative number, which GgMgr treats like day 0.
    return (Engine::WallClock::Now() - firstDay.Date()).Days();
}

}  // namespace Halvern
