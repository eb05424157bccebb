#pragma once

#include "framework/ui/PanelDeclaration.h"

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// The panels one layer declares (the framework's, the game's, the SDK's), one
// DECLARE_PANEL line each, in registration order. The layer registers their components with
// its other components, adds their records when its start-up fills the panel registry, and
// asks it for the names of its ids. A list must not declare one id or one id name twice
// (the constructor logs an error and keeps the first). Changed only by Replace, at start-up.
class PanelList {
public:
    PanelList(std::initializer_list<PanelDeclaration> declarations);

    // --- what the declarations give
    void RegisterComponents(Engine::ComponentRegistry& registry) const;
    // Every record, in order, in the registry's current bundle mode.
    void AddRecords() const;
    // The id's member name ("MsgBoxPanel"), empty when the list does not declare the id.
    [[nodiscard]] std::string_view IdName(int uiID) const;
    // The id of that member name, or -1.
    [[nodiscard]] int IdOf(std::string_view idName) const;
    [[nodiscard]] const PanelDeclaration* Find(int uiID) const;
    [[nodiscard]] std::span<const PanelDeclaration> declarations() const { return m_Declarations; }

    // --- a layer above supplying a panel this list declares as a stand-in
    // Puts the declaration in place of the one with its id and template path, keeping its
    // place; false (logged) when the list declares no such panel.
    bool Replace(const PanelDeclaration& declaration);

private:
    std::vector<PanelDeclaration> m_Declarations;
};

}  // namespace Halvern
