/*
 * Resolves an enumeration member written as text in a guide table to its integer value. The type's
 * full name selects a name table from a fixed list, and that table then looks up the member. Both
 * steps can fail, and each logs its own error, so a wrong type can be told from a wrong member.
 */
#include "guide/core/GuideEnumTypes.h"

#include "engine/base/EnumNames.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/Log.h"
#include "framework/core/OXEventID.h"
#include "framework/core/SDKEventID.h"
#include "framework/ui/EngineUI.h"
#include "game/core/EventID.h"
#include "game/core/SDKUI.h"
#include "game/core/UIID.h"

#include <array>
#include <cstdint>
#include <utility>

namespace Halvern {
namespace {

using Entry = std::pair<std::string_view, const Engine::EnumNameTable*>;

// Built on the first call and kept for the whole run. A further enumeration needs its row here and
// a larger array size.
const std::array<Entry, 7>& Entries() {
    static const std::array<Entry, 7> s_Entries{{
        {"Halvern.EngineEventID", &Engine::EnumNames<EngineEventID>()},
        {"Halvern.SDKEventID", &Engine::EnumNames<SDKEventID>()},
        {"Halvern.OXEventID", &Engine::EnumNames<OXEventID>()},
        {"Halvern.EngineUI", &Engine::EnumNames<EngineUI>()},
        {"Fenmark.Game.EventID", &Engine::EnumNames<Fenmark::Game::EventID>()},
        {"Fenmark.Game.UIID", &Engine::EnumNames<Fenmark::Game::UIID>()},
        {"Fenmark.Game.SDKUI", &Engine::EnumNames<Fenmark::Game::SDKUI>()},
    }};
    return s_Entries;
}

}  // namespace

const Engine::EnumNameTable* GuideEnumTypes::Find(std::string_view typeName) {
    for (const Entry& entry : Entries()) {
        if (entry.first == typeName) return entry.second;
    }
    return nullptr;
}

bool GuideEnumTypes::TryParse(std::string_view typeName, std::string_view memberName, int& value) {
    const Engine::EnumNameTable* table = Find(typeName);
    if (!table) {
        Log::e("Guide: no enumeration named '{0}' (member '{1}')", typeName, memberName);
        return false;
    }
    std::int64_t member = 0;
    if (!table->FindValue(memberName, member)) {
        Log::e("Guide: {0} has no member '{1}'", typeName, memberName);
        return false;
    }
    // Written only on success, so callers can keep a default in value. The table's 64-bit number
    // is narrowed to int.
    value = static_cast<int>(member);
    return true;
}

// The two texts are overwritten even when nothing resolves, and missing items become empty text,
// which then fails in TryParse with a logged error.
void GuideEnumTypes::ReadMember(const GuideArgs& args, std::string& typeName, std::string& memberName, int& value) {
    typeName = std::string(GuideArg::TextOr(args, 0));
    memberName = std::string(GuideArg::TextOr(args, 1));
    // A local target; this -1 never reaches the caller.
    int member = -1;
    if (TryParse(typeName, memberName, member)) value = member;
}

}  // namespace Halvern
