#pragma once

#include "engine/base/EnumNames.h"

namespace Halvern {

// The framework's own panel ids, from 100000 on. The game's panel ids run from 0 and the
// SDK's from 200000, so all of them share one integer key space in the panel registry.
enum class EngineUI : int {
    Engine = 100000,
    FloatMessagePanel = 100001,
    LightMessagePanel = 100002,
    MsgBoxPanel = 100003,
    TransitionPanel = 100004,
    HighlightMaskPanel = 100005,
    GuideHandPanel = 100006,
    GuidePanel = 100007,
    MaskPanel = 100008,
    ColorFadeTransition = 100009,
    ExitPanel = 100010,
    RatePanel = 100011,
};

ENGINE_ENUM_NAMES(EngineUI, Engine, FloatMessagePanel, LightMessagePanel, MsgBoxPanel, TransitionPanel,
                  HighlightMaskPanel, GuideHandPanel, GuidePanel, MaskPanel, ColorFadeTransition, ExitPanel, RatePanel)

}  // namespace Halvern
