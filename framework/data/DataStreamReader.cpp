/*
 * Reads a typed text table cell by cell through m_Reader. The constructors hand over the text or
 * bytes, and ReadHeader then takes the column names and the type line and works out which column
 * each read goes to. Reads follow a cursor made of m_CurRow and m_CurCol, which SkipSchemeName
 * moves past the header lines. Public methods that need the table call CheckBuilt first, since a
 * reader can be constructed from a null source.
 */
#include "framework/data/DataStreamReader.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "framework/core/Log.h"

namespace Halvern {
namespace {

DataStreamReader::FieldType FieldTypeOf(std::string_view typeName) {
    using FieldType = DataStreamReader::FieldType;
    if (typeName == "bool") return FieldType::Bool;
    if (typeName == "int") return FieldType::Int;
    if (typeName == "float") return FieldType::Float;
    if (typeName == "string") return FieldType::String;
    // The match is exact and case-sensitive: "Int" or "int " ends up here, and the column is kept
    // with this type rather than refused.
    return FieldType::Unkown;
}

}  // namespace

DataStreamReader::DataStreamReader(std::optional<std::string_view> text, std::string_view sourceName) {
    m_Reader.SetSourceName(std::string(sourceName));
    // A missing text is passed on as nullopt, which keeps it distinct from an empty one.
    Build(text ? std::optional<std::string>(std::string(*text)) : std::nullopt);
}

DataStreamReader::DataStreamReader(const std::vector<std::uint8_t>* bytes, std::string_view sourceName) {
    m_Reader.SetSourceName(std::string(sourceName));
    Build(bytes ? std::optional<std::string>(std::string(bytes->begin(), bytes->end())) : std::nullopt);
}

DataStreamReader::DataStreamReader(Borrowed borrowed, std::string_view sourceName) {
    m_Reader.SetSourceName(std::string(sourceName));
    // Without bytes neither the parse nor the header step runs, so m_IsValid is not set.
    if (!borrowed.bytes) return;
    // Only a view of the caller's bytes is handed over, while the other constructors copy into a
    // string; the vector must stay alive and unchanged for as long as m_Reader refers to it.
    m_Reader.ParseBorrowed(
        std::string_view(reinterpret_cast<const char*>(borrowed.bytes->data()), borrowed.bytes->size()), FIELDNAME_ROW);
    ReadHeader();
}

void DataStreamReader::Build(std::optional<std::string> text) {
    // The text stays UTF-8 as it is; a byte-order mark stays in line 0, which is not read.
    if (!m_Reader.ParseData(std::move(text), FIELDNAME_ROW)) return;
    ReadHeader();
}

void DataStreamReader::ReadHeader() {
    // Set ahead of the checks below; a throw from them leaves the constructor, so no half-read
    // reader reaches a caller.
    m_IsValid = true;
    m_Col = m_Reader.GetCols();
    std::span<const std::string_view> names = m_Reader.GetColName();
    m_FieldTypes.reserve(static_cast<size_t>(m_Col));
    for (int c = 0; c < m_Col; ++c) {
        // With four columns and three names, this throws at c = 3 instead of indexing past the
        // names.
        if (c >= static_cast<int>(names.size())) {
            throw Engine::ArgumentOutOfRangeException(
                Engine::Format("Table {0}: the column-name line has {1} of {2} columns", m_Reader.GetSourceName(),
                               names.size(), m_Col));
        }
        std::optional<std::string_view> typeName = m_Reader.GetData(FILETYPE_ROW, names[static_cast<size_t>(c)]);
        if (!typeName) {
            throw Engine::ArgumentOutOfRangeException(
                Engine::Format("Table {0}: no type line", m_Reader.GetSourceName()));
        }
        // m_FieldTypes and m_ReadCols grow together, one entry per column: the names id, name, id
        // give the read columns 0, 1, 0.
        m_FieldTypes.push_back(FieldTypeOf(*typeName));
        // Every read goes through the column's name, so a repeated name reads its first column.
        m_ReadCols.push_back(m_Reader.GetColIndex(names[static_cast<size_t>(c)]));
    }
}

void DataStreamReader::ThrowNotBuilt() const {
    throw Engine::NullReferenceException(
        Engine::Format("Table {0}: no data to read (file not found)", m_Reader.GetSourceName()));
}

void DataStreamReader::ThrowPastLastColumn() const {
    throw Engine::ArgumentOutOfRangeException(
        Engine::Format("Table {0} line {1}: read past the last column", m_Reader.GetSourceName(), m_CurRow + 1));
}

void DataStreamReader::ThrowNoTextStore() const {
    throw Engine::InvalidOperationException(
        Engine::Format("Table {0}: a text cell is read as a view but the reader has no text store",
                       m_Reader.GetSourceName()));
}

int DataStreamReader::GetRowCount() const {
    CheckBuilt();
    // The header lines are taken off the row count; a table shorter than its header gives 0, not a
    // negative number.
    return std::max(0, m_Reader.GetRows() - SCHEME_ROW_LEN);
}

std::span<const std::string_view> DataStreamReader::GetSchemeName() const {
    CheckBuilt();
    return m_Reader.GetColName();
}

const std::vector<DataStreamReader::FieldType>& DataStreamReader::fieldTypes() const {
    CheckBuilt();
    return m_FieldTypes;
}

DataStreamReader::FieldType DataStreamReader::NextFiledType() const {
    CheckBuilt();
    // A cursor past the last column gives Unkown instead of throwing, the same answer as for an
    // unrecognised type name, so the result alone does not tell the two apart.
    if (m_CurCol < 0 || m_CurCol >= static_cast<int>(m_FieldTypes.size())) return FieldType::Unkown;
    return m_FieldTypes[static_cast<size_t>(m_CurCol)];
}

// Entry c of the result is the map's number for column c, or -1 when the map lacks the name:
// columns id, name, extra with id at 0 and name at 1 give 0, 1, -1.
std::vector<int> DataStreamReader::GetFieldIndex(const std::unordered_map<std::string, int>& map) const {
    CheckBuilt();
    std::span<const std::string_view> names = m_Reader.GetColName();
    std::vector<int> index;
    index.reserve(static_cast<size_t>(m_Col));
    for (int c = 0; c < m_Col; ++c) {
        auto it = map.find(std::string(names[static_cast<size_t>(c)]));
        index.push_back(it == map.end() ? -1 : it->second);
    }
    return index;
}

// Compares both ways and only logs: a column the map lacks is a warning, a map entry without a
// column an error.
void DataStreamReader::CheckFieldMatch(const std::unordered_map<std::string, int>& map,
                                       std::string_view tableName) const {
    CheckBuilt();
    // The name line may be longer than m_Col, so the surplus is cut off; ReadHeader has already
    // refused a shorter one, which first() relies on.
    std::span<const std::string_view> names = m_Reader.GetColName().first(static_cast<size_t>(m_Col));
    for (std::string_view name : names) {
        if (!map.contains(std::string(name))) Log::w("Found a new Field :{0} In {1}", name, tableName);
    }
    for (const auto& [name, field] : map) {
        const int col = m_Reader.GetColIndex(name);
        // A name found beyond the last counted column counts as removed too: with m_Col at 3,
        // index 3 is reported.
        if (col < 0 || col >= m_Col) {
            Log::e("Field :{0}  removed In {1}", name, tableName);
        }
    }
}

void DataStreamReader::SkipSchemeName() {
    CheckBuilt();
    // The move is relative, so a second call would skip data rows; m_CurCol stays where it was.
    m_CurRow += SCHEME_ROW_LEN;
}

Engine::Vector2 DataStreamReader::ReadVector2() {
    // Argument evaluation order is unspecified in C++, so the column is taken in its own
    // statement, before m_CurRow is read.
    const int col = TakeColumn();
    return m_Reader.ReadVector2At(m_CurRow, col, ',');
}

Engine::Vector3 DataStreamReader::ReadVector3() {
    // The whole vector sits in one cell with commas between its components, so it uses up one
    // column, not three.
    const int col = TakeColumn();
    return m_Reader.ReadVector3At(m_CurRow, col, ',');
}

}  // namespace Halvern
