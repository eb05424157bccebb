#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Halvern {

// One table of a batch that did not read cleanly.
struct TableReadFailure {
    enum class Kind {
        kFileMissing,  // found neither among downloaded files nor in the package
        kParseError,   // the file was read but its text stopped the parse (short line, bad header)
        kReadError,    // reading the file itself failed; the table was not touched
    };

    std::string tableName;
    std::string filePath;
    Kind kind = Kind::kParseError;
    std::string message;           // the failure's text, as logged
    bool isLiveTableKept = false;  // the rows already in use stayed instead of the broken read
};

// What a batch of table reads came to: every table still ends the batch, and the ones that
// failed are listed here, in reading order. A value type.
struct TableReadReport {
    int tableCount = 0;  // tables in the batch
    std::vector<TableReadFailure> failures;

    [[nodiscard]] bool HasFailures() const { return !failures.empty(); }
    [[nodiscard]] bool HasFailed(std::string_view tableName) const { return Find(tableName) != nullptr; }
    // The failure of that table, or nullptr when it read cleanly (or was not in the batch).
    [[nodiscard]] const TableReadFailure* Find(std::string_view tableName) const {
        auto it = std::find_if(failures.begin(), failures.end(),
                               [tableName](const TableReadFailure& f) { return f.tableName == tableName; });
        return it == failures.end() ? nullptr : &*it;
    }
};

}  // namespace Halvern
