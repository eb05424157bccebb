/*
 * Turns the flat key and text rows into a list of apps, and reads an app's properties by joining
 * its identifier with a suffix. The full list is filtered from the rows, and the list of other
 * apps is derived from it. Both stay cached until Reset, while the property texts are looked up at
 * each call.
 */
#include "framework/data/TDAppConfigTable.h"

#include "engine/base/Format.h"
#include "engine/platform/Application.h"
#include "framework/core/I18Mgr.h"
#include "framework/core/RandomHelper.h"

#include <optional>

namespace Halvern {
namespace {

// Main thread: the app lists, built on first use.
std::optional<std::vector<TDAppConfigTable::ConfigHandler>> s_ConfigHandlerList;
// Unset means not built yet; a built list may be empty and is then not built again.
std::optional<std::vector<TDAppConfigTable::ConfigHandler>> s_ExtensionConfig;

bool IsAppEntry(const TDAppConfig& row) { return row.value() == "Android" || row.value() == "Universal"; }

}  // namespace

// --- ConfigHandler

std::string TDAppConfigTable::ConfigHandler::Entry(std::string_view suffix) const {
    // Identifier "a.b" with suffix "icon" reads the row keyed "a.b.icon".
    const TDAppConfig* row = GetData(Engine::Format("{0}.{1}", m_Identifier, suffix));
    return row ? row->value() : std::string();
}

std::string TDAppConfigTable::ConfigHandler::LocalisedEntry(std::string_view suffix) const {
    const std::string& language = I18Mgr::S().langugePrefix();
    // With language "en", suffix "name" tries "name_en" first and falls back to plain "name" when
    // that row is missing.
    if (const TDAppConfig* row = GetData(Engine::Format("{0}.{1}_{2}", m_Identifier, suffix, language))) {
        return row->value();
    }
    return Entry(suffix);
}

std::string TDAppConfigTable::ConfigHandler::version() const { return Entry("version"); }
std::string TDAppConfigTable::ConfigHandler::name() const { return LocalisedEntry("name"); }
std::string TDAppConfigTable::ConfigHandler::desc() const { return LocalisedEntry("desc"); }
std::string TDAppConfigTable::ConfigHandler::app_id() const { return Entry("app_id"); }
std::string TDAppConfigTable::ConfigHandler::download_url() const { return Entry("download_android"); }
std::string TDAppConfigTable::ConfigHandler::icon() const { return Entry("icon"); }
std::string TDAppConfigTable::ConfigHandler::preview_image() const { return Entry("preview_image"); }

// --- apps

const std::vector<TDAppConfigTable::ConfigHandler>& TDAppConfigTable::GetConfigHandlerList() {
    if (!s_ConfigHandlerList) {
        std::vector<ConfigHandler> list;
        for (const TDAppConfig& row : dataList()) {
            if (IsAppEntry(row)) list.emplace_back(row.id());
        }
        s_ConfigHandlerList = std::move(list);
    }
    return *s_ConfigHandlerList;
}

// The pointer leads into the cached list, so it must not be kept across Reset.
const TDAppConfigTable::ConfigHandler* TDAppConfigTable::GetConfigHandler(std::string_view bundleID) {
    for (const ConfigHandler& handler : GetConfigHandlerList()) {
        if (handler.identifier() == bundleID) return &handler;
    }
    return nullptr;
}

const std::vector<TDAppConfigTable::ConfigHandler>& TDAppConfigTable::GetExtensionConfigList() {
    if (!s_ExtensionConfig) {
        const std::string own = Engine::Application::GetIdentifier();
        std::vector<ConfigHandler> list;
        for (const ConfigHandler& handler : GetConfigHandlerList()) {
            // Handlers are copied, so this list does not point into the full one. If the running
            // app has no row, nothing is left out.
            if (handler.identifier() != own) list.push_back(handler);
        }
        s_ExtensionConfig = std::move(list);
    }
    return *s_ExtensionConfig;
}

const TDAppConfigTable::ConfigHandler* TDAppConfigTable::GetRandomExtensionConfig() {
    const std::vector<ConfigHandler>& list = GetExtensionConfigList();
    if (list.empty()) return nullptr;
    // The size is passed as the upper bound, so this relies on Range leaving it out: three apps
    // need an index from 0 to 2.
    return &list[static_cast<std::size_t>(RandomHelper::Range(0, static_cast<int>(list.size())))];
}

// Both go together because the second list is derived from the first.
void TDAppConfigTable::Reset() {
    s_ConfigHandlerList.reset();
    s_ExtensionConfig.reset();
}

}  // namespace Halvern
