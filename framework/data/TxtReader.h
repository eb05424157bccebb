#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Halvern {

// Splits the text of one config table into lines and TAB-separated cells, and reads
// cells by line index and column name. Lines end with LF (one CR before it is dropped);
// text after the last LF is not read. Line 0's cell count is the column count. Cells are
// views into the reader's own copy of the text. One reader per file, never shared.
//
// A bad number or flag in a cell reads as 0 / false and logs a warning naming the
// source, the line (counted from 1, as editors show it) and the column. A line too short
// for the column asked for throws Engine::ArgumentOutOfRangeException: the table's parse
// stops there and the loader reports it.
class TxtReader {
public:
    struct LineData {
        std::vector<std::string_view> col;  // the line's cells, in file order
    };

    // --- splitting
    // False (and nothing read) when there is no text. colNameLine is the line whose
    // cells become the column names.
    bool ParseData(std::optional<std::string> text, int colNameLine);
    // Name of the file in log lines and errors ("config/const.txt").
    void SetSourceName(std::string name) { m_SourceName = std::move(name); }
    [[nodiscard]] const std::string& GetSourceName() const { return m_SourceName; }

    // --- shape (rows and columns count from 0)
    [[nodiscard]] int GetCols() const { return m_Cols; }
    [[nodiscard]] int GetRows() const { return static_cast<int>(m_Lines.size()); }  // header lines included
    [[nodiscard]] std::span<const std::string_view> GetColName() const { return m_ColNames; }
    [[nodiscard]] std::span<const std::string_view> GetARow(int row) const;
    [[nodiscard]] std::string_view GetField(int row, int col) const;
    // The first column of that name; -1 when none.
    [[nodiscard]] int GetColIndex(std::string_view name) const;
    // Nothing when the row is not below the line count or no column has the name.
    [[nodiscard]] std::optional<std::string_view> GetData(int row, std::string_view name) const;

    // --- typed cells (neutral value when missing)
    [[nodiscard]] std::string ReadString(int row, std::string_view name) const;
    [[nodiscard]] int ReadInt(int row, std::string_view name) const;
    [[nodiscard]] std::int64_t ReadInt64(int row, std::string_view name) const;
    [[nodiscard]] float ReadFloat(int row, std::string_view name) const;
    [[nodiscard]] bool ReadBool(int row, std::string_view name) const;
    // Empty for a cell that stands for "nothing" (Helper::IsConfigStringValid); otherwise
    // every part split at the separator, empty parts too.
    [[nodiscard]] std::vector<int> ReadIntArray(int row, std::string_view name, char separator) const;
    [[nodiscard]] std::vector<std::int64_t> ReadInt64Array(int row, std::string_view name, char separator) const;
    [[nodiscard]] std::vector<std::string> ReadStringArray(int row, std::string_view name, char separator) const;
    // Up to two / three numbers split at the separator; missing parts 0.
    [[nodiscard]] Engine::Vector2 ReadVector2(int row, std::string_view name, char separator) const;
    [[nodiscard]] Engine::Vector3 ReadVector3(int row, std::string_view name, char separator) const;

private:
    void Clear();
    // Number and flag cells: one that does not read warns with its place and gives the neutral value.
    int ParseIntCell(std::string_view cell, int row, std::string_view name) const;
    std::int64_t ParseInt64Cell(std::string_view cell, int row, std::string_view name) const;
    float ParseFloatCell(std::string_view cell, int row, std::string_view name) const;
    bool ParseBoolCell(std::string_view cell, int row, std::string_view name) const;
    // The first out.size() parts of a list cell as numbers; missing parts stay as they are.
    void ReadFloats(int row, std::string_view name, char separator, std::span<float> out) const;
    void WarnBadCell(std::string_view cell, int row, std::string_view name, std::string_view expected,
                     std::string_view fallback) const;

    std::unique_ptr<const std::string> m_Text;  // on the heap so cell views survive moving the reader
    std::string m_SourceName;
    int m_Cols = 0;                             // taken from line 0
    std::vector<std::string_view> m_ColNames;   // the column-name line
    std::vector<LineData> m_Lines;
};

}  // namespace Halvern
