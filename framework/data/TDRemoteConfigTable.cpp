/*
 * Each query finds its row with GetData, so an absent key logs a warning before the caller's
 * default is returned, while a present row is converted even when its text is empty.
 */
#include "framework/data/TDRemoteConfigTable.h"

#include "framework/core/Helper.h"

namespace Halvern {
namespace {

constexpr std::string_view kListSeparator = "#";

}  // namespace

int TDRemoteConfigTable::QueryInt(std::string_view key, int defaultValue) {
    const TDRemoteConfig* row = GetData(key);
    return row ? Helper::String2Int(row->value()) : defaultValue;
}

float TDRemoteConfigTable::QueryFloat(std::string_view key, float defaultValue) {
    const TDRemoteConfig* row = GetData(key);
    return row ? Helper::String2Float(row->value()) : defaultValue;
}

std::string TDRemoteConfigTable::QueryString(std::string_view key, std::string_view defaultValue) {
    const TDRemoteConfig* row = GetData(key);
    // Either way the caller gets a string of its own, independent of the table's rows.
    return row ? row->value() : std::string(defaultValue);
}

std::vector<int> TDRemoteConfigTable::QueryIntList(std::string_view key, std::vector<int> defaultValue) {
    const TDRemoteConfig* row = GetData(key);
    return row ? Helper::String2ListInt(row->value(), kListSeparator) : std::move(defaultValue);
}

std::vector<float> TDRemoteConfigTable::QueryFloatList(std::string_view key, std::vector<float> defaultValue) {
    const TDRemoteConfig* row = GetData(key);
    // A text "0.5#2" gives 0.5 and 2; the default, taken by value, is moved out instead of copied.
    return row ? Helper::String2ListFloat(row->value(), kListSeparator) : std::move(defaultValue);
}

}  // namespace Halvern
