#pragma once

namespace Halvern {
class PanelList;
}

namespace Fenmark::Game {

// The game's panels, one declaration each, with templates among the built-in resources
// under "UI/Panels/". The boot panels are here; later screens join the list.
class GamePanels {
public:
    GamePanels() = delete;

    [[nodiscard]] static const Halvern::PanelList& List();
};

}  // namespace Fenmark::Game
