// The orientation switch of CustomExtensions. It also sets the reference resolution of the
// UI root's canvas, which sits above framework/core, so it is defined here.
#include "framework/core/CustomExtensions.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/core/Log.h"
#include "framework/ui/UIMgr.h"
#include "framework/ui/UIRoot.h"

namespace Halvern {

namespace {

// Panels are laid out for 750 x 1334 on the long side up.
constexpr Engine::Vector2 kPortraitReference{750.f, 1334.f};
constexpr Engine::Vector2 kLandscapeReference{1334.f, 750.f};

void SetRootReferenceResolution(Engine::Vector2 reference) {
    UIMgr* mgr = UIMgr::Find();
    UIRoot* root = mgr ? mgr->uiRoot() : nullptr;
    Engine::Canvas* canvas = root ? root->rootCanvas() : nullptr;
    Engine::CanvasScaler* scaler = canvas ? canvas->GetComponent<Engine::CanvasScaler>() : nullptr;
    if (!scaler) {
        Log::w("SetGameOrientatio: no UI root canvas scaler yet; the reference resolution stays");
        return;
    }
    scaler->SetReferenceResolution(reference);
}

}  // namespace

void CustomExtensions::SetGameOrientatio(bool isPortrait) {
    using Engine::Screen;
    using Engine::ScreenOrientation;
    if (isPortrait) {
        Screen::SetOrientation(ScreenOrientation::kPortrait);
        SetRootReferenceResolution(kPortraitReference);
        return;
    }
    Screen::SetOrientation(ScreenOrientation::kLandscapeLeft);
    Screen::SetOrientation(ScreenOrientation::kAutoRotation);
    Screen::SetAutorotateAllowed(ScreenOrientation::kPortrait, false);
    Screen::SetAutorotateAllowed(ScreenOrientation::kPortraitUpsideDown, false);
    Screen::SetAutorotateAllowed(ScreenOrientation::kLandscapeLeft, true);
    Screen::SetAutorotateAllowed(ScreenOrientation::kLandscapeRight, true);
    SetRootReferenceResolution(kLandscapeReference);
}

}  // namespace Halvern
