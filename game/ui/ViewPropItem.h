#pragma once

#include "engine/base/EnumNames.h"
#include <string>
#include <string_view>

#include "engine/base/Delegate.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/AbstractPanel.h"

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

class TDPropConfig;

// The shared item cell: an item's icon with a count or a text, for reward, cost and list
// panels. The icon comes from the holding panel's sprite sets. Main thread only.
class ViewPropItem : public Engine::Behaviour {
public:
    enum class IconType { Normal = 0, Big = 1, Reward = 2 };
    ENGINE_ENUM_NAMES_IN_CLASS(IconType, Normal, Big, Reward)

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // Binds the cell: the text when given, else prefix and count ("x5000", "-5"); the icon
    // of the kind asked, the normal one when the panel's sprites lack it.
    void Init(int propId, int count, Halvern::AbstractPanel* holdingPanel, std::string_view prefix = "",
              IconType iconType = IconType::Normal, std::string_view text = "");
    // The item row (read by m_PropId the first time); null for an id the table lacks.
    [[nodiscard]] const TDPropConfig* GetConfig();
    // Adds a click listener to the cell's button (an error when it has none).
    void AddClick(Engine::Delegate<void()> action);

    [[nodiscard]] int propId() const { return m_PropId; }
    [[nodiscard]] int propNum() const { return m_PropNum; }

private:
    void SetIcon(std::string_view spriteName);

    Engine::Ref<Engine::Text> m_TxtNum;
    Engine::Ref<Engine::Image> m_ImgIcon;
    Engine::Ref<Engine::Button> m_BtnClick;  // optional
    int m_PropId = 0;
    int m_PropNum = 0;
    const TDPropConfig* m_Conf = nullptr;    // a table row; rows stay valid across reloads
    Engine::Ref<Halvern::AbstractPanel> m_HoldingPanel;
};

}  // namespace Fenmark::Game

