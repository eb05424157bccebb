/*
 * Answers questions about store identifiers by walking the rows in file order, since the table's
 * own index is keyed by product id and cannot find a row by its store identifier.
 */
#include "framework/data/TDPurchaseTable.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace Halvern {
namespace {

std::optional<std::string> s_AllKeyJson;  // main thread; built on the first call

}  // namespace

const std::string& TDPurchaseTable::GetAllKeyJson() {
    if (!s_AllKeyJson) {
        nlohmann::json keys = nlohmann::json::array();
        for (const TDPurchase& row : dataList()) keys.push_back(GetConfigKey(row));
        // An empty table gives "[]", which still counts as built.
        s_AllKeyJson = keys.dump();
    }
    return *s_AllKeyJson;
}

const TDPurchase* TDPurchaseTable::GetPurchaseDataByKey(std::string_view key) {
    for (const TDPurchase& row : dataList()) {
        if (row.androidKey() == key) return &row;
    }
    return nullptr;
}

}  // namespace Halvern
