#pragma once

#include "engine/base/EnumNames.h"

namespace Halvern {

// What a message box shows: bit flags and their named combinations.
enum class MsgBoxUIStyle : int {
    NONE = 0,
    ShowTitle = 1,
    ShowContext = 2,
    ShowOneButton = 4,
    ShowTwoButton = 8,
    S_Title_Ok = 5,
    S_Context_OK = 6,
    S_Title_Context_OK = 7,
    S_Title_YesNo = 9,
    S_Context_YesNo = 10,
    Default = 11,
};
ENGINE_ENUM_NAMES(MsgBoxUIStyle, NONE, ShowTitle, ShowContext, S_Title_Ok, S_Context_OK, S_Title_Context_OK,
                  ShowOneButton, ShowTwoButton, S_Title_YesNo, S_Context_YesNo, Default)

}  // namespace Halvern
