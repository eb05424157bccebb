#pragma once

#include "engine/base/Math.h"
#include "framework/data/TxtReader.h"

#include <cstdint>
#include <cstring>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Halvern {

// Reads one config table file row by row through a cursor (line, column). Line 0 is not
// interpreted (its cell count is the column count), line 1 holds the column types, line 2
// the column names, data rows follow. Every cell is found through its column's name.
// One reader per table parse, on the table worker thread.
//
// A row class reads its row like this:
//   while (int col = reader.MoreFieldOnRow(); col != -1) { ... read or SkipField() ... }
//
// Built without bytes (the table file was not found), every call throws
// Engine::NullReferenceException; a short header or a data line too short for the column
// read throws Engine::ArgumentOutOfRangeException. The table loader catches both and
// reports the table.
class DataStreamReader {
public:
    enum class FieldType { Unkown = 0, Int = 1, Float = 2, String = 3, Vector2 = 4, Vector3 = 5, Bool = 6 };

    static constexpr int FILETYPE_ROW = 1;    // the type line
    static constexpr int FIELDNAME_ROW = 2;   // the column-name line
    static constexpr int SCHEME_ROW_LEN = 3;  // header lines before the first data row

    // The file's text (UTF-8), or nothing when the file was not found. sourceName names the
    // file in warnings and errors.
    explicit DataStreamReader(std::optional<std::string_view> text, std::string_view sourceName = {});
    // The file's bytes, or null when the file was not found.
    explicit DataStreamReader(const std::vector<std::uint8_t>* bytes, std::string_view sourceName = {});
    // Reads the bytes in place, without a copy: the caller keeps them alive while the reader
    // is used. Null: the file was not found.
    struct Borrowed {
        const std::vector<std::uint8_t>* bytes;
    };
    explicit DataStreamReader(Borrowed borrowed, std::string_view sourceName = {});

    // --- table shape
    [[nodiscard]] bool IsValid() const { return m_IsValid; }
    [[nodiscard]] int GetRowCount() const;  // data rows: lines read minus the 3 header lines
    [[nodiscard]] std::span<const std::string_view> GetSchemeName() const;
    [[nodiscard]] const std::vector<FieldType>& fieldTypes() const;
    [[nodiscard]] FieldType NextFiledType() const;  // type of the column under the cursor
    // One entry per column of the file: the row class's field number for that column's
    // name, -1 for a column the row class does not know.
    [[nodiscard]] std::vector<int> GetFieldIndex(const std::unordered_map<std::string, int>& map) const;
    // Warns about file columns the row class lacks, errors about row fields the file lacks.
    void CheckFieldMatch(const std::unordered_map<std::string, int>& map, std::string_view tableName) const;

    // --- cursor
    // The column index under the cursor while the row has columns left; otherwise moves
    // to the next line, column 0, and returns -1.
    int MoreFieldOnRow() {
        CheckBuilt();
        if (m_CurCol < m_Col) return m_CurCol;
        ++m_CurRow;
        m_CurCol = 0;
        return -1;
    }
    void SkipField() {
        CheckBuilt();
        ++m_CurCol;
    }
    void SkipSchemeName();  // down by the 3 header lines
    [[nodiscard]] int CurrentRow() const { return m_CurRow; }

    // --- cursor reads: the cell under the cursor, then one column on
    std::string ReadString() {
        const int col = TakeColumn();
        return m_Reader.ReadStringAt(m_CurRow, col);
    }
    // The same into a text the caller keeps (no temporary).
    void ReadString(std::string& out) {
        const int col = TakeColumn();
        std::optional<std::string_view> cell = m_Reader.GetDataAt(m_CurRow, col);
        if (cell) {
            out.assign(*cell);
        } else {
            out.clear();
        }
    }
    int ReadInt() {
        const int col = TakeColumn();
        return m_Reader.ReadIntAt(m_CurRow, col);
    }
    float ReadFloat() {
        const int col = TakeColumn();
        return m_Reader.ReadFloatAt(m_CurRow, col);
    }
    bool ReadBool() {
        const int col = TakeColumn();
        return m_Reader.ReadBoolAt(m_CurRow, col);
    }
    Engine::Vector2 ReadVector2();  // "x,y"
    Engine::Vector3 ReadVector3();  // "x,y,z"
    // The cell as a view into the text store (see SetTextStore): copied there in one piece,
    // without an allocation of its own. An empty cell gives an empty view that is not null
    // (data() set), so a row can tell it from a column the file lacks (a null view).
    std::string_view ReadText() {
        const int col = TakeColumn();
        std::optional<std::string_view> cell = m_Reader.GetDataAt(m_CurRow, col);
        if (!cell) return {};
        return StoreText(*cell);  // an empty cell that is there: not the missing column's null view
    }

    // --- whole rows (what the row classes read with): the cursor's line split once
    [[nodiscard]] int columnCount() const { return m_Col; }
    // The cells of the cursor's line. Column c of the file reads cell readColumns()[c] (the
    // first column of its name).
    [[nodiscard]] const std::vector<std::string_view>& CurrentLineCells() const {
        CheckBuilt();
        return m_Reader.CellsOf(m_CurRow);
    }
    [[nodiscard]] const std::vector<int>& readColumns() const { return m_ReadCols; }
    // A line too short for the cell it must read: the parse stops (as for the cursor reads).
    [[noreturn]] void ThrowShortLine(int cell, std::size_t cellCount) const {
        m_Reader.ThrowShortLine(m_CurRow, cell, cellCount);
    }
    // Moves the cursor to the next line, column 0.
    void NextLine() {
        ++m_CurRow;
        m_CurCol = 0;
    }
    // Cell texts as typed values, with the warnings of the cursor reads (cell: its column).
    [[nodiscard]] int CellToInt(std::string_view text, int cell) const { return m_Reader.CellToInt(text, m_CurRow, cell); }
    [[nodiscard]] float CellToFloat(std::string_view text, int cell) const {
        return m_Reader.CellToFloat(text, m_CurRow, cell);
    }
    [[nodiscard]] bool CellToBool(std::string_view text, int cell) const {
        return m_Reader.CellToBool(text, m_CurRow, cell);
    }
    [[nodiscard]] Engine::Vector2 CellToVector2(int cell) const { return m_Reader.CellToVector2(m_CurRow, cell, ','); }
    [[nodiscard]] Engine::Vector3 CellToVector3(int cell) const { return m_Reader.CellToVector3(m_CurRow, cell, ','); }
    // A copy of the cell text in the text store (see ReadText).
    [[nodiscard]] std::string_view StoreText(std::string_view text) const {
        if (text.empty()) return std::string_view("", 0);
        if (!m_TextStore) ThrowNoTextStore();
        char* copy = static_cast<char*>(m_TextStore->allocate(text.size(), 1));
        std::memcpy(copy, text.data(), text.size());
        return {copy, text.size()};
    }

    // --- text store
    // Where ReadText keeps the texts it hands out: the memory of the table's contents, which
    // outlives the rows that point into it. Not owned.
    void SetTextStore(std::pmr::memory_resource* store) { m_TextStore = store; }

private:
    void Build(std::optional<std::string> text);
    void ReadHeader();
    void CheckBuilt() const {
        if (!m_IsValid) ThrowNotBuilt();
    }
    [[noreturn]] void ThrowNotBuilt() const;
    [[noreturn]] void ThrowPastLastColumn() const;
    [[noreturn]] void ThrowNoTextStore() const;
    // The column whose cell the cursor reads (the first column bearing the cursor column's
    // name), moving the cursor one column on; throws past the last name.
    int TakeColumn() {
        CheckBuilt();
        if (m_CurCol < 0 || m_CurCol >= static_cast<int>(m_ReadCols.size())) ThrowPastLastColumn();
        return m_ReadCols[static_cast<std::size_t>(m_CurCol++)];
    }

    TxtReader m_Reader;
    bool m_IsValid = false;                     // false when built without bytes
    int m_Col = 0;                              // column count, from line 0
    int m_CurRow = SCHEME_ROW_LEN;              // line index of the cursor
    int m_CurCol = 0;                           // column index of the cursor
    std::vector<FieldType> m_FieldTypes;        // one per column, from line 1
    std::vector<int> m_ReadCols;                // per column: the first column of its name, read in its place
    std::pmr::memory_resource* m_TextStore = nullptr;  // where ReadText copies cells; not owned
};

}  // namespace Halvern
