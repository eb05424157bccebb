#include "game/boot/GamePanels.h"

#include "framework/ui/PanelList.h"
#include "game/boot/LoadingPanel.h"
#include "game/boot/LogoPanel.h"
#include "game/boot/MainPanel.h"
#include "game/boot/StoryPanel.h"
#include "game/core/UIID.h"

namespace Fenmark::Game {

const Halvern::PanelList& GamePanels::List() {
    static const Halvern::PanelList s_List{
        DECLARE_PANEL(LogoPanel, UIID::LogoPanel, "Boot/LogoPanel"),
        DECLARE_PANEL(LoadingPanel, UIID::LoadingPanel, "Boot/LoadingPanel", {.cacheCount = 1}),
        DECLARE_PANEL(MainPanel, UIID::MainPanel, "Boot/MainPanel"),
        DECLARE_PANEL(StoryPanel, UIID::StoryPanel, "Boot/StoryPanel"),
    };
    return s_List;
}

}  // namespace Fenmark::Game
