#pragma once

namespace Halvern {
class PanelDeclaration;
class PanelList;
}  // namespace Halvern

namespace Fenmark::Game {

// Every panel the game opens, one declaration each: the logo panel first (a built-in
// resource), then the 76 bundle panels in registration order. A panel whose screen is not
// authored yet is declared with PlaceholderPanel and has a placeholder template under its
// load name in data/bundles/ui/placeholders/; its real panel replaces the line and the file.
class GamePanels {
public:
    GamePanels() = delete;

    [[nodiscard]] static const Halvern::PanelList& List();
    // The logo panel's declaration (the first of the list).
    [[nodiscard]] static const Halvern::PanelDeclaration& Logo();
};

}  // namespace Fenmark::Game
