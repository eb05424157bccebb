#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Halvern {

// One tuning value of the "remote_config" table: a key and its text.
class TDRemoteConfig : public TDRow<TDRemoteConfig> {
public:
    static constexpr auto Columns() {
        return std::tuple{TableColumn{"Id", &TDRemoteConfig::m_Id}, TableColumn{"Value", &TDRemoteConfig::m_Value}};
    }

    [[nodiscard]] const std::string& id() const { return m_Id; }
    [[nodiscard]] const std::string& value() const { return m_Value; }

private:
    std::string m_Id;
    std::string m_Value;
};

// Tuning values that a downloaded copy of the table can replace (ad loading limits, retry
// waits ...), each read with the caller's own default. A present key whose text is not a
// number reads as 0, not as the default. Main thread.
class TDRemoteConfigTable : public TDTable<TDRemoteConfigTable, TDRemoteConfig, std::string> {
public:
    static constexpr std::string_view kTableName = "remote_config";

    [[nodiscard]] static int QueryInt(std::string_view key, int defaultValue);
    [[nodiscard]] static float QueryFloat(std::string_view key, float defaultValue);
    [[nodiscard]] static std::string QueryString(std::string_view key, std::string_view defaultValue);
    // The text split at "#".
    [[nodiscard]] static std::vector<int> QueryIntList(std::string_view key, std::vector<int> defaultValue);
    [[nodiscard]] static std::vector<float> QueryFloatList(std::string_view key, std::vector<float> defaultValue);
};

}  // namespace Halvern
