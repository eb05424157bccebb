/*
 * Finds the lines of a tab-separated text once, then hands out cells by row and column, as views
 * or converted to numbers, flags, lists and vectors. A parse call comes first: it drops the
 * previous text, records the line feeds and takes the column names. Reads by name turn the name
 * into a column index; the wanted line is then split into a one-line cache and its cell goes to a
 * converter. Cell views stay valid only while the text they point into lives.
 */
#include "framework/data/TxtReader.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/StringUtil.h"
#include "framework/core/Helper.h"
#include "framework/core/Log.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Halvern {
namespace {

// A cell that is blank or stands for "nothing" is an intended empty value, not a typo.
bool IsIntendedEmpty(std::string_view cell) {
    // A true result only silences the warning: the callers return their neutral value either way.
    return !Helper::IsConfigStringValid(cell) || Engine::IsNullOrWhiteSpace(cell);
}

}  // namespace

void TxtReader::Clear() {
    m_Text.reset();
    m_All = {};
    m_Cols = 0;
    m_ColNames.clear();
    m_LineFeeds.clear();
    // Without this, reading the same row number of the next text would hit the cache and return
    // views into the old one.
    m_SplitRow = -1;
    m_SplitCells.clear();
}

bool TxtReader::ParseData(std::optional<std::string> text, int colNameLine) {
    Clear();
    if (!text) return false;
    // The string must be in its final place on the heap before m_All points at it, since moving a
    // short std::string can move its characters too.
    m_Text = std::make_unique<const std::string>(std::move(*text));
    m_All = *m_Text;
    IndexLines(colNameLine);
    return true;
}

void TxtReader::ParseBorrowed(std::string_view text, int colNameLine) {
    Clear();
    m_All = text;
    IndexLines(colNameLine);
}

void TxtReader::IndexLines(int colNameLine) {
    // Text after the last LF belongs to a line that was never finished: it is not a line.
    const char* const begin = m_All.data();
    const char* const end = begin + m_All.size();
    m_LineFeeds.reserve(m_All.size() / 32 + 4);
    for (const char* at = begin; at < end;) {
        const char* feed = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        if (!feed) break;
        m_LineFeeds.push_back(static_cast<std::size_t>(feed - begin));
        at = feed + 1;
    }
    if (m_LineFeeds.empty()) return;
    m_Cols = static_cast<int>(LineCells(0).size());
    // Copied out of the line cache, which the next split overwrites. A line number outside the
    // text leaves the names empty, and every lookup by name then gives -1.
    if (colNameLine >= 0 && colNameLine < GetRows()) m_ColNames = LineCells(colNameLine);
}

// Cuts an existing line at its TABs: n TABs give n + 1 cells, so an empty line has one empty cell.
// If row 0 is a, TAB, b, CR, LF, then feed is 4, the CR moves stop to 3, and the cells are "a" and
// "b".
void TxtReader::SplitLine(int row, std::vector<std::string_view>& cells) const {
    const std::size_t feed = m_LineFeeds[static_cast<std::size_t>(row)];
    const std::size_t start = row == 0 ? 0 : m_LineFeeds[static_cast<std::size_t>(row) - 1] + 1;
    std::size_t stop = feed;
    // The test against start keeps an empty line from looking at the byte before it, which for row
    // 0 would lie outside the text.
    if (stop > start && m_All[stop - 1] == '\r') --stop;  // one CR before the LF is not part of the cell
    cells.clear();
    const char* const text = m_All.data();
    std::size_t cellStart = start;
    std::size_t i = start;
#if defined(__SSE2__)
    // Sixteen bytes at a time: every TAB among them at once.
    const __m128i tabs = _mm_set1_epi8('\t');
    // A chunk is loaded only when it fits before stop, so no load runs past the line. i and
    // cellStart carry over: a cell may span chunks, and the loop below handles the last bytes,
    // fewer than 16.
    for (; i + 16 <= stop; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        // Bit k of the mask stands for byte i + k. TABs at bytes 2 and 5 give 36: the lowest set
        // bit is 2, mask &= mask - 1 leaves 32, then 5 follows, so cells come out left to right.
        for (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, tabs))); mask != 0;
             mask &= mask - 1) {
            const std::size_t tab = i + static_cast<std::size_t>(__builtin_ctz(mask));
            cells.emplace_back(text + cellStart, tab - cellStart);
            cellStart = tab + 1;
        }
    }
#endif
    for (; i < stop; ++i) {
        if (text[i] == '\t') {
            cells.emplace_back(text + cellStart, i - cellStart);
            cellStart = i + 1;
        }
    }
    cells.emplace_back(text + cellStart, stop - cellStart);
}

std::vector<std::string_view> TxtReader::GetARow(int row) const {
    if (row < 0 || row >= GetRows()) {
        throw Engine::ArgumentOutOfRangeException(Engine::Format("Table {0}: no line {1}", m_SourceName, row + 1));
    }
    return LineCells(row);
}

std::string_view TxtReader::GetField(int row, int col) const {
    if (row < 0 || row >= GetRows()) {
        throw Engine::ArgumentOutOfRangeException(Engine::Format("Table {0}: no line {1}", m_SourceName, row + 1));
    }
    const std::vector<std::string_view>& cells = LineCells(row);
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

// An unknown name becomes index -1, which GetDataAt turns into nothing. A known column on a line
// too short for it throws instead, so an absent column and a cut-off row stay distinguishable.
std::optional<std::string_view> TxtReader::GetData(int row, std::string_view name) const {
    if (row < 0 || row >= GetRows()) return std::nullopt;
    return GetDataAt(row, GetColIndex(name));
}

void TxtReader::ThrowShortLine(int row, int col, std::size_t cellCount) const {
    throw Engine::ArgumentOutOfRangeException(
        Engine::Format("Table {0} line {1}: no cell for column {2}, the line has {3} of {4}", m_SourceName, row + 1,
                       ColName(col), cellCount, m_Cols));
}

void TxtReader::WarnBadCell(std::string_view cell, int row, std::string_view name, std::string_view expected,
                            std::string_view fallback) const {
    Log::w("Table {0} line {1}, column {2}: \"{3}\" is not {4}, read as {5}", m_SourceName, row + 1, name, cell,
           expected, fallback);
}

// The general parser settles what the quick one refuses: 2000000000 has ten digits, over the quick
// limit of nine, yet fits an int. Only when both fail is the result 0.
int TxtReader::ParseIntCell(std::string_view cell, int row, std::string_view name) const {
    std::int32_t value = 0;
    if (TxtCells::ReadPlainInt(cell, value) || Engine::TryParseInt(cell, value)) return value;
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
    if (TxtCells::ReadPlainFloat(cell, value) || Engine::TryParseFloat(cell, value)) return value;
    if (!IsIntendedEmpty(cell)) WarnBadCell(cell, row, name, "a number", "0");
    return 0.f;
}

bool TxtReader::ParseBoolCell(std::string_view cell, int row, std::string_view name) const {
    bool value = false;
    if (cell.size() == 1 && (cell[0] == '0' || cell[0] == '1')) return cell[0] == '1';
    if (Engine::TryParseBool(cell, value)) return value;
    if (!IsIntendedEmpty(cell)) WarnBadCell(cell, row, name, "a flag", "false");
    return false;
}

std::string TxtReader::ReadString(int row, std::string_view name) const {
    return ReadStringAt(row, GetColIndex(name));
}

int TxtReader::ReadInt(int row, std::string_view name) const {
    return ReadIntAt(row, GetColIndex(name));
}

std::int64_t TxtReader::ReadInt64(int row, std::string_view name) const {
    std::optional<std::string_view> cell = GetData(row, name);
    return cell ? ParseInt64Cell(*cell, row, name) : 0;
}

float TxtReader::ReadFloat(int row, std::string_view name) const {
    return ReadFloatAt(row, GetColIndex(name));
}

bool TxtReader::ReadBool(int row, std::string_view name) const {
    return ReadBoolAt(row, GetColIndex(name));
}

// A blank or bad part becomes 0 and keeps its place, so "4,,6" split at ',' gives 4, 0, 6; only
// the bad kind warns.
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

void TxtReader::ReadFloats(int row, int col, char separator, std::span<float> out) const {
    std::optional<std::string_view> cell = GetDataAt(row, col);
    if (!cell || cell->empty()) return;
    std::vector<std::string_view> parts = Engine::SplitViews(*cell, separator);
    // Stops at the shorter of the two: "1;2;3" split at ';' fills an out of two with 1 and 2 and
    // drops the 3, while "1" leaves the second number as the caller set it.
    for (size_t i = 0; i < parts.size() && i < out.size(); ++i) out[i] = ParseFloatCell(parts[i], row, ColName(col));
}

Engine::Vector2 TxtReader::ReadVector2(int row, std::string_view name, char separator) const {
    return ReadVector2At(row, GetColIndex(name), separator);
}

Engine::Vector3 TxtReader::ReadVector3(int row, std::string_view name, char separator) const {
    return ReadVector3At(row, GetColIndex(name), separator);
}

Engine::Vector2 TxtReader::ReadVector2At(int row, int col, char separator) const {
    float xy[2] = {0.f, 0.f};
    ReadFloats(row, col, separator, xy);
    return {xy[0], xy[1]};
}

Engine::Vector3 TxtReader::ReadVector3At(int row, int col, char separator) const {
    float xyz[3] = {0.f, 0.f, 0.f};
    ReadFloats(row, col, separator, xyz);
    return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace Halvern
