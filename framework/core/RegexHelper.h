#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Halvern {

// Fills text templates: every key written between angle brackets ("<coin>") is replaced
// by the current text of the process registered under that whole bracketed key. Keys
// without a process stay as written. One instance per owner; not shared between threads.
class RegexHelper {
public:
    using KeyProcess = std::function<std::string()>;

    // --- key processes (the key includes its brackets)
    // A key already registered keeps its first process and logs a warning.
    void RegisterKeyProcess(const std::string& key, KeyProcess process);
    void UnRegisterKeyProcess(const std::string& key);
    void RemoveAllKeyProcess();

    // --- templates
    [[nodiscard]] std::string ProcessString(std::string_view raw);
    // The process's text for the key, or the key itself.
    [[nodiscard]] std::string Key2Value(const std::string& key) const;

private:
    std::string m_Builder;                                    // reused between calls
    std::unordered_map<std::string, KeyProcess> m_KeyProcess;
};

}  // namespace Halvern
