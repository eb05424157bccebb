#pragma once

#include "framework/data/IDataRecord.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Halvern {

// The key-value record kept as one text in the preferences key "DataRecord": for each cell,
// in the order keys were first set, "|" + key + ":" + value (|guide_3:1|guidekey_3:30012).
// A "|" inside a value is written doubled ("||"), which no earlier text holds, so texts of
// earlier versions read as they always did; a value may hold ":" as it is. Keys must not
// hold ":" or "|" (refused with an error). Written only by Save, after a change. Main thread.
class DataRecord_Default : public IDataRecord {
public:
    static constexpr std::string_view kPrefsKey = "DataRecord";

    // One value, held as text.
    class RecordCell {
    public:
        RecordCell(std::string key, std::string value) : m_Key(std::move(key)), m_Value(std::move(value)) {}

        [[nodiscard]] const std::string& key() const { return m_Key; }
        [[nodiscard]] const std::string& stringValue() const { return m_Value; }
        void SetStringValue(std::string_view value) { m_Value = value; }
        // True exactly for "1"; written "1" / "0".
        [[nodiscard]] bool boolValue() const { return m_Value == "1"; }
        void SetBoolValue(bool value) { m_Value.assign(1, value ? '1' : '0'); }
        // 0 for an empty text and (with a warning) for one that is not a number.
        [[nodiscard]] int intValue() const;
        void SetIntValue(int value) { m_Value = std::to_string(value); }
        [[nodiscard]] float floatValue() const;
        void SetFloatValue(float value);  // shortest round-trip text, "." as the decimal point

    private:
        std::string m_Key;
        std::string m_Value;
    };

    // --- IDataRecord
    void Init() override;
    void Reset() override;
    void Save() override;
    [[nodiscard]] bool GetBool(std::string_view key, bool defaultValue) const override;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue) const override;
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetBool(std::string_view key, bool value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetInt(std::string_view key, int value) override;
    void AddInt(std::string_view key, int offset) override;

    // --- more
    void OnApplicationQuit() { Save(); }
    // "Record/dataRecord.bin" in the persistent folder (the folder is created); unused.
    [[nodiscard]] static std::string GetLocalFilePath();
    [[nodiscard]] bool IsMapDirty() const { return m_IsMapDirty; }

    // --- stored text
    [[nodiscard]] std::string ToRecordText() const;
    // Replaces the cells by those of the text. A part without ":" is skipped with a warning;
    // a key met twice keeps its first place and its last value.
    void LoadFromText(std::string_view text);

private:
    void LoadFromFile();
    [[nodiscard]] const RecordCell* Find(std::string_view key) const;
    // The cell of the key, appended when new; null (logged) for a key the text cannot hold.
    RecordCell* Touch(std::string_view key);

    std::vector<RecordCell> m_DataMap;                     // in the order keys entered it
    std::unordered_map<std::string, std::size_t> m_Index;  // key to its place in m_DataMap
    bool m_IsMapDirty = false;                             // changed since the last save
};

}  // namespace Halvern
