/*
 * Expands bracketed keys by matching against the raw template while replacing in a separate
 * working copy, asking the registered process for the text of each match.
 */
#include "framework/core/RegexHelper.h"

#include "engine/base/StringUtil.h"
#include "framework/core/Log.h"

#include <regex>

namespace Halvern {
namespace {

const std::regex& KeyPattern() {
    // Compiled once, on first use, because building a regex costs far more than running it on a
    // short text.
    static const std::regex pattern("<([^<]*)>");
    return pattern;
}

}  // namespace

void RegexHelper::RegisterKeyProcess(const std::string& key, KeyProcess process) {
    if (m_KeyProcess.contains(key)) {
        Log::w("Already Register Key Process:{0}", key);
        return;
    }
    m_KeyProcess.emplace(key, std::move(process));
}

void RegexHelper::UnRegisterKeyProcess(const std::string& key) { m_KeyProcess.erase(key); }

void RegexHelper::RemoveAllKeyProcess() { m_KeyProcess.clear(); }

std::string RegexHelper::ProcessString(std::string_view raw) {
    m_Builder.assign(raw);
    // Without processes every key would read as itself, so matching is skipped.
    if (m_KeyProcess.empty()) return m_Builder;
    using Iterator = std::regex_iterator<std::string_view::const_iterator>;
    // Iterates over raw because assigning to m_Builder would invalidate iterators into it. A key
    // written twice runs its process twice.
    for (Iterator it(raw.begin(), raw.end(), KeyPattern()), end; it != end; ++it) {
        const std::string key = it->str();
        m_Builder = Engine::Replace(m_Builder, key, Key2Value(key));
    }
    return m_Builder;
}

std::string RegexHelper::Key2Value(const std::string& key) const {
    auto it = m_KeyProcess.find(key);
    // An empty process would throw when called; the key then reads as itself.
    if (it == m_KeyProcess.end() || !it->second) return key;
    return it->second();
}

}  // namespace Halvern
