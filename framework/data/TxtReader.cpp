#include "framework/data/TxtReader.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/StringUtil.h"
#include "framework/core/Helper.h"
#include "framework/core/Log.h"

#include <algorithm>

namespace Halvern {
namespace {

constexpr size_t kLineCellCapacity = 512;

// A cell that is blank or stands for "nothing" is an intended empty value, not a typo.
bool IsIntendedEmpty(std::string_view cell) {
    return !Helper::IsConfigStringValid(cell) || Engine::IsNullOrWhiteSpace(cell);
}

}  // namespace

void TxtReader::Clear() {
    m_Text.reset();
    m_Cols = 0;
    m_ColNames.clear();
    m_Lines.clear();
}

bool TxtReader::ParseData(std::optional<std::string> text, int colNameLine) {
    Clear();
    if (!text) return false;
    m_Text = std::make_unique<const std::string>(std::move(*text));
    const std::string_view all(*m_Text);

    std::vector<std::string_view> cells;
    cells.reserve(kLineCellCapacity);
    size_t cellStart = 0;
    int lineIndex = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        const char c = all[i];
        if (c == '\t') {
            cells.push_back(all.substr(cellStart, i - cellStart));
            cellStart = i + 1;
        } else if (c == '\n') {
            size_t end = i;
            if (end > cellStart && all[end - 1] == '\r') --end;
            cells.push_back(all.substr(cellStart, end - cellStart));
            LineData& line = m_Lines.emplace_back();
            line.col.assign(cells.begin(), cells.end());
            if (m_Cols == 0) m_Cols = static_cast<int>(line.col.size());
            if (lineIndex == colNameLine) m_ColNames = line.col;
            cells.clear();
            cellStart = i + 1;
            ++lineIndex;
        }
    }
    // Cells after the last LF belong to a line that was never finished: dropped.
    return true;
}

std::span<const std::string_view> TxtReader::GetARow(int row) const {
    if (row < 0 || row >= GetRows()) {
        throw Engine::ArgumentOutOfRangeException(Engine::Format("Table {0}: no line {1}", m_SourceName, row + 1));
    }
    return m_Lines[static_cast<size_t>(row)].col;
}

std::string_view TxtReader::GetField(int row, int col) const {
    std::span<const std::string_view> cells = GetARow(row);
    if (col < 0 || col >= static_cast<int>(cells.size())) {
        throw Engine::ArgumentOutOfRangeException(
            Engine::Format("Table {0} line {1}: no cell {2}, the line has {3}", m_SourceName, row + 1, col + 1,
                           cells.size()));
    }
    return cells[static_cast<size_t>(col)];
}

int TxtReader::GetColIndex(std::string_view name) const {
    auto it = std::find(m_ColNames.begin(), m_ColNames.end(), name);
    return it == m_ColNames.end() ? -1 : static_cast<int>(it - m_ColNames.begin());
}

std::optional<std::string_view> TxtReader::GetData(int row, std::string_view name) const {
    if (row < 0 || row >= GetRows()) return std::nullopt;
    const int col = GetColIndex(name);
    if (col < 0) return std::nullopt;
    const std::vector<std::string_view>& cells = m_Lines[static_cast<size_t>(row)].col;
    if (col >= static_cast<int>(cells.size())) {
        throw Engine::ArgumentOutOfRangeException(
            Engine::Format("Table {0} line {1}: no cell for column {2}, the line has {3} of {4}", m_SourceName,
                           row + 1, name, cells.size(), m_Cols));
    }
    return cells[static_cast<size_t>(col)];
}

void TxtReader::WarnBadCell(std::string_view cell, int row, std::string_view name, std::string_view expected,
                            std::string_view fallback) const {
    Log::w("Table {0} line {1}, column {2}: \"{3}\" is not {4}, read as {5}", m_SourceName, row + 1, name, cell,
           expected, fallback);
}

int TxtReader::ParseIntCell(std::string_view cell, int row, std::string_view name) const {
    std::int32_t value = 0;
    if (Engine::TryParseInt(cell, value)) return value;
    if (!IsIntendedEmpty(cell)) WarnBadCell(cell, row, name, "an int", "0");
    return 0;
}

std::int64_t TxtReader::ParseInt64Cell(std::string_view cell, int row, std::string_view name) const {
    std::int64_t value = 0;
    if (Engine::TryParseInt64(cell, value)) return value;
    if (!IsIntendedEmpty(cell)) WarnBadCell(cell, row, name, "a 64-bit int", "0");
    return 0;
}

float TxtReader::ParseFloatCell(std::string_view cell, int row, std::string_view name) const {
    float value = 0.f;
    if (Engine::TryParseFloat(cell, value)) return value;
    if (!IsIntendedEmpty(cell)) WarnBadCell(cell, row, name, "a number", "0");
    return 0.f;
}

bool TxtReader::ParseBoolCell(std::string_view cell, int row, std::string_view name) const {
    bool value = false;
    if (Engine::TryParseBool(cell, value)) return value;
    if (!IsIntendedEmpty(cell)) WarnBadCell(cell, row, name, "a flag", "false");
    return false;
}

std::string TxtReader::ReadString(int row, std::string_view name) const {
    std::optional<std::string_view> cell = GetData(row, name);
    return cell ? std::string(*cell) : std::string();
}

int TxtReader::ReadInt(int row, std::string_view name) const {
    std::optional<std::string_view> cell = GetData(row, name);
    return cell ? ParseIntCell(*cell, row, name) : 0;
}

std::int64_t TxtReader::ReadInt64(int row, std::string_view name) const {
    std::optional<std::string_view> cell = GetData(row, name);
    return cell ? ParseInt64Cell(*cell, row, name) : 0;
}

float TxtReader::ReadFloat(int row, std::string_view name) const {
    std::optional<std::string_view> cell = GetData(row, name);
    return cell ? ParseFloatCell(*cell, row, name) : 0.f;
}

bool TxtReader::ReadBool(int row, std::string_view name) const {
    std::optional<std::string_view> cell = GetData(row, name);
    return cell ? ParseBoolCell(*cell, row, name) : false;
}

std::vector<int> TxtReader::ReadIntArray(int row, std::string_view name, char separator) const {
    std::optional<std::string_view> cell = GetData(row, name);
    if (!cell || !Helper::IsConfigStringValid(*cell)) return {};
    std::vector<int> values;
    for (std::string_view part : Engine::SplitViews(*cell, separator)) values.push_back(ParseIntCell(part, row, name));
    return values;
}

std::vector<std::int64_t> TxtReader::ReadInt64Array(int row, std::string_view name, char separator) const {
    std::optional<std::string_view> cell = GetData(row, name);
    if (!cell || !Helper::IsConfigStringValid(*cell)) return {};
    std::vector<std::int64_t> values;
    for (std::string_view part : Engine::SplitViews(*cell, separator)) {
        values.push_back(ParseInt64Cell(part, row, name));
    }
    return values;
}

std::vector<std::string> TxtReader::ReadStringArray(int row, std::string_view name, char separator) const {
    std::optional<std::string_view> cell = GetData(row, name);
    if (!cell || !Helper::IsConfigStringValid(*cell)) return {};
    return Engine::Split(*cell, separator);
}

void TxtReader::ReadFloats(int row, std::string_view name, char separator, std::span<float> out) const {
    std::optional<std::string_view> cell = GetData(row, name);
    if (!cell || cell->empty()) return;
    std::vector<std::string_view> parts = Engine::SplitViews(*cell, separator);
    for (size_t i = 0; i < parts.size() && i < out.size(); ++i) out[i] = ParseFloatCell(parts[i], row, name);
}

Engine::Vector2 TxtReader::ReadVector2(int row, std::string_view name, char separator) const {
    float xy[2] = {0.f, 0.f};
    ReadFloats(row, name, separator, xy);
    return {xy[0], xy[1]};
}

Engine::Vector3 TxtReader::ReadVector3(int row, std::string_view name, char separator) const {
    float xyz[3] = {0.f, 0.f, 0.f};
    ReadFloats(row, name, separator, xyz);
    return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace Halvern
