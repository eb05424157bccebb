#pragma once

#include "engine/base/EnumNames.h"

namespace Halvern {

// What a panel view event on the UI manager's bus says; the bus key is the panel id and
// the first argument this kind.
enum class ViewEvent : int {
    MIN = 0,
    Action_ClosePanel = 1,
    Action_HidePanel = 2,
    Action_ShowPanel = 3,
    OnPanelOpen = 4,
    OnPanelClose = 5,
    OnParamUpdate = 6,
    OnSortingLayerUpdate = 7,
    DumpTest = 8,
};

ENGINE_ENUM_NAMES(ViewEvent, MIN, Action_ClosePanel, Action_HidePanel, Action_ShowPanel, OnPanelOpen, OnPanelClose,
                  OnParamUpdate, OnSortingLayerUpdate, DumpTest)

}  // namespace Halvern
