/*
 * Builds a map from column name to type number once, in the constructor; look-ups afterwards only
 * read it.
 */
#include "framework/data/TDUniversallySchemeHeader.h"

namespace Halvern {

TDUniversallySchemeHeader::TDUniversallySchemeHeader(std::string tableName,
                                                     std::span<const std::string_view> columnNames,
                                                     std::vector<FieldType> fieldTypes)
    : m_TableName(std::move(tableName)), m_FieldTypes(std::move(fieldTypes)) {
    // Reads m_FieldTypes because the parameter has already been moved from; three names with two
    // types give two entries.
    for (std::size_t i = 0; i < columnNames.size() && i < m_FieldTypes.size(); ++i) {
        m_FieldTypeIndexMap.try_emplace(std::string(columnNames[i]), static_cast<int>(m_FieldTypes[i]));
    }
}

int TDUniversallySchemeHeader::GetFieldTypeIndex(std::string_view name) const {
    auto it = m_FieldTypeIndexMap.find(std::string(name));
    return it == m_FieldTypeIndexMap.end() ? 0 : it->second;
}

}  // namespace Halvern
