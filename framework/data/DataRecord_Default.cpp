/*
 * Keeps key-value cells in a vector, with a map from key to position, and turns them into one
 * preferences text and back. Init parses the stored text. Getters look a cell up through Find;
 * setters go through Touch, which appends a missing cell and raises the dirty flag. Values are
 * held as text and converted at each typed read. Changes stay in memory until Save, which writes
 * only while the flag is up.
 */
#include "framework/data/DataRecord_Default.h"

#include "engine/base/StringUtil.h"
#include "engine/platform/Preferences.h"
#include "framework/core/Log.h"
#include "framework/data/FilePath.h"

#include <charconv>
#include <cstdint>

namespace Halvern {

int DataRecord_Default::RecordCell::intValue() const {
    if (m_Value.empty()) return 0;
    std::int32_t value = 0;
    if (Engine::TryParseInt(m_Value, value)) return value;
    Log::w("DataRecord {0}: \"{1}\" is not an int, reads as 0.", m_Key, m_Value);
    return 0;
}

float DataRecord_Default::RecordCell::floatValue() const {
    if (m_Value.empty()) return 0.f;
    float value = 0.f;
    if (Engine::TryParseFloat(m_Value, value)) return value;
    Log::w("DataRecord {0}: \"{1}\" is not a number, reads as 0.", m_Key, m_Value);
    return 0.f;
}

void DataRecord_Default::RecordCell::SetFloatValue(float value) {
    char buf[32];
    // to_chars writes no terminator, so the returned end pointer bounds the text.
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    m_Value.assign(buf, end);
}

void DataRecord_Default::Init() { LoadFromFile(); }

void DataRecord_Default::LoadFromFile() {
    LoadFromText(Engine::Preferences::GetString(kPrefsKey, ""));
}

void DataRecord_Default::Reset() {
    m_DataMap.clear();
    m_Index.clear();
    // Nothing stored changes yet; the flag makes the next Save write an empty text over the old
    // one.
    m_IsMapDirty = true;
}

void DataRecord_Default::Save() {
    if (!m_IsMapDirty) return;
    Engine::Preferences::SetString(kPrefsKey, ToRecordText());
    // A failed write keeps the flag, so the next save tries again.
    if (Engine::Preferences::Save()) m_IsMapDirty = false;
}

std::string DataRecord_Default::ToRecordText() const {
    std::string text;
    for (const RecordCell& cell : m_DataMap) {
        text += '|';
        text += cell.key();
        text += ':';
        for (const char c : cell.stringValue()) {
            // The value "a|b" under key k comes out as "|k:a||b".
            if (c == '|') text += '|';  // doubled: a single "|" starts the next cell
            text += c;
        }
    }
    return text;
}

// The dirty flag is left as it was, so loading alone does not make Save write the text back.
void DataRecord_Default::LoadFromText(std::string_view text) {
    m_DataMap.clear();
    m_Index.clear();
    std::string part;
    const auto addPart = [this](const std::string& cell) {
        if (cell.empty()) return;
        // Only the first colon splits, so "t:12:30" gives the key "t" and the value "12:30".
        const std::size_t colon = cell.find(':');
        if (colon == std::string::npos) {
            Log::w("DataRecord part \"{0}\" has no ':' and is skipped.", cell);
            return;
        }
        std::string key = cell.substr(0, colon);
        std::string value = cell.substr(colon + 1);
        auto it = m_Index.find(key);
        if (it != m_Index.end()) {
            m_DataMap[it->second].SetStringValue(value);
            return;
        }
        // The size is taken before the append, so it is the new cell's position; the key is copied
        // here because the next line moves it away.
        m_Index.emplace(key, m_DataMap.size());
        m_DataMap.emplace_back(std::move(key), std::move(value));
    };
    // Trace of "|k:a||b|n:1": the first bar flushes an empty part, the doubled bar adds one "|"
    // and skips its twin, and the bar before n flushes "k:a|b". Doubling counts only once the part
    // has text, so the two bars in "||n:1" are plain separators.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '|') {
            part += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '|' && !part.empty()) {
            part += '|';  // a doubled "|" inside a value
            ++i;
        } else {
            addPart(part);
            part.clear();
        }
    }
    // The last cell has no bar after it, so it is flushed here.
    addPart(part);
}

const DataRecord_Default::RecordCell* DataRecord_Default::Find(std::string_view key) const {
    auto it = m_Index.find(std::string(key));
    return it == m_Index.end() ? nullptr : &m_DataMap[it->second];
}

DataRecord_Default::RecordCell* DataRecord_Default::Touch(std::string_view key) {
    // Stored unchecked, the key "a:b" with value 1 would load back as key "a" with value "b:1".
    if (key.find(':') != std::string_view::npos || key.find('|') != std::string_view::npos) {
        Log::e("DataRecord key \"{0}\" holds ':' or '|' and is not stored.", key);
        return nullptr;
    }
    // Raised before the value is set, so storing an equal value also counts as a change.
    m_IsMapDirty = true;
    auto it = m_Index.find(std::string(key));
    if (it != m_Index.end()) return &m_DataMap[it->second];
    m_Index.emplace(std::string(key), m_DataMap.size());
    // The pointer leads into the vector, where a later append may move the cell; use it before the
    // next Touch.
    return &m_DataMap.emplace_back(std::string(key), std::string());
}

bool DataRecord_Default::GetBool(std::string_view key, bool defaultValue) const {
    const RecordCell* cell = Find(key);
    return cell ? cell->boolValue() : defaultValue;
}

std::string DataRecord_Default::GetString(std::string_view key, std::string_view defaultValue) const {
    const RecordCell* cell = Find(key);
    return cell ? cell->stringValue() : std::string(defaultValue);
}

float DataRecord_Default::GetFloat(std::string_view key, float defaultValue) const {
    const RecordCell* cell = Find(key);
    return cell ? cell->floatValue() : defaultValue;
}

int DataRecord_Default::GetInt(std::string_view key, int defaultValue) const {
    const RecordCell* cell = Find(key);
    // The default covers a missing key only: a cell holding "abc" reads as 0, not as defaultValue.
    return cell ? cell->intValue() : defaultValue;
}

void DataRecord_Default::SetString(std::string_view key, std::string_view value) {
    if (RecordCell* cell = Touch(key)) cell->SetStringValue(value);
}

void DataRecord_Default::SetBool(std::string_view key, bool value) {
    if (RecordCell* cell = Touch(key)) cell->SetBoolValue(value);
}

void DataRecord_Default::SetFloat(std::string_view key, float value) {
    if (RecordCell* cell = Touch(key)) cell->SetFloatValue(value);
}

void DataRecord_Default::SetInt(std::string_view key, int value) {
    if (RecordCell* cell = Touch(key)) cell->SetIntValue(value);
}

void DataRecord_Default::AddInt(std::string_view key, int offset) {
    // A new key gets an empty text, which intValue reads as 0, so adding 5 to it stores "5".
    RecordCell* cell = Touch(key);
    if (!cell) return;
    // 32-bit wrap, as the counters always had.
    const auto sum = static_cast<std::uint32_t>(cell->intValue()) + static_cast<std::uint32_t>(offset);
    // 2147483647 plus 1 is stored as -2147483648; summing as unsigned keeps clear of signed
    // overflow, which is undefined.
    cell->SetIntValue(static_cast<std::int32_t>(sum));
}

std::string DataRecord_Default::GetLocalFilePath() { return FilePath::GetPersistentPath("Record/") + "dataRecord.bin"; }

}  // namespace Halvern
