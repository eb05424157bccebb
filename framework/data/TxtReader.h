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

namespace TxtCells {
// Most number cells are plain: "-12", "1.25". These read them without the general parser;
// anything else (blanks, "+", exponents, long numbers) takes the general one, which gives the
// same value for the plain ones.
inline bool ReadPlainInt(std::string_view cell, int& out) {
    std::size_t i = 0;
    const bool isNegative = !cell.empty() && cell[0] == '-';
    if (isNegative) i = 1;
    const std::size_t digits = cell.size() - i;
    if (digits == 0 || digits > 9) return false;  // nine digits never overflow
    int value = 0;
    for (; i < cell.size(); ++i) {
        const unsigned digit = static_cast<unsigned char>(cell[i]) - static_cast<unsigned>('0');
        if (digit > 9) return false;
        value = value * 10 + static_cast<int>(digit);
    }
    out = isNegative ? -value : value;
    return true;
}

inline bool ReadPlainFloat(std::string_view cell, float& out) {
    // digits [. digits] with at most 15 digits: the mantissa and the power of ten are exact
    // doubles, so one division gives the nearest double, as the general parser does.
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t i = 0;
    const bool isNegative = !cell.empty() && cell[0] == '-';
    if (isNegative) i = 1;
    std::int64_t mantissa = 0;
    int digits = 0;
    int fractionDigits = 0;
    bool isInFraction = false;
    for (; i < cell.size(); ++i) {
        const char c = cell[i];
        if (c == '.' && !isInFraction) {
            isInFraction = true;
            continue;
        }
        const unsigned digit = static_cast<unsigned char>(c) - static_cast<unsigned>('0');
        if (digit > 9 || ++digits > 15) return false;
        mantissa = mantissa * 10 + digit;
        if (isInFraction) ++fractionDigits;
    }
    if (digits == 0 || (isInFraction && fractionDigits == 0)) return false;
    const double value = static_cast<double>(mantissa) / kPowersOfTen[fractionDigits];
    out = static_cast<float>(isNegative ? -value : value);
    return true;
}
}  // namespace TxtCells

// Splits the text of one config table into lines and TAB-separated cells, and reads
// cells by line index and column name. Lines end with LF (one CR before it is dropped);
// text after the last LF is not read. Line 0's cell count is the column count. Cells are
// views into the reader's own copy of the text (or the caller's, with ParseBorrowed).
// Lines are found up front and split into cells when first read, one line at a time, so
// a large table costs little more memory than its text. One reader per file, never shared
// (reads keep the last split line, so even const reads are not for two threads at once).
//
// A bad number or flag in a cell reads as 0 / false and logs a warning naming the
// source, the line (counted from 1, as editors show it) and the column. A line too short
// for the column asked for throws Engine::ArgumentOutOfRangeException: the table's parse
// stops there and the loader reports it.
class TxtReader {
public:
    // --- splitting
    // False (and nothing read) when there is no text. colNameLine is the line whose
    // cells become the column names.
    bool ParseData(std::optional<std::string> text, int colNameLine);
    // The same without a copy: the caller keeps the text alive while the reader is used.
    void ParseBorrowed(std::string_view text, int colNameLine);
    // Name of the file in log lines and errors ("config/const.txt").
    void SetSourceName(std::string name) { m_SourceName = std::move(name); }
    [[nodiscard]] const std::string& GetSourceName() const { return m_SourceName; }

    // --- shape (rows and columns count from 0)
    [[nodiscard]] int GetCols() const { return m_Cols; }
    [[nodiscard]] int GetRows() const { return static_cast<int>(m_LineFeeds.size()); }  // header lines included
    [[nodiscard]] std::span<const std::string_view> GetColName() const { return m_ColNames; }
    [[nodiscard]] std::vector<std::string_view> GetARow(int row) const;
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

    // --- the same by column index, for readers that looked the column up once (GetColIndex);
    // a negative index is a missing column
    [[nodiscard]] std::optional<std::string_view> GetDataAt(int row, int col) const {
        if (row < 0 || row >= GetRows() || col < 0) return std::nullopt;
        const std::vector<std::string_view>& cells = LineCells(row);
        if (col >= static_cast<int>(cells.size())) ThrowShortLine(row, col, cells.size());
        return cells[static_cast<std::size_t>(col)];
    }
    [[nodiscard]] std::string ReadStringAt(int row, int col) const {
        std::optional<std::string_view> cell = GetDataAt(row, col);
        return cell ? std::string(*cell) : std::string();
    }
    [[nodiscard]] int ReadIntAt(int row, int col) const {
        std::optional<std::string_view> cell = GetDataAt(row, col);
        return cell ? ParseIntCell(*cell, row, ColName(col)) : 0;
    }
    [[nodiscard]] float ReadFloatAt(int row, int col) const {
        std::optional<std::string_view> cell = GetDataAt(row, col);
        return cell ? ParseFloatCell(*cell, row, ColName(col)) : 0.f;
    }
    [[nodiscard]] bool ReadBoolAt(int row, int col) const {
        std::optional<std::string_view> cell = GetDataAt(row, col);
        return cell ? ParseBoolCell(*cell, row, ColName(col)) : false;
    }
    [[nodiscard]] Engine::Vector2 ReadVector2At(int row, int col, char separator) const;
    [[nodiscard]] Engine::Vector3 ReadVector3At(int row, int col, char separator) const;

    // --- a cell already in hand (row and col name it in a warning), read as the typed reads do
    [[nodiscard]] const std::vector<std::string_view>& CellsOf(int row) const { return LineCells(row); }
    [[nodiscard]] int CellToInt(std::string_view cell, int row, int col) const {
        int value = 0;
        if (TxtCells::ReadPlainInt(cell, value)) return value;
        return ParseIntCell(cell, row, ColName(col));
    }
    [[nodiscard]] float CellToFloat(std::string_view cell, int row, int col) const {
        float value = 0.f;
        if (TxtCells::ReadPlainFloat(cell, value)) return value;
        return ParseFloatCell(cell, row, ColName(col));
    }
    [[nodiscard]] bool CellToBool(std::string_view cell, int row, int col) const {
        if (cell.size() == 1 && (cell[0] == '0' || cell[0] == '1')) return cell[0] == '1';
        return ParseBoolCell(cell, row, ColName(col));
    }
    [[nodiscard]] Engine::Vector2 CellToVector2(int row, int col, char separator) const {
        return ReadVector2At(row, col, separator);
    }
    [[nodiscard]] Engine::Vector3 CellToVector3(int row, int col, char separator) const {
        return ReadVector3At(row, col, separator);
    }
    [[noreturn]] void ThrowShortLine(int row, int col, std::size_t cellCount) const;

private:
    void Clear();
    void IndexLines(int colNameLine);
    // The cells of a line that exists (split now unless it was the last one split).
    [[nodiscard]] const std::vector<std::string_view>& LineCells(int row) const {
        if (row != m_SplitRow) {
            SplitLine(row, m_SplitCells);
            m_SplitRow = row;
        }
        return m_SplitCells;
    }
    void SplitLine(int row, std::vector<std::string_view>& cells) const;
    // Number and flag cells: one that does not read warns with its place and gives the neutral value.
    int ParseIntCell(std::string_view cell, int row, std::string_view name) const;
    std::int64_t ParseInt64Cell(std::string_view cell, int row, std::string_view name) const;
    float ParseFloatCell(std::string_view cell, int row, std::string_view name) const;
    bool ParseBoolCell(std::string_view cell, int row, std::string_view name) const;
    // The first out.size() parts of a list cell as numbers; missing parts stay as they are.
    void ReadFloats(int row, int col, char separator, std::span<float> out) const;
    [[nodiscard]] std::string_view ColName(int col) const {
        return col >= 0 && col < static_cast<int>(m_ColNames.size()) ? m_ColNames[static_cast<std::size_t>(col)]
                                                                      : std::string_view();
    }
    void WarnBadCell(std::string_view cell, int row, std::string_view name, std::string_view expected,
                     std::string_view fallback) const;

    std::unique_ptr<const std::string> m_Text;  // on the heap so cell views survive moving the reader
    std::string_view m_All;                     // the text read: m_Text, or the caller's
    std::string m_SourceName;
    int m_Cols = 0;                             // taken from line 0
    std::vector<std::string_view> m_ColNames;   // the column-name line
    std::vector<std::size_t> m_LineFeeds;       // per complete line: where its LF is in m_All
    mutable int m_SplitRow = -1;                // the line in m_SplitCells
    mutable std::vector<std::string_view> m_SplitCells;
};

}  // namespace Halvern
