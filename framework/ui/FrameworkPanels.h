#pragma once

namespace Halvern {

class PanelList;

// The framework's own panels that the game registers among its panels: the float message,
// the message box and the mask panel, from the "ui/common" bundle, each single-instance
// with one closed instance cached.
class FrameworkPanels {
public:
    FrameworkPanels() = delete;

    [[nodiscard]] static const PanelList& List();
};

}  // namespace Halvern
