#include "game/roles/WorldUI_BuffIcon.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/roles/WorldUIPanel.h"
#include "game/tables/TDBuffIconTable.h"

namespace Fenmark::Game {

void WorldUI_BuffIcon::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<WorldUI_BuffIcon>().Field("m_Icon", &WorldUI_BuffIcon::m_Icon);
}

bool WorldUI_BuffIcon::InitBuffIcon(int type) {
    m_Type = type;
    const std::string spriteName = TDBuffIconTable::GetSpritename(type, 0);
    if (spriteName.empty()) return false;
    if (!m_Icon) m_Icon = GetGameObject()->GetComponent<Engine::Image>();
    WorldUIPanel* panel = WorldUIPanel::S.Get();
    if (m_Icon && panel) {
        // A name no sprite matches is warned about by the look-up and leaves the icon blank.
        const Engine::Sprite sprite = panel->FindSprite(spriteName, true);
        m_Icon->SetSprite(sprite);
    }
    return true;
}

}  // namespace Fenmark::Game
