/*
 * Gives constant lookup by enumeration number, through an array of row pointers built from the
 * member names. InitArrays must run before GetData can find a slot; a table reload then refills
 * the pointers from the kept names.
 */
#include "framework/data/TDConstTable.h"

#include "framework/core/Helper.h"
#include "framework/core/Log.h"

#include <algorithm>

namespace Halvern {
namespace {

// Main thread: the member name of each slot, and the rows the slots point at.
std::vector<std::string> s_SlotNames;
std::vector<const TDConst*> s_DataArray;

}  // namespace

void TDConst::Reset() {
    m_IntVal = Helper::String2Int(m_Value);
    m_FloatVal = Helper::String2Float(m_Value);
}

void TDConstTable::InitArrays(const Engine::EnumNameTable& members) {
    // Starting at -1 gives an empty enumeration no slots. Values 0, 1 and 4 make five slots, and
    // negative members get none.
    std::int64_t largest = -1;
    for (const Engine::EnumEntry& entry : members.Entries()) largest = std::max(largest, entry.value);
    s_SlotNames.assign(static_cast<std::size_t>(largest + 1), std::string());
    for (std::int64_t n = 0; n <= largest; ++n) {
        s_SlotNames[static_cast<std::size_t>(n)] = std::string(members.FindName(n));
    }
    FillSlots();
}

void TDConstTable::FillSlots() {
    // Cleared first, so a key missing from the new rows gives nullptr instead of an old pointer.
    s_DataArray.assign(s_SlotNames.size(), nullptr);
    for (std::size_t n = 0; n < s_SlotNames.size(); ++n) {
        if (!s_SlotNames[n].empty()) s_DataArray[n] = Find(s_SlotNames[n]);
    }
}

void TDConstTable::OnTableReplaced() { FillSlots(); }

const TDConst* TDConstTable::GetData(int index) {
    TablePreloadGate::BeforeRead();
    if (index < 0 || index >= static_cast<int>(s_DataArray.size())) {
        Log::e("Can't find key {0} in TDConst", index);
        return nullptr;
    }
    return s_DataArray[static_cast<std::size_t>(index)];
}

}  // namespace Halvern
