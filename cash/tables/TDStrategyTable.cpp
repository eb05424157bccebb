/*
 * Supplies the strategy table and picks the row for a country. GetStrategyMetaData names the local
 * file to read and, with the cloud switch on, also starts a download whose text replaces the rows
 * later through ApplyCloudTableCopy. A failed download is tried once more before it is logged.
 */
#include "cash/tables/TDStrategyTable.h"

#include "cash/tables/CloudTableCopy.h"
#include "engine/base/StringUtil.h"
#include "engine/platform/Application.h"
#include "framework/core/Log.h"
#include "framework/data/AppConfig.h"
#include "framework/data/CloudMgr.h"
#include "framework/data/TableHelper.h"

namespace Fenmark::Game {

Halvern::TDTableMetaData TDStrategyTable::GetStrategyMetaData() {
    if (Halvern::AppConfig::S().isCloudCashout()) RequestCloudCopy(false);
    const std::string name(kTableName);
    if (Halvern::TableHelper::TableFileExists(Halvern::TableHelper::GetTableFilePath(name))) {
        return Halvern::TDTableMetaData(Halvern::DTableOnParse(&TDStrategyTable::ParseNew), name);
    }
    return metaData();
}

// Both sides are lowered before the comparison, so an enumerator named BR would match an Id of br.
// A country without a row gets the first one, which makes the file's row order matter.
const TDStrategy* TDStrategyTable::GetCurStrategy(CountryCodeISO country) {
    const RowList& rows = dataList();
    if (rows.empty()) return nullptr;
    const std::string wanted = Engine::ToLower(Engine::EnumName(country));
    const TDStrategy* match =
        FindFirst([&wanted](const TDStrategy& row) { return Engine::ToLower(row.id()) == wanted; });
    return match ? match : &rows.front();
}

// Both attempts ask for the same path and differ just in the error handler: the first one's calls
// back into this method with true, the second one's logs and stops.
void TDStrategyTable::RequestCloudCopy(bool isRetry) {
    Halvern::CloudMgr* cloud = Halvern::CloudMgr::S();
    if (!cloud) return;  // quitting
    Halvern::OnGetCloudError onError =
        isRetry ? Halvern::OnGetCloudError([](const std::string&) { Halvern::Log::e("Download TDStrategyTable Failed!!!"); })
                : Halvern::OnGetCloudError(&TDStrategyTable::OnGetCloudError);
    cloud->GetCloudTextRes(Engine::Application::GetVersion() + "/" + std::string(kTableName) + ".txt",
                           Halvern::OnGetCloudTextSuccess(&TDStrategyTable::OnGetCloudTextSuccess), std::move(onError));
}

void TDStrategyTable::OnGetCloudTextSuccess(const std::string& text) {
    ApplyCloudTableCopy<TDStrategyTable>(text, Halvern::SDKEventID::OnStrategyTableSwitchFinish);
}

void TDStrategyTable::OnGetCloudError(const std::string& /*message*/) { RequestCloudCopy(true); }

}  // namespace Fenmark::Game
