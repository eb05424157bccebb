/*
 * Turns one declaration into a registry record and derives the id's short name from its source
 * text. The declaration's kind picks which table call receives the record.
 */
#include "framework/ui/PanelDeclaration.h"

#include "framework/ui/UIDataTable.h"

namespace Halvern {

PanelDeclaration::PanelDeclaration(Kind kind, int uiID, std::string idName, std::string path, PanelSettings settings,
                                   UIData::ClassType classType, RegisterFunction registerComponent)
    : m_Kind(kind),
      m_UIID(uiID),
      m_IdName(std::move(idName)),
      m_Path(std::move(path)),
      m_Settings(settings),
      m_ClassType(classType),
      m_RegisterComponent(registerComponent) {}

void PanelDeclaration::AddRecord() const {
    if (m_Kind == Kind::kPage) {
        // Settings are not passed for a page; the ones stored here are then just the defaults.
        UIDataTable::AddPageData(m_UIID, m_ClassType, m_Path);
    } else {
        UIDataTable::AddPanelData(m_UIID, m_ClassType, m_Path, m_Settings.singleton, m_Settings.cacheCount);
    }
}

std::string PanelDeclaration::MemberName(std::string_view idExpression) {
    // A cast or a spaced expression ("static_cast<UIID>(3)") keeps its text whole.
    const std::size_t colons = idExpression.rfind("::");
    // Without this check "static_cast<N::UIID>(3)" would be cut to "UIID>(3)". A plain
    // "EngineUI::MsgBoxPanel" has its colons at 8, so the name starts at 10.
    if (colons == std::string_view::npos || idExpression.find_first_of("()<> ") != std::string_view::npos) {
        return std::string(idExpression);
    }
    return std::string(idExpression.substr(colons + 2));
}

}  // namespace Halvern
