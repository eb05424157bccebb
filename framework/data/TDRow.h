#pragma once

#include "engine/base/Math.h"
#include "framework/data/DataStreamReader.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace Halvern {

// One column of a row class: the column's name in the file and the field it fills.
template <class TRow, class TField>
struct TableColumn {
    std::string_view name;
    TField TRow::*field;
};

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
// Fields are int, float, bool, std::string, Engine::Vector2 or Engine::Vector3; each is read
// with the getter of its own type, whatever the file's type line says. A row class with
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
        // One reader per field number, built once per row class.
        static constexpr auto kFieldReaders =
            MakeFieldReaders(std::make_index_sequence<std::tuple_size_v<decltype(TRow::Columns())>>{});
        TRow& row = static_cast<TRow&>(*this);
        for (int col = reader.MoreFieldOnRow(); col != -1; col = reader.MoreFieldOnRow()) {
            const int field = col < static_cast<int>(fieldIndex.size()) ? fieldIndex[static_cast<std::size_t>(col)] : -1;
            if (field >= 0 && field < static_cast<int>(kFieldReaders.size())) {
                kFieldReaders[static_cast<std::size_t>(field)](row, reader);
            } else {
                reader.SkipField();
            }
        }
    }

    // Builds derived data after the row was added; nothing unless the row class says otherwise.
    void Reset() {}

private:
    using FieldReader = void (*)(TRow& row, DataStreamReader& reader);

    // Reads the cell under the cursor into field I.
    template <std::size_t I>
    static void ReadFieldAt(TRow& row, DataStreamReader& reader) {
        constexpr auto columns = TRow::Columns();
        ReadInto(reader, row.*(std::get<I>(columns).field));
    }
    template <std::size_t... I>
    static constexpr auto MakeFieldReaders(std::index_sequence<I...>) {
        return std::array<FieldReader, sizeof...(I)>{&ReadFieldAt<I>...};
    }
    static void ReadInto(DataStreamReader& reader, int& out) { out = reader.ReadInt(); }
    static void ReadInto(DataStreamReader& reader, float& out) { out = reader.ReadFloat(); }
    static void ReadInto(DataStreamReader& reader, bool& out) { out = reader.ReadBool(); }
    static void ReadInto(DataStreamReader& reader, std::string& out) { reader.ReadString(out); }
    static void ReadInto(DataStreamReader& reader, Engine::Vector2& out) { out = reader.ReadVector2(); }
    static void ReadInto(DataStreamReader& reader, Engine::Vector3& out) { out = reader.ReadVector3(); }
};

}  // namespace Halvern
