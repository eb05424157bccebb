#pragma once

namespace Halvern {
class PanelDeclaration;
class PanelList;
}  // namespace Halvern

namespace Fenmark::Game {

// Every panel the game opens, one declaration each: the logo panel first, then the 76 other
// panels in registration order. The boot's panels (logo, loading, main, story) and the world
// panel are built-in resources under "UI/Panels/<load name>"; every other panel loads from its
// bundle by bare name. A panel whose screen is not authored yet is declared with
// PlaceholderPanel and has a placeholder template under its load name in
// data/bundles/ui/placeholders/; its real panel replaces the line and the file.
class GamePanels {
public:
    GamePanels() = delete;

    [[nodiscard]] static const Halvern::PanelList& List();
    // A layer above the game supplies the real class of a panel declared here with a stand-in
    // (the guide's hand and highlight panels), in its install call; the class is registered
    // for templates at once. False (logged) when the list declares no such id and path.
    static bool ProvidePanel(const Halvern::PanelDeclaration& declaration);
    // Whether the id's class and template belong to a layer above (the guide's hand and
    // highlight panels, its words and pointing panels, the services' ad displayer, the cash
    // layer's cash-out panels), so the game alone cannot open it.
    [[nodiscard]] static bool IsSuppliedAbove(int uiID);
    // The logo panel's declaration (the first of the list).
    [[nodiscard]] static const Halvern::PanelDeclaration& Logo();
    // Whether the id's template is a built-in resource (recorded outside bundle mode).
    [[nodiscard]] static bool IsBuiltIn(int uiID);
};

}  // namespace Fenmark::Game
