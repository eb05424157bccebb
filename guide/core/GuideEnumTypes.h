#pragma once

#include "guide/core/GuideArgs.h"

#include <string>
#include <string_view>

namespace Engine {
class EnumNameTable;
}

namespace Halvern {

// The enumerations a guide table may name, by full name: namespace and type as the code
// spells them, joined by "." ("Halvern.EngineEventID", "Fenmark.Game.UIID"). Event ids for
// event triggers (EngineEventID, SDKEventID, OXEventID, EventID) and panel ids for the
// panel-opening commands (EngineUI, SDKUI, UIID). Immutable.
class GuideEnumTypes {
public:
    GuideEnumTypes() = delete;

    // The member's value; false (logged as an error naming the cell's texts) when the type or
    // the member is unknown.
    [[nodiscard]] static bool TryParse(std::string_view typeName, std::string_view memberName, int& value);
    [[nodiscard]] static const Engine::EnumNameTable* Find(std::string_view typeName);
    // Items 0 and 1 of a cell (the type's full name, the member) into the two texts, and the
    // member's value into value when they resolve (else it is left as it was, with the error).
    static void ReadMember(const GuideArgs& args, std::string& typeName, std::string& memberName, int& value);
};

}  // namespace Halvern
