/*
 * Keeps one layer's panel declarations in order and answers lookups by id or by id name with a
 * linear search. The constructor drops clashing entries, so each lookup starts out with at most
 * one match. RegisterComponents and AddRecords pass the work on to each declaration in turn.
 */
#include "framework/ui/PanelList.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace Halvern {

PanelList::PanelList(std::initializer_list<PanelDeclaration> declarations) {
    m_Declarations.reserve(declarations.size());
    for (const PanelDeclaration& declaration : declarations) {
        // A clash in either key is enough: after 5 "A", both 5 "B" and 6 "A" are skipped. Only
        // entries accepted so far are compared, so a skipped one blocks nothing.
        const bool isTaken = Find(declaration.uiID()) != nullptr || IdOf(declaration.idName()) != -1;
        if (isTaken) {
            LOG_E("PanelList: {0} ({1}) is declared twice; the first declaration stays", declaration.idName(),
                  declaration.uiID());
            continue;
        }
        m_Declarations.push_back(declaration);
    }
}

// The kind must match as well as the id and path. The id name is not compared, so it changes if
// the new declaration has another.
bool PanelList::Replace(const PanelDeclaration& declaration) {
    const auto it = std::find_if(m_Declarations.begin(), m_Declarations.end(), [&](const PanelDeclaration& d) {
        return d.uiID() == declaration.uiID() && d.path() == declaration.path() && d.kind() == declaration.kind();
    });
    if (it == m_Declarations.end()) {
        LOG_E("PanelList: no panel {0} ({1}) at '{2}' to replace", declaration.idName(), declaration.uiID(),
              declaration.path());
        return false;
    }
    *it = declaration;
    return true;
}

void PanelList::RegisterComponents(Engine::ComponentRegistry& registry) const {
    for (const PanelDeclaration& declaration : m_Declarations) declaration.RegisterComponent(registry);
}

void PanelList::AddRecords() const {
    for (const PanelDeclaration& declaration : m_Declarations) declaration.AddRecord();
}

// The vector does not grow after construction and Replace writes into the existing slot, so a
// pointer obtained earlier then shows the new declaration.
const PanelDeclaration* PanelList::Find(int uiID) const {
    const auto it = std::find_if(m_Declarations.begin(), m_Declarations.end(),
                                 [uiID](const PanelDeclaration& d) { return d.uiID() == uiID; });
    return it == m_Declarations.end() ? nullptr : &*it;
}

std::string_view PanelList::IdName(int uiID) const {
    const PanelDeclaration* declaration = Find(uiID);
    return declaration ? std::string_view(declaration->idName()) : std::string_view();
}

int PanelList::IdOf(std::string_view idName) const {
    const auto it = std::find_if(m_Declarations.begin(), m_Declarations.end(),
                                 [idName](const PanelDeclaration& d) { return d.idName() == idName; });
    return it == m_Declarations.end() ? -1 : it->uiID();
}

}  // namespace Halvern
