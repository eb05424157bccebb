#pragma once

#include "framework/core/TSingleton.h"
#include "framework/ui/EngineUI.h"

#include <string>

namespace Halvern {

// The entry any code calls to float a short text over every panel: plays it on the open
// float-message panel, or opens that panel with the text. No state of its own; main
// thread only.
class FloatMessage : public TSingleton<FloatMessage> {
public:
    void ShowMsg(const std::string& msg);
    // The light-message panel is registered by nothing, so the UI manager refuses it and
    // the text is dropped.
    void ShowLightMsg(const std::string& msg);

private:
    static void Show(EngineUI panelId, const std::string& msg);
};

}  // namespace Halvern
