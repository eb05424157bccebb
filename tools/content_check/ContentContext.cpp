/*
 * Turns a failed look-up into a fault line at the cell that asked for it. Each check takes the
 * cell's place and a name, deals with an empty name first where names are text, then asks the
 * language tables, the resource index or the item table and reports through Fault. Text keys are
 * held to the language tables added so far, so AddLanguage must run before rows are checked.
 */
#include "tools/content_check/ContentContext.h"

#include "game/tables/TDPropConfigTable.h"

namespace Tools {

std::string KeyText(int key) { return std::to_string(key); }
std::string KeyText(std::string_view key) { return std::string(key); }

void ContentContext::AddLanguage(const std::string& tableName, std::set<std::string> keys) {
    // A second call with the same table name replaces the earlier key set.
    m_Languages[tableName] = std::move(keys);
}

void ContentContext::Fault(const Place& at, std::string_view what) { m_Problems.Row(at.table, at.key, at.column, what); }

void ContentContext::RequireText(const Place& at, std::string_view key, bool isOptional) {
    if (key.empty()) {
        if (!isOptional) Fault(at, "no text key");
        return;
    }
    // One key can give several faults, one for each language table that lacks it.
    for (const auto& [table, keys] : m_Languages) {
        if (!keys.contains(std::string(key))) Fault(at, "text key " + std::string(key) + " is not in " + table);
    }
}

void ContentContext::RequireSprite(const Place& at, std::string_view name, bool isOptional) {
    if (name.empty()) {
        if (!isOptional) Fault(at, "no sprite");
        return;
    }
    if (!m_Resources.HasSprite(name)) Fault(at, "sprite " + std::string(name) + " is in no sprite set");
}

void ContentContext::RequireEffect(const Place& at, std::string_view name, bool isOptional) {
    if (name.empty()) {
        if (!isOptional) Fault(at, "no effect");
        return;
    }
    if (!m_Resources.HasEffect(name)) Fault(at, "effect " + std::string(name) + " is not under Resources/Effects");
}

void ContentContext::RequireSound(const Place& at, std::string_view name, bool isOptional) {
    if (name.empty()) {
        if (!isOptional) Fault(at, "no sound");
        return;
    }
    if (!m_Resources.HasSound(name)) Fault(at, "sound " + std::string(name) + " is no clip the bundle index finds");
}

void ContentContext::RequireLoaderPath(const Place& at, std::string_view name) {
    if (name.empty()) {
        Fault(at, "no resource");
        return;
    }
    if (!m_Resources.HasLoaderPath(name)) {
        Fault(at, "resource " + std::string(name) + " is not a built-in resource (written Resources/<path>)");
    }
}

void ContentContext::RequireItem(const Place& at, int itemId) {
    if (!Fenmark::Game::TDPropConfigTable::Find(itemId)) Fault(at, "item " + std::to_string(itemId) + " is not in PropConfig");
}

void ContentContext::RequireItems(const Place& at, const std::vector<std::pair<int, int>>& items) {
    for (const auto& [itemId, count] : items) {
        RequireItem(at, itemId);
        // The count is tested apart from the id, so unknown item 7 given 0 times yields two
        // faults.
        if (count <= 0) Fault(at, "item " + std::to_string(itemId) + " is given " + std::to_string(count) + " times");
    }
}

}  // namespace Tools
