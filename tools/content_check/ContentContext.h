#pragma once

#include "tools/content_check/ContentProblems.h"
#include "tools/content_check/ResourceIndex.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Tools {

// What every check of a row needs: the problem list, the resources, the language tables by
// language, and the checks of one named thing that many columns share. A `Place` names the
// cell being checked, so each failed look-up says where it was asked for.
class ContentContext {
public:
    struct Place {
        std::string_view table;
        std::string key;
        std::string_view column;
    };

    ContentContext(ContentProblems& problems, const ResourceIndex& resources) : m_Problems(problems), m_Resources(resources) {}

    [[nodiscard]] ContentProblems& problems() { return m_Problems; }
    [[nodiscard]] const ResourceIndex& resources() const { return m_Resources; }

    // --- the language tables: "language" and each "language_<prefix>" with its keys
    void AddLanguage(const std::string& tableName, std::set<std::string> keys);
    [[nodiscard]] const std::map<std::string, std::set<std::string>>& languages() const { return m_Languages; }

    // --- references; each reports a fault at the place when the name does not resolve
    void Fault(const Place& at, std::string_view what);
    // A text key present in every language table (an empty key is a fault unless optional).
    void RequireText(const Place& at, std::string_view key, bool isOptional = false);
    void RequireSprite(const Place& at, std::string_view name, bool isOptional = false);
    void RequireEffect(const Place& at, std::string_view name, bool isOptional = false);
    void RequireSound(const Place& at, std::string_view name, bool isOptional = false);
    // A resource as the loader names it: "Resources/<path>".
    void RequireLoaderPath(const Place& at, std::string_view name);
    // An item id of the item table.
    void RequireItem(const Place& at, int itemId);
    // Every item of a reward list.
    void RequireItems(const Place& at, const std::vector<std::pair<int, int>>& items);

private:
    ContentProblems& m_Problems;
    const ResourceIndex& m_Resources;
    std::map<std::string, std::set<std::string>> m_Languages;
};

// "12" for an int key, the text itself for a text key.
std::string KeyText(int key);
std::string KeyText(std::string_view key);

}  // namespace Tools
