#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Halvern {

// One milestone manager's thresholds by UI language prefix, built from remote strings such
// as "id=32|en=20": one position per string, in the order the strings were handed over. A
// prefix named in any string has 0 at every position its strings leave out. An entry whose
// number is not a whole number is skipped with a warning naming the owner. A value type.
class MilestoneThresholds {
public:
    // Clears the table and files every entry of the strings.
    void Build(std::string_view owner, const std::vector<std::string>& strings);

    [[nodiscard]] bool Empty() const { return m_ByPrefix.empty(); }
    // The first prefix filed; empty for an empty table.
    [[nodiscard]] const std::string& firstPrefix() const { return m_FirstPrefix; }
    // The list of a prefix, else that of the fallback prefix; null when neither is filed.
    [[nodiscard]] const std::vector<int>* ListFor(const std::string& prefix, const std::string& fallbackPrefix) const;
    [[nodiscard]] const std::map<std::string, std::vector<int>>& byPrefix() const { return m_ByPrefix; }

private:
    std::map<std::string, std::vector<int>> m_ByPrefix;
    std::string m_FirstPrefix;
};

// The first-start date of one milestone manager, kept in the preferences in one
// locale-independent text ("yyyy-MM-dd"), and the day number counted from it in local time.
class FirstStartDay {
public:
    FirstStartDay() = delete;

    // Stores today's local date under the key when the key is empty.
    static void StoreOnce(std::string_view key);
    // Whole days from midnight of the stored date to now: 0 on the day itself, and before a
    // date is stored. A stored text that is not a date warns and counts from today again.
    [[nodiscard]] static int PassDay(std::string_view key);
};

}  // namespace Halvern
