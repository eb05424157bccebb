/*
 * Takes over the end of full-screen ads: the installed hook receives each show, moves it to the
 * main thread and opens a screen from a template. Update counts the time down, and the close
 * button then hands control back through the ad's close callback. Each path that cannot show the
 * ad calls that callback at once, because the show ends only through it.
 */
#include "services/standins/TaurusXAdScreen.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/IThreadHandler.h"
#include "framework/core/Log.h"
#include "framework/core/ThreadMgr.h"
#include "services/standins/TaurusXAds.h"

#include <algorithm>
#include <cmath>

namespace Halvern::TaurusX {

namespace {
const char* KindName(const std::string& kind) {
    if (kind == "RewardedVideoAd") return "Rewarded video";
    if (kind == "InterstitialAd") return "Interstitial";
    return "Full-screen ad";
}
}  // namespace

void TaurusXAdScreen::Install() {
    TaurusXAds::SetScreen([](ShownAd ad) {
        IThreadHandler* mainThread = ThreadMgr::S().mainThread();
        if (!mainThread) {
            Log::w("TaurusXAdScreen: no main thread to show the ad of {0}; it closes at once", ad.unitId);
            if (ad.close) ad.close();
            return;
        }
        // The hook is called on the network's thread, while scene objects are made on the main
        // one.
        mainThread->PostAction(Run<>([ad = std::move(ad)] { Open(ad); }));
    });
}

void TaurusXAdScreen::Uninstall() { TaurusXAds::SetScreen(nullptr); }

void TaurusXAdScreen::Open(const ShownAd& ad) {
    const auto tmpl = Engine::Resources::Load<Engine::Template>(kTemplatePath);
    Engine::GameObject* root = tmpl ? Engine::Instantiate(tmpl) : nullptr;
    TaurusXAdScreen* screen = root ? root->GetComponent<TaurusXAdScreen>() : nullptr;
    if (!screen) {
        Log::e("TaurusXAdScreen: the template {0} is missing or has no screen; the ad of {1} closes at once", kTemplatePath,
               ad.unitId);
        // The template loaded but carries no screen component, so its object would stay with
        // nothing to close it.
        if (root) Engine::Object::Destroy(root);
        if (ad.close) ad.close();
        return;
    }
    // A scene change during the ad must not take the screen away.
    Engine::Object::DontDestroyOnLoad(root);
    screen->m_Close = ad.close;
    // The longer of the two times wins: a delay of 2000 ms gives 5 seconds, one of 8000 ms gives
    // 8.
    screen->m_RemainingSeconds = static_cast<float>(std::max(ad.closeDelayMs, kLeastShowMs)) / 1000.f;
    if (Engine::Text* title = screen->m_Title.Get()) title->SetText(std::string(KindName(ad.kind)) + "\n" + ad.unitId);
    // Sets the text and hides the close button before the first Update.
    screen->ShowCountdown();
    s_Current = Engine::Ref<TaurusXAdScreen>(screen);
}

// Rounded up, so 4.2 shows as 5 and 0 appears only once the ad can be closed.
int TaurusXAdScreen::secondsLeft() const { return std::max(0, static_cast<int>(std::ceil(m_RemainingSeconds))); }

void TaurusXAdScreen::Start() {
    if (Engine::Button* button = m_CloseButton.Get()) button->onClick.AddListener(this, &TaurusXAdScreen::OnClickClose);
}

void TaurusXAdScreen::Update() {
    if (m_RemainingSeconds <= 0.f) return;
    // Unscaled time keeps the countdown going while the game is paused with a time scale of 0.
    m_RemainingSeconds -= Engine::Time::GetUnscaledDeltaTime();
    ShowCountdown();
}

void TaurusXAdScreen::ShowCountdown() {
    const bool isClosable = this->isClosable();
    if (Engine::Text* countdown = m_Countdown.Get()) {
        countdown->SetText(isClosable ? std::string("You can close the ad") : "Closes in " + std::to_string(secondsLeft()));
    }
    if (Engine::Button* button = m_CloseButton.Get()) button->GetGameObject()->SetActive(isClosable);
}

void TaurusXAdScreen::OnClickClose() {
    if (!isClosable()) return;
    // Taken out before Destroy, so OnDestroy finds no callback and the ad ends once.
    std::function<void()> close = std::move(m_Close);
    m_Close = nullptr;
    Engine::Object::Destroy(GetGameObject());
    if (close) close();
}

void TaurusXAdScreen::OnDestroy() {
    // Gone some other way (the game quit): the ad still ends, so the game is not left waiting.
    if (m_Close) {
        std::function<void()> close = std::move(m_Close);
        m_Close = nullptr;
        close();
    }
}

void TaurusXAdScreen::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<TaurusXAdScreen>()
        .Field("m_Title", &TaurusXAdScreen::m_Title)
        .Field("m_Countdown", &TaurusXAdScreen::m_Countdown)
        .Field("m_CloseButton", &TaurusXAdScreen::m_CloseButton);
}

}  // namespace Halvern::TaurusX
