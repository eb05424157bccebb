#pragma once

#include "engine/base/Delegate.h"
#include "framework/data/ParsedTable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Halvern {

// The bytes of a table file as read from disk or the package.
using TableBytes = std::vector<std::uint8_t>;

// A table's parse: takes the file's bytes (null when the file was not found) and the file's
// path (for messages) and returns the fresh contents, not yet live. Must not touch the live
// table: it runs on the table worker thread. Table classes bind their static ParseNew.
using DTableOnParse = Engine::Delegate<std::unique_ptr<ParsedTable>(const TableBytes* bytes, std::string_view filePath)>;

// One loadable table: its name (the file is TableHelper::GetTableFilePath(tableName)) and its
// parse. Every table class keeps one in its metaData(). A value type.
struct TDTableMetaData {
    TDTableMetaData() = default;
    TDTableMetaData(DTableOnParse parse, std::string name) : onParse(std::move(parse)), tableName(std::move(name)) {}

    DTableOnParse onParse;
    std::string tableName;
};

}  // namespace Halvern
