/*
 * Makes the game/ui component classes known to the engine's registry in one pass. Each
 * RegisterComponent adds its class and, where it has them, binds field names to members, so the
 * field strings must agree with the names the templates use. A new component class needs its
 * include and its own line here. The function keeps no state of its own; everything goes into the
 * registry passed in.
 */
#include "game/ui/GameUiComponents.h"

#include "game/ui/AutoTranslate.h"
#include "game/ui/ImageFrameAnim.h"
#include "game/ui/MusicButton.h"
#include "game/ui/MyMask.h"
#include "game/ui/OfflinePanel.h"
#include "game/ui/OpenButton.h"
#include "game/ui/ParticleMgr.h"
#include "game/ui/ShowFps.h"
#include "game/ui/PlaceholderPanel.h"
#include "game/ui/PopBtn.h"
#include "game/ui/PrefailedBanner.h"
#include "game/ui/PrivacyPanel.h"
#include "game/ui/PressAndHoldButton.h"
#include "game/ui/RatePanel.h"
#include "game/ui/CashoutBtn.h"
#include "game/ui/MenuBarPanel.h"
#include "game/ui/MiddleUIButtonItemBase.h"
#include "game/ui/MiddleUIPanel.h"
#include "game/ui/PlayerInfoPanel.h"
#include "game/ui/TopBarPanel.h"
#include "game/ui/ViewMenuButtonItem.h"
#include "game/ui/ViewTopBarItem.h"
#include "game/ui/RenderCamMgr.h"
#include "game/ui/RevivePanel.h"
#include "game/ui/RulePanel.h"
#include "game/ui/SeqAnim.h"
#include "game/ui/SequenceAnim.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/ShaderFinders.h"
#include "game/ui/SpriteRenderFrameAnim.h"
#include "game/ui/ToggleButton.h"
#include "game/ui/UIBaseCtrller.h"
#include "game/ui/UIContentScaler.h"
#include "game/ui/UIRootMgr.h"
#include "game/ui/ViewPropItem.h"

namespace Fenmark::Game {

// A base class named in a registration is not added by that registration, so the framework's panel
// classes have to be in the registry by the time this runs.
void RegisterGameUiComponents(Engine::ComponentRegistry& registry) {
    // The framework registers its own panel classes; the game's list adds the placeholder.
    PlaceholderPanel::RegisterComponent(registry);
    UIContentScaler::RegisterComponent(registry);
    UIRootMgr::RegisterComponent(registry);
    UIBaseCtrller::RegisterComponent(registry);
    // the home screen's shared panels and popups (the privacy panel has no registry record)
    SettingPanel::RegisterComponent(registry);
    PrivacyPanel::RegisterComponent(registry);
    RulePanel::RegisterComponent(registry);
    OfflinePanel::RegisterComponent(registry);
    RevivePanel::RegisterComponent(registry);
    RatePanel::RegisterComponent(registry);
    // the home screen's bars, middle hub and player card
    TopBarPanel::RegisterComponent(registry);
    ViewTopBarItem::RegisterComponent(registry);
    // MenuBarPanel names AbstractAnimPanel as its base, one of the framework's classes.
    MenuBarPanel::RegisterComponent(registry);
    // The bar only holds references to its buttons, so the button class needs a record of its own.
    ViewMenuButtonItem::RegisterComponent(registry);
    MiddleUIPanel::RegisterComponent(registry);
    // Despite the ending of its name this is a complete component: the menu row's type, not a
    // subclass, decides how it behaves.
    MiddleUIButtonItemBase::RegisterComponent(registry);
    // CashoutBtn derives directly from Behaviour and shares no fields with the hub item above.
    CashoutBtn::RegisterComponent(registry);
    PlayerInfoPanel::RegisterComponent(registry);
    // widgets
    ViewPropItem::RegisterComponent(registry);
    PressAndHoldButton::RegisterComponent(registry);
    MusicButton::RegisterComponent(registry);
    ToggleButton::RegisterComponent(registry);
    PopBtn::RegisterComponent(registry);
    OpenButton::RegisterComponent(registry);
    MyMask::RegisterComponent(registry);
    AutoTranslate::RegisterComponent(registry);
    PrefailedBanner::RegisterComponent(registry);
    // animations
    SeqAnim::RegisterComponent(registry);
    SequenceAnim::RegisterComponent(registry);
    SpriteRenderFrameAnim::RegisterComponent(registry);
    // FrameAnim has no line, being abstract; its RegisterFields adds the shared frame fields under
    // the concrete type, here ImageFrameAnim.
    ImageFrameAnim::RegisterComponent(registry);
    // sprites, models and effects
    RenderCamMgr::RegisterComponent(registry);
    ParticleMgr::RegisterComponent(registry);
    ShowFps::RegisterComponent(registry);
    CustomShaderFinder::RegisterComponent(registry);
    SkeletonUIShaderFinder::RegisterComponent(registry);
}

}  // namespace Fenmark::Game
