#pragma once

#include "framework/data/DataStreamReader.h"

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Halvern {

// The schema of one config table: its name, the type of each column in file order, and
// each column's type number by column name. A plain value; any thread.
class TDUniversallySchemeHeader {
public:
    using FieldType = DataStreamReader::FieldType;

    TDUniversallySchemeHeader() = default;
    // One type per name, in column order; the first of two equal names keeps its number.
    // Names without a type (a shorter type list) are left out of the map.
    TDUniversallySchemeHeader(std::string tableName, std::span<const std::string_view> columnNames,
                              std::vector<FieldType> fieldTypes);

    [[nodiscard]] const std::string& GetTableName() const { return m_TableName; }
    [[nodiscard]] const std::vector<FieldType>& GetFieldTypes() const { return m_FieldTypes; }
    // The type number of the column of that name; 0 (Unkown) when there is none.
    [[nodiscard]] int GetFieldTypeIndex(std::string_view name) const;

private:
    std::string m_TableName;
    std::vector<FieldType> m_FieldTypes;                        // by column
    std::unordered_map<std::string, int> m_FieldTypeIndexMap;  // column name -> type number
};

}  // namespace Halvern
