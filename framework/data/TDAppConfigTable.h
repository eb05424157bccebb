#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Halvern {

// One entry of the "app_config" table: a key and its text. An entry whose text is "Android"
// or "Universal" names an app by its bundle identifier; the app's own entries are keyed
// "<identifier>.version", "<identifier>.name_<language>" and so on.
class TDAppConfig : public TDRow<TDAppConfig> {
public:
    static constexpr auto Columns() {
        return std::tuple{TableColumn{"Id", &TDAppConfig::m_Id}, TableColumn{"Value", &TDAppConfig::m_Value}};
    }

    [[nodiscard]] const std::string& id() const { return m_Id; }
    [[nodiscard]] const std::string& value() const { return m_Value; }

private:
    std::string m_Id;
    std::string m_Value;
};

// The application's own version and download link, and the maker's other apps for
// cross-promotion. Main thread.
class TDAppConfigTable : public TDTable<TDAppConfigTable, TDAppConfig, std::string> {
public:
    static constexpr std::string_view kTableName = "app_config";

    // One app of the table, read through its entries (empty text, with a warning, when absent).
    class ConfigHandler {
    public:
        explicit ConfigHandler(std::string identifier) : m_Identifier(std::move(identifier)) {}

        [[nodiscard]] const std::string& identifier() const { return m_Identifier; }
        [[nodiscard]] std::string version() const;
        // In the current language when the table has it, else the plain entry.
        [[nodiscard]] std::string name() const;
        [[nodiscard]] std::string desc() const;
        [[nodiscard]] std::string app_id() const;
        [[nodiscard]] std::string download_url() const;
        [[nodiscard]] std::string icon() const;
        [[nodiscard]] std::string preview_image() const;

    private:
        [[nodiscard]] std::string Entry(std::string_view suffix) const;
        [[nodiscard]] std::string LocalisedEntry(std::string_view suffix) const;

        std::string m_Identifier;  // the app's bundle identifier
    };

    // --- apps (built on first use from the rows in file order, then kept)
    [[nodiscard]] static const std::vector<ConfigHandler>& GetConfigHandlerList();
    // The first app with that identifier, or nullptr.
    [[nodiscard]] static const ConfigHandler* GetConfigHandler(std::string_view bundleID);
    // The apps other than the running one.
    [[nodiscard]] static const std::vector<ConfigHandler>& GetExtensionConfigList();
    // One of the other apps at random, or nullptr when there is none.
    [[nodiscard]] static const ConfigHandler* GetRandomExtensionConfig();
    // Drops both lists so that the next call builds them again.
    static void Reset();
};

}  // namespace Halvern
