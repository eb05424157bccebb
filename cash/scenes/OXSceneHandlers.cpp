/*
 * Wraps the service's float, dialog and native scenes in handlers, each owning one scene and one
 * relay. The relay receives the scene's reports, records a successful load and posts an event to
 * the main thread, where matching subscribers are called. Handlers read that loaded flag to decide
 * whether Load, Show or Hide reaches the scene. The relay must be in place before the first Load,
 * which reads its flag and whose reports it has to hear.
 */
#include "cash/scenes/OXSceneHandlers.h"

#include "framework/core/CustomExtensions.h"
#include "framework/core/IThreadHandler.h"
#include "framework/core/Log.h"
#include "framework/core/ThreadMgr.h"

#include <cmath>
#include <vector>

namespace Fenmark::Game {

namespace {
// A scene that gives no answer counts as not ready, the same as a missing one.
bool Answers(const std::shared_ptr<ROXScene>& scene) {
    if (!scene) return false;
    const std::optional<bool> ready = scene->IsReady();
    return ready.value_or(false);
}

// The relay listens only once a shared pointer owns it, because Raise calls shared_from_this;
// registering from its constructor would come too early.
std::shared_ptr<OXSceneRelay> MakeRelay(ROXSceneKind kind, const std::string& key, const std::shared_ptr<ROXScene>& scene) {
    auto relay = std::make_shared<OXSceneRelay>(kind, key, scene);
    scene->SetListener(relay);
    return relay;
}
}  // namespace

// --- relay

OXSceneRelay::OXSceneRelay(ROXSceneKind kind, std::string key, std::shared_ptr<ROXScene> scene)
    : m_Kind(kind), m_Key(std::move(key)), m_Scene(scene) {}

const char* OXSceneRelay::KindName() const {
    switch (m_Kind) {
        case ROXSceneKind::kFloat: return "FloatScene";
        case ROXSceneKind::kDialog: return "DialogScene";
        case ROXSceneKind::kNative: return "NativeScene";
    }
    return "Scene";
}

// Numbers only go up and are not reused, so an old number cannot remove someone else's
// subscription. Unsubscribing an unknown number does nothing.
int OXSceneRelay::Subscribe(OXSceneEvent event, OXSceneListener listener) {
    std::lock_guard lock(m_Mutex);
    const int subscription = m_NextSubscription++;
    m_Listeners.emplace(subscription, std::make_pair(event, std::move(listener)));
    return subscription;
}

void OXSceneRelay::Unsubscribe(int subscription) {
    std::lock_guard lock(m_Mutex);
    m_Listeners.erase(subscription);
}

void OXSceneRelay::Raise(OXSceneEvent event, OXSceneEventArgs args) {
    // The name is filled in here for every event, so the reports can leave it empty.
    args.sceneName = m_Key;
    Halvern::IThreadHandler* mainThread =
        Halvern::ThreadMgr::HasInstance() ? Halvern::ThreadMgr::S().mainThread() : nullptr;
    if (!mainThread) return;  // the game is closing: nobody is left to hear it
    // The posted action holds a shared pointer to the relay, which keeps it alive until delivery
    // even if its handler is destroyed meanwhile.
    mainThread->PostAction(
        Halvern::Run<>([self = shared_from_this(), event, args = std::move(args)] { self->Deliver(event, args); }));
}

void OXSceneRelay::Deliver(OXSceneEvent event, const OXSceneEventArgs& args) {
    // Listeners are copied under the lock and called outside it. A listener may therefore
    // subscribe or unsubscribe without locking the same mutex twice, which would hang. One removed
    // after the copy is still called this time. Calls follow the order of subscription.
    std::vector<OXSceneListener> listeners;
    {
        std::lock_guard lock(m_Mutex);
        for (const auto& [subscription, entry] : m_Listeners) {
            if (entry.first == event) listeners.push_back(entry.second);
        }
    }
    for (const OXSceneListener& listener : listeners) listener(args);
}

// Each report: the flag (loads), the log line on the service's thread, then the event.
void OXSceneRelay::OnSceneLoaded() {
    // Set before the event is posted, so a subscriber that calls Show from OnLoaded passes the
    // loaded check.
    m_IsLoaded = true;
    OXSceneEventArgs args;
    if (m_Kind == ROXSceneKind::kNative) {
        // The relay holds its scene weakly; if the scene is already gone, the event still goes out
        // with empty information.
        const std::shared_ptr<ROXScene> scene = m_Scene.lock();
        args.nativeInfo = scene ? scene->GetNativeInfo() : std::string();
        Halvern::Log::i("ox_NativeScene_Loaded_{0}, NativeInfo: {1}", m_Key, args.nativeInfo);
        // Only native scenes report themselves shown here, as the game draws their entrance.
        if (scene) scene->ReportShown();
    } else {
        Halvern::Log::i("ox_{0}_Loaded_{1}", KindName(), m_Key);
    }
    Raise(OXSceneEvent::OnLoaded, std::move(args));
}

void OXSceneRelay::OnSceneShown() {
    Halvern::Log::i("ox_{0}_Shown_{1}", KindName(), m_Key);
    Raise(OXSceneEvent::OnShown, {});
}

void OXSceneRelay::OnSceneClicked() {
    Halvern::Log::i("ox_{0}_Clicked_{1}", KindName(), m_Key);
    Raise(OXSceneEvent::OnClicked, {});
}

void OXSceneRelay::OnSceneClosed() {
    Halvern::Log::i("ox_{0}_Closed_{1}", KindName(), m_Key);
    Raise(OXSceneEvent::OnClosed, {});
}

void OXSceneRelay::OnSceneFailedToLoad(const ROXSceneError& error) {
    // The float scene's line carries "id_" before the key.
    Halvern::Log::i("ox_{0}_FailedToLoad_{1}{2}{3}", KindName(), m_Kind == ROXSceneKind::kFloat ? "id_" : "", m_Key,
                    error.ToString());
    // The loaded flag is untouched, so after a failed first load the handler's Load can try again.
    Raise(OXSceneEvent::OnFailedToLoad, {{}, error, {}});
}

void OXSceneRelay::OnSceneRenderSuccess() {
    // Render and update reports are passed on for native scenes only; the other kinds drop them
    // without a log line.
    if (m_Kind != ROXSceneKind::kNative) return;
    Halvern::Log::i("ox_NativeScene_OnRenderSuccess_{0}", m_Key);
    Raise(OXSceneEvent::OnRenderSuccess, {});
}

void OXSceneRelay::OnSceneFailedToRender(const ROXSceneError& error) {
    if (m_Kind != ROXSceneKind::kNative) return;
    Halvern::Log::i("ox_NativeScene_OnFailedToRender_{0}{1}", m_Key, error.ToString());
    Raise(OXSceneEvent::OnFailedToRender, {{}, error, {}});
}

void OXSceneRelay::OnSceneUpdate() {
    if (m_Kind != ROXSceneKind::kNative) return;
    const std::shared_ptr<ROXScene> scene = m_Scene.lock();
    OXSceneEventArgs args;
    args.nativeInfo = scene ? scene->GetNativeInfo() : std::string();
    Halvern::Log::i("ox_NativeScene_Update, NativeInfo:{0} {1}", m_Key, args.nativeInfo);
    Raise(OXSceneEvent::OnUpdate, std::move(args));
}

// --- float

FloatSceneHandler::FloatSceneHandler(const std::string& key, const std::string& id, int width, int height)
    : m_FloatScene(std::make_shared<ROXScene>(ROXSceneKind::kFloat, id)) {
    // The size is set before any load. Unlike the other two handlers, this constructor does not
    // load by itself.
    m_FloatScene->SetSize(width, height);
    m_Relay = MakeRelay(ROXSceneKind::kFloat, key, m_FloatScene);
}

bool FloatSceneHandler::isReady() const { return Answers(m_FloatScene); }

void FloatSceneHandler::Load() {
    if (!floatSceneLoaded()) m_FloatScene->Load();
}

void FloatSceneHandler::Show() {
    if (floatSceneLoaded()) m_FloatScene->Show();
}

void FloatSceneHandler::Hide() {
    if (floatSceneLoaded()) m_FloatScene->Hide();
}

// Rounding up moves towards larger values, not away from zero: if 10 pixels come to 3.33 units, 10
// gives 4 and -10 gives -3. The position is passed on whether or not the scene has loaded.
void FloatSceneHandler::SetPositionRelative(int rel, int px_x, int px_y) {
    const int x = static_cast<int>(std::ceil(Halvern::CustomExtensions::Pixel2DP(static_cast<float>(px_x))));
    const int y = static_cast<int>(std::ceil(Halvern::CustomExtensions::Pixel2DP(static_cast<float>(px_y))));
    m_FloatScene->SetPositionRelative(rel, x, y);
}

// --- dialog

DialogSceneHandler::DialogSceneHandler(const std::string& key, const std::string& id)
    : m_DialogScene(std::make_shared<ROXScene>(ROXSceneKind::kDialog, id)) {
    m_Relay = MakeRelay(ROXSceneKind::kDialog, key, m_DialogScene);
    // Must follow the relay's creation, because Load reads the flag through it.
    Load();
}

bool DialogSceneHandler::isReady() const { return Answers(m_DialogScene); }

void DialogSceneHandler::Load() {
    if (!dialogSceneLoaded()) m_DialogScene->Load();
}

void DialogSceneHandler::Show() {
    if (dialogSceneLoaded()) m_DialogScene->Show();
}

// --- native

NativeSceneHandler::NativeSceneHandler(const std::string& key, const std::string& id)
    : m_NativeScene(std::make_shared<ROXScene>(ROXSceneKind::kNative, id)) {
    m_Relay = MakeRelay(ROXSceneKind::kNative, key, m_NativeScene);
    Load();
}

bool NativeSceneHandler::isReady() const { return Answers(m_NativeScene); }

void NativeSceneHandler::Load() {
    if (!nativeSceneLoaded()) m_NativeScene->Load();
}

void NativeSceneHandler::Show() {
    // There is no service window to show, so the click is passed on instead, and only after a
    // load.
    if (nativeSceneLoaded()) m_NativeScene->HandleClick();
}

// Skips the loaded check that makes Load do nothing after a success, so fresh information can be
// fetched. The flag stays set meanwhile, and Show keeps working.
void NativeSceneHandler::Reload() { m_NativeScene->Load(); }

}  // namespace Fenmark::Game
