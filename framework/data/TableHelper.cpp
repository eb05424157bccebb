/*
 * Joins folder, name and suffix into a table's path and passes file requests on to the file
 * manager.
 */
#include "framework/data/TableHelper.h"

#include "framework/data/FileMgr.h"

namespace Halvern {

std::string TableHelper::GetTableFilePath(std::string_view tableName) {
    std::string path;
    // Sized once for all three parts: "const" needs 7 + 5 + 4 = 16 characters.
    path.reserve(kTableFolder.size() + tableName.size() + kTableSuffix.size());
    path.append(kTableFolder).append(tableName).append(kTableSuffix);
    return path;
}

void TableHelper::PrepareFileAccess() { FileMgr::S().InitStreamingAssetPath(); }

std::optional<TableBytes> TableHelper::ReadTableFile(std::string_view filePath) {
    return FileMgr::S().ReadSync(filePath);
}

bool TableHelper::TableFileExists(std::string_view filePath) { return FileMgr::S().FileExists(filePath); }

}  // namespace Halvern
