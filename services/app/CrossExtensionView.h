#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "framework/data/TDAppConfigTable.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Button;
class ComponentRegistry;
class Text;
}  // namespace Engine

namespace Halvern {

class NetImageView;

// One cross-promotion cell: another app of the maker with its icon, preview, name and
// description, and a download button opening its store page. With m_AutoShow it shows a
// random other app when made. Owned by its scene object.
class CrossExtensionView : public Engine::Behaviour {
public:
    // Shows the entry unless it is already shown.
    void SetIdentifyer(const TDAppConfigTable::ConfigHandler* entry);
    // The same by the app's identifier (nothing when the table has no such app).
    void SetIdentifyer(std::string_view identifier);
    // The shown app's identifier; empty before one is shown.
    [[nodiscard]] std::string shownIdentifier() const;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void Awake() override;

private:
    void UpdateUI();
    void OnClickDownload();

    Engine::Ref<NetImageView> m_IconImage;
    Engine::Ref<NetImageView> m_PreviewImage;
    Engine::Ref<Engine::Text> m_DescLabel;
    Engine::Ref<Engine::Text> m_NameLabel;
    Engine::Ref<Engine::Button> m_DownloadButton;
    bool m_AutoShow = false;
    std::optional<TDAppConfigTable::ConfigHandler> m_ConfigHandler;  // the entry shown (a copy: the table may be rebuilt)
};

}  // namespace Halvern
