#pragma once

#include "engine/base/Value.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Halvern {

// The parameters of one analytics event: keys in the order they were added (the services
// receive them in that order), a key set twice keeps its first place. Small, so look-ups
// walk the list. A value type.
template <class V>
class AnalyticsDic {
public:
    using Entry = std::pair<std::string, V>;

    AnalyticsDic() = default;
    AnalyticsDic(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) Set(e.first, e.second);
    }

    void Set(std::string_view key, V value) {
        if (V* found = Find(key)) {
            *found = std::move(value);
            return;
        }
        m_Entries.emplace_back(std::string(key), std::move(value));
    }
    [[nodiscard]] V* Find(std::string_view key) {
        for (Entry& e : m_Entries) {
            if (e.first == key) return &e.second;
        }
        return nullptr;
    }
    [[nodiscard]] const V* Find(std::string_view key) const { return const_cast<AnalyticsDic*>(this)->Find(key); }
    [[nodiscard]] bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    void Clear() { m_Entries.clear(); }
    [[nodiscard]] bool Empty() const { return m_Entries.empty(); }
    [[nodiscard]] int Count() const { return static_cast<int>(m_Entries.size()); }

    [[nodiscard]] auto begin() const { return m_Entries.begin(); }
    [[nodiscard]] auto end() const { return m_Entries.end(); }

    bool operator==(const AnalyticsDic&) const = default;

private:
    std::vector<Entry> m_Entries;
};

// A map of texts, and a map of values (texts, 32-bit integers, floats and doubles).
using TextDic = AnalyticsDic<std::string>;
using ValueDic = AnalyticsDic<Engine::Value>;

// "{a=1, b=x}": the parameters as one text (records and log lines).
template <class V>
std::string DicText(const AnalyticsDic<V>& dic) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : dic) {
        if (!first) out += ", ";
        first = false;
        out += key;
        out += '=';
        if constexpr (std::is_same_v<V, std::string>) {
            out += value;
        } else {
            out += value.ToString();
        }
    }
    return out + "}";
}

}  // namespace Halvern
