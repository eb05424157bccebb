#pragma once

#include "engine/base/Math.h"
#include "framework/data/DataStreamReader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Halvern {

// One column of a row class: the column's name in the file and the field it fills.
template <class TRow, class TField>
struct TableColumn {
    std::string_view name;
    TField TRow::*field;
};
// Spelled out for compilers without deduction for aggregates: TableColumn{"Id", &TDPropConfig::m_Id}.
template <class TRow, class TField>
TableColumn(std::string_view, TField TRow::*) -> TableColumn<TRow, TField>;

// The reading half of every config row class. A row class lists its columns once, in its
// own field order, and gets the column lookup and the row reader from here:
//
//   class TDPropConfig : public TDRow<TDPropConfig> {
//   public:
//       static constexpr auto Columns() {
//           return std::tuple{TableColumn{"Id", &TDPropConfig::m_Id}, TableColumn{"Name", &TDPropConfig::m_Name}};
//       }
//       [[nodiscard]] int id() const { return m_Id; }
//       ...
//   private:
//       int m_Id = 0;
//       std::string m_Name;
//   };
//
// Fields are int, float, bool, std::string, std::string_view, Engine::Vector2 or Engine::Vector3;
// each is read with the getter of its own type, whatever the file's type line says. A
// std::string_view field views a copy of its cell kept with the table's contents (no
// allocation per cell), valid as long as the row; a missing cell reads as an empty view. A row class with
// derived data (lists split out of a text cell) fills them in its own Reset(), which its
// table calls after each row is added.
template <class TRow>
class TDRow {
public:
    // Column name to field number, 0 to n-1 in the row class's own order.
    [[nodiscard]] static std::unordered_map<std::string, int> GetFieldHeadIndex() {
        static constexpr auto kColumns = TRow::Columns();
        std::unordered_map<std::string, int> map(std::tuple_size_v<decltype(kColumns)>);
        int field = 0;
        std::apply([&](const auto&... column) { (map.emplace(std::string(column.name), field++), ...); }, kColumns);
        return map;
    }

    // Reads the reader's current line, column by column in file order: a column whose field
    // number is known is read into that field, any other is skipped. Leaves the reader on the
    // next line. A line too short for a column it must read throws (the parse stops there).
    void ReadRow(DataStreamReader& reader, std::span<const int> fieldIndex) {
        // One reader per field number, built once per row class. The line is split once and
        // each known column's cell goes straight to its field.
        static constexpr auto kFieldReaders =
            MakeFieldReaders(std::make_index_sequence<std::tuple_size_v<decltype(TRow::Columns())>>{});
        TRow& row = static_cast<TRow&>(*this);
        const std::vector<std::string_view>& cells = reader.CurrentLineCells();
        const std::vector<int>& readColumns = reader.readColumns();
        const int columns = std::min(reader.columnCount(), static_cast<int>(fieldIndex.size()));
        for (int col = 0; col < columns; ++col) {
            const int field = fieldIndex[static_cast<std::size_t>(col)];
            if (field < 0 || field >= static_cast<int>(kFieldReaders.size())) continue;  // a column the row lacks
            const int cell = readColumns[static_cast<std::size_t>(col)];
            if (cell >= static_cast<int>(cells.size())) reader.ThrowShortLine(cell, cells.size());
            kFieldReaders[static_cast<std::size_t>(field)](row, reader, cells[static_cast<std::size_t>(cell)], cell);
        }
        reader.NextLine();
    }

    // The same for a file whose first columns are the row class's own, in its order (the
    // usual case; further columns are ignored): each cell goes to its field without a look-up.
    void ReadRowInOrder(DataStreamReader& reader) {
        static constexpr std::size_t kFields = std::tuple_size_v<decltype(TRow::Columns())>;
        TRow& row = static_cast<TRow&>(*this);
        const std::vector<std::string_view>& cells = reader.CurrentLineCells();
        if (cells.size() < kFields) reader.ThrowShortLine(static_cast<int>(cells.size()), cells.size());
        ReadCellsInOrder(row, reader, cells.data(), std::make_index_sequence<kFields>{});
        reader.NextLine();
    }
    // True when ReadRowInOrder reads what ReadRow would with this field index.
    [[nodiscard]] static bool IsInRowOrder(std::span<const int> fieldIndex, std::span<const int> readColumns) {
        static constexpr int kFields = static_cast<int>(std::tuple_size_v<decltype(TRow::Columns())>);
        if (static_cast<int>(fieldIndex.size()) < kFields || static_cast<int>(readColumns.size()) < kFields) return false;
        for (int i = 0; i < kFields; ++i) {
            if (fieldIndex[static_cast<std::size_t>(i)] != i || readColumns[static_cast<std::size_t>(i)] != i) return false;
        }
        return true;
    }

    // Builds derived data after the row was added; nothing unless the row class says otherwise.
    void Reset() {}

private:
    using FieldReader = void (*)(TRow& row, const DataStreamReader& reader, std::string_view text, int cell);

    // Reads a cell's text into field I.
    template <std::size_t I>
    static void ReadFieldAt(TRow& row, const DataStreamReader& reader, std::string_view text, int cell) {
        constexpr auto columns = TRow::Columns();
        ReadInto(reader, text, cell, row.*(std::get<I>(columns).field));
    }
    template <std::size_t... I>
    static void ReadCellsInOrder(TRow& row, const DataStreamReader& reader, const std::string_view* cells,
                                 std::index_sequence<I...>) {
        (ReadFieldAt<I>(row, reader, cells[I], static_cast<int>(I)), ...);
    }
    template <std::size_t... I>
    static constexpr auto MakeFieldReaders(std::index_sequence<I...>) {
        return std::array<FieldReader, sizeof...(I)>{&ReadFieldAt<I>...};
    }
    static void ReadInto(const DataStreamReader& r, std::string_view text, int cell, int& out) {
        out = r.CellToInt(text, cell);
    }
    static void ReadInto(const DataStreamReader& r, std::string_view text, int cell, float& out) {
        out = r.CellToFloat(text, cell);
    }
    static void ReadInto(const DataStreamReader& r, std::string_view text, int cell, bool& out) {
        out = r.CellToBool(text, cell);
    }
    static void ReadInto(const DataStreamReader&, std::string_view text, int, std::string& out) { out.assign(text); }
    static void ReadInto(const DataStreamReader& r, std::string_view text, int, std::string_view& out) {
        out = r.StoreText(text);
    }
    static void ReadInto(const DataStreamReader& r, std::string_view, int cell, Engine::Vector2& out) {
        out = r.CellToVector2(cell);
    }
    static void ReadInto(const DataStreamReader& r, std::string_view, int cell, Engine::Vector3& out) {
        out = r.CellToVector3(cell);
    }
};

}  // namespace Halvern
