#pragma once

#include "engine/base/Math.h"
#include "framework/core/OnEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Transform;
}

namespace Fenmark::Game {

// Reads the open list a guide command hands its words panel: per entry a text or a UI node
// finder. Every read that fails (entry missing, of another kind, node not found) logs one
// error naming the panel and the entry, so a panel's layout can stop there.
class GuidePanelArgs {
public:
    GuidePanelArgs(const Halvern::EventParam& args, std::string_view panel) : m_Args(args), m_Panel(panel) {}

    [[nodiscard]] std::size_t Count() const { return m_Args.size(); }
    [[nodiscard]] bool IsNullText(std::size_t i) const;  // the entry is the text "null"
    [[nodiscard]] std::optional<std::string> Text(std::size_t i) const;
    // The entry's text in the language table (a missing key shows as itself).
    [[nodiscard]] std::optional<std::string> Words(std::size_t i) const;
    // The node the entry's finder finds (null, logged, when it finds none).
    [[nodiscard]] Engine::Transform* Node(std::size_t i) const;
    // The entry's "x|y|z" text as a vector.
    [[nodiscard]] std::optional<Engine::Vector3> Offset(std::size_t i) const;

    // The local position node takes when placed on world, with the panel whose root is
    // panelRoot at its full size: an animated panel grows from nothing as it opens, and a
    // place taken while it is small would be wrong once it has grown. node is left there.
    static Engine::Vector3 PlaceAtFullSize(Engine::Transform& panelRoot, Engine::Transform& node, Engine::Vector3 world);

    // Moves node from placed by `by` over a second, linearly, starting again each second,
    // after ending every tween on it (a zero `by` only ends them): the guide's bob.
    static void Bob(Engine::Transform& node, Engine::Vector3 placed, Engine::Vector3 by);

private:
    void Fail(std::size_t i, std::string_view what) const;

    const Halvern::EventParam& m_Args;
    std::string_view m_Panel;
};

}  // namespace Fenmark::Game
