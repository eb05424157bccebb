#pragma once

#include "framework/data/TDTableMetaData.h"

#include <optional>
#include <string>
#include <string_view>

namespace Halvern {

// Where table files live and how the loader reaches them: "config/" + name + ".txt", found
// through the file manager (a downloaded copy first, then the one built into the package).
// Any thread, except PrepareFileAccess.
class TableHelper {
public:
    TableHelper() = delete;

    static constexpr std::string_view kTableFolder = "config/";
    static constexpr std::string_view kTableSuffix = ".txt";

    // "config/const.txt" for "const".
    [[nodiscard]] static std::string GetTableFilePath(std::string_view tableName);

    // --- file access (every table read goes through these)
    // Main thread, before a worker reads: lets the file manager settle its built-in folder.
    static void PrepareFileAccess();
    // The file's bytes; nothing when it is found nowhere (the file manager logs that).
    [[nodiscard]] static std::optional<TableBytes> ReadTableFile(std::string_view filePath);
    [[nodiscard]] static bool TableFileExists(std::string_view filePath);
};

}  // namespace Halvern
