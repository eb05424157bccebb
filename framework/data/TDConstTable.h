#pragma once

#include "engine/base/EnumNames.h"
#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Halvern {

// A named constant: its key (an enumeration member's name) and its text, with the text
// read as a number once when the row is added.
class TDConst : public TDRow<TDConst> {
public:
    static constexpr auto Columns() {
        return std::tuple{TableColumn{"Id", &TDConst::m_Id}, TableColumn{"Key", &TDConst::m_Key},
                          TableColumn{"Value", &TDConst::m_Value}};
    }

    [[nodiscard]] int id() const { return m_Id; }
    [[nodiscard]] const std::string& key() const { return m_Key; }
    [[nodiscard]] const std::string& value() const { return m_Value; }
    [[nodiscard]] int IntVal() const { return m_IntVal; }        // 0 when the text is not an integer
    [[nodiscard]] float FloatVal() const { return m_FloatVal; }  // 0 when it is not a number
    [[nodiscard]] const std::string& StringVal() const { return m_Value; }

    // Reads the value text as numbers.
    void Reset();

private:
    int m_Id = 0;
    std::string m_Key;
    std::string m_Value;
    int m_IntVal = 0;
    float m_FloatVal = 0.f;
};

// The "const" table: constants addressed by the members of an application enumeration
// (InitArrays maps each member's number to the row keyed by its name). Main thread.
class TDConstTable : public TDTable<TDConstTable, TDConst, std::string> {
public:
    static constexpr std::string_view kTableName = "const";
    static constexpr bool kHasDerivedData = true;

    [[nodiscard]] static const std::string& KeyOf(const TDConst& row) { return row.key(); }

    // --- slots by enumeration member
    // One slot per number from 0 to the enumeration's largest value; slot n holds the row
    // keyed by the name of the member of value n, or nothing. Kept across reloads of the table.
    template <Engine::NamedEnum E>
    static void InitArrays() {
        InitArrays(Engine::EnumNames<E>());
    }
    static void InitArrays(const Engine::EnumNameTable& members);
    // The slot's row (nullptr for an empty slot); an index outside the slots logs the error
    // "Can't find key {0} in TDConst" and gives nullptr.
    [[nodiscard]] static const TDConst* GetData(int index);

    // --- queries by member
    template <class E>
        requires std::is_enum_v<E>
    [[nodiscard]] static int QueryInt(E type, int defaultValue) {
        const TDConst* row = GetData(static_cast<int>(type));
        return row ? row->IntVal() : defaultValue;
    }
    template <class E>
        requires std::is_enum_v<E>
    [[nodiscard]] static float QueryFloat(E type, float defaultValue) {
        const TDConst* row = GetData(static_cast<int>(type));
        return row ? row->FloatVal() : defaultValue;
    }
    template <class E>
        requires std::is_enum_v<E>
    [[nodiscard]] static std::string QueryString(E type, std::string_view defaultValue) {
        const TDConst* row = GetData(static_cast<int>(type));
        return row ? row->value() : std::string(defaultValue);
    }

    // New rows went live: the slots point at them.
    static void OnTableReplaced();

private:
    static void FillSlots();
};

}  // namespace Halvern
