#pragma once

#include "framework/core/IntKey.h"
#include "framework/ui/UIData.h"

#include <string>
#include <string_view>

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// How a declared panel is kept: at most one live instance (singleton) and how many closed
// ones are cached for reuse. Pages are never singletons and have cache count -1.
struct PanelSettings {
    bool singleton = true;
    int cacheCount = 0;
};

// One panel or page of the UI, declared once: its UI id with the id's member name, where its
// template lies (the name the registry records, "Common/MsgBoxPanel"), how it is kept, and its
// component class. The id's name look-up, the registry record (UIDataTable) and the
// component registration all come from it, and the template checker holds the template's root
// to the class. Written with DECLARE_PANEL / DECLARE_PAGE in a layer's PanelList. Immutable.
class PanelDeclaration {
public:
    enum class Kind { kPanel, kPage };

    // T is the class the template's root carries; it registers itself for templates with
    // `static void RegisterComponent(Engine::ComponentRegistry&)`.
    template <class T, IntKey Id>
    static PanelDeclaration Of(Kind kind, Id uiID, std::string_view idExpression, std::string path,
                               PanelSettings settings = {}) {
        return PanelDeclaration(kind, ToIntKey(uiID), MemberName(idExpression), std::move(path), settings, &typeid(T),
                                &T::RegisterComponent);
    }

    // --- what it declares
    [[nodiscard]] Kind kind() const { return m_Kind; }
    [[nodiscard]] int uiID() const { return m_UIID; }
    // The id's member name ("MsgBoxPanel"), which data-driven openers use.
    [[nodiscard]] const std::string& idName() const { return m_IdName; }
    [[nodiscard]] const std::string& path() const { return m_Path; }
    [[nodiscard]] const PanelSettings& settings() const { return m_Settings; }
    [[nodiscard]] UIData::ClassType classType() const { return m_ClassType; }

    // --- what comes from it
    void RegisterComponent(Engine::ComponentRegistry& registry) const { m_RegisterComponent(registry); }
    // The registry record, in the registry's current bundle mode.
    void AddRecord() const;

    // "EngineUI::MsgBoxPanel" -> "MsgBoxPanel": the member name of a written id.
    [[nodiscard]] static std::string MemberName(std::string_view idExpression);

private:
    using RegisterFunction = void (*)(Engine::ComponentRegistry&);
    PanelDeclaration(Kind kind, int uiID, std::string idName, std::string path, PanelSettings settings,
                     UIData::ClassType classType, RegisterFunction registerComponent);

    Kind m_Kind;
    int m_UIID;
    std::string m_IdName;
    std::string m_Path;
    PanelSettings m_Settings;
    UIData::ClassType m_ClassType;
    RegisterFunction m_RegisterComponent;
};

}  // namespace Halvern

// A declaration line of a PanelList; the id is written once and gives its member name:
//   DECLARE_PANEL(MsgBoxPanel, EngineUI::MsgBoxPanel, "Common/MsgBoxPanel", {.cacheCount = 1}),
//   DECLARE_PAGE(HeroInfoPage, UIID::HeroInfoPage, "HeroPanel/HeroInfoPage"),
#define DECLARE_PANEL(Class, uiID, ...) \
    ::Halvern::PanelDeclaration::Of<Class>(::Halvern::PanelDeclaration::Kind::kPanel, uiID, #uiID, __VA_ARGS__)
#define DECLARE_PAGE(Class, uiID, path) \
    ::Halvern::PanelDeclaration::Of<Class>(::Halvern::PanelDeclaration::Kind::kPage, uiID, #uiID, path)
